/*
 * Drives AdslstatReport through a ScriptedModemLibrary whose records are set byte by byte, then
 * checks what one read yields as text pages, JSON and metrics exposition. Each test scripts the
 * records, constructs the report, calls read once and only then asks for text(), json(), metrics()
 * or lineState(). Other cases cover a line out of showtime, failed record reads and a missing
 * modem, where fields fall back to zeros, blanks or substitute texts. Separate tests pin
 * MetricsText's family headers and escaping, ticksAsSeconds and parseListenAddress.
 */
#include "panel/adslstat/AdslstatReport.h"

#include "panel/adslstat/MetricsText.h"
#include "panel/adslstat/ServeCommand.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"

#include <algorithm>
#include <clocale>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace adslstat {
namespace {

using modem::testing::ScriptedModemLibrary;

// Builds a record of exactly size bytes whose leading bytes are values and the rest zero, e.g.
// bytes({40, 0, 13}, 134) gives 40, 0, 13 and 131 zeros; values must not outnumber size, since out
// is indexed without a bound check.
std::vector<std::byte> bytes(std::initializer_list<int> values, std::size_t size) {
    std::vector<std::byte> out(size);
    std::size_t i = 0;
    for (const int value : values) {
        out[i++] = static_cast<std::byte>(value);
    }
    return out;
}

// A state record for the fake: only state 9 gets a connection time, 36'610'000'000 ticks, which
// the tests expect as 3661 seconds or 01:01:01; remote report 4 is expected as Showtime, and
// failure fields of -1 leave Last failure blank.
modem::MswStateInfo stateInfo(std::int32_t state) {
    modem::MswStateInfo info;
    info.modemState = state;
    info.remoteReport = 4;
    info.failureCode = -1;
    info.failureKind = -1;
    info.timeConnected = state == 9 ? 36'610'000'000ULL : 0;
    return info;
}

// A G.dmt line: near end 87 %, margin -3 (-1.50 dB), power 24 (12.00 dBm),
// attenuation 255 (127.50 dB); far end 40 %, margin 13, power -10, attenuation 60.
void scriptShowtime(ScriptedModemLibrary& fake) {
    fake.setStateInfo(stateInfo(9));
    // The 2 at byte 8 is the modulation, expected as adsl_modulation 2 and printed as G.dmt.
    fake.setRecord(4, bytes({87, 0, 0xFD, 24, 0xFF, 0, 0, 0, 2, 0, 0, 0}, 12));
    // Padded with zeros to 134 bytes; the far end's values are halved like the near end's, so
    // power -10 prints -5.00 and margin 13 prints 6.50.
    fake.setRecord(5, bytes({40, 0, 13, 0xF6, 60}, 134));
    // Counts as 16-bit little-endian values: 0xFF,0xFF is the near Fast FEC 65535, then 2 the
    // Interleaved FEC and 3 the Fast CRC the pages expect; far-end counters stay zero.
    fake.setRecord(0, bytes({0xFF, 0xFF, 2, 0, 3, 0}, 48));
    // The 0x08 in the first byte is expected as the near-end LoCD mark and the 0x01 at byte 9 as
    // the dying gasp; every other defect reads clear.
    fake.setRecord(1, bytes({0x08, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0, 0}, 16));
    // Country 61, then the vendor code 0x41424344 stored little-endian, whose letters print high
    // byte first as ABCD.
    fake.setRecord(3, bytes({61, 0, 0, 0, 0x44, 0x43, 0x42, 0x41, 9, 0, 0, 0, 3}, 24));
    // Firmware text 4.2; the zero bytes after it end the text within the 30-byte record.
    std::vector<std::byte> firmware(30);
    firmware[0] = std::byte{'4'};
    firmware[1] = std::byte{'.'};
    firmware[2] = std::byte{'2'};
    fake.setRecord(10, firmware);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(AdslstatReport, ShowtimeReadingPrintsEveryPage) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    AdslstatReport report(1);
    report.read(fake);
    const std::string text = report.text();

    // 01:01:01 is 36'610'000'000 ticks of 100 ns, i.e. 3661 seconds.
    EXPECT_TRUE(contains(text, "Line state\n"
                               "  Modem state:                     SHOWTIME_L0\n"
                               "  Remote report:                   Showtime\n"
                               "  Last failure:                     \n"
                               "  Time connected:                  01:01:01\n"))
        << text;
    // Margins and attenuations are half-unit raw values (13 → 6.50, 60 → 30.00); the output powers
    // cross over, the far end's -10 showing as DownStream -5.00 and the near end's 24 as UpStream
    // 12.00.
    EXPECT_TRUE(contains(text, "Operational Data\n"
                               "  Subscriber line:                 ISDN\n"
                               "  Modulation:                      G.dmt\n"
                               "                                     DownStream    UpStream\n"
                               "  Capacity Occupation (%):                   87          40\n"
                               "  Noise Margin (dB):                      -1.50        6.50\n"
                               "  Attenuation (dB):                      127.50       30.00\n"
                               "  Output Power (dBm):                     -5.00       12.00\n"))
        << text;
    EXPECT_TRUE(contains(text, "Fast Channel Error Counters            Near End     Far End\n"
                               "  Forward Error Correction (FEC):         65535           0\n"
                               "  Cyclic redundancy Check (CRC):              3           0\n"))
        << text;
    EXPECT_TRUE(contains(text, "Interleaved Channel Error Counters     Near End     Far End\n"
                               "  Forward Error Correction (FEC):             2           0\n"))
        << text;
    EXPECT_TRUE(contains(text, "Near End Defects detected\n"
                               "  [x] Loss of Cell Delineation (LoCD)\n"
                               "  [ ] Loss of Margin (LoM)\n"))
        << text;
    EXPECT_TRUE(contains(text, "  [ ] Loss of Signal (LoS)\n"
                               "  [x] Dying Gasp message received\n"))
        << text;
    EXPECT_TRUE(contains(text, "  Firmware Version:                4.2\n"));
    EXPECT_TRUE(contains(text, "  Vendor Code:                     ABCD\n"));

    // The JSON carries the same values: counters as numbers, decibel values as the formatted
    // strings, defects as booleans.
    const std::string json = report.json();
    EXPECT_TRUE(contains(json, "\"text\": \"01:01:01\"")) << json;
    EXPECT_TRUE(contains(json, "\"nearFecFast\": 65535")) << json;
    EXPECT_TRUE(contains(json, "\"noiseMargin\": \"-1.50\"")) << json;
    EXPECT_TRUE(contains(json, "\"dyingGasp\": true")) << json;
    EXPECT_TRUE(contains(json, "\"subscriberLine\": \"ISDN\"")) << json;
}

TEST(AdslstatReport, OutsideShowtimeOnlyTheFirmwareIsRead) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    // State 7 replaces the showtime state after scripting, so the line records stay scripted but
    // must not be asked for.
    fake.setStateInfo(stateInfo(7));
    AdslstatReport report(0);
    report.read(fake);

