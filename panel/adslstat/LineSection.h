#pragma once

#include "AdslstatSection.h"
#include "panel/core/LinePageModel.h"

#include <cstdint>

namespace adslstat {

// The Line page: subscriber line, modulation and the operational data of
// both directions, from the page's own model.
class LineSection : public AdslstatSection {
public:
    explicit LineSection(std::int32_t useIsdn) : useIsdn_(useIsdn) {}

    void read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) override;
    void appendText(std::string& out) const override;
    void addJson(linkpanel::JsonObject& root) const override;
    void addMetrics(MetricsText& metrics) const override;

private:
    std::int32_t useIsdn_;
    linkpanel::LinePageModel model_;
    linkpanel::PageFields fields_ = model_.fields();
};

} // namespace adslstat
