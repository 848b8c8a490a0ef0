/*
 * Tests acquireSnapshot against a scripted modem library that records every call, with its result,
 * as one trace line. A full run opens the library and reads the modem state. It then reads the
 * manufacturer record and accepts or refuses its hardware identifier. Next come the firmware
 * (selector 10), the icon info and nine more MswGetData selectors, and then the library is closed.
 * The tests check three things: that trace, the block's bytes against the fixtures' sample
 * snapshot, and the AcquisitionResult. A parameterised suite makes each step fail in turn and
 * requires exactly one close, a zeroed block and a non-empty failure description.
 */
#include "viewer/model/SnapshotAcquisition.h"

#include "SnapshotFixtures.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using modem::testing::ScriptedModemLibrary;
using Outcome = AcquisitionResult::Outcome;

// The calls of a complete acquisition, in order.
const std::vector<std::string> kFullTrace = {
    "OpenAdsl",           "MswGetState -> 9",    "GetManufInfo -> 0",
    "MswGetData 10 -> 0", "MswGetIconInfo -> 0", "MswGetData 3 -> 0",
    "MswGetData 6 -> 0",  "MswGetData 7 -> 0",   "MswGetData 8 -> 0",
    "MswGetData 9 -> 0",  "MswGetData 4 -> 0",   "MswGetData 5 -> 0",
    "MswGetData 0 -> 0",  "MswGetData 12 -> 0",  "CloseAdsl"};

// True when every byte of the block is zero, which shows that an aborted acquisition left no
// partial record behind.
bool allZero(const LineSnapshot& snapshot) {
    const auto bytes = snapshot.bytes();
    return std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; });
}

TEST(AcquireSnapshot, FillsEveryRecordAtItsPlace) {
    ScriptedModemLibrary modem;
    testing::scriptLine(modem);
    LineSnapshot snapshot;
    const AcquisitionResult result = acquireSnapshot(&modem, snapshot);
    ASSERT_TRUE(result) << describeAcquisitionFailure(result);
    EXPECT_EQ(modem.calls(), kFullTrace);
    EXPECT_EQ(testing::bytesOf(snapshot.bytes()),
              testing::bytesOf(testing::sampleSnapshot().bytes()));
}

TEST(AcquireSnapshot, StartsFromAZeroedBlock) {
    ScriptedModemLibrary modem;
    testing::scriptLine(modem);
    LineSnapshot snapshot;
    // Filling with 0xFF first means the gaps checked below can only read zero if the whole block
    // is cleared before the records are written.
    std::fill(snapshot.bytes().begin(), snapshot.bytes().end(), std::byte{0xFF});
    ASSERT_TRUE(acquireSnapshot(&modem, snapshot));
    // The two bytes after the firmware text and after the counters are no record's.
    for (const std::size_t gap : {110u, 111u, 346u, 347u}) {
        EXPECT_EQ(snapshot.bytes()[gap], std::byte{0}) << "offset " << gap;
    }
}

// A library that writes more than the record: what lies beyond it in the
// library's buffer never reaches the block, here the two bytes after the
// firmware text that no other record fills.
class OverrunningManufInfo : public ScriptedModemLibrary {
public:
    // The scripted library fills the record first, then 40 bytes of 0xEE are written past
    // kManufInfoSize into the same buffer. The test below still expects the sample block, so only
    // the record's own bytes may be taken from that buffer.
    std::int32_t GetManufInfo(std::byte* manufInfo) override {
        const std::int32_t result = ScriptedModemLibrary::GetManufInfo(manufInfo);
        std::fill_n(manufInfo + modem::kManufInfoSize, 40, std::byte{0xEE});
        return result;
    }
};

TEST(AcquireSnapshot, ManufInfoThatOverrunsItsRecordStaysOutOfTheBlock) {
    OverrunningManufInfo modem;
    testing::scriptLine(modem);
    LineSnapshot snapshot;
    ASSERT_TRUE(acquireSnapshot(&modem, snapshot));
    EXPECT_EQ(testing::bytesOf(snapshot.bytes()),
              testing::bytesOf(testing::sampleSnapshot().bytes()));
}

TEST(AcquireSnapshot, AcceptsTheThreeModemModels) {
    // Each of these identifiers is accepted and kept unchanged in the block's manufacturer record;
    // 0x3B6E5106 in the failure suite is refused.
    for (const std::uint32_t id : {0x3B6E5104u, 0x3B6E5105u, 0x2C957888u}) {
        testing::SampleLine line = testing::sampleLine();
        line.manufInfo.hardwareId = id;
        ScriptedModemLibrary modem;
        testing::scriptLine(modem, line);
        LineSnapshot snapshot;
        EXPECT_TRUE(acquireSnapshot(&modem, snapshot)) << std::hex << id;
        EXPECT_EQ(snapshot.manufInfo().hardwareId, id);
    }
}

TEST(AcquireSnapshot, WithoutTheEntryPointsCallsNothing) {
    // The test starts from a full sample block. With a null library the outcome is
    // EntryPointsMissing and the block must still come back all zero, so the clearing happens even
    // when no call is made.
    LineSnapshot snapshot = testing::sampleSnapshot();
    const AcquisitionResult result = acquireSnapshot(nullptr, snapshot);
    EXPECT_EQ(result.outcome, Outcome::EntryPointsMissing);
    EXPECT_TRUE(allZero(snapshot));
}

