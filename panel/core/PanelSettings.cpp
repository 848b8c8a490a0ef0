/*
 * Reads and writes the applet's integer values under the package key's CPL subkey. User values are
 * read from the user root and defaults from the machine root; writes go only to the user root. -1
 * stands for a missing value, so the taskbar-icon rule can tell "not set" from 0.
 */
#include "PanelSettings.h"

namespace linkpanel {

namespace {

using platform::SettingsRoot;
using platform::SettingValue;

// A value read as -1 counts as missing, whether absent or stored as -1.
constexpr std::int32_t kMissing = -1;

std::int32_t readCplInt(const platform::SettingsStore& store, SettingsRoot root,
                        std::string_view name, std::int32_t defaultValue) {
    return platform::readSettingInt(store, root, cplKeyPath(), name, defaultValue);
}

bool writeCplInt(platform::SettingsStore& store, std::string_view name, std::int32_t value) {
    // Negative numbers wrap to their unsigned form: -1 is written as 0xFFFFFFFF.
    return store.writeValue(SettingsRoot::User, cplKeyPath(), name,
                            SettingValue::fromDword(static_cast<std::uint32_t>(value)));
}

} // namespace

std::string cplKeyPath() {
    std::string path(platform::kPackageKey);
    // For example, the package key followed by a backslash and "CPL".
    path += '\\';
    path += kCplSubkey;
    return path;
}

bool taskBarIconWanted(std::int32_t machineValue, std::int32_t userValue) {
    // User 0 gives off. User missing with machine 0 gives off. User missing with machine missing
    // gives on, and so does user 1 with machine 0.
    if (userValue == 0) {
        return false;
    }
    if (userValue == kMissing && machineValue == 0) {
        return false;
    }
    return true;
}

PanelSettings readPanelSettings(const platform::SettingsStore& store) {
    PanelSettings settings;
    settings.taskBarIcon =
        taskBarIconWanted(readCplInt(store, SettingsRoot::Machine, kTaskBarIconValue, kMissing),
                          readCplInt(store, SettingsRoot::User, kTaskBarIconValue, kMissing));
    // useISDN lies in the package key itself, not the CPL subkey, and only in the machine root.
    settings.useIsdn = platform::readSettingInt(store, SettingsRoot::Machine, platform::kPackageKey,
                                                kUseIsdnValue, 0);
    // Any nonzero value counts as on.
    settings.onTop = readCplInt(store, SettingsRoot::User, kOnTopValue, 0) != 0;
    return settings;
}

bool savePanelSettings(platform::SettingsStore& store, bool taskBarIcon, bool onTop) {
    // Both writes are made even when the first fails; the result is true only if both succeeded.
    const bool iconSaved = writeCplInt(store, kTaskBarIconValue, taskBarIcon ? 1 : 0);
    const bool onTopSaved = writeCplInt(store, kOnTopValue, onTop ? 1 : 0);
    return iconSaved && onTopSaved;
}

SavedPlacement readSavedPlacement(const platform::SettingsStore& store) {
    SavedPlacement placement;
    placement.showCmd = readCplInt(store, SettingsRoot::User, kShowCmdValue, kMissing);
    placement.top = readCplInt(store, SettingsRoot::User, kTopValue, kMissing);
    placement.left = readCplInt(store, SettingsRoot::User, kLeftValue, kMissing);
    return placement;
}

bool writeSavedPlacement(platform::SettingsStore& store, const SavedPlacement& placement,
                         bool flush) {
    // The subkey is created first; when that fails, nothing is written.
    if (!store.createKey(SettingsRoot::User, cplKeyPath())) {
        return false;
    }
    bool written = writeCplInt(store, kShowCmdValue, placement.showCmd);
    // The write is on the left of &&, so it runs even after an earlier failure.
    written = writeCplInt(store, kLeftValue, placement.left) && written;
    written = writeCplInt(store, kTopValue, placement.top) && written;
    if (flush) {
        // Only a requested flush can turn the result false.
        written = store.flush(SettingsRoot::User) && written;
    }
    return written;
}

bool writeLogonEntry(platform::SettingsStore& store) {
    // The steps stop at the first failure: create the key, write the command, flush.
    if (!store.createKey(SettingsRoot::User, kRunOnceKey)) {
        return false;
    }
    if (!store.writeValue(SettingsRoot::User, kRunOnceKey, kLogonEntryName,
                          SettingValue::fromString(std::string(kLogonEntryCommand)))) {
        return false;
    }
    return store.flush(SettingsRoot::User);
}

} // namespace linkpanel
