// The Network page: per-circuit IP settings and the profile's gateway and DNS.

#include "PagesTestSupport.h"
#include "editor/pages/CIpAddressEdit.h"
#include "editor/pages/CNetworkPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace profilekit::testing {
namespace {

// Circuit 1 automatic (no key), circuit 2 static with a PPP encapsulation.
const char* const kProfile =
    "[ATMPVCs]\nMaxPVC=2\nPVC1name=\"Internet\"\nPVC2name=\"Office\"\n"
    "[PVCEncapsulations]\nPVC1Encapsulation=2\nPVC2Encapsulation=0\n"
    "[NetworkLayer]\nPVC2AddressAssignment=0\nPVC2StaticIP=300.1.1.1\n"
    "PVC2StaticIPMask=255.0.0.0\nPVC2MaxTransferUnit=1400\nPVC2Login=\"user\"\n"
    "DefaultGateway=10.0.0.1\nDNSServer=10.0.0.2\n";

class NetworkPageTest : public PageTest {
protected:
    // Loads the profile text into the fixture's state and makes the given circuit current, then
    // activates the page, which fills the controls from that circuit. The circuit is zero-based: 1
    // is the INI's PVC2.
    void open(std::string_view ini, std::size_t circuit) {
        load(ini);
        state.setCurrentCircuit(circuit);
        page.activatePage();
    }
    // Looks up an IP field by the object name the page gives control id; findChild yields null
    // when no such CIpAddressEdit exists.
    CIpAddressEdit* address(int id) {
        return page.findChild<CIpAddressEdit*>(page.controlName(id));
    }
    // qobject_cast yields null when the control with this id is not a QLineEdit (or, for box, not
    // a QCheckBox), so a wrong id fails at first use.
    QLineEdit* field(int id) { return qobject_cast<QLineEdit*>(page.control(id)); }
    QCheckBox* box(int id) { return qobject_cast<QCheckBox*>(page.control(id)); }
    // Types into a field as the user does, key by key.
    void type(QWidget* target, const QString& keys) {
        // Focus is set first, as a user's typing has it; the MTU test later checks which widget
        // the page focuses.
        target->setFocus();
        QTest::keyClicks(target, keys);
    }

