/*
 * Tests readLine, lineTexts and the two report formatters against the scripted modem. readLine
 * queries the state and then the data records into a LineReading, using a StatusTracker and
 * StatusFields. lineTexts turns that reading into the texts the pages show, and formatLineReport
 * and formatLineJson render those texts. In showtime every record is read; outside showtime only
 * the firmware record is. A record whose read fails comes out as zeros or as Unknown.
 */
#include "panel/core/LineReport.h"

#include "panel/modem/testing/ScriptedModemLibrary.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using modem::testing::ScriptedModemLibrary;

// Builds a record of the given full size with only its leading bytes set; the rest stays zero.
// Each record below spells out just the fields that the test checks.
std::vector<std::byte> bytes(std::initializer_list<int> values, std::size_t size) {
    std::vector<std::byte> out(size);
    std::size_t i = 0;
    for (const int value : values) {
        out[i++] = static_cast<std::byte>(value);
    }
    return out;
}

// The remote report is fixed at 4 and both failure fields at -1. Time connected is non-zero only
// in state 9, the showtime state.
modem::MswStateInfo stateInfo(std::int32_t state) {
    modem::MswStateInfo info;
    info.modemState = state;
    info.remoteReport = 4;
    info.failureCode = -1;
    info.failureKind = -1;
    // 36,610,000,000 is 3661 × 10^7. 3661 seconds is the 01:01:01 that the showtime test expects.
    info.timeConnected = state == 9 ? 36'610'000'000ULL : 0;
    return info;
}

// A G.dmt line: near end 87 %, margin -3 (-1.50 dB), power 24 (12.00 dBm),
// attenuation 255 (127.50 dB); far end 40 %, margin 13, power -10, attenuation 60.
void scriptShowtime(ScriptedModemLibrary& fake) {
    fake.setStateInfo(stateInfo(9));
    fake.setRecord(4, bytes({87, 0, 0xFD, 24, 0xFF, 0, 0, 0, 2, 0, 0, 0}, 12));
    fake.setRecord(5, bytes({40, 0, 13, 0xF6, 60}, 134));
    fake.setRecord(0, bytes({0xFF, 0xFF, 2, 0, 3, 0}, 48));
    fake.setRecord(1, bytes({0x08, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0, 0}, 16));
    fake.setRecord(3, bytes({61, 0, 0, 0, 0x44, 0x43, 0x42, 0x41, 9, 0, 0, 0, 3}, 24));
    // The firmware record is 30 bytes with "4.2" at the front. The zero bytes after it do not
    // appear in the expected text.
    std::vector<std::byte> firmware(30);
    firmware[0] = std::byte{'4'};
    firmware[1] = std::byte{'.'};
    firmware[2] = std::byte{'2'};
    fake.setRecord(10, firmware);
}

TEST(LineReport, ShowtimeReadingGivesThePagesTexts) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    StatusTracker tracker;
    StatusFields fields;
    // A fresh tracker and fields are used, so this reading is the first one they see.
    const LineReading reading = readLine(fake, tracker, fields, 1);
    const LineTexts texts = lineTexts(reading, fields);

    EXPECT_EQ(texts.modemState, "SHOWTIME_L0");
    EXPECT_EQ(texts.remoteReport, "Showtime");
    EXPECT_EQ(texts.timeConnected, "01:01:01");
    EXPECT_EQ(texts.subscriberLine, "ISDN");
    EXPECT_EQ(texts.modulation, "G.dmt");
    // Each direction's last text takes the other end's power. Downstream shows -5.00 from the far
    // end's -10, and upstream shows 12.00 from the near end's 24.
    EXPECT_EQ(texts.downstream, (modem::LineDirectionTexts{"87", "-1.50", "127.50", "-5.00"}));
    EXPECT_EQ(texts.upstream, (modem::LineDirectionTexts{"40", "6.50", "30.00", "12.00"}));
    EXPECT_EQ(texts.counters[0], "65535"); // near end fast FEC
    EXPECT_EQ(texts.counters[6], "2");     // near end interleaved FEC
    EXPECT_EQ(texts.counters[2], "3");     // near end fast CRC
    // Near LoCD from bit 0x08; the far dying gasp from 0x100 and nothing else.
    const std::array<bool, kDefectCount> defects = {true,  false, false, false, false, false,
                                                    false, false, false, false, true};
    EXPECT_EQ(texts.defects, defects);
    EXPECT_EQ(texts.firmware, "4.2");
    EXPECT_EQ(texts.farEnd.vendor, "ABCD");
    EXPECT_EQ(texts.farEnd.countryCode, "61");

    // The plain report marks each defect with a checkbox line, "[x]" when the defect is set.
    const std::string report = formatLineReport(texts);
    EXPECT_NE(report.find("SHOWTIME_L0"), std::string::npos);
    EXPECT_NE(report.find("[x] Dying Gasp message received"), std::string::npos);
    // The JSON gives the raw counter values as numbers and the connected time as formatted text.
    const std::string json = formatLineJson(reading, texts);
    EXPECT_NE(json.find("\"text\": \"01:01:01\""), std::string::npos);
    EXPECT_NE(json.find("\"nearFecFast\": 65535"), std::string::npos);
}

