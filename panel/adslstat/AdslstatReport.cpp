/*
 * Builds the report's sections in the order of the sheet and drives them. read polls Status first,
 * then hands its line state to every page. Each output method walks Status and then the pages into
 * one text, one JSON object or one metrics text.
 */
#include "AdslstatReport.h"

#include "DefectsSection.h"
#include "ErrorsSection.h"
#include "InformationSection.h"
#include "LineSection.h"

namespace adslstat {

AdslstatReport::AdslstatReport(std::int32_t useIsdn, linkpanel::PackageInfo package) {
    pages_.push_back(std::make_unique<LineSection>(useIsdn));
    pages_.push_back(std::make_unique<ErrorsSection>());
    pages_.push_back(std::make_unique<DefectsSection>());
    pages_.push_back(std::make_unique<InformationSection>(std::move(package)));
}

void AdslstatReport::read(modem::ModemLibrary& modem) {
    // Status reads with an empty context because the line state the pages need comes out of this
    // read.
    status_.read(modem, {});
    const linkpanel::RefreshContext context{status_.lineState(), false};
    for (const auto& page : pages_) {
        page->read(modem, context);
    }
}

std::string AdslstatReport::text() const {
    std::string out;
    status_.appendText(out);
    for (const auto& page : pages_) {
        page->appendText(out);
    }
    return out;
}

std::string AdslstatReport::json() const {
    linkpanel::JsonObject root;
    status_.addJson(root);
    for (const auto& page : pages_) {
        page->addJson(root);
    }
    // The JSON ends with a newline so that printed output ends its line.
    return root.str() + "\n";
}

std::string AdslstatReport::metrics() const {
    MetricsText metrics;
    status_.addMetrics(metrics);
    for (const auto& page : pages_) {
        page->addMetrics(metrics);
    }
    return metrics.str();
}

} // namespace adslstat
