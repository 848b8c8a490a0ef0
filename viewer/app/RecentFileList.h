#pragma once

// The files opened or saved last, most recent first, kept in the user's
// settings so that the next start offers them again.

#include <string>
#include <vector>

namespace platform {
class SettingsStore;
}

namespace viewer {

class RecentFileList {
public:
    static constexpr int kCapacity = 4;

    // `settings` may be null: the list then lasts for the session only.
    explicit RecentFileList(platform::SettingsStore* settings);

    const std::vector<std::string>& files() const { return files_; }

    // Puts the path first (once), drops the oldest beyond the capacity, stores the list.
    void add(const std::string& path);
    void remove(const std::string& path);

    void load();
    void save() const;

private:
    platform::SettingsStore* settings_;
    std::vector<std::string> files_;
};

} // namespace viewer
