#pragma once

// The physical model of the copper loop: attenuation growing with frequency
// and length, noise, the per-carrier measurements the local receiver makes,
// and the bit loading, rates and margins that training settles on. Pure:
// the same configuration always gives the same line.

#include "Scenario.h"

#include <array>
#include <cstdint>

namespace riredur {

inline constexpr double kCarrierSpacingHz = 4312.5;
inline constexpr int kFirstUpstreamCarrier = 6; // below: the telephone band
inline constexpr int kFirstDownstreamCarrier = 32;
inline constexpr int kCarriers = 256;
inline constexpr double kKbpsPerBit = 4.0; // 4000 symbols per second

struct DirectionData {
    int rateKbps = 0;
    double marginDb = 0.0; // as measured in showtime
    double attenuationDb = 0.0;
    double outputPowerDbm = 0.0; // of the transmitter feeding this direction
    int capacityPercent = 0;     // loaded bits of the bits attainable at the target margin
    int attainableKbps = 0;
};

struct LineProfile {
    bool trained = false;                       // the far end was heard at all
    std::array<std::uint8_t, kCarriers> bits{}; // 0..31 upstream, 32..255 downstream
    // What the local receiver measures in showtime, in its own scale
    // (chart decibels 10*log10 and 20*log10 of these lie between 12 and 88).
    std::array<float, kCarriers> echoNoise{};
    std::array<float, kCarriers> receiveReal{};
    std::array<float, kCarriers> receiveImag{};
    DirectionData downstream;
    DirectionData upstream;
};

LineProfile computeLine(const LineConfig& config);

// Signal-to-noise ratio of a carrier as the viewer derives it from the
// measurements: receive path minus echo+noise, in dB.
double measuredSnrDb(const LineProfile& line, int carrier);

// Bits a carrier with this SNR carries at the given margin (0 or 2..15).
int bitsForSnr(double snrDb, double marginDb);

} // namespace riredur
