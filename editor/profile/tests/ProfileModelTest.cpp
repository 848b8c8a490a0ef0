/*
 * Checks the profile model's in-memory operations. ClearProfile resets every field to a
 * value-initialised ProfileModel, which differs from the defaults that ReadProfile fills in.
 * MoveCircuit and ClearCircuit change only slots inside the circuit table. UsesPpp decides PPP
 * from the encapsulation code, or from a proprietary name compared without case when the code is
 * -1.
 */
#include "editor/profile/ProfileModel.h"

#include "editor/profile/ProfileFile.h"

#include <gtest/gtest.h>

namespace profile {
namespace {

TEST(ProfileModel, ClearProfileZeroesEverythingUnlikeAReadOfAnEmptyFile) {
    ProfileModel model;
    // With MaxPVC=2, the read gives circuit 1 its read defaults, such as AddressAssignment 1 and
    // DSLUpstreamPCR -1, so the clear that follows changes visible values.
    ReadProfile(model, IniDocument::parse("[BroadbandInsFormat]\nScriptVersion=1.1\n"
                                          "[ATMPVCs]\nMaxPVC=2\nPVC2name=\"x\"\n"));
    ASSERT_EQ(model.circuits[1].AddressAssignment, 1);
    ASSERT_EQ(model.DSLUpstreamPCR, -1);

    ClearProfile(model);
    EXPECT_EQ(model, ProfileModel{});
    EXPECT_EQ(model.DSLUpstreamPCR, 0);
    EXPECT_EQ(model.ConcurrentPVC, 0);
    EXPECT_EQ(model.circuits[1].AddressAssignment, 0); // static, unlike a read default
    EXPECT_EQ(model.circuits[1].SDUSize, 0);
}

TEST(ProfileModel, MoveCircuitCopiesEveryFieldAndIgnoresSlotsOutsideTheTable) {
    ProfileModel model;
    // The record is filled in declaration order, with encapsulation -1 and a proprietary name, so
    // an incomplete field-by-field copy would show up as a difference.
    model.circuits[2] = {
        "n", 1,    2,         3,           4,   5,   6,  7, "addr", -1, "QVL-PPPoE-VCMux",
        0,   1400, "1.2.3.4", "255.0.0.0", "l", "p", "s"};
    MoveCircuit(model, 2, 1);
    EXPECT_EQ(model.circuits[1], model.circuits[2]);

    const ProfileModel before = model;
    // kCircuitSlots is one past the last slot, so these three calls must leave the model exactly
    // as it was.
    MoveCircuit(model, 2, kCircuitSlots);
    MoveCircuit(model, kCircuitSlots, 0);
    ClearCircuit(model, kCircuitSlots);
    EXPECT_EQ(model, before);

    ClearCircuit(model, 2);
    EXPECT_EQ(model.circuits[2], CircuitRecord{});
}

TEST(ProfileModel, UsesPppForPppCodesAndTheTwoProprietaryNames) {
    struct Case {
        std::int32_t code;
        const char* proprietary;
        bool ppp;
    };
    // Codes 0 and 1 count as PPP, and other codes do not. The proprietary name is consulted only
    // for code -1, which is why code 2 with a listed name stays false.
    const Case cases[] = {
        {0, "", true},
        {1, "", true},
        {2, "", false},
        {6, "", false},
        {7, "", false},
        {-1, "QVL-PPPoE-LLCSNAP", true},
        {-1, "qvl-pppoe-vcmux", true},
        {-1, "", false},
        {-1, "QVL-PPPoE-Other", false},
        {2, "QVL-PPPoE-VCMux", false},
    };
    for (const Case& c : cases) {
        CircuitRecord circuit;
        circuit.Encapsulation = c.code;
        circuit.ProprietaryEncaps = c.proprietary;
        EXPECT_EQ(UsesPpp(circuit), c.ppp) << c.code << " " << c.proprietary;
    }
    // A slot outside the table is never treated as PPP.
    EXPECT_FALSE(UsesPpp(ProfileModel{}, kCircuitSlots));
}

} // namespace
} // namespace profile
