// The record pages' models: what they fetch for a line state and the texts
// and marks they make of the records.

#include "CaseName.h"
#include "panel/core/DefectPageModel.h"
#include "panel/core/ErrorPageModel.h"
#include "panel/core/LinePageModel.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using modem::testing::ScriptedModemLibrary;

// Fills the first bytes from values and leaves the rest of the size-long record zero, so a case
// lists only the leading bytes it needs.
std::vector<std::byte> bytes(std::initializer_list<int> values, std::size_t size) {
    std::vector<std::byte> out(size);
    std::size_t i = 0;
    for (const int value : values) {
        out[i++] = static_cast<std::byte>(value);
    }
    return out;
}

// Counts the recorded calls that begin with MswGetData, one per record the model requested; rfind
// at position 0 acts as a prefix test.
long dataRequests(const ScriptedModemLibrary& fake) {
    const auto calls = fake.calls();
    return std::count_if(calls.begin(), calls.end(),
                         [](const std::string& call) { return call.rfind("MswGetData", 0) == 0; });
}

// A refresh context in the showtime state with no activation, used wherever a model is expected to
// fetch.
constexpr RefreshContext kShowtime{modem::kShowtimeL0, false};

// --- Line page ---

struct LineCase {
    const char* name;
    std::vector<std::byte> nearEnd; // selector 4, 12 bytes
    std::vector<std::byte> farEnd;  // selector 5, 134 bytes
    // 1033 .. 1041
    std::vector<std::string> expected;
};

class LineModel : public ::testing::TestWithParam<LineCase> {};

// Every line page field is a text, so std::get<std::string> reads each one in page order.
TEST_P(LineModel, ShowsTheRecordsAsThePageDoes) {
    const LineCase& c = GetParam();
    ScriptedModemLibrary fake;
    fake.setRecord(4, c.nearEnd);
    fake.setRecord(5, c.farEnd);
    LinePageModel model;
    model.fetch(fake, kShowtime);
    std::vector<std::string> texts;
    for (const PageField& field : model.fields()) {
        texts.push_back(std::get<std::string>(field.value));
    }
    EXPECT_EQ(texts, c.expected);
}

// Capacity is little-endian 16-bit, so 0x10 0x27 shows 10000. Margin and power bytes are signed
// and shown halved: 0xFD is -3, shown as -1.50, and 0xF6 is -10, shown as -5.00. Attenuation is
// unsigned and halved, so 0xFF shows 127.50. The down power shows the far record's byte and the up
// power the near record's. Near byte 8 picks the modulation: 2 is G.dmt, 1 is ANSI, and 0 or 3
// shows a blank. A 2 in byte 9 with byte 8 zero shows G.dmt Annex B.
INSTANTIATE_TEST_SUITE_P(
    Records, LineModel,
    ::testing::Values(
        // near: 87 %, margin -3, power 24, attenuation 255, G.dmt;
        // far: 40 %, margin 13, power -10, attenuation 60.
        LineCase{"g dmt line with crossed output powers",
                 bytes({87, 0, 0xFD, 24, 0xFF, 0, 0, 0, 2, 0, 0, 0}, 12),
                 bytes({40, 0, 13, 0xF6, 60}, 134),
                 {"G.dmt", "87", "-1.50", "127.50", "-5.00", "40", "6.50", "30.00", "12.00"}},
        LineCase{
            "margin byte 0x80 is signed attenuation byte 0x80 is not",
            bytes({0x10, 0x27, 0x80, 0x80, 0x80, 0, 0, 0, 1, 0, 0, 0}, 12),
            bytes({0xFF, 0xFF, 0x7F, 0x7F, 0x80}, 134),
            {"ANSI", "10000", "-64.00", "64.00", "63.50", "65535", "63.50", "64.00", "-64.00"}},
        LineCase{"unknown modulation shows a blank",
                 bytes({0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}, 12),
                 bytes({}, 134),
                 {" ", "0", "0.00", "0.00", "0.00", "0", "0.00", "0.00", "0.00"}},
        LineCase{"modulation 0 shows a blank",
                 bytes({}, 12),
                 bytes({}, 134),
                 {" ", "0", "0.00", "0.00", "0.00", "0", "0.00", "0.00", "0.00"}},
        LineCase{"annex b",
                 bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}, 12),
                 bytes({}, 134),
                 {"G.dmt Annex B", "0", "0.00", "0.00", "0.00", "0", "0.00", "0.00", "0.00"}}),
    [](const ::testing::TestParamInfo<LineCase>& param) {
        return testing::caseName(param.param.name);
    });

