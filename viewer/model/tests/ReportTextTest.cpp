/*
 * Compares buildReportText output against whole expected reports for the sample line and for an
 * invalid snapshot. Other tests vary single fields through sampleLine or raw byte offsets and
 * check only the lines those fields affect. Together they pin how raw values become text: the
 * modulation value choosing the remote-modem lines, the connected time counted in ticks of
 * 10,000,000 per second, half-decibel scaling, full-width text fields without a terminator, vendor
 * code bytes printed as they are, and a truncated file showing what was read with zeros for the
 * rest.
 */
#include "viewer/model/ReportText.h"

#include "SnapshotFixtures.h"
#include "viewer/model/ChtFile.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

// The report of the sample line, checked by hand against the line's values.
const std::string kSampleReport = "HARDWARE IDENTIFICATION\n"
                                  "Manufacturer        :\t[Example Labs]\n"
                                  "Serial Number       :\t[SN0042]\n"
                                  "Hardware Identifier :\t2C957888\n"
                                  "Firmware Revision   :\t4.1.7 build 12\n"
                                  "\n"
                                  "TIME CONNECTED      :\t01:01:01\n"
                                  "Modulation Mode     :\tG.dmt\n"
                                  "\n"
                                  "REMOTE MODEM IDENTIFICATION\n"
                                  "Vendor Code                    :\tABCD\n"
                                  "Vendor Country Code            :\t181\n"
                                  "Standard Revision Number       :\t1\n"
                                  "\n"
                                  "BITRATES (CHANNEL)             :\tFAST\tINTERLEAVED\n"
                                  "Near End (kbps)                :\t32\t8128\n"
                                  "Far End (kbps)                 :\t0\t832\n"
                                  "\n"
                                  "LINE OPERATIONAL DATA (STREAM) :\tDOWN\tUP\n"
                                  "Capacity Occupation (%)        :\t87\t54\n"
                                  "Noise Margin (dB)              :\t-1.5\t10.0\n"
                                  "Attenuation (dB)               :\t127.5\t25.5\n"
                                  "Output Power (dBm)             :\t-3.5\t12.5\n"
                                  "\n"
                                  "PERFORMANCE COUNTERS           :\tFEC\tCRC\tHEC\n"
                                  "Near End Fast Channel          :\t1\t3\t5\n"
                                  "Near End Interleaved Channel   :\t2\t4\t6\n"
                                  "Far End Fast Channel           :\t65535\t9\t11\n"
                                  "Far End Interleaved Channel    :\t8\t10\t12";

// The report of a block that holds nothing.
const std::string kEmptyReport = "HARDWARE IDENTIFICATION\n"
                                 "Manufacturer        :\t[]\n"
                                 "Serial Number       :\t[]\n"
                                 "Hardware Identifier :\t00000000\n"
                                 "Firmware Revision   :\t\n"
                                 "\n"
                                 "TIME CONNECTED      :\t00:00:00\n"
                                 "Modulation Mode     :\t???\n"
                                 "\n"
                                 "REMOTE MODEM IDENTIFICATION\n"
                                 "\n"
                                 "BITRATES (CHANNEL)             :\tFAST\tINTERLEAVED\n"
                                 "Near End (kbps)                :\t0\t0\n"
                                 "Far End (kbps)                 :\t0\t0\n"
                                 "\n"
                                 "LINE OPERATIONAL DATA (STREAM) :\tDOWN\tUP\n"
                                 "Capacity Occupation (%)        :\t0\t0\n"
                                 "Noise Margin (dB)              :\t0.0\t0.0\n"
                                 "Attenuation (dB)               :\t0.0\t0.0\n"
                                 "Output Power (dBm)             :\t0.0\t0.0\n"
                                 "\n"
                                 "PERFORMANCE COUNTERS           :\tFEC\tCRC\tHEC\n"
                                 "Near End Fast Channel          :\t0\t0\t0\n"
                                 "Near End Interleaved Channel   :\t0\t0\t0\n"
                                 "Far End Fast Channel           :\t0\t0\t0\n"
                                 "Far End Interleaved Channel    :\t0\t0\t0";

