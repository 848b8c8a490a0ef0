/*
 * Decides whether one path is a listable profile. The cheap checks on the name and the file status
 * run first, and only then is the file read and parsed as INI. The returned description is the
 * ServiceName of the format section.
 */
#include "ProfileListing.h"

#include "IniDocument.h"
#include "TextRules.h"

namespace profile {
namespace {

constexpr std::string_view kFormatSection = "BroadbandInsFormat";

} // namespace

std::optional<std::string> IsListableProfile(const std::string& path, platform::FileSystem& files) {
    const std::string name = platform::baseNameOf(path);
    // A leading dot counts as hidden. The suffix test ignores case, so "A.INS" passes.
    if (name.empty() || name.front() == '.' || !endsWithNoCase(name, ".ins")) {
        return std::nullopt;
    }
    const auto info = files.status(path);
    if (!info || !info->isRegular) {
        return std::nullopt;
    }
    const platform::FileSystem::ReadResult file = files.readFile(path);
    if (file.status != platform::FileSystem::ReadStatus::Ok) {
        return std::nullopt;
    }
    const IniDocument document = IniDocument::parse(file.contents);
    const std::string version = document.readString(kFormatSection, "ScriptVersion", "");
    // Only these two exact strings are accepted; a version such as "1.10" is refused.
    if (version != "1.0" && version != "1.1") {
        return std::nullopt;
    }
    std::string description = document.readString(kFormatSection, "ServiceName", "");
    if (description.empty()) {
        return std::nullopt;
    }
    return description;
}

} // namespace profile
