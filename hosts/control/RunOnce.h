#pragma once

#include "platform/settings/SettingsStore.h"

#include <functional>
#include <string>
#include <vector>

namespace hosts {

// The user's commands to run once at the next log-on.
inline constexpr std::string_view kRunOnceKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

// Runs each text value under the user's RunOnce key, in stored order, removing
// it first so that a command that fails or hangs is not run again at the next
// log-on. A value that cannot be removed is not run. Returns the commands run.
std::vector<std::string> runOnce(platform::SettingsStore& store,
                                 const std::function<bool(const std::string&)>& start);

} // namespace hosts
