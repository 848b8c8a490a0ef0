#pragma once

// How the displays turn raw record fields into numbers and texts: half-decibel
// values, the crossed direction mapping of the line data, the time connected,
// the far-end identity by modulation, the carrier bit allocation and the
// per-carrier measurements in decibels.

#include "Records.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace modem {

// Decimals of the half-decibel texts: the panel shows two, the line report one.
inline constexpr int kPanelPrecision = 2;
inline constexpr int kReportPrecision = 1;

// Noise margin and output power are signed 0.5 dB (dBm) steps.
double signedHalfDb(std::int8_t raw);
// Attenuation is an unsigned 0.5 dB step, 0 .. 127.5 dB.
double unsignedHalfDb(std::uint8_t raw);

// "%.<precision>f" of value, with a period as decimal point in every locale.
std::string formatFixed(double value, int precision);
std::string formatSignedHalfDb(std::int8_t raw, int precision);
std::string formatUnsignedHalfDb(std::uint8_t raw, int precision);

// Percentages, counters and bit rates: unsigned decimal.
std::string formatUnsigned(std::uint32_t value);

// One direction of the line with its raw fields; the units stay those of the
// records (percent, 0.5 dB, 0.5 dBm).
struct LineDirection {
    std::uint16_t capacityOccupation = 0;
    std::int8_t noiseMargin = 0;
    std::uint8_t attenuation = 0;
    std::int8_t outputPower = 0;

    bool operator==(const LineDirection&) const = default;
};

// Downstream capacity, margin and attenuation are what the local modem
// measures (near end), upstream ones what the remote modem reports (far end).
// The output powers cross over: each transmitter's power belongs to the
// direction it sends in, so downstream power is the far end's and upstream
// power the near end's.
struct LineDirections {
    LineDirection downstream;
    LineDirection upstream;

    bool operator==(const LineDirections&) const = default;
};

LineDirections mapLineDirections(const NearEndLineData& nearEnd, const FarEndLineData& farEnd);

// The texts of one direction as the displays show them.
struct LineDirectionTexts {
    std::string capacityOccupation; // "%u"
    std::string noiseMargin;        // half dB, given precision
    std::string attenuation;        // half dB, given precision
    std::string outputPower;        // half dBm, given precision

    bool operator==(const LineDirectionTexts&) const = default;
};

LineDirectionTexts formatLineDirection(const LineDirection& direction, int precision);

// Time connected in 100-nanosecond ticks as "hh:mm:ss" ("%2.2d:%2.2d:%2.2d"),
// hours not limited to 24. Only the low 32 bits of the second count are kept,
// as the library's consumers always did.
std::string formatTimeConnected(std::uint64_t ticks);
// The panel's variant: empty while the line is not connected (0 ticks).
std::string formatPanelTimeConnected(std::uint64_t ticks);

// The far-end identity fields to show for a line modulation. ANSI and ETSI
// lines show the ANSI set (no country code), G.dmt, G.Lite and G.dmt Annex B
// lines the handshake set, any other modulation (-1 included) nothing.
struct FarEndIdentityTexts {
    std::string vendor;
    std::string countryCode;
    std::string standardRevision;
    std::string vendorSpecific;

    bool operator==(const FarEndIdentityTexts&) const = default;
};

FarEndIdentityTexts farEndIdentityTexts(const FarEndIdentity& identity, std::uint32_t modulation);

// The handshake vendor code as up to four characters, most significant byte
// first; a zero byte ends the text.
std::string vendorCodeText(std::uint32_t vendorCode);

// Bits loaded per carrier. Carriers 0..31 belong to the upstream direction,
// 32..255 to the downstream one; each series is zero outside its carriers.
inline constexpr std::size_t kUpstreamCarriers = 32;

struct BitAllocationSeries {
    std::array<std::uint8_t, kCarrierCount> upstream{};
    std::array<std::uint8_t, kCarrierCount> downstream{};

    bool operator==(const BitAllocationSeries&) const = default;
};

// Bits of one carrier: byte i holds carrier 2i in its high nibble and
// carrier 2i+1 in its low nibble.
std::uint8_t carrierBits(std::span<const std::uint8_t, kBitAllocationSize> bitAllocation,
                         std::size_t carrier);
BitAllocationSeries
unpackBitAllocation(std::span<const std::uint8_t, kBitAllocationSize> bitAllocation);

// Per-carrier measurements in dB for the scale factor s of a document (1.0).
// The small offsets keep the logarithms finite for silent carriers; negative
// or non-finite raw values still give non-finite results, which drawing code
// must clamp.
inline constexpr double kDefaultMeasurementScale = 1.0;

double echoNoiseDb(float echoNoise, double scale);
double receivePathDb(float real, float imag, double scale);

struct CarrierCurves {
    std::array<double, kCarrierCount> echoNoise{};
    std::array<double, kCarrierCount> receivePath{};
    std::array<double, kCarrierCount> signalToNoise{}; // 0 for the upstream carriers 0..31
};

CarrierCurves carrierCurves(const CarrierMeasurements& measurements,
                            double scale = kDefaultMeasurementScale);

} // namespace modem
