/*
 * Checks the helpers that map stored profile values to the editor page's controls and back.
 * ModulationChoice and EncapsulationChoice turn stored codes into a radio index, or kNoChoice when
 * no radio fits. EncapsulationForChoice gives the code and proprietary name that a radio stores.
 * CheckCircuitName checks a new or renamed circuit name against the live circuits.
 * ReadUnsignedField parses a number typed into a field and checks it against a range.
 */
#include "editor/profile/PageChoices.h"

#include <gtest/gtest.h>

namespace profile {
namespace {

TEST(PageChoices, ModulationCodesZeroToThreeOnly) {
    // Codes 0 to 3 select the radio of the same index; everything else, negatives included,
    // selects none.
    const std::pair<std::int32_t, int> cases[] = {
        {0, 0},         {1, 1},         {2, 2},          {3, 3},
        {4, kNoChoice}, {7, kNoChoice}, {-1, kNoChoice}, {INT32_MIN, kNoChoice},
    };
    for (const auto& [code, choice] : cases) {
        EXPECT_EQ(ModulationChoice(code), choice) << code;
    }
}

// Each radio stores its code and name, and a circuit so stored shows the same
// radio again; the buttons' order is not the codes' order.
TEST(PageChoices, EncapsulationRadiosStoreAndShowTheirCodes) {
    // Nine radios in button order. Radios 1 and 5 both store code -1 and are told apart only by
    // the proprietary name.
    const Encapsulation expected[kEncapsulationChoices] = {
        {0, ""}, {-1, "QVL-PPPoE-LLCSNAP"}, {2, ""}, {3, ""},
        {1, ""}, {-1, "QVL-PPPoE-VCMux"},   {4, ""}, {5, ""},
        {6, ""},
    };
    // Each radio must survive the round trip from choice to stored circuit and back to the same
    // choice.
    for (int choice = 0; choice < kEncapsulationChoices; ++choice) {
        const Encapsulation stored = EncapsulationForChoice(choice);
        EXPECT_EQ(stored.code, expected[choice].code) << choice;
        EXPECT_EQ(stored.proprietaryName, expected[choice].proprietaryName) << choice;

        CircuitRecord circuit;
        circuit.Encapsulation = stored.code;
        circuit.ProprietaryEncaps = std::string(stored.proprietaryName);
        EXPECT_EQ(EncapsulationChoice(circuit), choice);
    }
    // No choice stores code -1 with an empty name, which reads back as no choice.
    const Encapsulation none = EncapsulationForChoice(kNoChoice);
    EXPECT_EQ(none.code, -1);
    EXPECT_TRUE(none.proprietaryName.empty());
}

TEST(PageChoices, EncapsulationOfUnknownOrOddlyCasedCircuits) {
    struct Case {
        std::int32_t code;
        const char* name;
        int choice;
    };
    // With code -1 the proprietary name is matched without case. Any code outside the stored set,
    // or a name that is not one of the two, selects no radio.
    const Case cases[] = {
        {-1, "qvl-pppoe-vcmux", 5}, {-1, "Qvl-PPPoE-LlcSnap", 1}, {-1, "", kNoChoice},
        {-1, "PPPoE", kNoChoice},   {7, "", kNoChoice},           {-2, "", kNoChoice},
        {0, "QVL-PPPoE-VCMux", 0}, // the name counts only with code -1
    };
    for (const Case& c : cases) {
        CircuitRecord circuit;
        circuit.Encapsulation = c.code;
        circuit.ProprietaryEncaps = c.name;
        EXPECT_EQ(EncapsulationChoice(circuit), c.choice) << c.code << " " << c.name;
    }
}

TEST(PageChoices, CircuitNames) {
    ProfileModel model;
    // 2 permanent plus 1 switched circuit make slots 0 to 2 live, so slot 3's name takes no part
    // in the check.
    model.MaxPVC = 2;
    model.MaxSVC = 1;
    model.circuits[0].name = "Internet";
    model.circuits[1].name = "Video";
    model.circuits[2].name = "Switched";
    model.circuits[3].name = "Stale"; // beyond MaxPVC + MaxSVC: not a circuit

    struct Case {
        const char* name;
        std::optional<std::size_t> renamed;
        CircuitNameCheck check;
    };
    // An empty name, or one containing a backslash, slash, star or question mark, is invalid.
    // Duplicates are found without case. When renaming, the renamed slot's own name does not
    // count, but every other live slot's name does.
    const Case cases[] = {
        {"Office", std::nullopt, CircuitNameCheck::Accepted},
        {"Stale", std::nullopt, CircuitNameCheck::Accepted},
        {"", std::nullopt, CircuitNameCheck::Invalid},
        {"a\\b", std::nullopt, CircuitNameCheck::Invalid},
        {"a/b", std::nullopt, CircuitNameCheck::Invalid},
        {"a*", std::nullopt, CircuitNameCheck::Invalid},
        {"?", 0, CircuitNameCheck::Invalid},
        {"internet", std::nullopt, CircuitNameCheck::Duplicate},
        {"SWITCHED", std::nullopt, CircuitNameCheck::Duplicate},
        {"INTERNET", 0, CircuitNameCheck::Accepted}, // its own name in other case
        {"video", 0, CircuitNameCheck::Duplicate},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckCircuitName(model, c.name, c.renamed), c.check) << c.name;
    }

