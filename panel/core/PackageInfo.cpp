#include "PackageInfo.h"

#include "panel/modem/LinkPanelStrings.h"

namespace linkpanel {

namespace {

// A value that is missing or not text counts as empty.
std::string readText(const platform::SettingsStore& store, std::string_view name) {
    const auto value =
        store.readValue(platform::SettingsRoot::Machine, platform::kPackageKey, name);
    if (!value || value->type != platform::SettingValue::Type::String) {
        return {};
    }
    std::string text = value->text.substr(0, kPackageTextLimit);
    // The stored text ends at its first zero byte.
    if (const auto end = text.find('\0'); end != std::string::npos) {
        text.resize(end);
    }
    return text;
}

std::string orDefault(std::string text, int defaultId) {
    return text.empty() ? std::string(modem::linkPanelText(defaultId)) : text;
}

} // namespace

PackageInfo readPackageInfo(const platform::SettingsStore& store, std::string_view companionName) {
    PackageInfo info;
    info.name = orDefault(readText(store, kPackageNameValue), modem::kDefaultPackageNameId);
    info.version = readText(store, kPackageVersionValue);
    info.provider = orDefault(readText(store, kPackageProviderValue), modem::kDefaultProviderId);
    info.copyright = orDefault(readText(store, kPackageCopyrightValue), modem::kDefaultCopyrightId);
    if (!companionName.empty()) {
        info.name = std::string(companionName);
    }
    return info;
}

} // namespace linkpanel
