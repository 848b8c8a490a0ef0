#pragma once

#include "AdslstatSection.h"
#include "panel/core/DefectPageModel.h"

namespace adslstat {

// The Defects page: the near-end and far-end defect boxes, from the page's
// own model.
class DefectsSection : public AdslstatSection {
public:
    void read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) override;
    void appendText(std::string& out) const override;
    void addJson(linkpanel::JsonObject& root) const override;
    void addMetrics(MetricsText& metrics) const override;

private:
    linkpanel::DefectPageModel model_;
    linkpanel::PageFields fields_ = model_.fields();
};

} // namespace adslstat
