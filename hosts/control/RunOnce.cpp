/*
 * Implements runOnce: each string value under the RunOnce key is deleted before its command goes
 * to the start callback, and the user settings are flushed once after the loop, so the removals
 * are written even when no command starts.
 */
#include "RunOnce.h"

namespace hosts {

std::vector<std::string> runOnce(platform::SettingsStore& store,
                                 const std::function<bool(const std::string&)>& start) {
    using platform::SettingsRoot;
    std::vector<std::string> started;
    for (const std::string& name : store.valueNames(SettingsRoot::User, kRunOnceKey)) {
        const auto value = store.readValue(SettingsRoot::User, kRunOnceKey, name);
        if (!value || value->type != platform::SettingValue::Type::String) {
            continue;
        }
        if (!store.deleteValue(SettingsRoot::User, kRunOnceKey, name)) {
            continue;
        }
        // An empty string is removed but never started, and only commands whose start returns true
        // are reported.
        if (!value->text.empty() && start(value->text)) {
            started.push_back(value->text);
        }
    }
    store.flush(SettingsRoot::User);
    return started;
}

} // namespace hosts
