/*
 * Builds window captions from a path's last component plus the chart kind's or the report's
 * English suffix.
 */
#include "DocumentTitle.h"

namespace viewer {

std::string documentTitleForPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // For "dir/a.cht" rfind gives 3 and substr(4) yields "a.cht"; a path ending in '/' gives an
    // empty title.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string chartWindowTitle(std::string_view documentTitle, ChartKind kind) {
    return std::string(documentTitle) + std::string(chartSettings(kind).windowSuffix.english);
}

std::string reportWindowTitle(std::string_view documentTitle) {
    return std::string(documentTitle) + std::string(kReportWindowSuffix.english);
}

} // namespace viewer
