#pragma once

#include "SettingsStore.h"

#include <map>
#include <utility>

namespace platform {

// Settings kept in memory, for tests and for running without a settings file.
// Writes can be refused per root to exercise failure paths.
class MemorySettingsStore : public SettingsStore {
public:
    bool keyExists(SettingsRoot root, std::string_view key) const override;
    std::optional<SettingValue> readValue(SettingsRoot root, std::string_view key,
                                          std::string_view name) const override;
    std::vector<std::string> valueNames(SettingsRoot root, std::string_view key) const override;
    bool createKey(SettingsRoot root, std::string_view key) override;
    bool writeValue(SettingsRoot root, std::string_view key, std::string_view name,
                    const SettingValue& value) override;
    bool deleteValue(SettingsRoot root, std::string_view key, std::string_view name) override;
    bool flush(SettingsRoot root) override;
    std::string lastError(SettingsRoot root) const override;

    void refuseWrites(SettingsRoot root, bool refuse);
    int flushCount(SettingsRoot root) const;

private:
    struct Key {
        std::vector<std::pair<std::string, SettingValue>> values; // stored order
    };
    using Root = std::map<std::string, Key>; // keyed by lower-cased path

    const Root& rootOf(SettingsRoot root) const;
    Root& rootOf(SettingsRoot root);

    Root machine_;
    Root user_;
    bool refuseMachine_ = false;
    bool refuseUser_ = false;
    int machineFlushes_ = 0;
    int userFlushes_ = 0;
};

} // namespace platform
