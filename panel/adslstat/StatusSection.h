#pragma once

#include "AdslstatSection.h"
#include "panel/core/StatusFields.h"
#include "panel/core/StatusTracker.h"

namespace adslstat {

// The Status page: one poll of its tracker gives the line state, remote
// report, last failure, time connected and bit rates, and the line state the
// other sections read for. Kept across the readings of --watch, as the page
// keeps what it showed.
class StatusSection : public AdslstatSection {
public:
    // Polls the line state; the context is not used (this section makes it).
    void read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) override;
    void appendText(std::string& out) const override;
    void addJson(linkpanel::JsonObject& root) const override;
    void addMetrics(MetricsText& metrics) const override;

    // The line state of the last poll: the modem state, or -1 when the query failed.
    std::int32_t lineState() const { return lineState_; }

private:
    linkpanel::StatusTracker tracker_;
    linkpanel::StatusFields fields_;
    std::int32_t lineState_ = -1;
};

} // namespace adslstat
