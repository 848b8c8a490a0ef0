#pragma once

#include "AdslstatSection.h"
#include "panel/modem/Conversions.h"
#include "panel/modem/Records.h"

#include <cstdint>
#include <string>

namespace adslstat {

// The Information page's modem fields: the firmware version, read in any
// state ("Unknown" when it cannot be read or is empty), and the far-end
// modem's identity, read in SHOWTIME_L0 in the layout the line's modulation
// selects.
class InformationSection : public AdslstatSection {
public:
    void read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) override;
    void appendText(std::string& out) const override;
    void addJson(linkpanel::JsonObject& root) const override;

private:
    std::string firmware_;
    modem::FarEndIdentityTexts farEnd_;
};

} // namespace adslstat
