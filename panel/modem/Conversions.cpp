/*
 * Turns raw modem line values into numbers and display text. Half-dB codes become dB and
 * fixed-point strings, and near-end and far-end data are paired into downstream and upstream
 * directions. Connected-time ticks become hh:mm:ss. Far-end identity fields are chosen by
 * modulation, and packed bit-allocation nibbles and per-carrier measurements become per-carrier
 * series and dB curves.
 */
#include "Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace modem {

double signedHalfDb(std::int8_t raw) {
    // A raw value counts half dB: -7 gives -3.5.
    return raw * 0.5;
}

double unsignedHalfDb(std::uint8_t raw) {
    return raw * 0.5;
}

std::string formatFixed(double value, int precision) {
    // The decimal point is a period whatever the locale: a Qt program runs
    // under the user's LC_NUMERIC, where printf would write "6,50".
    char text[400];
    // If to_chars fails, for instance when the value at this precision does not fit the buffer,
    // the result is an empty string.
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    if (error != std::errc()) {
        return {};
    }
    return std::string(text, end);
}

std::string formatSignedHalfDb(std::int8_t raw, int precision) {
    return formatFixed(signedHalfDb(raw), precision);
}

std::string formatUnsignedHalfDb(std::uint8_t raw, int precision) {
    return formatFixed(unsignedHalfDb(raw), precision);
}

std::string formatUnsigned(std::uint32_t value) {
    char text[16];
    // A uint32_t has at most 10 digits, which fit the 16-byte buffer with the terminator.
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    return text;
}

LineDirections mapLineDirections(const NearEndLineData& nearEnd, const FarEndLineData& farEnd) {
    LineDirections directions;
    // Downstream takes the near end's capacity, margin and attenuation with the far end's output
    // power. Upstream takes the reverse.
    directions.downstream.capacityOccupation = nearEnd.capacityOccupation;
    directions.downstream.noiseMargin = nearEnd.noiseMargin;
    directions.downstream.attenuation = nearEnd.attenuation;
    directions.downstream.outputPower = farEnd.outputPower;
    directions.upstream.capacityOccupation = farEnd.capacityOccupation;
    directions.upstream.noiseMargin = farEnd.noiseMargin;
    directions.upstream.attenuation = farEnd.attenuation;
    directions.upstream.outputPower = nearEnd.outputPower;
    return directions;
}

LineDirectionTexts formatLineDirection(const LineDirection& direction, int precision) {
    return {formatUnsigned(direction.capacityOccupation),
            formatSignedHalfDb(direction.noiseMargin, precision),
            formatUnsignedHalfDb(direction.attenuation, precision),
            formatSignedHalfDb(direction.outputPower, precision)};
}

std::string formatTimeConnected(std::uint64_t ticks) {
    constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    // Ticks are cut to whole seconds. 36 610 000 000 ticks are 3661 s, giving "01:01:01". Hours
    // above 99 print with more digits.
    const auto seconds = static_cast<std::uint32_t>(ticks / kTicksPerSecond);
    // At most 1193046 hours fit in 32 bits of seconds, well within int.
    const auto hours = static_cast<int>(seconds / 3600);
    const auto minutes = static_cast<int>(seconds % 3600 / 60);
    const auto rest = static_cast<int>(seconds % 60);
    char text[32];
    std::snprintf(text, sizeof text, "%2.2d:%2.2d:%2.2d", hours, minutes, rest);
    return text;
}

std::string formatPanelTimeConnected(std::uint64_t ticks) {
    // Zero ticks give empty text instead of "00:00:00".
    return ticks == 0 ? std::string() : formatTimeConnected(ticks);
}

std::string vendorCodeText(std::uint32_t vendorCode) {
    std::string text;
    // Bytes are taken from the most significant down, stopping at the first zero byte, so
    // 0x41420000 gives "AB".
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<char>((vendorCode >> shift) & 0xFFu);
        if (c == '\0') {
            break;
        }
        text.push_back(c);
    }
    return text;
}

FarEndIdentityTexts farEndIdentityTexts(const FarEndIdentity& identity, std::uint32_t modulation) {
    // The three G-family codes show the ghs fields with the vendor code as text. ANSI and ETSI
    // show the ansi fields with an empty second text. Any other code yields default-constructed
    // texts.
    switch (static_cast<ModulationCode>(modulation)) {
    case ModulationCode::Gdmt:
    case ModulationCode::Glite:
    case ModulationCode::GdmtAnnexB:
        return {vendorCodeText(identity.ghsVendorCode), formatUnsigned(identity.ghsCountryCode),
                formatUnsigned(identity.ghsRevision), formatUnsigned(identity.ghsVendorSpecific)};
    case ModulationCode::Ansi:
    case ModulationCode::Etsi:
        return {formatUnsigned(identity.ansiVendorCode), std::string(),
                formatUnsigned(identity.ansiRevision), formatUnsigned(identity.ansiVendorRevision)};
    }
    return {};
}

std::uint8_t carrierBits(std::span<const std::uint8_t, kBitAllocationSize> bitAllocation,
                         std::size_t carrier) {
    // Two carriers share a byte, the even one in the high nibble. Carrier 5 is the low nibble of
    // byte 2.
    const std::uint8_t pair = bitAllocation[carrier / 2];
    return carrier % 2 == 0 ? static_cast<std::uint8_t>(pair >> 4)
                            : static_cast<std::uint8_t>(pair & 0x0Fu);
}

BitAllocationSeries
unpackBitAllocation(std::span<const std::uint8_t, kBitAllocationSize> bitAllocation) {
    BitAllocationSeries series;
    for (std::size_t carrier = 0; carrier < kCarrierCount; ++carrier) {
        // Carriers below kUpstreamCarriers go to upstream and the rest to downstream. Both are
        // indexed by the carrier number itself.
        auto& target = carrier < kUpstreamCarriers ? series.upstream : series.downstream;
        target[carrier] = carrierBits(bitAllocation, carrier);
    }
    return series;
}

double echoNoiseDb(float echoNoise, double scale) {
    // The 0.000001 keeps log10 finite when the scaled value is zero, giving -60 dB.
    return 10.0 * std::log10(echoNoise / scale + 0.000001);
}

double receivePathDb(float real, float imag, double scale) {
    // The terms are summed imaginary part first, each divided by the scale
    // twice: when both parts are NaN the sign printed is the imaginary part's.
    const double re = real;
    const double im = imag;
    // The same offset under the square root makes a zero response 20 × log10(0.001) = -60 dB.
    return 20.0 *
           std::log10(std::sqrt(im * im / scale / scale + re * re / scale / scale + 0.000001));
}

CarrierCurves carrierCurves(const CarrierMeasurements& measurements, double scale) {
    CarrierCurves curves;
    for (std::size_t i = 0; i < kCarrierCount; ++i) {
        curves.echoNoise[i] = echoNoiseDb(measurements.echoNoise[i], scale);
        curves.receivePath[i] =
            receivePathDb(measurements.receivePathReal[i], measurements.receivePathImag[i], scale);
        // Upstream carriers get 0. Downstream carriers get the receive path's dB minus the echo
        // noise's dB.
        curves.signalToNoise[i] =
            i < kUpstreamCarriers ? 0.0 : curves.receivePath[i] - curves.echoNoise[i];
    }
    return curves;
}

} // namespace modem
