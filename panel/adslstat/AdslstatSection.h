#pragma once

#include "panel/core/JsonObject.h"
#include "panel/core/PageModel.h"
#include "panel/modem/ModemLibrary.h"

#include <string>

namespace adslstat {

// What one page of the panel contributes to adslstat's reading: the data it
// reads for the line state the Status section has just read, its lines of
// text and its members of the JSON object. Each page's section lives in a
// file of its own; AdslstatReport lists them in the order of the sheet.
class AdslstatSection {
public:
    virtual ~AdslstatSection() = default;

    virtual void read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) = 0;
    virtual void appendText(std::string& out) const = 0;
    virtual void addJson(linkpanel::JsonObject& root) const = 0;
};

} // namespace adslstat
