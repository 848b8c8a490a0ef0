/*
 * Keeps up to kCapacity paths, newest first, mirrored into numbered values under a single user
 * settings key. The constructor loads the stored list. Every add or remove rewrites all slots and
 * flushes, so the stored list always matches files_.
 */
#include "RecentFileList.h"

#include "platform/settings/SettingsStore.h"

#include <algorithm>

namespace viewer {

namespace {

std::string listKey() {
    return std::string(platform::kPackageKey) + "\\LINESCOPE\\Recent File List";
}

// Index 0 maps to "File1"; the slots are numbered from one.
std::string valueName(int index) {
    return "File" + std::to_string(index + 1);
}

} // namespace

RecentFileList::RecentFileList(platform::SettingsStore* settings) : settings_(settings) {
    load();
}

void RecentFileList::add(const std::string& path) {
    // Erasing first moves a reopened path to the front instead of listing it twice.
    std::erase(files_, path);
    files_.insert(files_.begin(), path);
    if (files_.size() > static_cast<std::size_t>(kCapacity)) {
        files_.resize(kCapacity);
    }
    save();
}

void RecentFileList::remove(const std::string& path) {
    std::erase(files_, path);
    save();
}

void RecentFileList::load() {
    files_.clear();
    if (settings_ == nullptr) {
        return;
    }
    for (int i = 0; i < kCapacity; ++i) {
        const auto value =
            settings_->readValue(platform::SettingsRoot::User, listKey(), valueName(i));
        // Skips missing, non-string, empty and repeated entries; the entries kept close up, so an
        // empty File2 moves File3 into second place.
        if (value && value->type == platform::SettingValue::Type::String && !value->text.empty() &&
            std::find(files_.begin(), files_.end(), value->text) == files_.end()) {
            files_.push_back(value->text);
        }
    }
}

void RecentFileList::save() const {
    if (settings_ == nullptr) {
        return;
    }
    for (int i = 0; i < kCapacity; ++i) {
        if (static_cast<std::size_t>(i) < files_.size()) {
            settings_->writeValue(
                platform::SettingsRoot::User, listKey(), valueName(i),
                platform::SettingValue::fromString(files_[static_cast<std::size_t>(i)]));
        } else {
            // Slots past the end of the list are deleted, so a shorter list leaves no older
            // entries behind.
            settings_->deleteValue(platform::SettingsRoot::User, listKey(), valueName(i));
        }
    }
    settings_->flush(platform::SettingsRoot::User);
}

} // namespace viewer