// The part of the sample report from the modulation line to the bit rates.
std::string modulationPart(const std::string& report) {
    // Cuts from "Modulation Mode" up to the newline before BITRATES, not including it, so the
    // result ends with the remote block's last line and that line's own newline.
    const std::size_t from = report.find("Modulation Mode");
    const std::size_t to = report.find("\nBITRATES");
    return report.substr(from, to - from);
}

TEST(ReportText, SampleLine) {
    // The whole report must match character for character, including the lack of a final newline.
    EXPECT_EQ(buildReportText(testing::sampleSnapshot()), kSampleReport);
}

TEST(ReportText, InvalidSnapshotShowsZeros) {
    EXPECT_EQ(buildReportText(LineSnapshot{}), kEmptyReport);
}

TEST(ReportText, RemoteModemByModulation) {
    struct Case {
        std::uint32_t modulation;
        std::string expected;
    };
    const Case cases[] = {
        {1, "Modulation Mode     :\tANSI\n\nREMOTE MODEM IDENTIFICATION\n"
            "Vendor Code                    :\t1234\n"
            "Standard Revision Number       :\t2\n"
            "Vendor Revision Number         :\t7\n"},
        {2, "Modulation Mode     :\tG.dmt\n\nREMOTE MODEM IDENTIFICATION\n"
            "Vendor Code                    :\tABCD\n"
            "Vendor Country Code            :\t181\n"
            "Standard Revision Number       :\t1\n"},
        // G.Lite, ETSI, G.dmt Annex B and the unknown report no remote modem.
        {8, "Modulation Mode     :\t???\n\nREMOTE MODEM IDENTIFICATION\n"},
        {256, "Modulation Mode     :\t???\n\nREMOTE MODEM IDENTIFICATION\n"},
        {512, "Modulation Mode     :\t???\n\nREMOTE MODEM IDENTIFICATION\n"},
        {0xFFFFFFFF, "Modulation Mode     :\t???\n\nREMOTE MODEM IDENTIFICATION\n"},
    };
    for (const Case& c : cases) {
        testing::SampleLine line = testing::sampleLine();
        line.nearEnd.modulation = c.modulation;
        EXPECT_EQ(modulationPart(buildReportText(testing::sampleSnapshot(line))), c.expected)
            << c.modulation;
    }
}

