// The four pages together, as the sheet receives them: their order, what a
// screen reader finds on them, and their texts in every language.

#include "editor/pages/EditingPages.h"

#include "PagesTestSupport.h"

#include <memory>

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTranslator>

namespace profilekit::testing {
namespace {

class EditingPagesTest : public PageTest {
protected:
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
            const int id = control->property("controlId").toInt();
            if (id == 0) {
                continue;
            }
            EXPECT_EQ(control->objectName(), CEditorPage::controlName(id));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr) << id;
            EXPECT_EQ(accessible->text(QAccessible::Description), control->toolTip()) << id;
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

// Every text of the forms has a translation in each language.
TEST_F(EditingPagesTest, EveryFormTextIsTranslated) {
    const std::pair<int, const char*> contexts[] = {
        {201, "AdslPage"}, {203, "AtmPage"}, {202, "EncapsPage"}, {204, "NetworkPage"}};
    for (const char* language : {"de", "fr", "it", "es"}) {
        QTranslator translator;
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
                if (!label->property("controlId").isValid()) { // not a value display
                    texts << label->text();
                }
            }
            for (const QString& text : texts) {
                EXPECT_FALSE(translator.translate(contexts[i].second, text.toUtf8()).isEmpty())
                    << language << " " << contexts[i].second << ": " << text.toStdString();
            }
        }
        for (const char* prompt :
             {"Please enter a positive integer.", "Please enter an integer between %1 and %2."}) {
            EXPECT_FALSE(translator.translate("ProfileKitStrings", prompt).isEmpty())
                << language << " " << prompt;
        }
    }
}

} // namespace
} // namespace profilekit::testing