// Describes one failing step, applied on top of scriptLine's normal line. The code field is the
// library's return value for CallFailed, the modem state for LineNotUp, and the hardware
// identifier for ModelNotAccepted.
struct FailureCase {
    const char* name;
    std::function<void(ScriptedModemLibrary&)> script;
    std::size_t callsBeforeClose; // calls of kFullTrace made, the failing one included
    std::string failingCall;      // its trace line when it differs from kFullTrace's
    Outcome outcome;
    std::int64_t code;
};

// Gives gtest the case name to print when it shows a parameter.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class AcquireSnapshotFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AcquireSnapshotFailure, ClosesOnceAndLeavesNoData) {
    const FailureCase& c = GetParam();
    ScriptedModemLibrary modem;
    testing::scriptLine(modem);
    c.script(modem);
    LineSnapshot snapshot;
    const AcquisitionResult result = acquireSnapshot(&modem, snapshot);

    EXPECT_FALSE(result);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.code, c.code);
    // Example: FirmwareFails has callsBeforeClose 4. It keeps OpenAdsl, MswGetState -> 9 and
    // GetManufInfo -> 0, turns the fourth line into "MswGetData 10 -> 3", and then appends
    // CloseAdsl.
    std::vector<std::string> expected(kFullTrace.begin(),
                                      kFullTrace.begin() + static_cast<long>(c.callsBeforeClose));
    expected.back() = c.failingCall;
    expected.push_back("CloseAdsl");
    EXPECT_EQ(modem.calls(), expected);
    EXPECT_TRUE(allZero(snapshot));
    EXPECT_FALSE(describeAcquisitionFailure(result).empty());
}

// The argument calls is the 1-based position of the selector's line in kFullTrace; for example,
// selector 3 is the sixth line, after MswGetIconInfo.
FailureCase dataFailure(const char* name, int selector, std::size_t calls) {
    const std::string call = "MswGetData " + std::to_string(selector);
    return {name,
            [call](ScriptedModemLibrary& m) { m.setResult(call, 3); },
            calls,
            call + " -> 3",
            Outcome::CallFailed,
            3};
}

// States 8 and -1 both stop right after MswGetState. ModelNotAccepted re-scripts the line with a
// refused identifier, so GetManufInfo itself still succeeds and its trace line is unchanged. The
// last lambda names each instance after its case, so the names must stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Steps, AcquireSnapshotFailure,
    ::testing::Values(FailureCase{"LineRetraining", [](ScriptedModemLibrary& m) { m.setState(8); },
                                  2, "MswGetState -> 8", Outcome::LineNotUp, 8},
                      FailureCase{"NoHardware", [](ScriptedModemLibrary& m) { m.setState(-1); }, 2,
                                  "MswGetState -> -1", Outcome::LineNotUp, -1},
                      FailureCase{"ManufInfoFails",
                                  [](ScriptedModemLibrary& m) { m.setResult("GetManufInfo", -2); },
                                  3, "GetManufInfo -> -2", Outcome::CallFailed, -2},
                      FailureCase{"ModelNotAccepted",
                                  [](ScriptedModemLibrary& m) {
                                      // Calling scriptLine a second time replaces the line being
                                      // served; only the hardware identifier differs here.
                                      testing::SampleLine line = testing::sampleLine();
                                      line.manufInfo.hardwareId = 0x3B6E5106;
                                      testing::scriptLine(m, line);
                                  },
                                  3, "GetManufInfo -> 0", Outcome::ModelNotAccepted, 0x3B6E5106},
                      dataFailure("FirmwareFails", 10, 4),
                      FailureCase{"IconInfoFails",
                                  [](ScriptedModemLibrary& m) { m.setResult("MswGetIconInfo", 1); },
                                  5, "MswGetIconInfo -> 1", Outcome::CallFailed, 1},
                      dataFailure("FarEndIdentityFails", 3, 6),
                      dataFailure("NearFastRateFails", 6, 7), dataFailure("FarFastRateFails", 7, 8),
                      dataFailure("NearInterleavedRateFails", 8, 9),
                      dataFailure("FarInterleavedRateFails", 9, 10),
                      dataFailure("NearEndLineFails", 4, 11), dataFailure("FarEndLineFails", 5, 12),
                      dataFailure("CountersFail", 0, 13),
                      dataFailure("CarrierMeasurementsFail", 12, 14)),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(AcquireSnapshot, DescribesWhyNoSnapshotWasTaken) {
    // The second field is the name of the failed call; the identifier prints as upper-case hex
    // with no prefix.
    EXPECT_EQ(describeAcquisitionFailure({Outcome::LineNotUp, {}, 8}),
              "the line is not up (modem state 8)");
    EXPECT_EQ(describeAcquisitionFailure({Outcome::ModelNotAccepted, {}, 0x1234ABCD}),
              "modem model not accepted (hardware identifier 1234ABCD)");
    EXPECT_EQ(describeAcquisitionFailure({Outcome::CallFailed, "MswGetData 5", -4}),
              "MswGetData 5 failed (result -4)");
}

} // namespace
} // namespace viewer
