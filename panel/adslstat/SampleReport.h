#pragma once

#include "DefectsSection.h"
#include "ErrorsSection.h"
#include "LineSection.h"
#include "StatusSection.h"

#include <cstdint>

namespace adslstat {

// The pages whose data the line history keeps (Status, Line, Errors,
// Defects), read as adslstat reads them: the recorder samples the line
// through it, and the history turns a stored sample back into the members
// of `adslstat --json` by reading it again from a SampleReplay.
class SampleReport {
public:
    explicit SampleReport(std::int32_t useIsdn) : line_(useIsdn) {}

    void read(modem::ModemLibrary& modem);
    void addJson(linkpanel::JsonObject& root) const;
    std::int32_t lineState() const { return status_.lineState(); }

private:
    StatusSection status_;
    LineSection line_;
    ErrorsSection errors_;
    DefectsSection defects_;
};

} // namespace adslstat
