/*
 * Turns one reading of the line into one stored sample: SampleCapture keeps what SampleReport's
 * page reads bring back, the clock stamps it, accountSample derives events and bin contributions
 * against memory_, and the store appends them together. memory_ is seeded from the database's
 * newest samples.
 */
#include "Recorder.h"

namespace adslstat {

namespace {

// Samples further apart than this many intervals mean the recorder did not run.
constexpr history::Millis kGapIntervals = 3;

} // namespace

Recorder::Recorder(history::HistoryStore& store, modem::ModemLibrary& modem, Clock clock,
                   history::Millis interval, std::int32_t useIsdn)
    : store_(store), capture_(modem), report_(useIsdn), clock_(std::move(clock)),
      interval_(interval) {
    memory_.previous = store_.lastSample();
    memory_.lastShowtime = store_.lastShowtimeSample();
}

history::Sample Recorder::recordOnce() {
    capture_.begin();
    report_.read(capture_);
    const history::Sample sample = capture_.sample(clock_());
    const history::SampleContribution contribution =
        history::accountSample(memory_, sample, kGapIntervals * interval_);
    store_.append(sample, contribution.events, contribution.quarters, contribution.days);
    return sample;
}

} // namespace adslstat
