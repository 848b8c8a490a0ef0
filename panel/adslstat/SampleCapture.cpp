/*
 * Implements two modem libraries that move line data in opposite directions. SampleCapture passes
 * each call on to the real library and decodes the records the pages read into its fields, which
 * sample() copies into a history::Sample; begin() comes before each reading so that records not
 * read this time stay zero. SampleReplay encodes one stored Sample back into the same binary
 * records, so the page sections read it as if from the modem. The two field mappings mirror each
 * other, including the crossed output powers and the four bit-rate selectors from kFirstRate.
 */
#include "SampleCapture.h"

#include "panel/core/ErrorPageModel.h"
#include "panel/core/StatusDisplay.h"

#include <span>

namespace adslstat {

namespace {

using modem::MswDataSelector;

// Selectors 6 to 9 are the four bit rates, kept at index selector minus 6; selector 8 lands in
// rates_[2].
constexpr std::int32_t kFirstRate = 6;

// Views a record buffer as exactly Size bytes for the decoders and encoders; the caller's buffer
// must hold at least Size bytes, since nothing here checks it.
template <std::size_t Size> std::span<const std::byte, Size> bytesOf(const std::byte* record) {
    return std::span<const std::byte, Size>(record, Size);
}

template <std::size_t Size> std::span<std::byte, Size> bytesOf(std::byte* record) {
    return std::span<std::byte, Size>(record, Size);
}

} // namespace

void SampleCapture::begin() {
    // Starts from the substitute record for -1, so a reading that never queries the state still
    // has a state to store; rates_ is left as it was.
    info_ = linkpanel::substituteStateInfo(-1);
    counters_ = {};
    defects_ = {};
    nearEnd_ = {};
    farEnd_ = {};
}

std::int32_t SampleCapture::MswGetStateInfo(std::byte* stateInfo) {
    const std::int32_t result = modem_.MswGetStateInfo(stateInfo);
    // On success the returned bytes are decoded; on failure the panel's substitute record for that
    // result code is kept instead.
    info_ = result == 0 ? modem::MswStateInfo::decode(bytesOf<modem::kMswStateInfoSize>(
                              static_cast<const std::byte*>(stateInfo)))
                        : linkpanel::substituteStateInfo(result);
    // Outside SHOWTIME the bit rates go to zero, as the Status page shows them; in SHOWTIME the
    // last rates read are kept.
    if (info_.modemState != history::kShowtime) {
        rates_ = {};
    }
    return result;
}

std::int32_t SampleCapture::MswGetData(std::int32_t selector, std::byte* record) {
    const std::int32_t result = modem_.MswGetData(selector, record);
    // A failed read leaves the record as begin() reset it, so the sample holds zeros for it.
    if (result != 0) {
        return result;
    }
    const std::byte* bytes = record;
    switch (selector) {
    case static_cast<std::int32_t>(MswDataSelector::ErrorCounters):
        counters_ = modem::ErrorCounters::decode(bytesOf<modem::kErrorCountersSize>(bytes));
        break;
    case static_cast<std::int32_t>(MswDataSelector::DefectFlags):
        defects_ = modem::DefectFlags::decode(bytesOf<modem::kDefectFlagsSize>(bytes));
        break;
    case static_cast<std::int32_t>(MswDataSelector::NearEndLineData):
        nearEnd_ = modem::NearEndLineData::decode(bytesOf<modem::kNearEndLineDataSize>(bytes));
        break;
    case static_cast<std::int32_t>(MswDataSelector::FarEndLineData):
        farEnd_ = modem::FarEndLineData::decode(bytesOf<modem::kFarEndLineDataSize>(bytes));
        break;
    default:
        // Selectors outside the four rates, such as identity and firmware, pass through without
        // being kept.
        if (selector >= kFirstRate && selector < kFirstRate + 4) {
            rates_[static_cast<std::size_t>(selector - kFirstRate)] =
                modem::decodeBitRate(bytesOf<modem::kBitRateSize>(bytes));
        }
        break;
    }
    return result;
}

history::Sample SampleCapture::sample(history::Millis time) const {
    history::Sample s;
    s.time = time;
    s.modemState = info_.modemState;
    s.remoteReport = info_.remoteReport;
    s.failureCode = info_.failureCode;
    s.failureKind = info_.failureKind;
    s.timeConnected = info_.timeConnected;
    // Rates are copied only in SHOWTIME; otherwise bitRates keeps the Sample's own value.
    if (info_.modemState == history::kShowtime) {
        s.bitRates = rates_;
    }
    s.modulation = nearEnd_.modulation;
    s.capacityDown = nearEnd_.capacityOccupation;
    s.capacityUp = farEnd_.capacityOccupation;
    s.marginDown = nearEnd_.noiseMargin;
    s.marginUp = farEnd_.noiseMargin;
    s.attenuationDown = nearEnd_.attenuation;
    s.attenuationUp = farEnd_.attenuation;
    // The output powers cross over: each transmitter's power belongs to the
    // direction it sends in.
    s.powerDown = farEnd_.outputPower;
    s.powerUp = nearEnd_.outputPower;
    // Copied through the panel's field table, so s.counters follows the order of
    // kErrorCounterFields, the same table SampleReplay uses to put them back.
    for (std::size_t i = 0; i < history::kCounterCount; ++i) {
        s.counters[i] = counters_.*linkpanel::kErrorCounterFields[i].counter;
    }
    s.nearDefects = defects_.nearDefects;
    s.farDefects = defects_.farDefects;
    return s;
}

std::int32_t SampleReplay::MswGetStateInfo(std::byte* stateInfo) {
    if (sample_.modemState == -1) {
        // A failed query was stored as its substitute record; the failure
        // code carries the result (-5 for no hardware, which the query
        // returned as -1).
        return sample_.failureCode == -5 ? -1 : sample_.failureCode;
    }
    modem::MswStateInfo info;
    info.modemState = sample_.modemState;
    info.remoteReport = sample_.remoteReport;
    info.failureCode = sample_.failureCode;
    info.failureKind = sample_.failureKind;
    info.timeConnected = sample_.timeConnected;
    info.encode(bytesOf<modem::kMswStateInfoSize>(stateInfo));
    return 0;
}

std::int32_t SampleReplay::MswGetData(std::int32_t selector, std::byte* record) {
    const history::Sample& s = sample_;
    switch (selector) {
    case static_cast<std::int32_t>(MswDataSelector::ErrorCounters): {
        modem::ErrorCounters c;
        for (std::size_t i = 0; i < history::kCounterCount; ++i) {
            c.*linkpanel::kErrorCounterFields[i].counter = s.counters[i];
        }
        c.encode(bytesOf<modem::kErrorCountersSize>(record));
        return 0;
    }
    case static_cast<std::int32_t>(MswDataSelector::DefectFlags):
        modem::DefectFlags{s.nearDefects, s.farDefects}.encode(
            bytesOf<modem::kDefectFlagsSize>(record));
        return 0;
    case static_cast<std::int32_t>(MswDataSelector::NearEndLineData):
        // powerUp goes back into the near end's output power, undoing the crossover made in
        // sample().
        modem::NearEndLineData{s.capacityDown, s.marginDown, s.powerUp, s.attenuationDown,
                               s.modulation}
            .encode(bytesOf<modem::kNearEndLineDataSize>(record));
        return 0;
    case static_cast<std::int32_t>(MswDataSelector::FarEndLineData): {
        modem::FarEndLineData far;
        far.capacityOccupation = s.capacityUp;
        far.noiseMargin = s.marginUp;
        // powerDown came from the far end's output power, so it returns there.
        far.outputPower = s.powerDown;
        far.attenuation = s.attenuationUp;
        far.encode(bytesOf<modem::kFarEndLineDataSize>(record));
        return 0;
    }
    default:
        // All four rate selectors answer, so a sample stored outside SHOWTIME replays whatever
        // bitRates it holds.
        if (selector >= kFirstRate && selector < kFirstRate + 4) {
            modem::encodeBitRate(s.bitRates[static_cast<std::size_t>(selector - kFirstRate)],
                                 bytesOf<modem::kBitRateSize>(record));
            return 0;
        }
        return -1; // identity and firmware are not kept
    }
}

} // namespace adslstat
