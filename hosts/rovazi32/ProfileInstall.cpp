/*
 * Turns the machine settings into a line setup. The base name in InsFile is looked up in the
 * installer's profile directory, first by exact name and then ignoring letter case. The file must
 * pass the profile listing check and read fully, and then its modulation preference and permanent
 * circuits become a riredur::LineSetup. Each reason for giving up is written to the log callback.
 * reinstallProfile hands the simulated modem a setup only when one was produced.
 */
#include "ProfileInstall.h"

#include "editor/profile/ProfileFile.h"
#include "editor/profile/ProfileModel.h"
#include "editor/profile/ProfileStore.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/TextIds.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <limits>

namespace hosts {

namespace {

// These are the line's modulation codes as lineModulationOf returns them, not the profile's own
// preference codes.
constexpr std::uint32_t kAnsi = 1;
constexpr std::uint32_t kGdmt = 2;
constexpr std::uint32_t kGlite = 8;

// Reads a value under the package key of the machine root. A missing value and a non-string value
// both read as empty, so callers treat them alike as unset.
std::string textValue(const platform::SettingsStore& settings, std::string_view name) {
    const auto value =
        settings.readValue(platform::SettingsRoot::Machine, platform::kPackageKey, name);
    return value && value->type == platform::SettingValue::Type::String ? value->text
                                                                        : std::string();
}

// The text after the last backslash or slash, as the panel writes it.
std::string baseName(const std::string& text) {
    // Both separators count, so "C:\Profiles\Lite.ins" and "x/lite.ins" both yield their last
    // component; a text ending in a separator yields an empty name.
    const auto separator = text.find_last_of("\\/");
    return separator == std::string::npos ? text : text.substr(separator + 1);
}

// The file of the name in the directory: as written, else one whose name
// differs only in letter case (the panel matches the value so).
std::optional<std::string> findProfileFile(const std::string& directory, const std::string& name,
                                           platform::FileSystem& files) {
    // When ProfilePath gives no path for the name, the lookup stops without listing the directory.
    const auto exact = profile::ProfilePath(directory, name);
    if (!exact) {
        return std::nullopt;
    }
    if (files.status(*exact)) {
        return exact;
    }
    // The first entry equal to the name ignoring ASCII case wins, in the order listDirectory
    // returns the entries.
    for (const std::string& entry : files.listDirectory(directory)) {
        if (platform::equalsNoCase(entry, name)) {
            return profile::ProfilePath(directory, entry);
        }
    }
    return std::nullopt;
}

std::string modulationName(std::uint32_t modulation) {
    return std::string(modem::linkPanelText(modem::ModulationTextId(modulation)));
}

std::vector<riredur::Circuit> permanentCircuits(const profile::ProfileModel& model,
                                                const InstallLog& log) {
    std::vector<riredur::Circuit> circuits;
    // Only the first PermanentSlotCount records are used. VPI must fit 8 bits and VCI 16 bits, and
    // a repeated pair is dropped so its first occurrence keeps its place. For example, slots 0/38,
    // 8/35, 0/38 and 256/35 give 0/38 and 8/35, plus one log line for slot 4.
    for (std::size_t slot = 0; slot < profile::PermanentSlotCount(model); ++slot) {
        const profile::CircuitRecord& record = model.circuits[slot];
        if (record.VPI > std::numeric_limits<std::uint8_t>::max() ||
            record.VCI > std::numeric_limits<std::uint16_t>::max()) {
            log("circuit " + std::to_string(slot + 1) + " (" + std::to_string(record.VPI) + "/" +
                std::to_string(record.VCI) + ") is out of range and left out");
            continue;
        }
        const riredur::Circuit circuit{static_cast<std::uint16_t>(record.VPI),
                                       static_cast<std::uint16_t>(record.VCI)};
        if (std::find(circuits.begin(), circuits.end(), circuit) == circuits.end()) {
            circuits.push_back(circuit);
        }
    }
    return circuits;
}

} // namespace

// Preference 1 gives G.lite (8) and 2 gives ANSI (1); 0, 3 and every other value, negative ones
// included, give G.dmt (2).
std::uint32_t lineModulationOf(std::int32_t profileModulation) {
    switch (profileModulation) {
    case 1:
        return kGlite;
    case 2:
        return kAnsi;
    case 0:
    case 3:
    default:
        return kGdmt;
    }
}

// An empty InsSourcePath falls through to SourcePath. When both are empty, the editor's resolved
// directory is returned unchanged. Otherwise a missing trailing '/' is appended, so "/x/profiles"
// becomes "/x/profiles/".
std::string installerProfileDirectory(const platform::SettingsStore& settings) {
    std::string directory = textValue(settings, profile::kInsSourcePathValue);
    if (directory.empty()) {
        directory = textValue(settings, "SourcePath");
    }
    if (directory.empty()) {
        return profile::ResolveProfileDirectory(settings);
    }
    return directory.back() == '/' ? directory : directory + "/";
}

std::optional<riredur::LineSetup> profileLineSetup(const platform::SettingsStore& settings,
                                                   const InstallLog& log,
                                                   platform::FileSystem& files) {
    const std::string name = baseName(textValue(settings, "InsFile"));
    if (name.empty()) {
        log("no profile chosen (InsFile is empty or missing): nothing applied");
        return std::nullopt;
    }
    const std::string directory = installerProfileDirectory(settings);
    const auto path = findProfileFile(directory, name, files);
    if (!path) {
        log("profile " + name + " not found in " + directory + ": nothing applied");
        return std::nullopt;
    }
    // The description returned here is the service name shown in the log below. A file that fails
    // this check is not read with ReadProfile.
    const auto description = profile::IsListableProfile(*path, files);
    if (!description) {
        log(*path + " is no profile (it needs ScriptVersion 1.0 or 1.1 and a ServiceName): "
                    "nothing applied");
        return std::nullopt;
    }
    profile::ProfileModel model;
    if (!profile::ReadProfile(model, *path, files)) {
        log("cannot read " + *path + ": nothing applied");
        return std::nullopt;
    }
    riredur::LineSetup setup;
    setup.modulation = lineModulationOf(model.xDSLmodulation);
    setup.circuits = permanentCircuits(model, log);

    log("profile \"" + *description + "\" (" + *path + ")");
    log("modulation: " + modulationName(setup.modulation) + " (profile preference " +
        std::to_string(model.xDSLmodulation) + ")");
    log("circuits: " + riredur::circuitListText(setup.circuits));
    return setup;
}

// Reads files through the default standard file system. The modem is reinstalled only after a
// setup exists, so every "nothing applied" case leaves the line untouched and returns false.
bool reinstallProfile(const platform::SettingsStore& settings, const InstallLog& log) {
    const auto setup = profileLineSetup(settings, log);
    if (!setup) {
        return false;
    }
    log("the line is taken down and retrains with the new configuration");
    riredur::SimulatedModem::instance().reinstall(*setup);
    log("done");
    return true;
}

} // namespace hosts
