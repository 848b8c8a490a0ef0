// The four pages together, as the sheet receives them: their order, what a
// screen reader finds on them, and their texts in every language.

#include "editor/pages/EditingPages.h"

#include "PagesTestSupport.h"
#include "editor/app/EditorText.h"
#include "editor/profile/EditorStrings.h"

#include <map>
#include <memory>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTranslator>

namespace profilekit::testing {
namespace {

class EditingPagesTest : public PageTest {
protected:
    // One circuit with address assignment 0. The pages are handed to unique_ptrs because
    // createEditingPages returns them without a parent.
    void SetUp() override {
        load("[ATMPVCs]\nMaxPVC=1\nPVC1name=\"Internet\"\n"
             "[NetworkLayer]\nPVC1AddressAssignment=0\n");
        pages = createEditingPages(state);
        for (CEditorPage* page : pages) {
            owned.emplace_back(page);
            page->activatePage();
        }
    }

    std::vector<CEditorPage*> pages;
    std::vector<std::unique_ptr<CEditorPage>> owned;
};

TEST_F(EditingPagesTest, ComeInTheSheetsOrder) {
    ASSERT_EQ(pages.size(), 4u);
    // Dialog ids do not follow the sheet's order: ATM is 203 yet comes before Encapsulation at
    // 202.
    const std::pair<int, const char*> expected[] = {
        {201, "Modulation"}, {203, "ATM"}, {202, "Encapsulation"}, {204, "Network"}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->dialogId(), expected[i].first);
        EXPECT_EQ(pages[i]->title(), expected[i].second);
        EXPECT_EQ(pages[i]->parent(), nullptr);
    }
}

// Outside tools find a control by its tooltip (its accessible description)
// and a field by its label (its accessible name).
TEST_F(EditingPagesTest, ControlsAreDescribedByTheirTooltipsAndNamedByTheirLabels) {
    int fields = 0;
    for (CEditorPage* page : pages) {
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // Widgets without a controlId property read as 0 and are skipped.
            const int id = control->property("controlId").toInt();
            if (id == 0) {
                continue;
            }
            EXPECT_EQ(control->objectName(), CEditorPage::controlName(id));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr) << id;
            EXPECT_EQ(accessible->text(QAccessible::Description), control->toolTip()) << id;
            // Only text fields and the list must carry a name, and no name may keep the label's
            // trailing colon.
            if (qobject_cast<QLineEdit*>(control) != nullptr ||
                qobject_cast<QListWidget*>(control) != nullptr) {
                ++fields;
                EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << id;
                EXPECT_FALSE(accessible->text(QAccessible::Name).endsWith(':')) << id;
            }
        }
    }
    EXPECT_EQ(fields, 11); // the list, VPI, VCI, five addresses, MTU, login, password
    EXPECT_EQ(pages[1]->control(1022)->accessibleName(), "Virtual Path Identifier (VPI)");
}

// The sheet offers Apply when a field changes; showing the model, another
// circuit or the other address assignment is no change.
TEST_F(EditingPagesTest, FillingTheFieldsIsSilent) {
    // This load replaces what SetUp loaded, and activating each page below refills it from the new
    // model.
    load("[ATMPVCs]\nMaxPVC=2\nPVC1VCI=35\nPVC2VPI=1\nPVC2VCI=40\n"
         "[NetworkLayer]\nPVC1AddressAssignment=0\nPVC1StaticIP=10.0.0.2\n"
         "PVC1MaxTransferUnit=1400\nPVC1Login=\"me\"\nDefaultGateway=10.0.0.1\n");
    int changes = 0;
    for (CEditorPage* page : pages) {
        for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
            // Every textChanged on every line edit is counted. Filling controls from the model
            // must emit none, since the sheet takes that signal as an edit.
            QObject::connect(field, &QLineEdit::textChanged, [&changes] { ++changes; });
        }
        page->activatePage();
    }
    // Moving to circuit 2 and back refills the ATM fields twice, and that too must stay silent.
    pages[1]->findChild<QListWidget*>("ctl1018")->setCurrentRow(1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(pages[1]->control(1023))->text(), "40");
    pages[1]->findChild<QListWidget*>("ctl1018")->setCurrentRow(0);
    pages[3]->activatePage();
    EXPECT_EQ(qobject_cast<QLineEdit*>(pages[3]->control(1037))->text(), "10.0.0.2");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(state.modified());

    // Choosing automatic clears the static address without any textChanged, yet the click itself
    // marks the state modified.
    qobject_cast<QAbstractButton*>(pages[3]->control(1036))->click(); // automatic: cleared
    EXPECT_EQ(qobject_cast<QLineEdit*>(pages[3]->control(1037))->text(), "");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(state.modified()); // the click itself is the change
}

