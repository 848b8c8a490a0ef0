#pragma once

// The installed package as the Information page names it: the package key's
// values in the machine settings, built-in texts where they are empty, and
// the companion resource library's package name above both.

#include "platform/settings/SettingsStore.h"

#include <string>
#include <string_view>

namespace linkpanel {

inline constexpr std::string_view kPackageNameValue = "PackageName";
inline constexpr std::string_view kPackageVersionValue = "PackageVersion";
inline constexpr std::string_view kPackageProviderValue = "PackageProvider";
inline constexpr std::string_view kPackageCopyrightValue = "PackageCopyright";

// Each value is read as text of at most this many bytes.
inline constexpr std::size_t kPackageTextLimit = 511;

struct PackageInfo {
    std::string name;
    std::string version; // has no default: empty when not set
    std::string provider;
    std::string copyright;
    bool operator==(const PackageInfo&) const = default;
};

// The built-in texts: what a machine without package values shows.
PackageInfo builtInPackageInfo();

// companionName is the companion library's string 60, empty when there is
// none; when not empty it names the package whatever the settings hold.
PackageInfo readPackageInfo(const platform::SettingsStore& store, std::string_view companionName);

} // namespace linkpanel