TEST(ReportText, TimeConnected) {
    struct Case {
        std::uint64_t ticks;
        const char* shown;
    };
    // At 10,000,000 ticks per second, 9,999,999 ticks is still zero seconds and 36,000,000,000
    // ticks is 3600 s. Hours do not wrap at 24, so 360,000 s shows 100:00:00.
    const Case cases[] = {
        {0, "00:00:00"},
        {9'999'999, "00:00:00"},
        {36'000'000'000, "01:00:00"},
        {3'600'000'000'000, "100:00:00"},
        // Only the low 32 bits of the seconds count: 2^32 s wraps to 0.
        {42'949'672'960'000'000, "00:00:00"},
        {42'949'672'950'000'000, "1193046:28:15"},
    };
    // Worked case: 42,949,672,950,000,000 ticks is 4,294,967,295 s. That is 1193046 h
    // (4,294,965,600 s) plus 1695 s, or 28 min 15 s.
    for (const Case& c : cases) {
        testing::SampleLine line = testing::sampleLine();
        line.timeConnected = c.ticks;
        const std::string report = buildReportText(testing::sampleSnapshot(line));
        // Only the connected-time line is searched for, with its label and trailing newline.
        EXPECT_NE(report.find(std::string("TIME CONNECTED      :\t") + c.shown + "\n"),
                  std::string::npos)
            << c.ticks;
    }
}

TEST(ReportText, FieldsAtTheirLimits) {
    testing::SampleLine line = testing::sampleLine();
    // Margins are signed half-decibels, so -128 shows -64.0 and 127 shows 63.5. Attenuation is
    // unsigned, so 255 shows 127.5.
    line.nearEnd.noiseMargin = -128;
    line.farEnd.noiseMargin = 127;
    line.nearEnd.attenuation = 0;
    // Output power is also in halves, and its report line puts the far-end value first: 1 and -1
    // print as 0.5 then -0.5.
    line.farEnd.outputPower = 1;
    line.nearEnd.outputPower = -1;
    // Capacity and the far interleaved rate are set to 65535, and the report prints them
    // unchanged.
    line.farEnd.capacityOccupation = 65535;
    line.farEnd.attenuation = 255;
    line.farInterleaved = 65535;
    LineSnapshot snapshot = testing::sampleSnapshot(line);
    // Text fields filled to their last byte, without a terminator.
    for (std::size_t i = 0; i < 33; ++i) {
        // The serial field spans offsets 12 to 44. All 33 bytes are shown, so reading stops at the
        // field's width rather than at a terminator.
        snapshot.bytes()[12 + i] = std::byte{'s'};
    }
    for (std::size_t i = 0; i < 35; ++i) {
        // The manufacturer field spans offsets 45 to 79, 35 bytes in all.
        snapshot.bytes()[45 + i] = std::byte{'m'};
    }
    for (std::size_t i = 0; i < 30; ++i) {
        // The firmware field spans offsets 80 to 109, 30 bytes in all.
        snapshot.bytes()[80 + i] = std::byte{'f'};
    }
    const std::string report = buildReportText(snapshot);
    EXPECT_NE(report.find("Noise Margin (dB)              :\t-64.0\t63.5\n"), std::string::npos);
    EXPECT_NE(report.find("Attenuation (dB)               :\t0.0\t127.5\n"), std::string::npos);
    EXPECT_NE(report.find("Output Power (dBm)             :\t0.5\t-0.5\n"), std::string::npos);
    EXPECT_NE(report.find("Capacity Occupation (%)        :\t87\t65535\n"), std::string::npos);
    EXPECT_NE(report.find("Far End (kbps)                 :\t0\t65535\n"), std::string::npos);
    EXPECT_NE(report.find("Serial Number       :\t[" + std::string(33, 's') + "]\n"),
              std::string::npos);
    EXPECT_NE(report.find("Manufacturer        :\t[" + std::string(35, 'm') + "]\n"),
              std::string::npos);
    // The blank line right after the 30 characters shows that the firmware text ended exactly at
    // the field's width.
    EXPECT_NE(report.find("Firmware Revision   :\t" + std::string(30, 'f') + "\n\n"),
              std::string::npos);
}

TEST(ReportText, VendorCodeBytesAsTheyAre) {
    testing::SampleLine line = testing::sampleLine();
    // 0x4200FF20 prints from its highest byte down: "B", a NUL, byte 0xFF and a space, with
    // nothing filtered or escaped.
    line.farEndIdentity.ghsVendorCode = 0x4200FF20;
    const std::string report = buildReportText(testing::sampleSnapshot(line));
    const std::string expected = std::string("Vendor Code                    :\tB") + '\0' +
                                 "\xFF" + " \nVendor Country Code";
    EXPECT_NE(report.find(expected), std::string::npos);
}

TEST(ReportText, TruncatedFileShowsWhatWasRead) {
    // 164 bytes of the sample: identity, time, rates and the near end data are
    // there; the far end data, counters and measurements are not.
    std::vector<std::byte> file = storeSnapshot(testing::sampleSnapshot());
    // Cutting the file to 164 bytes keeps the identity, the time, the rates and the near-end data;
    // everything after it reads as zero.
    file.resize(164);
    const std::string report = buildReportText(loadSnapshot(file));
    EXPECT_NE(report.find("[Example Labs]"), std::string::npos);
    EXPECT_NE(report.find("TIME CONNECTED      :\t01:01:01\n"), std::string::npos);
    // The near-end capacity of 87 survives, while the far-end value shows 0.
    EXPECT_NE(report.find("Capacity Occupation (%)        :\t87\t0\n"), std::string::npos);
    // The counters lie past the cut, so all three show 0.
    EXPECT_NE(report.find("Far End Fast Channel           :\t0\t0\t0\n"), std::string::npos);
}

} // namespace
} // namespace viewer
