#pragma once

// The window toolkit's own command-line options, which the suite's programs
// leave to the toolkit wherever they stand: those that take a value (as the
// next argument or after "=") and those that do not.

#include <algorithm>
#include <iterator>
#include <string_view>

namespace platform {

inline constexpr std::string_view kToolkitValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
    "qwindowicon", "qwindowtitle",   "display",       "geometry",   "style",
    "stylesheet",  "session",        "title",         "name",       "qmljsdebugger"};
inline constexpr std::string_view kToolkitFlagOptions[] = {"reverse", "widgetcount", "nograb",
                                                           "dograb", "sync"};

// name is the option without its leading dashes and without "=value".
inline bool isToolkitValueOption(std::string_view name) {
    return std::find(std::begin(kToolkitValueOptions), std::end(kToolkitValueOptions), name) !=
           std::end(kToolkitValueOptions);
}
inline bool isToolkitFlagOption(std::string_view name) {
    return std::find(std::begin(kToolkitFlagOptions), std::end(kToolkitFlagOptions), name) !=
           std::end(kToolkitFlagOptions);
}

} // namespace platform
