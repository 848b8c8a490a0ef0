/*
 * Builds the sample line snapshot. realisticBits gives each carrier's bit count. realisticSnapshot
 * encodes identity, rate and line records, a nibble-packed bit table and per-carrier power
 * measurements into their offsets in one snapshot block.
 */
#include "SampleLine.h"

#include <cmath>

namespace viewer::testing {

int realisticBits(int carrier) {
    // Bands: carriers 0..5 carry 0, 6..7 and 30..31 carry 4, 8..29 carry 11, and 32..37 carry 6.
    // From 38 on, the count falls by one every 16 carriers.
    if (carrier < 6) {
        return 0;
    }
    if (carrier < 32) {
        return carrier < 8 || carrier > 29 ? 4 : 11;
    }
    if (carrier < 38) {
        return 6;
    }
    // Carrier 54 gives 15 - 16/16 = 14 and carrier 255 gives 15 - 217/16 = 2, so below 256 the
    // zero branch is not reached.
    const int bits = 15 - (carrier - 38) / 16;
    return bits < 2 ? 0 : bits;
}

LineSnapshot realisticSnapshot() {
    using S = LineSnapshot;
    LineSnapshot snapshot;
    snapshot.setBlockSize(S::kSize);
    snapshot.setFormatVersion(S::kFormatVersion);
    modem::ManufInfo manuf{0x2C957888, "SN0042", "Example Labs"};
    manuf.encode(snapshot.record<modem::kManufInfoSize>(S::kManufInfoOffset));
    modem::encodeFirmwareVersion(
        "4.1.7 build 12", snapshot.record<modem::kFirmwareVersionSize>(S::kFirmwareVersionOffset));
    modem::FarEndIdentity identity;
    identity.ghsCountryCode = 181;
    identity.ghsVendorCode = 0x5A504858; // "ZPHX"
    identity.ghsRevision = 1;
    identity.encode(snapshot.record<modem::kFarEndIdentitySize>(S::kFarEndIdentityOffset));
    snapshot.setTimeConnected(36'610'000'000);
    modem::encodeBitRate(832, snapshot.record<2>(S::kBitRateFarInterleavedOffset));
    modem::encodeBitRate(8128, snapshot.record<2>(S::kBitRateNearInterleavedOffset));
    const modem::NearEndLineData nearEnd{87, 12, 25, 60, 2};
    nearEnd.encode(snapshot.record<modem::kNearEndLineDataSize>(S::kNearEndLineDataOffset));

    modem::FarEndLineData farEnd;
    farEnd.capacityOccupation = 54;
    farEnd.noiseMargin = 20;
    farEnd.outputPower = 24;
    farEnd.attenuation = 30;
    for (int k = 0; k < 128; ++k) {
        // Packs two carriers per byte, carrier 2k in the high nibble and 2k+1 in the low one. For
        // example, byte 4 holds carriers 8 and 9 as 0xBB. No count exceeds 15, so each fits its
        // nibble.
        farEnd.bitAllocation[static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>(realisticBits(2 * k) << 4 | realisticBits(2 * k + 1));
    }
    farEnd.encode(snapshot.record<modem::kFarEndLineDataSize>(S::kFarEndLineDataOffset));

    modem::CarrierMeasurements measurements;
    for (int i = 0; i < 256; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Echo in the upstream band, then a noise floor with a bump of crosstalk.
        const double noiseDb =
            i < 32 ? 62.0 - i * 0.3 : 34.0 + 6.0 * std::exp(-(i - 90) * (i - 90) / 400.0);
        const double receiveDb = i < 6 ? 20.0 : 78.0 - i * 0.12;
        // Noise is stored as a power ratio, 10^(dB/10). The crosstalk peak at carrier 90 is 40 dB,
        // which gives 10000; carrier 0 at 62 dB gives about 1.6e6.
        measurements.echoNoise[at] = static_cast<float>(std::pow(10.0, noiseDb / 10.0));
        // The receive path is an amplitude, hence dB/20: carriers 0..5 at 20 dB give 10. Its phase
        // turns by 0.3 radian per carrier.
        const double amplitude = std::pow(10.0, receiveDb / 20.0);
        measurements.receivePathReal[at] = static_cast<float>(amplitude * std::cos(i * 0.3));
        measurements.receivePathImag[at] = static_cast<float>(amplitude * std::sin(i * 0.3));
    }
    measurements.encode(
        snapshot.record<modem::kCarrierMeasurementsSize>(S::kCarrierMeasurementsOffset));
    return snapshot;
}

} // namespace viewer::testing
