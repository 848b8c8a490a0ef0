#pragma once

#include "MetricsText.h"
#include "panel/core/JsonObject.h"
#include "panel/core/PageModel.h"
#include "panel/modem/ModemLibrary.h"

#include <string>

namespace adslstat {

// What one page of the panel contributes to adslstat's reading: the data it
// reads for the line state the Status section has just read, its lines of
// text, its members of the JSON object and its samples for monitoring
// stacks, which carry the values the JSON carries. Each page's section lives in a
// file of its own; AdslstatReport lists them in the order of the sheet.
class AdslstatSection {
public:
    virtual ~AdslstatSection() = default;

    virtual void read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) = 0;
    virtual void appendText(std::string& out) const = 0;
    virtual void addJson(linkpanel::JsonObject& root) const = 0;
    virtual void addMetrics(MetricsText& metrics) const = 0;
};

} // namespace adslstat
