#pragma once

// The installer's work, without the line: which profile the machine settings
// name, and what it asks of the line. The installer gets its choice only
// through the value InsFile, a file name in the profile directory.

#include "platform/files/FileSystem.h"
#include "platform/settings/SettingsStore.h"
#include "riredur/SimulatedModem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace hosts {

using InstallLog = std::function<void(const std::string&)>;

// The line modulation of a profile's preferred modulation: full rate and
// forced G.dmt train G.dmt, G.lite G.Lite, forced ANSI/ETSI ANSI. Any other
// code gets the line's default, G.dmt.
std::uint32_t lineModulationOf(std::int32_t profileModulation);

// The directory the profiles are kept in, ending in '/': InsSourcePath, else
// SourcePath, else the profile editor's default place.
std::string installerProfileDirectory(const platform::SettingsStore& settings);

// Reads InsFile and its profile and turns it into what the line is given:
// the modulation and the permanent circuits. nullopt, said in the log, when
// InsFile is empty or missing, or names no readable profile.
std::optional<riredur::LineSetup>
profileLineSetup(const platform::SettingsStore& settings, const InstallLog& log,
                 platform::FileSystem& files = platform::FileSystem::standard());

// The entry point's whole run: the profile applied to the simulated line and
// the line retrained, or nothing when there is no profile to apply.
bool reinstallProfile(const platform::SettingsStore& settings, const InstallLog& log);

} // namespace hosts
