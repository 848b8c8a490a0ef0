#include "LineModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace riredur {

namespace {

constexpr double kDownstreamPsdDbmPerHz = -40.0;
constexpr double kUpstreamPsdDbmPerHz = -38.0;
constexpr double kEffectiveGapDb = 5.6;     // 9.8 dB gap less 4.2 dB coding gain
constexpr double kDynamicRangeDb = 62.0;    // receiver noise below its own signal
constexpr double kHybridRejectionDb = 25.0; // own transmitter echo left after the hybrid
constexpr double kAgcLevel = 80.0;          // the strongest carrier after gain control
constexpr double kMeasureFloor = 12.0;      // quantisation floor of the measurement
constexpr double kMeasureCeiling = 88.0;
constexpr double kPropagationDelayUsPerKm = 5.0;
// Under the noise impairment, noise grows after training by this much.
constexpr double kShowtimeNoiseRiseDb = 4.5;

double carrierHz(int carrier) {
    return carrier * kCarrierSpacingHz;
}

double binDb() {
    return 10.0 * std::log10(kCarrierSpacingHz);
}

double toLinear(double db) {
    return std::pow(10.0, db / 10.0);
}

double powerSumDb(double a, double b) {
    return 10.0 * std::log10(toLinear(a) + toLinear(b));
}

// Insertion loss of the loop: skin effect (square root of frequency), scaled
// by length and by the inverse wire gauge, plus a small flat loss.
double loopLossDb(const LineConfig& config, double hz) {
    const double perKmAt1MHz = 10.24 / config.gaugeMm;
    return config.lengthKm * (perKmAt1MHz * std::sqrt(hz / 1.0e6) + 0.5);
}

// Noise at the receiver in dBm/Hz: the background floor and, under the
// noise impairment, crosstalk that grows with frequency and a radio
// interferer in the middle of the downstream band.
double lineNoiseDbmPerHz(const LineConfig& config, int carrier) {
    double noise = config.noiseDbmPerHz;
    if (config.impairment == Impairment::Noise && carrier > 0) {
        const double crosstalk = -118.0 + 15.0 * std::log10(carrierHz(carrier) / 1.0e6);
        noise = powerSumDb(noise, crosstalk);
        if (carrier >= 162 && carrier <= 176) {
            noise = powerSumDb(noise, -112.0);
        }
    }
    return noise;
}

// A small fixed ripple, as every measured curve has, the same on every call.
double ripple(int carrier, unsigned salt) {
    unsigned x = static_cast<unsigned>(carrier) * 2654435761u + salt * 40503u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return (static_cast<double>(x % 1000u) / 1000.0 - 0.5) * 0.8;
}

struct Receiver {
    std::array<double, kCarriers> receiveDb{};
    std::array<double, kCarriers> noiseDb{};
};

// Measurements of one receiver, scaled so that its strongest carrier in
// [first, last] sits at the gain control level. txEchoDbm is the own
// transmitter's per-carrier power on [echoFirst, echoLast].
Receiver measure(const LineConfig& config, double rxPsd, int first, int last, double txEchoDbm,
                 int echoFirst, int echoLast, unsigned salt) {
    std::array<double, kCarriers> received{};
    double strongest = -1000.0;
    for (int i = 0; i < kCarriers; ++i) {
        received[i] = rxPsd + binDb() - loopLossDb(config, carrierHz(i));
        if (i >= first && i <= last) {
            strongest = std::max(strongest, received[i]);
        }
    }
    const double gain = kAgcLevel - strongest;
    Receiver out;
    for (int i = 0; i < kCarriers; ++i) {
        double noise = lineNoiseDbmPerHz(config, i) + binDb();
        noise = powerSumDb(noise, received[i] - kDynamicRangeDb);
        if (i >= echoFirst && i <= echoLast) {
            noise = powerSumDb(noise, txEchoDbm - kHybridRejectionDb);
        }
        double noiseDb = std::max(noise + gain, kMeasureFloor) + ripple(i, salt);
        noiseDb = std::clamp(noiseDb, kMeasureFloor, kMeasureCeiling);
        const double receiveDb =
            std::clamp(std::max(received[i] + gain, noiseDb), kMeasureFloor, kMeasureCeiling);
        out.receiveDb[i] = receiveDb;
        out.noiseDb[i] = noiseDb;
    }
    return out;
}

struct Loading {
    std::array<std::uint8_t, kCarriers> bits{};
    int totalBits = 0;
};

Loading loadAt(const std::array<double, kCarriers>& snr, int first, int last, double marginDb) {
    Loading loading;
    for (int i = first; i <= last; ++i) {
        const int b = bitsForSnr(snr[i], marginDb);
        loading.bits[i] = static_cast<std::uint8_t>(b);
        loading.totalBits += b;
    }
    return loading;
}

// Rate-adaptive training: the target margin, raised until the rate fits the
// operator's cap.
DirectionData train(const std::array<double, kCarriers>& snr, int first, int last,
                    const LineConfig& config, int capKbps, Loading& loading) {
    const Loading attainable = loadAt(snr, first, last, config.targetMarginDb);
    loading = attainable;
    if (attainable.totalBits * kKbpsPerBit > capKbps) {
        double low = config.targetMarginDb;
        double high = config.targetMarginDb + 100.0;
        for (int step = 0; step < 40; ++step) {
            const double middle = (low + high) / 2.0;
            if (loadAt(snr, first, last, middle).totalBits * kKbpsPerBit > capKbps) {
                low = middle;
            } else {
                high = middle;
            }
        }
        loading = loadAt(snr, first, last, high);
    }
    DirectionData data;
    data.rateKbps = static_cast<int>(loading.totalBits * kKbpsPerBit);
    data.attainableKbps = static_cast<int>(attainable.totalBits * kKbpsPerBit);
    data.capacityPercent =
        attainable.totalBits == 0
            ? 0
            : static_cast<int>(std::lround(100.0 * loading.totalBits / attainable.totalBits));
    double margin = 0.0;
    bool any = false;
    for (int i = first; i <= last; ++i) {
        const int b = loading.bits[i];
        if (b == 0) {
            continue;
        }
        const double headroom =
            snr[i] - kEffectiveGapDb - 10.0 * std::log10(std::pow(2.0, b) - 1.0);
        margin = any ? std::min(margin, headroom) : headroom;
        any = true;
    }
    data.marginDb = margin;
    return data;
}

double outputPowerDbm(const Loading& loading, int first, int last, double psd) {
    double milliwatts = 0.0;
    for (int i = first; i <= last; ++i) {
        if (loading.bits[i] > 0) {
            milliwatts += toLinear(psd + binDb());
        }
    }
    return milliwatts > 0.0 ? 10.0 * std::log10(milliwatts) : 0.0;
}

std::array<double, kCarriers> snrOf(const Receiver& receiver) {
    std::array<double, kCarriers> snr{};
    for (int i = 0; i < kCarriers; ++i) {
        snr[i] = receiver.receiveDb[i] - receiver.noiseDb[i];
    }
    return snr;
}

void fillMeasurements(LineProfile& line, const Receiver& local, const LineConfig& config,
                      double noiseRiseDb) {
    for (int i = 0; i < kCarriers; ++i) {
        const double noiseDb = std::min(local.noiseDb[i] + noiseRiseDb, kMeasureCeiling);
        const double receiveDb = std::max(local.receiveDb[i], noiseDb);
        const double magnitude = std::pow(10.0, receiveDb / 20.0);
        const double phase = -2.0 * std::numbers::pi * carrierHz(i) *
                             (kPropagationDelayUsPerKm * config.lengthKm * 1.0e-6);
        line.echoNoise[i] = static_cast<float>(toLinear(noiseDb));
        line.receiveReal[i] = static_cast<float>(magnitude * std::cos(phase));
        line.receiveImag[i] = static_cast<float>(magnitude * std::sin(phase));
    }
}

} // namespace