    const auto calls = fake.calls();
    const auto dataCalls = std::count_if(calls.begin(), calls.end(), [](const std::string& line) {
        // rfind at position 0 is a prefix test, counting only the record requests among the logged
        // calls.
        return line.rfind("MswGetData", 0) == 0;
    });
    // The single request is the firmware record 10, logged with its result 0.
    EXPECT_EQ(dataCalls, 1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "MswGetData 10 -> 0"), calls.end());

    const std::string text = report.text();
    // Fields left unread print their zero values: POTS, a blank modulation, 0.00 margins and a
    // blank vendor code.
    EXPECT_TRUE(contains(text, "  Modem state:                     RESTARTING\n"));
    EXPECT_TRUE(contains(text, "  Subscriber line:                 POTS\n"));
    EXPECT_TRUE(contains(text, "  Modulation:                       \n"));
    EXPECT_TRUE(contains(text, "  Noise Margin (dB):                       0.00        0.00\n"));
    EXPECT_TRUE(contains(text, "  Firmware Version:                4.2\n"));
    EXPECT_TRUE(contains(text, "  Vendor Code:                     \n"));
}

TEST(AdslstatReport, FailedReadsZeroTheirRecords) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    // A nonzero result fails the near-end read of record 4 while the far end's record 5 still
    // reads.
    fake.setResult("MswGetData 4", 1);
    fake.setResult("MswGetData 10", 1);
    AdslstatReport report(0);
    report.read(fake);
    const std::string text = report.text();
    EXPECT_TRUE(contains(text, "  Modulation:                       \n")) << text;
    // Down comes from the zeroed near-end record, up still shows the far end's 40.
    EXPECT_TRUE(contains(text, "  Capacity Occupation (%):                    0          40\n"));
    EXPECT_TRUE(contains(text, "  Vendor Code:                     \n"));
    // A failed firmware read prints Unknown rather than a blank.
    EXPECT_TRUE(contains(text, "  Firmware Version:                Unknown\n"));
}

