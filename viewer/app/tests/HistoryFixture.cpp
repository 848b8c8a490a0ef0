/*
 * Writes a synthetic line history into a store, one sample every interval from end minus length up
 * to end, skipping a three-hour gap that starts 36 hours before end. Each day, samples inside two
 * intervals after 03:00 show the modem training, and connected time restarts after them. Otherwise
 * margins dip and error counters climb faster around 20:30. Every sample goes through
 * accountSample with one LineMemory carried across the loop, so samples are produced in time
 * order, and the store receives each sample together with its events and quarter and day bins.
 */
#include "HistoryFixture.h"

#include "panel/history/BinArithmetic.h"
#include "panel/history/HistoryStore.h"

#include <cmath>
#include <limits>

namespace viewer::testing {

namespace {

constexpr history::Millis kHour = 3600 * 1000;
constexpr history::Millis kDay = 24 * kHour;

} // namespace

void writeHistoryFixture(const std::string& path, history::Millis end, history::Millis length,
                         history::Millis interval) {
    history::HistoryStore store(path, history::HistoryStore::Mode::Write);
    history::LineMemory memory;
    const history::Millis gapStart = end - 36 * kHour;
    history::Millis linkUp = end - length;
    std::uint32_t crc = 0;
    std::uint32_t fec = 0;
    for (history::Millis time = end - length; time < end; time += interval) {
        if (time >= gapStart && time < gapStart + 3 * kHour) {
            continue; // the recorder was not running
        }
        history::Sample sample;
        sample.time = time;
        // Adding kDay before the second modulo keeps the time of day in 0..kDay-1 even for
        // negative times, where % gives a negative result.
        const history::Millis ofDay = ((time % kDay) + kDay) % kDay;
        // With an interval of 10 000 ms the window is 03:00:00 to 03:00:19, so two samples fall in
        // it.
        const bool training = ofDay >= 3 * kHour && ofDay < 3 * kHour + 2 * interval;
        if (training) {
            sample.modemState = 6;
            sample.remoteReport = 3;
            sample.failureCode = 10;
            sample.failureKind = -1;
            // Connected time counts from the first sample after training.
            linkUp = time + interval;
        } else {
            sample.modemState = 9;
            sample.remoteReport = 4;
            sample.timeConnected = static_cast<std::uint64_t>(time - linkUp) * 10'000u;
            // The margin falls by 3 dB in the evening (18:00 to 23:00).
            const double hour = static_cast<double>(ofDay) / kHour;
            // A bell curve with value 1 at 20:30 and about 0.5 at 19:00 and 22:00. At its peak the
            // margins fall from 18 and 30 to 12 and 28.
            const double evening = std::exp(-std::pow((hour - 20.5) / 1.8, 2.0));
            sample.marginDown = static_cast<std::int8_t>(std::lround(18 - 6 * evening));
            sample.marginUp = static_cast<std::int8_t>(std::lround(30 - 2 * evening));
            sample.attenuationDown = 74;
            sample.attenuationUp = 41;
            sample.powerDown = 40;
            sample.powerUp = 25;
            sample.capacityDown = 80;
            sample.capacityUp = 60;
            sample.modulation = 2;
            sample.bitRates = {0, 0, 6144, 640};
            crc += evening > 0.5 ? 3 : 0;
            fec += 40 + static_cast<std::uint32_t>(400 * evening);
            // Only the low 16 bits are stored, so the counter wraps at 65536 as the running total
            // grows.
            sample.counters[0] = static_cast<std::uint16_t>(fec); // wraps
            sample.counters[4] = static_cast<std::uint16_t>(crc);
            sample.counters[10] = static_cast<std::uint16_t>(crc / 4);
        }
        const history::SampleContribution contribution =
            history::accountSample(memory, sample, 3 * interval);
        store.append(sample, contribution.events, contribution.quarters, contribution.days);
    }
}

} // namespace viewer::testing
