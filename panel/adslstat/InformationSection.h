#pragma once

#include "AdslstatSection.h"
#include "panel/core/InfoModel.h"
#include "panel/core/PackageInfo.h"
#include "panel/core/PageFields.h"

namespace adslstat {

// The Information page: the installed package, the firmware version (read in
// any state, "Unknown" when it cannot be read or is empty) and the far-end
// modem's identity in the layout the line's modulation selects, from the
// page's own model and by its rule: the modem is asked again only when the
// line state has changed, so --watch shows what the open page shows.
class InformationSection : public AdslstatSection {
public:
    explicit InformationSection(linkpanel::PackageInfo package);

    void read(modem::ModemLibrary& modem, const linkpanel::RefreshContext& context) override;
    void appendText(std::string& out) const override;
    void addJson(linkpanel::JsonObject& root) const override;
    void addMetrics(MetricsText& metrics) const override;

private:
    linkpanel::PackageInfo package_;
    linkpanel::InfoModel model_;
    linkpanel::ShownFields shown_{linkpanel::Rewrite::StateChange};
};

// The package as the panel on this machine names it: the machine settings,
// the built-in texts, and the name in the companion library beside the
// installed applet.
linkpanel::PackageInfo installedPackage();

} // namespace adslstat
