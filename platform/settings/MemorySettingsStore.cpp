/*
 * Keeps settings in memory for two roots, Machine and User. Each root maps a lower-cased key path
 * to its values, which are held in the order they were stored. Key paths are therefore matched
 * case-insensitively by exact string, and value names case-insensitively by equalsNoCase. The
 * mutating calls check a per-root refuse flag set by refuseWrites. flush() only counts calls, and
 * reports failure while writes are refused. Reads still work on a root whose writes are refused.
 */
#include "MemorySettingsStore.h"

#include "platform/text/AsciiCase.h"

#include <algorithm>

namespace platform {

// Any root other than Machine selects the user map.
const MemorySettingsStore::Root& MemorySettingsStore::rootOf(SettingsRoot root) const {
    return root == SettingsRoot::Machine ? machine_ : user_;
}

MemorySettingsStore::Root& MemorySettingsStore::rootOf(SettingsRoot root) {
    return root == SettingsRoot::Machine ? machine_ : user_;
}

// Only an exact key path counts. Keys created as ancestors by createKey are present, but a path
// that no call has made is not.
bool MemorySettingsStore::keyExists(SettingsRoot root, std::string_view key) const {
    return rootOf(root).contains(toLowerAscii(key));
}

std::optional<SettingValue> MemorySettingsStore::readValue(SettingsRoot root, std::string_view key,
                                                           std::string_view name) const {
    const auto& keys = rootOf(root);
    const auto found = keys.find(toLowerAscii(key));
    if (found == keys.end()) {
        return std::nullopt;
    }
    // Value names match regardless of case, so "Size" finds a value stored as "SIZE".
    for (const auto& [valueName, value] : found->second.values) {
        if (equalsNoCase(valueName, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> MemorySettingsStore::valueNames(SettingsRoot root,
                                                         std::string_view key) const {
    std::vector<std::string> names;
    const auto& keys = rootOf(root);
    // Names come back in stored order, spelled as first written. A missing key gives an empty
    // list, not a failure.
    if (const auto found = keys.find(toLowerAscii(key)); found != keys.end()) {
        for (const auto& entry : found->second.values) {
            names.push_back(entry.first);
        }
    }
    return names;
}

bool MemorySettingsStore::createKey(SettingsRoot root, std::string_view key) {
    if ((root == SettingsRoot::Machine ? refuseMachine_ : refuseUser_)) {
        return false;
    }
    // Parents exist implicitly: every prefix at a backslash is created too.
    auto& keys = rootOf(root);
    const std::string path = toLowerAscii(key);
    // For "A\B\C" this creates "a", "a\b" and then "a\b\c". try_emplace leaves any existing key
    // and its values untouched.
    for (std::size_t pos = path.find('\\'); pos != std::string::npos;
         pos = path.find('\\', pos + 1)) {
        keys.try_emplace(path.substr(0, pos));
    }
    keys.try_emplace(path);
    return true;
}

bool MemorySettingsStore::writeValue(SettingsRoot root, std::string_view key, std::string_view name,
                                     const SettingValue& value) {
    if (!createKey(root, key)) {
        return false;
    }
    // createKey has made sure the key exists, so this operator[] never adds a new entry.
    auto& values = rootOf(root)[toLowerAscii(key)].values;
    // An existing value keeps the spelling of its first name; only its data is replaced.
    for (auto& [valueName, stored] : values) {
        if (equalsNoCase(valueName, name)) {
            stored = value;
            return true;
        }
    }
    // A new name is appended, so valueNames lists it last.
    values.emplace_back(std::string(name), value);
    return true;
}

bool MemorySettingsStore::deleteValue(SettingsRoot root, std::string_view key,
                                      std::string_view name) {
    if ((root == SettingsRoot::Machine ? refuseMachine_ : refuseUser_)) {
        return false;
    }
    auto& keys = rootOf(root);
    const auto found = keys.find(toLowerAscii(key));
    // Deleting from a missing key counts as success.
    if (found == keys.end()) {
        return true;
    }
    // Every value whose name matches regardless of case is removed; the key itself stays.
    std::erase_if(found->second.values,
                  [&](const auto& entry) { return equalsNoCase(entry.first, name); });
    return true;
}

bool MemorySettingsStore::flush(SettingsRoot root) {
    (root == SettingsRoot::Machine ? machineFlushes_ : userFlushes_)++;
    return !(root == SettingsRoot::Machine ? refuseMachine_ : refuseUser_);
}

void MemorySettingsStore::refuseWrites(SettingsRoot root, bool refuse) {
    (root == SettingsRoot::Machine ? refuseMachine_ : refuseUser_) = refuse;
}

// The message is empty while writes are accepted.
std::string MemorySettingsStore::lastError(SettingsRoot root) const {
    return (root == SettingsRoot::Machine ? refuseMachine_ : refuseUser_) ? "writes are refused"
                                                                          : "";
}

int MemorySettingsStore::flushCount(SettingsRoot root) const {
    return root == SettingsRoot::Machine ? machineFlushes_ : userFlushes_;
}

} // namespace platform
