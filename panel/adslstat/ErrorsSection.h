#pragma once

#include "AdslstatSection.h"
#include "panel/core/ErrorPageModel.h"

namespace adslstat {

// The Errors page: the twelve error counters, from the page's own model.
class ErrorsSection : public AdslstatSection {
public:
    void read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) override;
    void appendText(std::string& out) const override;
    void addJson(linkpanel::JsonObject& root) const override;
    void addMetrics(MetricsText& metrics) const override;

private:
    linkpanel::ErrorPageModel model_;
    linkpanel::PageFields fields_ = model_.fields();
};

} // namespace adslstat