// After one showtime fetch fills the fields, fetches in states -1, 0, 7 and 10 reset them to a
// blank modulation and zero margin without requesting any record.
TEST(LineModelFetch, OutsideShowtimeNothingIsRequestedAndAllIsZero) {
    ScriptedModemLibrary fake;
    fake.setRecord(4, bytes({87, 0, 13, 24, 60, 0, 0, 0, 2}, 12));
    LinePageModel model;
    model.fetch(fake, kShowtime);
    fake.clearCalls();
    for (const std::int32_t state : {-1, 0, 7, 10}) {
        model.fetch(fake, {state, false});
        EXPECT_EQ(fieldText(model.fields(), linectl::kModulation), " ") << state;
        EXPECT_EQ(fieldText(model.fields(), linectl::kDownMargin), "0.00") << state;
    }
    EXPECT_EQ(dataRequests(fake), 0);
}

TEST(LineModelFetch, AFailedRequestZeroesOnlyItsRecord) {
    ScriptedModemLibrary fake;
    fake.setRecord(4, bytes({87, 0, 13, 24, 60, 0, 0, 0, 2}, 12));
    fake.setRecord(5, bytes({40, 0, 13, 0xF6, 60}, 134));
    LinePageModel model;
    model.fetch(fake, kShowtime);
    // A nonzero result for the near-end request (selector 4) zeroes only the near record's fields,
    // while the far record is still read and shown.
    fake.setResult("MswGetData 4", 1);
    model.fetch(fake, kShowtime);
    const PageFields fields = model.fields();
    EXPECT_EQ(fieldText(fields, linectl::kModulation), " ");
    EXPECT_EQ(fieldText(fields, linectl::kDownCapacity), "0");
    EXPECT_EQ(fieldText(fields, linectl::kUpPower), "0.00");    // the near end's power
    EXPECT_EQ(fieldText(fields, linectl::kUpCapacity), "40");   // the far-end record still read
    EXPECT_EQ(fieldText(fields, linectl::kDownPower), "-5.00"); // the far end's power
}

// Only 0 gives POTS; any other setting, negative ones included, gives ISDN.
TEST(LineModelFetch, SubscriberLineFollowsTheSetting) {
    EXPECT_EQ(subscriberLineText(0), "POTS");
    EXPECT_EQ(subscriberLineText(1), "ISDN");
    EXPECT_EQ(subscriberLineText(-7), "ISDN");
}

// --- Errors page ---

TEST(ErrorModel, EachControlShowsItsCounterUnsigned) {
    // Counter i (little-endian at offset 2i) holds 0xFF00 + i, so each control
    // shows which offset it read; 0xFFFF at offset 0 shows 65535, not -1.
    std::vector<std::byte> record(modem::kErrorCountersSize);
    // 24 two-byte counters fill the record, each with low byte i and high byte 0xFF.
    for (std::size_t i = 0; i < 24; ++i) {
        record[2 * i] = static_cast<std::byte>(i);
        record[2 * i + 1] = std::byte{0xFF};
    }
    // Overwrites counter 0's low byte so it holds 0xFFFF, which proves the text is unsigned.
    record[0] = std::byte{0xFF};
    ScriptedModemLibrary fake;
    fake.setRecord(0, record);
    ErrorPageModel model;
    model.fetch(fake, kShowtime);

    using namespace errorctl;
    const std::vector<std::pair<int, std::size_t>> offsets = {
        {kNearFecFast, 0}, {kNearFecInterleaved, 2},  {kNearCrcFast, 4}, {kNearCrcInterleaved, 6},
        {kNearHecFast, 8}, {kNearHecInterleaved, 10}, {kFarFecFast, 24}, {kFarFecInterleaved, 26},
        {kFarCrcFast, 28}, {kFarCrcInterleaved, 30},  {kFarHecFast, 32}, {kFarHecInterleaved, 34}};
    const PageFields fields = model.fields();
    for (const auto& [id, offset] : offsets) {
        // For example, offset 24 is counter 12, so it holds 0xFF0C and shows 65292. Offsets 12 to
        // 22 belong to no control.
        const std::size_t expected = offset == 0 ? 65535U : 0xFF00U + offset / 2;
        EXPECT_EQ(fieldText(fields, id), std::to_string(expected)) << id;
    }
    // The page writes the near end's six, then the far end's.
    const std::vector<int> order = {1010, 1011, 1012, 1016, 1017, 1018,
                                    1013, 1014, 1015, 1019, 1020, 1021};
    // Collects the control ids in the order fields() returns them, which is the page's write
    // order.
    std::vector<int> written;
    for (const PageField& field : fields) {
        written.push_back(field.controlId);
    }
    EXPECT_EQ(written, order);
}