TEST(AdslstatReport, NoModemShowsTheSubstituteAndReadsNoLineData) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    // The second argument is the result of the state call; with -1 the report's line state is -1
    // and the error counters come out 0 although record 0 holds 65535.
    fake.setStateInfo(stateInfo(9), -1);
    AdslstatReport report(0);
    report.read(fake);
    EXPECT_EQ(report.lineState(), -1);
    EXPECT_TRUE(
        contains(report.text(), "  Last failure:                    No hardware detected\n"));
    EXPECT_TRUE(contains(report.json(), "\"nearFecFast\": 0"));
}

TEST(AdslstatReport, JsonEscapesTexts) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    std::vector<std::byte> firmware(30);
    const std::string odd = "a\"b\\c\x01";
    std::transform(odd.begin(), odd.end(), firmware.begin(),
                   [](char ch) { return static_cast<std::byte>(ch); });
    fake.setRecord(10, firmware);
    AdslstatReport report(0);
    report.read(fake);
    const std::string json = report.json();
    EXPECT_TRUE(contains(json, "\"firmwareVersion\": \"a\\\"b\\\\c\\u0001\"")) << json;
}

// The metrics carry the values the JSON and the pages show, as numbers with
// a decimal point in every locale.
class AdslstatMetrics : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Copied into a string because the pointer setlocale returns may be overwritten by the
        // next setlocale call.
        previous_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, GetParam()) == nullptr) {
            // A locale not installed on the host skips the case instead of failing it.
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
        }
    }
    // Restores the saved locale so later tests format numbers as before.
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_P(AdslstatMetrics, ShowtimeSamplesCarryTheReadingsValues) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    AdslstatReport report(1);
    report.read(fake);
    const std::string metrics = report.metrics();

    // Each sample is matched as a substring; the last two match only the tail or head of a line,
    // leaving its other labels unchecked. Under de_DE.UTF-8 a locale-formatted -1.50 would carry a
    // comma and miss.
    for (const char* sample : {
             "adsl_line_state 9\n",
             "adsl_remote_report 4\n",
             "adsl_last_failure_code -1\n",
             "adsl_showtime_seconds_total 3661\n",
             "adsl_modulation 2\n",
             "adsl_line_info{modulation=\"G.dmt\",subscriber_line=\"ISDN\"} 1\n",
             "adsl_capacity_occupation_percent{direction=\"down\"} 87\n",
             "adsl_capacity_occupation_percent{direction=\"up\"} 40\n",
             "adsl_noise_margin_db{direction=\"down\"} -1.50\n",
             "adsl_noise_margin_db{direction=\"up\"} 6.50\n",
             "adsl_attenuation_db{direction=\"down\"} 127.50\n",
             // The output powers cross over, as on the Line page.
             "adsl_output_power_dbm{direction=\"down\"} -5.00\n",
             "adsl_output_power_dbm{direction=\"up\"} 12.00\n",
             "adsl_fec_errors_total{direction=\"down\",channel=\"fast\"} 65535\n",
             "adsl_fec_errors_total{direction=\"down\",channel=\"interleaved\"} 2\n",
             "adsl_crc_errors_total{direction=\"down\",channel=\"fast\"} 3\n",
             "adsl_crc_errors_total{direction=\"up\",channel=\"fast\"} 0\n",
             "adsl_defect{direction=\"down\",defect=\"lossOfCellDelineation\"} 1\n",
             "adsl_defect{direction=\"down\",defect=\"lossOfMargin\"} 0\n",
             "adsl_defect{direction=\"up\",defect=\"dyingGasp\"} 1\n",
             "firmware_version=\"4.2\"} 1\n",
             "adsl_far_end_info{vendor_code=\"ABCD\",vendor_country_code=\"61\"",
         }) {
        EXPECT_TRUE(contains(metrics, sample)) << sample << "\nin\n" << metrics;
    }
    EXPECT_TRUE(contains(metrics, "# TYPE adsl_fec_errors_total counter\n"));
    EXPECT_TRUE(contains(metrics, "# TYPE adsl_noise_margin_db gauge\n"));
}