    // A count above the table's sixteen slots is read as 16, so slot 15 becomes live and its name
    // now clashes.
    model.MaxPVC = 20; // read as 16 circuits; every slot takes part
    model.circuits[15].name = "Last";
    EXPECT_EQ(CheckCircuitName(model, "last", std::nullopt), CircuitNameCheck::Duplicate);
}

TEST(PageChoices, UnsignedFields) {
    struct Case {
        const char* text;
        std::uint32_t minimum;
        std::uint32_t maximum;
        FieldCheck check;
        std::uint32_t value;
    };
    // Blanks at the ends are trimmed and leading zeros are allowed. Any sign, inner blank or
    // letter makes the text not a number. Both range limits are inclusive, and 4294967296 is out
    // of range rather than wrapping to 0.
    const Case cases[] = {
        {"0", 0, 255, FieldCheck::Accepted, 0},
        {"255", 0, 255, FieldCheck::Accepted, 255},
        {" 42 ", 0, 255, FieldCheck::Accepted, 42},
        {"007", 0, 255, FieldCheck::Accepted, 7},
        {"256", 0, 255, FieldCheck::OutOfRange, 0},
        {"31", 32, 65535, FieldCheck::OutOfRange, 0},
        {"32", 32, 65535, FieldCheck::Accepted, 32},
        {"65535", 32, 65535, FieldCheck::Accepted, 65535},
        {"65536", 32, 65535, FieldCheck::OutOfRange, 0},
        {"1501", 0, 1500, FieldCheck::OutOfRange, 0},
        {"4294967296", 0, UINT32_MAX, FieldCheck::OutOfRange, 0},
        {"4294967295", 0, UINT32_MAX, FieldCheck::Accepted, UINT32_MAX},
        {"", 0, 255, FieldCheck::NotANumber, 0},
        {"  ", 0, 255, FieldCheck::NotANumber, 0},
        {"-1", 0, 255, FieldCheck::NotANumber, 0},
        {"+1", 0, 255, FieldCheck::NotANumber, 0},
        {"1 2", 0, 255, FieldCheck::NotANumber, 0},
        {"12a", 0, 255, FieldCheck::NotANumber, 0},
    };
    for (const Case& c : cases) {
        const UnsignedField field = ReadUnsignedField(c.text, c.minimum, c.maximum);
        EXPECT_EQ(field.check, c.check) << '"' << c.text << '"';
        if (c.check == FieldCheck::Accepted) {
            EXPECT_EQ(field.value, c.value) << c.text;
        }
    }
}

} // namespace
} // namespace profile
