// The ATM page and the circuit name dialog.

#include "PagesTestSupport.h"
#include "editor/pages/CAtmPage.h"
#include "editor/pages/CCircuitNameDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace profilekit::testing {
namespace {

// Three circuits with different VPI/VCI pairs. Only the third has an encapsulation key, which the
// removal test uses to see keys in other sections renumbered along with it.
const char* const kThreeCircuits = "[ATMPVCs]\nMaxPVC=3\n"
                                   "PVC1name=\"Internet\"\nPVC1VPI=8\nPVC1VCI=35\nPVC1ATMclass=3\n"
                                   "PVC2name=\"Video\"\nPVC2VPI=0\nPVC2VCI=100\nPVC2ATMclass=5\n"
                                   "PVC3name=\"Voice\"\nPVC3VPI=1\nPVC3VCI=200\nPVC3ATMclass=7\n"
                                   "[PVCEncapsulations]\nPVC3Encapsulation=3\n";

// One ATM page on the fixture's state. Tests reach the list through the name "ctl1018", the VPI
// and VCI fields through 1022 and 1023, the Add button through 1019 and the dialog's name field
// through "ctl1024".
class AtmPageTest : public PageTest {
protected:
    // Loading comes first, so activation fills the controls from the freshly read model.
    void open(std::string_view ini) {
        load(ini);
        page.activatePage();
    }
    QListWidget* list() { return page.findChild<QListWidget*>("ctl1018"); }
    QLineEdit* field(int id) { return qobject_cast<QLineEdit*>(page.control(id)); }
    QStringList names() {
        QStringList shown;
        for (int row = 0; row < list()->count(); ++row) {
            shown << list()->item(row)->text();
        }
        return shown;
    }
    // Adds a circuit through the dialog, typing `name` and pressing OK.
    void add(const QString& name) {
        // The handler runs once the modal dialog is up. When the name is refused, accept() leaves
        // the dialog visible, and reject() then ends the modal loop so addCircuit returns instead
        // of blocking.
        whenDialogOpens([name](QDialog* dialog) {
            dialog->findChild<QLineEdit*>("ctl1024")->setText(name);
            dialog->accept();
            if (dialog->isVisible()) { // refused: give up
                dialog->reject();
            }
        });
        page.addCircuit();
    }