// C, and a German locale whose decimal separator is a comma.
INSTANTIATE_TEST_SUITE_P(Locales, AdslstatMetrics, ::testing::Values("C", "de_DE.UTF-8"));

TEST(AdslstatMetricsNoModem, ShowsTheSubstituteAndZeros) {
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    fake.setStateInfo(stateInfo(9), -1);
    AdslstatReport report(0);
    report.read(fake);
    const std::string metrics = report.metrics();
    EXPECT_TRUE(contains(metrics, "adsl_line_state -1\n")) << metrics;
    // Without a modem the failure code is -5, not the -1 the scripted state record holds.
    EXPECT_TRUE(contains(metrics, "adsl_last_failure_code -5\n"));
    EXPECT_TRUE(contains(metrics, "adsl_showtime_seconds_total 0\n"));
    EXPECT_TRUE(contains(metrics, "adsl_noise_margin_db{direction=\"down\"} 0.00\n"));
    EXPECT_TRUE(
        contains(metrics, "adsl_fec_errors_total{direction=\"down\",channel=\"fast\"} 0\n"));
    // A blank modulation is no modulation.
    EXPECT_TRUE(contains(metrics, "adsl_line_info{modulation=\"\",subscriber_line=\"POTS\"} 1\n"));
}

TEST(MetricsText, OneHeaderPerFamilyAndEscapedTexts) {
    MetricsText metrics;
    // The first add of a family writes its HELP and TYPE; a later add to the same family, even
    // after another family, only adds a sample grouped under the first one, and its help text is
    // dropped.
    metrics.add("a_total", MetricsText::Type::Counter, "first\nline \\ two", {{"x", "1"}}, "1");
    metrics.add("b", MetricsText::Type::Gauge, "b", {}, "2.50");
    metrics.add("a_total", MetricsText::Type::Counter, "ignored", {{"x", "q\"b\\s\nn"}}, "3");
    // HELP escapes newline and backslash, label values also escape the double quote, and sample
    // values pass through as given.
    EXPECT_EQ(metrics.str(), "# HELP a_total first\\nline \\\\ two\n"
                             "# TYPE a_total counter\n"
                             "a_total{x=\"1\"} 1\n"
                             "a_total{x=\"q\\\"b\\\\s\\nn\"} 3\n"
                             "# HELP b b\n"
                             "# TYPE b gauge\n"
                             "b 2.50\n");
}

