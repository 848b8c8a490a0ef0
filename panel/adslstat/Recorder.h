#pragma once

#include "SampleCapture.h"
#include "SampleReport.h"
#include "panel/history/BinArithmetic.h"
#include "panel/history/HistoryStore.h"

#include <functional>

namespace adslstat {

// One recorder on one database: each call of recordOnce reads the line as
// adslstat does, stamps the reading with the clock, and stores the sample,
// its events and its contributions to the bins in one transaction. It goes
// on from the newest samples in the database, so a restarted recorder counts
// the deltas (and the gap) from where the last one stopped.
class Recorder {
public:
    using Clock = std::function<history::Millis()>;

    Recorder(history::HistoryStore& store, modem::ModemLibrary& modem, Clock clock,
             history::Millis interval, std::int32_t useIsdn = 0);

    history::Sample recordOnce();

private:
    history::HistoryStore& store_;
    SampleCapture capture_;
    SampleReport report_;
    Clock clock_;
    history::Millis interval_;
    history::LineMemory memory_;
};

} // namespace adslstat