// State 7 is outside showtime, so the records scripted by scriptShowtime must not be read, apart
// from the firmware.
TEST(LineReport, OutsideShowtimeOnlyTheFirmwareIsRead) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    fake.setStateInfo(stateInfo(7));
    StatusTracker tracker;
    StatusFields fields;
    const LineReading reading = readLine(fake, tracker, fields, 0);

    const auto calls = fake.calls();
    // Counts every MswGetData call, whatever its selector, by matching the prefix.
    const auto dataCalls = std::count_if(calls.begin(), calls.end(), [](const std::string& line) {
        return line.rfind("MswGetData", 0) == 0;
    });
    EXPECT_EQ(dataCalls, 1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "MswGetData 10 -> 0"), calls.end());

    const LineTexts texts = lineTexts(reading, fields);
    EXPECT_EQ(texts.modemState, "RESTARTING");
    // An unread modulation shows as a single space, not an empty string.
    EXPECT_EQ(texts.modulation, " ");
    // Zeroed line data still goes through the number formatting: "0" for capacity and two decimals
    // for the dB values.
    EXPECT_EQ(texts.downstream, (modem::LineDirectionTexts{"0", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(texts.farEnd, (modem::FarEndIdentityTexts{}));
    EXPECT_EQ(texts.firmware, "4.2");
    EXPECT_EQ(texts.subscriberLine, "POTS");
}

// The scripted result 1 marks a read as failed. A non-zero return counts as failure, not only a
// negative one.
TEST(LineReport, FailedReadsZeroTheirRecords) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    fake.setResult("MswGetData 4", 1);
    fake.setResult("MswGetData 10", 1);
    StatusTracker tracker;
    StatusFields fields;
    const LineReading reading = readLine(fake, tracker, fields, 0);
    const LineTexts texts = lineTexts(reading, fields);
    EXPECT_EQ(texts.modulation, " ");
    EXPECT_EQ(texts.downstream.capacityOccupation, "0");
    // Upstream capacity comes from record 5, which was still read, so one failed record does not
    // zero the whole reading.
    EXPECT_EQ(texts.upstream.capacityOccupation, "40"); // the far-end record still read
    EXPECT_EQ(texts.farEnd, (modem::FarEndIdentityTexts{}));
    // The firmware falls back to the text Unknown, as the Information page shows it.
    EXPECT_EQ(texts.firmware, "Unknown");
}

TEST(LineReport, JsonEscapesTexts) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    // The bytes after the odd text stay zero.
    std::vector<std::byte> firmware(30);
    const std::string odd = "a\"b\\c\x01";
    std::transform(odd.begin(), odd.end(), firmware.begin(),
                   [](char ch) { return static_cast<std::byte>(ch); });
    fake.setRecord(10, firmware);
    StatusTracker tracker;
    StatusFields fields;
    const LineReading reading = readLine(fake, tracker, fields, 0);
    const std::string json = formatLineJson(reading, lineTexts(reading, fields));
    EXPECT_NE(json.find("\"firmwareVersion\": \"a\\\"b\\\\c\\u0001\""), std::string::npos) << json;
}

} // namespace
} // namespace linkpanel