TEST(MetricsText, TicksAreExactSeconds) {
    // Ticks are 100 ns: 5'000'000 is 0.5 s and 10'000'001 keeps its last tick as 1.0000001;
    // trailing zeros are dropped and the largest 64-bit count prints exactly, with no
    // floating-point rounding.
    const struct {
        unsigned long long ticks;
        const char* seconds;
    } cases[] = {
        {0, "0"},
        {36'610'000'000ULL, "3661"},
        {5'000'000, "0.5"},
        {10'000'001, "1.0000001"},
        {18'446'744'073'709'551'615ULL, "1844674407370.9551615"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ticksAsSeconds(c.ticks), c.seconds) << c.ticks;
    }
}

TEST(ListenAddress, LoopbackUnlessAnAddressIsWrittenOut) {
    const struct {
        const char* text;
        const char* host; // null: refused
        int port;
        bool loopback;
    } cases[] = {
        {"9100", "127.0.0.1", 9100, true},
        {":9100", "127.0.0.1", 9100, true},
        {"localhost:0", "127.0.0.1", 0, true},
        {"127.0.0.2:80", "127.0.0.2", 80, true},
        {"[::1]:9100", "::1", 9100, true},
        {"0.0.0.0:9100", "0.0.0.0", 9100, false},
        {"192.0.2.7:65535", "192.0.2.7", 65535, false},
        {"[2001:db8::1]:9100", "2001:db8::1", 9100, false},
        {"example.org:9100", nullptr, 0, false},
        {"127.0.0.1:65536", nullptr, 0, false},
        {"127.0.0.1:", nullptr, 0, false},
        {"127.0.0.1:-1", nullptr, 0, false},
        {"127.1:80", nullptr, 0, false},
        {"::1:9100", nullptr, 0, false},
        {"[::1]", nullptr, 0, false},
        {"[localhost]:80", nullptr, 0, false},
        {"", nullptr, 0, false},
    };
    for (const auto& c : cases) {
        const ListenParse parsed = parseListenAddress(c.text);
        if (c.host == nullptr) {
            // A refusal has no address and a nonempty error.
            EXPECT_FALSE(parsed.address) << c.text;
            EXPECT_FALSE(parsed.error.empty()) << c.text;
            continue;
        }
        // ASSERT ends the test before a missing address would be dereferenced.
        ASSERT_TRUE(parsed.address) << c.text << ": " << parsed.error;
        EXPECT_EQ(parsed.address->host, c.host) << c.text;
        EXPECT_EQ(parsed.address->port, c.port) << c.text;
        EXPECT_EQ(parsed.address->loopback, c.loopback) << c.text;
    }
}

TEST(AdslstatReport, JsonOfRecordsFullOfHighBytesParses) {
    // Vendor code, country and specific info, and the firmware text: every
    // byte from 0x80 up, never a well-formed UTF-8 sequence in the firmware.
    ScriptedModemLibrary fake;
    scriptShowtime(fake);
    std::vector<std::byte> farEnd(24);
    for (std::size_t i = 0; i < farEnd.size(); ++i) {
        // 0x80 + 5*i runs from 0x80 to 0xF3 over the 24 bytes, so no value wraps.
        farEnd[i] = static_cast<std::byte>(0x80 + 5 * i);
    }
    fake.setRecord(3, farEnd);
    std::vector<std::byte> firmware(30);
    for (std::size_t i = 0; i < firmware.size(); ++i) {
        // 0xFF down to 0xE2, each a UTF-8 lead byte followed by another lead byte.
        firmware[i] = static_cast<std::byte>(0xFF - i);
    }
    fake.setRecord(10, firmware);
    AdslstatReport report(0);
    report.read(fake);

    const std::string json = report.json();
    nlohmann::json parsed;
    ASSERT_NO_THROW(parsed = nlohmann::json::parse(json)) << json;
    // Each stray byte reads as its Latin-1 character: 0xFF is U+00FF.
    const std::string firmwareText = parsed["firmwareVersion"].get<std::string>();
    // The first four output bytes are the UTF-8 of U+00FF and U+00FE, from record bytes 0xFF and
    // 0xFE.
    EXPECT_EQ(firmwareText.substr(0, 4), "\xC3\xBF\xC3\xBE") << firmwareText;
    // The high-byte vendor code still comes out as text, not blank.
    EXPECT_FALSE(parsed["farEndIdentity"]["vendorCode"].get<std::string>().empty());
}

} // namespace
} // namespace adslstat