int bitsForSnr(double snrDb, double marginDb) {
    const double excess = snrDb - kEffectiveGapDb - marginDb;
    const double bits = std::floor(std::log2(1.0 + toLinear(excess)));
    if (!(bits >= 2.0)) {
        return 0; // a carrier carries two bits or none
    }
    return bits >= 15.0 ? 15 : static_cast<int>(bits);
}

double measuredSnrDb(const LineProfile& line, int carrier) {
    const double re = line.receiveReal[carrier];
    const double im = line.receiveImag[carrier];
    const double receive = 20.0 * std::log10(std::sqrt(re * re + im * im + 0.000001));
    const double echo = 10.0 * std::log10(line.echoNoise[carrier] + 0.000001);
    return receive - echo;
}

LineProfile computeLine(const LineConfig& config) {
    LineProfile line;
    const int lastUpstream = kFirstDownstreamCarrier - 1;
    const int lastDownstream = kCarriers - 1;

    // The local receiver hears the downstream band and the echo of its own
    // upstream transmitter; the far end hears the upstream band.
    const Receiver local =
        measure(config, kDownstreamPsdDbmPerHz, kFirstDownstreamCarrier, lastDownstream,
                kUpstreamPsdDbmPerHz + binDb(), kFirstUpstreamCarrier, lastUpstream, 1u);
    const Receiver remote =
        measure(config, kUpstreamPsdDbmPerHz, kFirstUpstreamCarrier, lastUpstream,
                kDownstreamPsdDbmPerHz + binDb(), kFirstDownstreamCarrier, lastDownstream, 2u);

    const double showtimeRise = config.impairment == Impairment::Noise ? kShowtimeNoiseRiseDb : 0.0;

    // Training works on the SNR as the measurements show it; in showtime the
    // noise may have risen since.
    fillMeasurements(line, local, config, 0.0);
    std::array<double, kCarriers> downstreamSnr{};
    for (int i = 0; i < kCarriers; ++i) {
        downstreamSnr[i] = measuredSnrDb(line, i);
    }
    fillMeasurements(line, local, config, showtimeRise);
    if (config.impairment == Impairment::Loss) {
        return line; // nothing heard from the far end: no training, no loading
    }

    Loading down;
    Loading up;
    line.downstream = train(downstreamSnr, kFirstDownstreamCarrier, lastDownstream, config,
                            config.maxDownstreamKbps, down);
    line.upstream = train(snrOf(remote), kFirstUpstreamCarrier, lastUpstream, config,
                          config.maxUpstreamKbps, up);
    line.downstream.marginDb -= showtimeRise;
    line.upstream.marginDb -= showtimeRise;
    line.downstream.attenuationDb = loopLossDb(config, carrierHz(72));
    line.upstream.attenuationDb = loopLossDb(config, carrierHz(20));
    line.downstream.outputPowerDbm =
        outputPowerDbm(down, kFirstDownstreamCarrier, lastDownstream, kDownstreamPsdDbmPerHz);
    line.upstream.outputPowerDbm =
        outputPowerDbm(up, kFirstUpstreamCarrier, lastUpstream, kUpstreamPsdDbmPerHz);
    for (int i = 0; i < kCarriers; ++i) {
        line.bits[i] = i < kFirstDownstreamCarrier ? up.bits[i] : down.bits[i];
    }
    line.trained = line.downstream.rateKbps > 0 && line.upstream.rateKbps > 0;
    return line;
}

} // namespace riredur