TEST(ErrorModel, OutsideShowtimeOrAfterAFailureEveryCounterIsZero) {
    ScriptedModemLibrary fake;
    // Counter 0 holds 5 and counter 1 holds 6.
    fake.setRecord(0, bytes({5, 0, 6, 0}, 48));
    ErrorPageModel model;
    model.fetch(fake, kShowtime);
    ASSERT_EQ(fieldText(model.fields(), errorctl::kNearFecFast), "5");
    // State 7 counts as outside showtime and zeroes the counters; later, a -1 result for selector
    // 0 zeroes them as well.
    model.fetch(fake, {7, false});
    EXPECT_EQ(fieldText(model.fields(), errorctl::kNearFecFast), "0");
    model.fetch(fake, kShowtime);
    fake.setResult("MswGetData 0", -1);
    model.fetch(fake, kShowtime);
    EXPECT_EQ(fieldText(model.fields(), errorctl::kNearFecInterleaved), "0");
}

// --- Defects page ---

struct DefectCase {
    const char* name;
    std::uint32_t nearDefects;
    std::uint32_t farDefects;
    std::set<int> checked;
};

class DefectModel : public ::testing::TestWithParam<DefectCase> {};

TEST_P(DefectModel, ChecksTheBoxesOfTheMaskedBits) {
    const DefectCase& c = GetParam();
    // DefectFlags::encode lays the near and far masks into a record of kDefectFlagsSize bytes,
    // which the fake serves as selector 1.
    std::vector<std::byte> record(modem::kDefectFlagsSize);
    modem::DefectFlags{c.nearDefects, c.farDefects}.encode(
        std::span<std::byte, modem::kDefectFlagsSize>(record));
    ScriptedModemLibrary fake;
    fake.setRecord(1, record);
    DefectPageModel model;
    model.fetch(fake, kShowtime);
    std::set<int> checked;
    for (const PageField& field : model.fields()) {
        // Each defect field is a mark, and only the checked ones are collected.
        if (std::get<bool>(field.value)) {
            checked.insert(field.controlId);
        }
    }
    EXPECT_EQ(checked, c.checked);
}

// Near bits 0x08 and 0x10 share box 1022, and 0xE4 (bits 0x80, 0x40, 0x20 and 0x04) checks four
// boxes. The near 0x100 bit has no box, while the far one checks 1032. The seven far bits from
// 0x04 to 0x100 check six boxes. Bits 0x01 and 0x02, and those above 0x100, check nothing on
// either side.
INSTANTIATE_TEST_SUITE_P(
    Masks, DefectModel,
    ::testing::Values(
        DefectCase{"fast cell delineation", 0x08, 0, {1022}},
        DefectCase{"interleaved cell delineation", 0x10, 0, {1022}},
        DefectCase{"near margin power frame signal", 0xE4, 0, {1023, 1025, 1024, 1026}},
        DefectCase{"near dying gasp is not shown", 0x100, 0, {}},
        DefectCase{"bits 1 and 2 are not shown", 0x03, 0x03, {}},
        DefectCase{"far dying gasp only", 0, 0x100, {1032}},
        DefectCase{"far every shown bit", 0, 0x1FC, {1027, 1028, 1029, 1030, 1031, 1032}},
        DefectCase{"bits above 0x100 are not shown", 0xFFFFFE00, 0xFFFFFE00, {}}),
    [](const ::testing::TestParamInfo<DefectCase>& param) {
        return testing::caseName(param.param.name);
    });

TEST(DefectModelFetch, OutsideShowtimeNothingIsRequested) {
    ScriptedModemLibrary fake;
    // The record holds set bytes, so all-false marks and no request show that state -1 skipped the
    // fetch.
    fake.setRecord(1, bytes({0xFF, 0, 0, 0, 0xFF, 0x01}, 16));
    DefectPageModel model;
    model.fetch(fake, {-1, false});
    EXPECT_EQ(dataRequests(fake), 0);
    for (const PageField& field : model.fields()) {
        EXPECT_FALSE(std::get<bool>(field.value)) << field.controlId;
    }
}

} // namespace
} // namespace linkpanel
