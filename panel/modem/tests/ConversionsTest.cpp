/*
 * Pins the conversions from raw modem record fields to display values with hand-worked examples.
 * The fields covered are half-decibel numbers in panel and report precision, counters, connection
 * time from ticks, near/far-end data mapped to line directions, far-end identity texts by
 * modulation, nibble-packed bit allocation, and per-carrier decibel curves. Locale independence of
 * the decimal point is checked separately, with a skip when the locale is not installed.
 */
#include "panel/modem/Conversions.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace modem {
namespace {

// Raw values count half decibels: -3 gives -1.5. Panel precision shows two decimals ("-1.50") and
// report precision shows one ("-1.5"). The int8 extremes 127 and -128 give 63.50 and -64.00.
TEST(ModemHalfDecibels, SignedAndUnsignedFieldsInBothPrecisions) {
    const struct {
        std::int8_t raw;
        const char* panel;
        const char* report;
    } signedCases[] = {
        {-3, "-1.50", "-1.5"}, {13, "6.50", "6.5"},    {-10, "-5.00", "-5.0"},
        {0, "0.00", "0.0"},    {127, "63.50", "63.5"}, {-128, "-64.00", "-64.0"},
        {-1, "-0.50", "-0.5"},
    };
    for (const auto& c : signedCases) {
        EXPECT_EQ(formatSignedHalfDb(c.raw, kPanelPrecision), c.panel) << int(c.raw);
        EXPECT_EQ(formatSignedHalfDb(c.raw, kReportPrecision), c.report) << int(c.raw);
    }
    // The same bit pattern as an attenuation is unsigned.
    const struct {
        std::uint8_t raw;
        const char* panel;
    } unsignedCases[] = {{255, "127.50"}, {0xFD, "126.50"}, {1, "0.50"}, {0, "0.00"}};
    for (const auto& c : unsignedCases) {
        EXPECT_EQ(formatUnsignedHalfDb(c.raw, kPanelPrecision), c.panel) << int(c.raw);
    }
    EXPECT_EQ(formatUnsignedHalfDb(255, kReportPrecision), "127.5");
}

TEST(ModemHalfDecibels, DecimalPointIsAPeriodInAGermanLocale) {
    // The locale name is copied into a string, because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    }
    const std::string margin = formatSignedHalfDb(13, kPanelPrecision);
    const std::string attenuation = formatUnsignedHalfDb(255, kReportPrecision);
    // The previous locale is restored before the checks, so whatever they report, the later tests
    // run in the previous locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(margin, "6.50");
    EXPECT_EQ(attenuation, "127.5");
}

TEST(ModemFormatUnsigned, CountersAreNeverNegative) {
    EXPECT_EQ(formatUnsigned(65535), "65535");
    EXPECT_EQ(formatUnsigned(0), "0");
    // The largest 32-bit value still prints as an unsigned number.
    EXPECT_EQ(formatUnsigned(0xFFFFFFFFu), "4294967295");
}

// The two output powers cross over: the near end's power lands in upstream and the far end's in
// downstream, while capacity, margin and attenuation stay with their own end's direction. As
// texts, 12 becomes "6.00" and 60 becomes "30.00". The upstream attenuation 255 is read unsigned
// and gives "127.5", and power 25 gives "12.5".
TEST(ModemLineDirections, OutputPowersCrossOver) {
    NearEndLineData nearEnd;
    nearEnd.capacityOccupation = 81;
    nearEnd.noiseMargin = 12;
    nearEnd.outputPower = 25; // local transmitter: upstream
    nearEnd.attenuation = 60;
    FarEndLineData farEnd;
    farEnd.capacityOccupation = 33;
    farEnd.noiseMargin = -3;
    farEnd.outputPower = -10; // remote transmitter: downstream
    farEnd.attenuation = 255;

    const auto d = mapLineDirections(nearEnd, farEnd);
    EXPECT_EQ(d.downstream, (LineDirection{81, 12, 60, -10}));
    EXPECT_EQ(d.upstream, (LineDirection{33, -3, 255, 25}));

    EXPECT_EQ(formatLineDirection(d.downstream, kPanelPrecision),
              (LineDirectionTexts{"81", "6.00", "30.00", "-5.00"}));
    EXPECT_EQ(formatLineDirection(d.upstream, kReportPrecision),
              (LineDirectionTexts{"33", "-1.5", "127.5", "12.5"}));
}

// Ticks are 100 ns units, so 10,000,000 make a second: 36,610,000,000 ticks are 3661 s, which is
// 01:01:01. Hours are not wrapped at 24. After 2^32 + 3661 seconds the count wraps to 3661.
// 0xFFFFFFFF seconds are 1193046 h, 1695 s, which gives 28 min 15 s.
TEST(ModemTimeConnected, HoursMinutesSecondsFromTicks) {
    const struct {
        std::uint64_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {9'999'999, "00:00:00"}, // whole seconds only
        {36'610'000'000, "01:01:01"},
        {3'600'000'000'000, "100:00:00"}, // hours beyond a day
        {863'990'000'000, "23:59:59"},
        // Only the low 32 bits of the second count are kept.
        {(std::uint64_t{1} << 32) * 10'000'000 + 36'610'000'000, "01:01:01"},
        {std::uint64_t{0xFFFFFFFF} * 10'000'000, "1193046:28:15"},
        {std::numeric_limits<std::uint64_t>::max(), "592621:29:46"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatTimeConnected(c.ticks), c.text) << c.ticks;
    }
}

// Zero ticks mean not connected, so the panel shows an empty text, while any non-zero count shows
// a time.
TEST(ModemTimeConnected, PanelShowsNothingWhileNotConnected) {
    EXPECT_EQ(formatPanelTimeConnected(0), "");
    EXPECT_EQ(formatPanelTimeConnected(36'610'000'000), "01:01:01");
    // Less than a second connected is still connected.
    EXPECT_EQ(formatPanelTimeConnected(1), "00:00:00");
}

// Every field gets a distinct value, so each expected text shows which field it came from.
FarEndIdentity sampleIdentity() {
    FarEndIdentity id;
    id.ghsCountryCode = 181;
    id.ghsVendorCode = 0x41424344; // "ABCD"
    id.ghsVendorSpecific = 12345;
    id.ghsRevision = 7;
    id.ansiVendorCode = 4;
    id.ansiVendorRevision = 2;
    id.ansiRevision = 3;
    return id;
}

// The layout is chosen by the exact modulation value, not by testing bits. 2, 8 and 512 give the
// ghs layout (vendor text, country, revision, vendor specific), and 1 and 256 give the ansi layout
// with an empty second text. Any other value, including 257, which is 256 and 1 combined, gives
// all-empty texts.
TEST(ModemFarEndIdentityTexts, LayoutFollowsTheModulation) {
    const FarEndIdentityTexts handshake{"ABCD", "181", "7", "12345"};
    const FarEndIdentityTexts ansi{"4", "", "3", "2"};
    const struct {
        std::uint32_t modulation;
        FarEndIdentityTexts expected;
    } cases[] = {
        {2, handshake}, {8, handshake}, {512, handshake}, {1, ansi}, {256, ansi},
        {0, {}},        {4, {}},        {0xFFFFFFFF, {}}, {257, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(farEndIdentityTexts(sampleIdentity(), c.modulation), c.expected)
            << "modulation " << c.modulation;
    }
}

// Characters are taken from the most significant byte down, and the text ends at the first zero
// byte. A zero top byte therefore gives "" even when later bytes are non-zero.
TEST(ModemFarEndIdentityTexts, VendorCodeStopsAtTheFirstZeroByte) {
    EXPECT_EQ(vendorCodeText(0x414C4342), "ALCB");
    EXPECT_EQ(vendorCodeText(0x41420000), "AB");
    EXPECT_EQ(vendorCodeText(0x00414243), "");
    EXPECT_EQ(vendorCodeText(0), "");

    // A zeroed identity on a handshake line: numbers 0, vendor empty.
    EXPECT_EQ(farEndIdentityTexts(FarEndIdentity{}, 2), (FarEndIdentityTexts{"", "0", "0", "0"}));
}

// Byte i holds carriers 2i and 2i+1, with the high nibble for the even carrier: 0x12 in byte 0
// gives carrier 0 the value 1 and carrier 1 the value 2. Byte 127 covers carriers 254 and 255.
TEST(ModemBitAllocation, HighNibbleIsTheEvenCarrier) {
    std::array<std::uint8_t, kBitAllocationSize> bits{};
    bits[0] = 0x12;  // carriers 0, 1 (upstream)
    bits[15] = 0xF3; // carriers 30, 31 (upstream)
    bits[16] = 0x45; // carriers 32, 33 (downstream)
    bits[20] = 0x9A; // carriers 40, 41
    bits[127] = 0x0F;

    const auto series = unpackBitAllocation(bits);
    EXPECT_EQ(series.upstream[0], 1);
    EXPECT_EQ(series.upstream[1], 2);
    EXPECT_EQ(series.upstream[30], 15);
    EXPECT_EQ(series.upstream[31], 3);
    EXPECT_EQ(series.downstream[32], 4);
    EXPECT_EQ(series.downstream[33], 5);
    EXPECT_EQ(series.downstream[40], 9);
    EXPECT_EQ(series.downstream[41], 10);
    EXPECT_EQ(series.downstream[254], 0);
    EXPECT_EQ(series.downstream[255], 15);
    // Each series is zero outside its own carriers.
    for (std::size_t carrier = 0; carrier < kCarrierCount; ++carrier) {
        if (carrier < kUpstreamCarriers) {
            EXPECT_EQ(series.downstream[carrier], 0) << carrier;
        } else {
            EXPECT_EQ(series.upstream[carrier], 0) << carrier;
        }
    }
}

// Echo noise is 10·log10(value + 1e-6). The receive path is 20·log10(sqrt(re² + im² + 1e-6)), so 3
// and -4 give sqrt(25.000001), about 13.98 dB. Signal-to-noise is the receive path minus the echo
// noise, and it is filled on downstream carriers only.
TEST(ModemCarrierCurves, DecibelsWithTheScaleFactor) {
    CarrierMeasurements m;
    m.echoNoise[0] = 1.0f;
    m.echoNoise[40] = 0.001f;
    m.receivePathReal[40] = 3.0f;
    m.receivePathImag[40] = -4.0f;
    m.receivePathReal[5] = 1.0f;

    const auto curves = carrierCurves(m);
    EXPECT_NEAR(curves.echoNoise[0], 10 * std::log10(1.000001), 1e-9);
    EXPECT_NEAR(curves.echoNoise[40], 10 * std::log10(double(0.001f) + 1e-6), 1e-9);
    EXPECT_NEAR(curves.receivePath[40], 20 * std::log10(std::sqrt(25.000001)), 1e-9);
    EXPECT_NEAR(curves.signalToNoise[40], curves.receivePath[40] - curves.echoNoise[40], 1e-12);
    // A silent carrier stays finite: 10 log10(1e-6) = -60 dB.
    EXPECT_NEAR(curves.echoNoise[100], -60.0, 1e-9);
    EXPECT_NEAR(curves.receivePath[100], -60.0, 1e-9);
    // No signal-to-noise on the upstream carriers, whatever they measured.
    EXPECT_EQ(curves.signalToNoise[5], 0.0);
    EXPECT_EQ(curves.signalToNoise[31], 0.0);

    // A scale factor of 2 divides each measurement before the logarithm: echo noise 1.0 becomes
    // 0.5, and the squares of the receive path parts are divided by 4.
    const auto scaled = carrierCurves(m, 2.0);
    EXPECT_NEAR(scaled.echoNoise[0], 10 * std::log10(0.5 + 1e-6), 1e-9);
    EXPECT_NEAR(scaled.receivePath[40], 20 * std::log10(std::sqrt(9.0 / 4 + 16.0 / 4 + 1e-6)),
                1e-9);
}

} // namespace
} // namespace modem