    // Built over state from the PageTest base, which is constructed before this member, so the
    // page and the test share one EditorState.
    CNetworkPage page{state};
};

// Circuit 0 has no PVC1AddressAssignment key and is shown as automatic: the box is checked, and
// all five address fields are disabled and blank.
TEST_F(NetworkPageTest, AutomaticCircuitShowsNoAddresses) {
    open(kProfile, 0);
    EXPECT_EQ(qobject_cast<QLabel*>(page.control(1035))->text(), "Internet");
    EXPECT_TRUE(box(1036)->isChecked());
    for (int id = 1037; id <= 1041; ++id) {
        EXPECT_FALSE(address(id)->isEnabled()) << id;
        EXPECT_EQ(address(id)->text(), "") << id;
    }
    // The absent MTU key reads as 0, which stands for the encapsulation's default.
    EXPECT_EQ(field(1042)->text(), "0");
    EXPECT_FALSE(box(1045)->isEnabled()); // bridged: no PPP, no shortcut
}

TEST_F(NetworkPageTest, StaticCircuitShowsItsAddressesModulo256) {
    open(kProfile, 1);
    EXPECT_FALSE(box(1036)->isChecked());
    EXPECT_EQ(address(1037)->text(), "44.1.1.1");
    EXPECT_EQ(address(1038)->text(), "255.0.0.0");
    EXPECT_EQ(address(1039)->text(), "10.0.0.1");
    EXPECT_EQ(address(1040)->text(), "10.0.0.2");
    EXPECT_EQ(address(1041)->text(), "");
    EXPECT_EQ(field(1042)->text(), "1400");
    EXPECT_EQ(field(1043)->text(), "user");
    EXPECT_TRUE(box(1045)->isEnabled());
    // Showing is no edit, and leaving untouched stores the address as shown.
    EXPECT_FALSE(state.modified());
    ASSERT_TRUE(page.deactivatePage());
    EXPECT_EQ(state.model().circuits[1].StaticIP, "44.1.1.1");
}

TEST_F(NetworkPageTest, TypingTheFourthPartFillsAnEmptyMask) {
    struct Case {
        const char* typed;
        const char* mask;
    };
    const Case cases[] = {
        {"10.1.2.3", "255.0.0.0"},
        {"172.16.0.5", "255.255.0.0"},
        {"192.168.1.10", "255.255.255.0"},
    };
    for (const Case& c : cases) {
        EditorState fresh;
        // Each case uses its own EditorState holding one circuit with default fields.
        // AddressAssignment 0 means static, which is why the IP field is expected enabled.
        fresh.model().MaxPVC = 1; // a circuit just added: static, nothing set
        CNetworkPage network(fresh);
        network.activatePage();
        auto* ip = network.findChild<CIpAddressEdit*>("ctl1037");
        ASSERT_TRUE(ip->isEnabled());
        ip->setFocus();
        QTest::keyClicks(ip, c.typed);
        EXPECT_EQ(network.findChild<CIpAddressEdit*>("ctl1038")->text(), c.mask) << c.typed;
        // Both the address and the filled mask reach the model while typing, before any
        // deactivatePage.
        EXPECT_EQ(fresh.model().circuits[0].StaticIP, c.typed);
        EXPECT_EQ(fresh.model().circuits[0].StaticIPMask, c.mask);
        EXPECT_TRUE(fresh.modified());
    }
}

TEST_F(NetworkPageTest, AnExistingMaskIsKeptAndOnlyTheFourthPartFillsIt) {
    open(kProfile, 1);
    address(1037)->selectAll();
    type(address(1037), "192.168.1.10");
    EXPECT_EQ(address(1038)->text(), "255.0.0.0");

    address(1038)->selectAll();
    type(address(1038), "0.0.0.0"); // no address
    EXPECT_EQ(state.model().circuits[1].StaticIPMask, "");
    address(1037)->setCursorPosition(0);
    address(1037)->del(); // first part 192 -> 92: not the fourth
    EXPECT_EQ(address(1038)->text(), "0.0.0.0");
    EXPECT_EQ(state.model().circuits[1].StaticIP, "92.168.1.10");
}

TEST_F(NetworkPageTest, ZeroGatewayIsStoredEmptyAndSavingDeletesTheKey) {
    open(kProfile, 1);
    address(1039)->selectAll();
    type(address(1039), "0.0.0.0");
    EXPECT_EQ(state.model().DefaultGateway, "");
    EXPECT_TRUE(state.modified());
    EXPECT_EQ(saved(kProfile).find("DefaultGateway"), std::string::npos);
}

TEST_F(NetworkPageTest, GatewayAndDnsBelongToTheWholeProfile) {
    load(kProfile);
    // Circuit 0 is made static so that, once activated later, its address fields are enabled and
    // show the gateway and DNS.
    state.model().circuits[0].AddressAssignment = 0;
    state.setCurrentCircuit(1);
    page.activatePage();
    address(1040)->selectAll();
    type(address(1040), "9.9.9.9");
    // The DNS typed on circuit 1 is kept in the profile-wide values, so circuit 0 shows it after
    // reactivation, while the gateway still holds the file's 10.0.0.1.
    ASSERT_TRUE(page.deactivatePage());
    state.setCurrentCircuit(0);
    page.activatePage();
    EXPECT_EQ(address(1040)->text(), "9.9.9.9");
    EXPECT_EQ(address(1039)->text(), "10.0.0.1");
}

TEST_F(NetworkPageTest, MtuIsCheckedAtEveryKeystroke) {
    open(kProfile, 1);
    field(1042)->selectAll();
    // 150 lies within 0..1500 and is stored at once, with no message.
    type(field(1042), "150");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.model().circuits[1].MaxTransferUnit, 150u);
    // Appending 1 makes 1501, above 1500. One message is shown with the bounds filled into the %1
    // and %2 prompt, and the model keeps 150.
    type(field(1042), "1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Please enter an integer between 0 and 1500.");
    EXPECT_EQ(state.model().circuits[1].MaxTransferUnit, 150u);
    // While the field holds an invalid value, leaving the page is refused and focus returns to the
    // MTU field.
    EXPECT_FALSE(page.deactivatePage());
    EXPECT_EQ(page.focusWidget(), field(1042));

    messages.clear();
    field(1042)->selectAll();
    // An empty field gets the other prompt; ASSERT_GE accepts more than one message.
    QTest::keyClick(field(1042), Qt::Key_Backspace);
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Please enter a positive integer.");

    messages.clear();
    // 0 is valid, so leaving succeeds, and an MTU of 0 is saved without a PVC2MaxTransferUnit key.
    type(field(1042), "0");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(page.deactivatePage());
    EXPECT_EQ(state.model().circuits[1].MaxTransferUnit, 0u);
    EXPECT_EQ(saved().find("PVC2MaxTransferUnit"), std::string::npos);
}