    CAtmPage page{state};
};

TEST_F(AtmPageTest, ShowsTheCircuitsAndTheCurrentOnesIdentifiers) {
    // The current circuit is set before opening, so activation selects row 1 and shows Video's 0
    // and 100.
    state.setCurrentCircuit(1);
    open(kThreeCircuits);
    EXPECT_EQ(names(), (QStringList{"Internet", "Video", "Voice"}));
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(field(1022)->text(), "0");
    EXPECT_EQ(field(1023)->text(), "100");

    // Changing rows through the list moves the state's current circuit and refills the fields,
    // without marking the profile modified.
    list()->setCurrentRow(2);
    EXPECT_EQ(state.currentCircuit(), 2u);
    EXPECT_EQ(field(1022)->text(), "1");
    EXPECT_EQ(field(1023)->text(), "200");
    EXPECT_FALSE(state.modified());
}

TEST_F(AtmPageTest, IdentifiersOutsideTheirRangesKeepThePage) {
    struct Case {
        const char* vpi;
        const char* vci;
        const char* prompt; // empty: accepted
        int focus;
    };
    // The VPI must lie in 0..255 and the VCI in 32..65535. Empty, negative or non-digit text gets
    // the positive-integer prompt instead of the range one, and " 8 " passes because surrounding
    // spaces are ignored.
    const Case cases[] = {
        {"0", "32", "", 0},
        {"255", "65535", "", 0},
        {" 8 ", "35", "", 0},
        {"256", "35", "Please enter an integer between 0 and 255.", 1022},
        {"8", "31", "Please enter an integer between 32 and 65535.", 1023},
        {"8", "65536", "Please enter an integer between 32 and 65535.", 1023},
        {"", "35", "Please enter a positive integer.", 1022},
        {"8", "-5", "Please enter a positive integer.", 1023},
        {"x", "35", "Please enter a positive integer.", 1022},
    };
    open(kThreeCircuits);
    page.show();
    for (const Case& c : cases) {
        // Each case starts with an empty message log, so exactly one prompt per refusal can be
        // asserted.
        messages.clear();
        field(1022)->setText(c.vpi);
        field(1023)->setText(c.vci);
        const bool accepted = *c.prompt == '\0';
        EXPECT_EQ(page.deactivatePage(), accepted) << c.vpi << "/" << c.vci;
        if (accepted) {
            EXPECT_TRUE(messages.empty());
            // The VPI is compared after trimming because the " 8 " case stores 8.
            EXPECT_EQ(state.model().circuits[0].VPI, QString(c.vpi).trimmed().toUInt());
            EXPECT_EQ(state.model().circuits[0].VCI, QString(c.vci).toUInt());
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.vpi << "/" << c.vci;
            EXPECT_EQ(messages[0].text, c.prompt);
            EXPECT_EQ(messages[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(page.focusWidget(), page.control(c.focus));
        }
    }
}

// A refused VCI blocks the row change. The list snaps back to row 0, the typed 31 stays to be
// corrected, and the model keeps 35.
TEST_F(AtmPageTest, RefusedIdentifiersSendTheSelectionBack) {
    open(kThreeCircuits);
    field(1023)->setText("31");
    list()->setCurrentRow(2);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(state.currentCircuit(), 0u);
    EXPECT_EQ(field(1023)->text(), "31"); // the typed text stays to be mended
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(state.model().circuits[0].VCI, 35u);
}

TEST_F(AtmPageTest, AddedCircuitIsClearedAndNeedsAVci) {
    open(kThreeCircuits);
    // This text is typed before Add, and the check below shows it is saved into circuit 0 before
    // the new circuit takes over.
    field(1022)->setText("9"); // kept for the circuit shown before
    // Padding around the name is trimmed, so the circuit is stored as "Office".
    add("  Office  ");
    EXPECT_EQ(state.model().circuits[0].VPI, 9u);
    EXPECT_EQ(names(), (QStringList{"Internet", "Video", "Voice", "Office"}));
    EXPECT_EQ(state.model().MaxPVC, 4u);
    EXPECT_EQ(state.currentCircuit(), 3u);
    EXPECT_EQ(list()->currentRow(), 3);
    const profile::CircuitRecord& added = state.model().circuits[3];
    EXPECT_EQ(added.name, "Office");
    EXPECT_EQ(added.AddressAssignment, 0);
    EXPECT_EQ(added.Encapsulation, 0);
    EXPECT_EQ(field(1022)->text(), "0");
    EXPECT_EQ(field(1023)->text(), "0");
    EXPECT_TRUE(state.modified());

    // The new circuit's VCI of 0 is below 32, so leaving is refused and the switch to row 0 is
    // undone until a valid VCI is typed.
    EXPECT_FALSE(page.deactivatePage());
    list()->setCurrentRow(0);
    EXPECT_EQ(list()->currentRow(), 3);
    field(1023)->setText("32");
    EXPECT_TRUE(page.deactivatePage());
    EXPECT_EQ(state.model().circuits[3].VCI, 32u);
}

TEST_F(AtmPageTest, RemovingTheMiddleCircuitRenumbersTheOnesAfterIt) {
    // Video is removed from the middle. The confirmation quotes its name, and Voice moves up to
    // index 1 and stays selected.
    state.setCurrentCircuit(1);
    open(kThreeCircuits);
    page.removeCircuit();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Do you want to remove this PVC from the configuration ?\n\nVideo");
    EXPECT_EQ(messages[0].icon, MessageIcon::Question);
    EXPECT_TRUE(messages[0].yesNo);

    EXPECT_EQ(names(), (QStringList{"Internet", "Voice"}));
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(state.currentCircuit(), 1u);
    EXPECT_EQ(field(1023)->text(), "200");
    EXPECT_TRUE(state.modified());

    // The saved file renumbers Voice's keys from 3 to 2, its encapsulation included. A key the
    // page does not write, such as PVC3ATMclass, stays as it was read.
    const std::string file = saved(kThreeCircuits);
    EXPECT_NE(file.find("PVC2name=\"Voice\""), std::string::npos);
    EXPECT_NE(file.find("PVC2VCI=200"), std::string::npos);
    EXPECT_NE(file.find("PVC2Encapsulation=3"), std::string::npos);
    EXPECT_EQ(file.find("PVC3name"), std::string::npos);
    EXPECT_EQ(file.find("PVC3VCI"), std::string::npos);
    EXPECT_NE(file.find("PVC3ATMclass=7"), std::string::npos); // untouched keys stay
}

TEST_F(AtmPageTest, RemovingTheLastAndTheOnlyCircuit) {
    state.setCurrentCircuit(2);
    open(kThreeCircuits);
    // `answer` is the reply given to the yes/no question. Declining leaves all three circuits and
    // an unmodified state.
    answer = false;
    page.removeCircuit();
    EXPECT_EQ(names().size(), 3);
    EXPECT_FALSE(state.modified());

    answer = true;
    // Removing the last row selects the new last row, index 1.
    page.removeCircuit();
    EXPECT_EQ(names(), (QStringList{"Internet", "Video"}));
    EXPECT_EQ(state.currentCircuit(), 1u);
    EXPECT_EQ(list()->currentRow(), 1);

    // A separate one-circuit profile. Removing its only circuit leaves MaxPVC at 0, an empty list
    // and every circuit control disabled except Add.
    EditorState single;
    profile::ReadProfile(single.model(),
                         profile::IniDocument::parse("[ATMPVCs]\nMaxPVC=1\nPVC1VCI=35\n"));
    CAtmPage only(single);
    only.activatePage();
    only.removeCircuit();
    EXPECT_EQ(single.model().MaxPVC, 0u);
    EXPECT_EQ(only.findChild<QListWidget*>("ctl1018")->count(), 0);
    for (int id : {1020, 1021, 1022, 1023}) {
        EXPECT_FALSE(only.control(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(only.control(1019)->isEnabled());
    // With no circuit left, the VCI field is emptied rather than left showing the removed
    // circuit's value.
    EXPECT_EQ(qobject_cast<QLineEdit*>(only.control(1023))->text(), "");
    EXPECT_TRUE(only.deactivatePage()); // no circuit: nothing to validate
}

TEST_F(AtmPageTest, AddIsOfferedBelowSixteenCircuitsCountingSwitchedOnes) {
    struct Case {
        int permanent;
        int switched;
        bool addEnabled;
    };
    // The limit counts permanent and switched circuits together, and Add stays enabled only while
    // the sum is below 16. So 15+0 and 14+1 allow it, while 16+0, 14+2, 0+16 and 20+0 do not.
    const Case cases[] = {{15, 0, true}, {16, 0, false}, {14, 2, false},
                          {14, 1, true}, {0, 16, false}, {20, 0, false}};
    for (const Case& c : cases) {
        // Each case gets a fresh state whose counts are set straight on the model, with no file
        // read.
        EditorState limits;
        limits.model().MaxPVC = static_cast<std::uint32_t>(c.permanent);
        limits.model().MaxSVC = static_cast<std::uint32_t>(c.switched);
        CAtmPage atm(limits);
        atm.activatePage();
        EXPECT_EQ(atm.control(1019)->isEnabled(), c.addEnabled) << c.permanent << "+" << c.switched;
    }
}

TEST_F(AtmPageTest, RenameAcceptsItsOwnNameInOtherCase) {
    open(kThreeCircuits);
    // The dialog opens with the current name filled in. Changing only its case must not count as a
    // duplicate of itself.
    whenDialogOpens([](QDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("ctl1024");
        EXPECT_EQ(name->text(), "Internet");
        name->setText("INTERNET");
        dialog->accept();
    });
    page.renameCircuit();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.model().circuits[0].name, "INTERNET");
    EXPECT_EQ(names()[0], "INTERNET");
    EXPECT_TRUE(state.modified());
}

TEST_F(AtmPageTest, ReadOnlyProfileCanOnlyBeBrowsed) {
    // Read-only disables every edit control but leaves the list usable, so circuits can still be
    // browsed.
    state.setReadOnly(true);
    open(kThreeCircuits);
    for (int id : {1019, 1020, 1021, 1022, 1023}) {
        EXPECT_FALSE(page.control(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(list()->isEnabled());
    list()->setCurrentRow(2);
    EXPECT_EQ(field(1023)->text(), "200");
}

TEST_F(AtmPageTest, ReadOnlyCircuitOutsideTheLimitsDoesNotHoldThePage) {
    state.setReadOnly(true);
    // Circuit 1's VCI of 5 is below the minimum. A read-only page still neither prompts nor blocks
    // the row change, and the model keeps 5.
    open("[ATMPVCs]\nMaxPVC=2\nPVC1VCI=5\nPVC2VCI=40\n");
    list()->setCurrentRow(1);
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(field(1023)->text(), "40");
    EXPECT_TRUE(page.deactivatePage());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.model().circuits[0].VCI, 5u);
}

// The dialog on its own: what OK does with each name.
TEST_F(AtmPageTest, NameDialogRefusesInvalidAndDuplicateNames) {
    // A switched circuit is added so the duplicate check can be seen covering both kinds of
    // circuit.
    load(std::string(kThreeCircuits) + "[ATMSVCs]\nMaxSVC=1\nSVC1name=\"Switched\"\n");
    struct Case {
        const char* typed;
        std::optional<std::size_t> renamed;
        const char* message; // empty: accepted
        MessageIcon icon;
    };
    // `renamed` is the index of the circuit being renamed, or none when adding, so "Video" is
    // allowed only for index 1. Names are trimmed and compared without regard to case. Illegal
    // characters and blank names get the exclamation prompt, and duplicates get the stop icon with
    // the trimmed name.
    const Case cases[] = {
        {"  Office ", std::nullopt, "", MessageIcon::Information},
        {"Video", 1, "", MessageIcon::Information},
        {"a/b", std::nullopt, "Invalid PVC Name or illegal character in PVC name",
         MessageIcon::Exclamation},
        {"   ", std::nullopt, "Invalid PVC Name or illegal character in PVC name",
         MessageIcon::Exclamation},
        {"what?", std::nullopt, "Invalid PVC Name or illegal character in PVC name",
         MessageIcon::Exclamation},
        {"internet", std::nullopt, "Duplicate PVC Name\n\ninternet", MessageIcon::Stop},
        {" switched", std::nullopt, "Duplicate PVC Name\n\nswitched", MessageIcon::Stop},
        {"Video", 0, "Duplicate PVC Name\n\nVideo", MessageIcon::Stop},
    };
    for (const Case& c : cases) {
        messages.clear();
        CCircuitNameDialog dialog(state.model(), c.renamed, c.typed);
        dialog.show();
        // accept() runs the dialog's check. A refused name leaves the result at Rejected and the
        // dialog still visible.
        dialog.accept();
        const bool accepted = *c.message == '\0';
        EXPECT_EQ(dialog.result(), accepted ? QDialog::Accepted : QDialog::Rejected) << c.typed;
        EXPECT_EQ(dialog.name(), QString(c.typed).trimmed());
        if (accepted) {
            EXPECT_TRUE(messages.empty()) << c.typed;
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.typed;
            EXPECT_EQ(messages[0].text, c.message);
            EXPECT_EQ(messages[0].icon, c.icon);
            EXPECT_TRUE(dialog.isVisible()) << c.typed;
        }
    }
}

TEST_F(AtmPageTest, NameDialogOffersOkOnlyWithText) {
    // OK follows only whether the field holds any text, even a single space, because trimming and
    // checking wait for accept.
    CCircuitNameDialog dialog(state.model(), std::nullopt, QString());
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* name = dialog.findChild<QLineEdit*>("ctl1024");
    EXPECT_FALSE(ok->isEnabled());
    name->setText(" ");
    EXPECT_TRUE(ok->isEnabled());
    name->clear();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(name->maxLength(), 32);
    EXPECT_EQ(name->toolTip(), "Name of the ATM Permanent Virtual Circuit to add of rename");
}

// A name equal to the selected circuit's in another case is a duplicate when adding; only renaming
// may reuse a circuit's own name.
TEST_F(AtmPageTest, AddingTheSelectedCircuitsNameIsRefused) {
    open(kThreeCircuits);
    whenDialogOpens([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>("ctl1024")->setText("internet");
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    page.addCircuit();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Duplicate PVC Name\n\ninternet");
    EXPECT_EQ(state.model().MaxPVC, 3u);
    EXPECT_FALSE(state.modified());
}

} // namespace
} // namespace profilekit::testing
