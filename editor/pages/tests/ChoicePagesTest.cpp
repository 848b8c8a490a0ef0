// The Modulation and Encapsulation pages: radio buttons over coded values.

#include "PagesTestSupport.h"
#include "editor/pages/CAdslPage.h"
#include "editor/pages/CEncapsPage.h"

#include <QLabel>
#include <QRadioButton>

namespace profilekit::testing {
namespace {

// Helpers that look up radios by control id and fail the test when an id is not a radio.
class ChoicePagesTest : public PageTest {
protected:
    QRadioButton* radio(CEditorPage& page, int id) {
        auto* button = qobject_cast<QRadioButton*>(page.control(id));
        EXPECT_NE(button, nullptr) << id;
        return button;
    }
    // The id of the checked radio among `count` from `first`, or 0 for none.
    int checkedRadio(CEditorPage& page, int first, int count) {
        int checked = 0;
        for (int id = first; id < first + count; ++id) {
            if (radio(page, id)->isChecked()) {
                // A second checked radio in one run is reported as a failure, since each page's
                // choice must be single.
                EXPECT_EQ(checked, 0) << "two radios checked";
                checked = id;
            }
        }
        return checked;
    }
};

TEST_F(ChoicePagesTest, ModulationShowsCodesZeroToThreeAndNothingElse) {
    // Codes 0 to 3 check the four radios in order, and 7 and -1 check none.
    const std::pair<const char*, int> cases[] = {
        {"0", 1014}, {"1", 1015}, {"2", 1016}, {"3", 1017}, {"7", 0}, {"-1", 0},
    };
    for (const auto& [code, checked] : cases) {
        // Each case reloads the state and builds a new page, so no earlier choice carries over.
        load(std::string("[PhysicalLayer]\nxDSLmodulation=") + code + "\n");
        CAdslPage page(state);
        page.activatePage();
        EXPECT_EQ(checkedRadio(page, 1014, 4), checked) << code;
    }
}

TEST_F(ChoicePagesTest, UnknownModulationStaysUntilARadioIsClicked) {
    load("[PhysicalLayer]\nxDSLmodulation=7\n");
    CAdslPage page(state);
    page.activatePage();
    // An unknown code survives leaving the page. No radio is checked, so nothing is written back
    // and the state stays unmodified until a click stores 1.
    ASSERT_TRUE(page.deactivatePage());
    EXPECT_EQ(state.model().xDSLmodulation, 7);
    EXPECT_FALSE(state.modified());

    radio(page, 1015)->click(); // G.lite
    EXPECT_EQ(state.model().xDSLmodulation, 1);
    EXPECT_TRUE(state.modified());
}

TEST_F(ChoicePagesTest, ClickingTheSelectedModulationIsNoChange) {
    load("[PhysicalLayer]\nxDSLmodulation=2\n");
    CAdslPage page(state);
    page.activatePage();
    // Clicking the radio that is already checked stores the same code, which the state does not
    // count as a change.
    radio(page, 1016)->click();
    EXPECT_TRUE(page.deactivatePage());
    EXPECT_FALSE(state.modified());
}

// Circuit 2 uses code -1 with a proprietary name in lower case, so the page's matching of names
// can be seen ignoring case.
const char* const kTwoCircuits = "[ATMPVCs]\nMaxPVC=2\nPVC1name=\"Internet\"\nPVC2name=\"Video\"\n"
                                 "[PVCEncapsulations]\nPVC1Encapsulation=0\n"
                                 "PVC2Encapsulation=-1\nPVC2ProprietaryEncaps=qvl-pppoe-vcmux\n";

// Each radio stores its code and proprietary name at the click.
TEST_F(ChoicePagesTest, EncapsulationRadiosStoreTheirCodes) {
    struct Case {
        int id;
        int code;
        const char* name;
    };
    // Code -1 marks a proprietary encapsulation told apart by its name, so two radios share -1
    // with different names. Starting from the unknown 7 makes even the first click a change.
    const Case cases[] = {
        {1026, 0, ""}, {1027, -1, "QVL-PPPoE-LLCSNAP"}, {1028, 2, ""}, {1029, 3, ""},
        {1030, 1, ""}, {1031, -1, "QVL-PPPoE-VCMux"},   {1032, 4, ""}, {1033, 5, ""},
        {1034, 6, ""},
    };
    load("[ATMPVCs]\nMaxPVC=1\n[PVCEncapsulations]\nPVC1Encapsulation=7\n");
    CEncapsPage page(state);
    page.activatePage();
    for (const Case& c : cases) {
        radio(page, c.id)->click();
        const profile::CircuitRecord& circuit = state.model().circuits[0];
        EXPECT_EQ(circuit.Encapsulation, c.code) << c.id;
        EXPECT_EQ(circuit.ProprietaryEncaps, c.name) << c.id;
        // Refilling the controls from the model shows that the stored code and name select the
        // clicked radio again.
        page.transferToControls();
        EXPECT_EQ(checkedRadio(page, 1026, 9), c.id);
    }
}

TEST_F(ChoicePagesTest, EncapsulationShowsTheCurrentCircuitAndSwitchingClearsTheName) {
    load(kTwoCircuits);
    state.setCurrentCircuit(1);
    CEncapsPage page(state);
    page.activatePage();
    // Label 1025 shows the name of the current circuit, here index 1.
    EXPECT_EQ(qobject_cast<QLabel*>(page.control(1025))->text(), "Video");
    EXPECT_EQ(checkedRadio(page, 1026, 9), 1031); // lower-case name still recognised

    // Leaving keeps the name as the file spells it.
    ASSERT_TRUE(page.deactivatePage());
    EXPECT_EQ(state.model().circuits[1].ProprietaryEncaps, "qvl-pppoe-vcmux");
    EXPECT_FALSE(state.modified());

    // Switching to a numbered code clears the proprietary name, and saving then drops its key
    // altogether.
    radio(page, 1032)->click(); // bridged, VC multiplexed
    EXPECT_EQ(state.model().circuits[1].Encapsulation, 4);
    EXPECT_EQ(state.model().circuits[1].ProprietaryEncaps, "");
    EXPECT_TRUE(state.modified());
    EXPECT_EQ(saved().find("PVC2ProprietaryEncaps"), std::string::npos);
    EXPECT_NE(saved().find("PVC2Encapsulation=4"), std::string::npos);
}

TEST_F(ChoicePagesTest, UnknownEncapsulationShowsNoRadioAndLeavingStoresNone) {
    // An unknown number and an unknown proprietary name both show no radio. Leaving then stores -1
    // with an empty name and marks the profile modified.
    const char* const unknown[] = {
        "PVC1Encapsulation=7\n",
        "PVC1Encapsulation=-1\nPVC1ProprietaryEncaps=Other\n",
    };
    for (const char* keys : unknown) {
        EditorState fresh;
        profile::ReadProfile(fresh.model(),
                             profile::IniDocument::parse(std::string("[ATMPVCs]\nMaxPVC=1\n"
                                                                     "[PVCEncapsulations]\n") +
                                                         keys));
        CEncapsPage page(fresh);
        page.activatePage();
        EXPECT_EQ(checkedRadio(page, 1026, 9), 0) << keys;
        ASSERT_TRUE(page.deactivatePage());
        EXPECT_EQ(fresh.model().circuits[0].Encapsulation, -1) << keys;
        EXPECT_EQ(fresh.model().circuits[0].ProprietaryEncaps, "") << keys;
        EXPECT_TRUE(fresh.modified()) << keys;
    }
}

TEST_F(ChoicePagesTest, EncapsulationWithoutACircuitIsEmptyAndChangesNothing) {
    load("[ATMPVCs]\nMaxPVC=0\n");
    // A copy of the whole model, compared after leaving to show that nothing was touched.
    const profile::ProfileModel before = state.model();
    CEncapsPage page(state);
    page.activatePage();
    EXPECT_EQ(qobject_cast<QLabel*>(page.control(1025))->text(), "");
    for (int id = 1026; id <= 1034; ++id) {
        EXPECT_FALSE(radio(page, id)->isEnabled()) << id;
    }
    EXPECT_TRUE(page.deactivatePage());
    EXPECT_EQ(state.model(), before);
    EXPECT_FALSE(state.modified());
}

TEST_F(ChoicePagesTest, ReadOnlyProfileShowsTheChoicesDisabled) {
    load(std::string(kTwoCircuits) + "[PhysicalLayer]\nxDSLmodulation=3\n");
    state.setReadOnly(true);
    CAdslPage modulation(state);
    CEncapsPage encapsulation(state);
    modulation.activatePage();
    encapsulation.activatePage();
    EXPECT_EQ(checkedRadio(modulation, 1014, 4), 1017);
    // Circuit 1 of kTwoCircuits has code 0, which checks the first encapsulation radio.
    EXPECT_EQ(checkedRadio(encapsulation, 1026, 9), 1026);
    for (int id = 1014; id <= 1017; ++id) {
        EXPECT_FALSE(radio(modulation, id)->isEnabled()) << id;
    }
    for (int id = 1026; id <= 1034; ++id) {
        EXPECT_FALSE(radio(encapsulation, id)->isEnabled()) << id;
    }
}

TEST_F(ChoicePagesTest, RadiosCarryTheirTooltips) {
    CAdslPage modulation(state);
    modulation.activatePage();
    EXPECT_EQ(radio(modulation, 1015)->toolTip(), "G.lite ADSL (recommendation G.992.2)");
    // Each control carries its id in a "controlId" property, which the tests use to find it.
    EXPECT_EQ(radio(modulation, 1015)->property("controlId").toInt(), 1015);
}

} // namespace
} // namespace profilekit::testing