TEST_F(NetworkPageTest, LoginAndPasswordReachTheModelAsTyped) {
    open(kProfile, 1);
    // The login field already shows "user" and typing lands after it, giving "username". The
    // password keeps its spaces, and both are stored as typed.
    type(field(1043), "name");
    type(field(1044), " secret ");
    EXPECT_EQ(state.model().circuits[1].Login, "username");
    EXPECT_EQ(state.model().circuits[1].Passwd, " secret ");
    EXPECT_TRUE(state.modified());
    EXPECT_EQ(field(1044)->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(field(1043)->maxLength(), 128);
}

TEST_F(NetworkPageTest, ShortcutTakesTheCircuitNameAndUncheckingClearsIt) {
    open(kProfile, 1);
    // Clicking the box changes nothing in the model until the page is left. deactivatePage then
    // stores the circuit name Office as the shortcut, and the save writes it quoted.
    box(1045)->click();
    EXPECT_EQ(state.model().circuits[1].Shortcut, ""); // only when the page is left
    ASSERT_TRUE(page.deactivatePage());
    EXPECT_EQ(state.model().circuits[1].Shortcut, "Office");
    EXPECT_TRUE(state.modified());
    EXPECT_NE(saved().find("PVC2Shortcut=\"Office\""), std::string::npos);

    // On reactivation the box is checked from the stored shortcut. Unchecking and leaving empties
    // the shortcut, and the save drops the key.
    page.activatePage();
    EXPECT_TRUE(box(1045)->isChecked());
    box(1045)->click();
    ASSERT_TRUE(page.deactivatePage());
    EXPECT_EQ(state.model().circuits[1].Shortcut, "");
    EXPECT_EQ(saved().find("PVC2Shortcut"), std::string::npos);
}

TEST_F(NetworkPageTest, NonPppCircuitLosesItsShortcutWhenThePageIsLeft) {
    load(kProfile);
    state.model().circuits[1].Shortcut = "Office";
    // Encapsulation 2 is circuit 0's value, where the box is disabled too. With the box disabled
    // and unchecked, leaving the page clears the stored shortcut and marks the state modified.
    state.model().circuits[1].Encapsulation = 2; // now bridged
    state.setCurrentCircuit(1);
    page.activatePage();
    EXPECT_FALSE(box(1045)->isEnabled());
    EXPECT_FALSE(box(1045)->isChecked());
    ASSERT_TRUE(page.deactivatePage());
    EXPECT_EQ(state.model().circuits[1].Shortcut, "");
    EXPECT_TRUE(state.modified());
}

TEST_F(NetworkPageTest, AutomaticBoxSwitchesTheAddressesAtOnce) {
    open(kProfile, 1);
    // Unlike the shortcut box, the automatic box writes AddressAssignment 1 at once, and it
    // disables and blanks the address fields.
    box(1036)->click();
    EXPECT_EQ(state.model().circuits[1].AddressAssignment, 1);
    EXPECT_TRUE(state.modified());
    EXPECT_FALSE(address(1037)->isEnabled());
    EXPECT_EQ(address(1037)->text(), "");
    // The static values stay in the model; the save drops their keys.
    EXPECT_EQ(state.model().circuits[1].StaticIP, "300.1.1.1");
    // Saving over kProfile drops PVC2StaticIP but keeps the profile-wide DefaultGateway.
    const std::string file = saved(kProfile);
    EXPECT_EQ(file.find("PVC2StaticIP"), std::string::npos);
    EXPECT_NE(file.find("DefaultGateway=10.0.0.1"), std::string::npos);

    box(1036)->click();
    EXPECT_TRUE(address(1037)->isEnabled());
    EXPECT_EQ(address(1037)->text(), "44.1.1.1");
}

TEST_F(NetworkPageTest, WithoutACircuitEverythingIsEmptyAndDisabled) {
    // MaxPVC=0 leaves no circuit at all. Every control is disabled, the MTU field reads 0, and
    // leaving the page changes nothing despite the file's gateway.
    open("[ATMPVCs]\nMaxPVC=0\nDefaultGateway=1.2.3.4\n", 0);
    for (int id : {1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045}) {
        EXPECT_FALSE(page.control(id)->isEnabled()) << id;
    }
    EXPECT_EQ(field(1042)->text(), "0");
    EXPECT_TRUE(page.deactivatePage());
    EXPECT_FALSE(state.modified());
}

TEST_F(NetworkPageTest, ReadOnlyProfileOffersNothingToEdit) {
    // Read-only is set before open, so activation disables every control but still shows the
    // values.
    state.setReadOnly(true);
    open(kProfile, 1);
    for (int id : {1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045}) {
        EXPECT_FALSE(page.control(id)->isEnabled()) << id;
    }
    EXPECT_EQ(address(1037)->text(), "44.1.1.1");
    EXPECT_TRUE(page.deactivatePage());
    EXPECT_FALSE(state.modified());

    // A stored MTU above the limit cannot be mended in the disabled field.
    state.model().circuits[1].MaxTransferUnit = 9000;
    // An MTU of 9000 is above the 1500 limit, yet with the field disabled leaving is allowed and
    // no message is shown.
    page.activatePage();
    EXPECT_TRUE(page.deactivatePage());
    EXPECT_TRUE(messages.empty());
}

// Each field's accessible name follows its label, and its tooltip is the string-table entry with
// the same id. 1041 and 1045 have no entry, hence their empty tooltips.
TEST_F(NetworkPageTest, FieldsAreNamedByTheirLabelsAndDescribedByTheirTooltips) {
    open(kProfile, 1);
    EXPECT_EQ(address(1037)->accessibleName(), "IP Address");
    EXPECT_EQ(address(1041)->accessibleName(), "Alternate DNS Server");
    EXPECT_EQ(field(1042)->accessibleName(), "Maximum Transfer Unit (default is used if 0)");
    EXPECT_EQ(address(1037)->toolTip(),
              "Static IP address of the interface if not automatically assigned");
    EXPECT_EQ(address(1041)->toolTip(), ""); // the alternate DNS field has none
    EXPECT_EQ(box(1045)->toolTip(), "");
}

} // namespace
} // namespace profilekit::testing