// Every text of the forms has a translation in each language.
TEST_F(EditingPagesTest, EveryFormTextIsTranslated) {
    // Each page's translation context is paired with its dialog id, and the assertion below fails
    // if the page order ever differs.
    const std::pair<int, const char*> contexts[] = {
        {201, "AdslPage"}, {203, "AtmPage"}, {202, "EncapsPage"}, {204, "NetworkPage"}};
    for (const char* language : {"de", "fr", "it", "es"}) {
        QTranslator translator;
        // Each language's catalogue is loaded from the resources and queried directly, without
        // being installed.
        ASSERT_TRUE(translator.load(
            QStringLiteral(":/profilekit/i18n/profilekit_%1.qm").arg(QLatin1String(language))))
            << language;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            ASSERT_EQ(pages[i]->dialogId(), contexts[i].first);
            QStringList texts{pages[i]->title()};
            for (QGroupBox* group : pages[i]->findChildren<QGroupBox*>()) {
                texts << group->title();
            }
            for (QAbstractButton* button : pages[i]->findChildren<QAbstractButton*>()) {
                texts << button->text();
            }
            for (QLabel* label : pages[i]->findChildren<QLabel*>()) {
                // A label with a controlId shows a value from the profile, which has no
                // translation.
                if (!label->property("controlId").isValid()) { // not a value display
                    texts << label->text();
                }
            }
            for (const QString& text : texts) {
                EXPECT_FALSE(translator.translate(contexts[i].second, text.toUtf8()).isEmpty())
                    << language << " " << contexts[i].second << ": " << text.toStdString();
            }
        }
        // The two prompts readUnsignedField shows live in the shared strings context, not in any
        // page's context.
        for (const char* prompt :
             {"Please enter a positive integer.", "Please enter an integer between %1 and %2."}) {
            EXPECT_FALSE(translator.translate("ProfileKitStrings", prompt).isEmpty())
                << language << " " << prompt;
        }
    }
}

// The letter after "&" in a text, lower case, or nothing.
QChar mnemonic(const QString& text) {
    // QKeySequence::mnemonic yields the Alt+letter. Its key is turned back into text and
    // lower-cased, so "A" and "a" collide.
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QChar() : QKeySequence(key[0].key()).toString().at(0).toLower();
}

// In every language no two controls of a page, nor a control and the sheet's
// About button, answer to the same Alt+letter.
TEST_F(EditingPagesTest, MnemonicsAreUniqueOnEachPage) {
    for (const char* language : {"en", "de", "fr", "it", "es"}) {
        QTranslator translator;
        // English is the source text, so no catalogue is installed for it. The removeTranslator at
        // the end then finds nothing to remove and has no effect.
        if (QLatin1String(language) != QLatin1String("en")) {
            ASSERT_TRUE(translator.load(
                QStringLiteral(":/profilekit/i18n/profilekit_%1.qm").arg(QLatin1String(language))));
            QCoreApplication::installTranslator(&translator);
        }
        // The About text is read after installing, so its mnemonic is the translated one.
        const QChar about = mnemonic(editorText(profile::kAboutMenuId));
        EditorState translated;
        // Pages are built fresh under each language so their texts come out translated, and
        // unique_ptr deletes each one once it has been checked.
        for (CEditorPage* page : createEditingPages(translated)) {
            std::unique_ptr<CEditorPage> owner(page);
            // The About mnemonic is entered first on every page, because that button sits on the
            // sheet beside each page.
            std::map<QChar, QString> taken{{about, editorText(profile::kAboutMenuId)}};
            QStringList texts;
            for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
                texts << button->text();
            }
            for (QLabel* label : page->findChildren<QLabel*>()) {
                texts << label->text();
            }
            for (const QString& text : texts) {
                const QChar letter = mnemonic(text);
                if (letter.isNull()) {
                    continue;
                }
                // emplace keeps the first text for a letter, so a clash reports both controls
                // involved.
                const auto [at, added] = taken.emplace(letter, text);
                EXPECT_TRUE(added) << language << ": \"" << text.toStdString() << "\" and \""
                                   << at->second.toStdString() << "\"";
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
} // namespace profilekit::testing
