#pragma once

// The applet's values in the settings store: the options read at every sheet
// start, the window position kept between runs and the log-on re-open entry.
// Missing keys and values give the defaults and are never reported.

#include "platform/settings/SettingsStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace linkpanel {

// The applet's own values lie in this subkey of the package key, in both roots.
inline constexpr std::string_view kCplSubkey = "CPL";
std::string cplKeyPath();

inline constexpr std::string_view kTaskBarIconValue = "TaskBarIcon";
inline constexpr std::string_view kOnTopValue = "ontop";
inline constexpr std::string_view kUseIsdnValue = "useISDN";
inline constexpr std::string_view kShowCmdValue = "showCmd";
inline constexpr std::string_view kLeftValue = "left";
inline constexpr std::string_view kTopValue = "top";

// The user's commands run once at the next log-on.
inline constexpr std::string_view kRunOnceKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
inline constexpr std::string_view kLogonEntryName = "LINKPANEL";
inline constexpr std::string_view kLogonEntryCommand = "control linkpanel.cpl";

struct PanelSettings {
    bool taskBarIcon = true;
    bool onTop = false;
    std::int32_t useIsdn = 0;
    bool operator==(const PanelSettings&) const = default;
};

// The taskbar icon is off when the user turned it off, or when the machine
// turned it off and the user said nothing; on otherwise.
bool taskBarIconWanted(std::int32_t machineValue, std::int32_t userValue);

PanelSettings readPanelSettings(const platform::SettingsStore& store);
// Writes TaskBarIcon and ontop into the user's CPL subkey.
bool savePanelSettings(platform::SettingsStore& store, bool taskBarIcon, bool onTop);

// The window position as stored: -1 for every value never written.
struct SavedPlacement {
    std::int32_t showCmd = -1;
    std::int32_t left = -1;
    std::int32_t top = -1;
    bool operator==(const SavedPlacement&) const = default;
};

SavedPlacement readSavedPlacement(const platform::SettingsStore& store);
// Writes showCmd, left and top; flushes the user root when asked (log-off).
bool writeSavedPlacement(platform::SettingsStore& store, const SavedPlacement& placement,
                         bool flush);

// Stores "control linkpanel.cpl" under the user's RunOnce key and flushes;
// false when it could not be stored.
bool writeLogonEntry(platform::SettingsStore& store);

} // namespace linkpanel
