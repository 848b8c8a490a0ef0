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

// An empty text gives way to the built-in one.
void takeUnlessEmpty(std::string text, std::string& target) {
    if (!text.empty()) {
        target = std::move(text);
    }
}

} // namespace

PackageInfo builtInPackageInfo() {
    return {std::string(modem::linkPanelText(modem::kDefaultPackageNameId)), std::string(),
            std::string(modem::linkPanelText(modem::kDefaultProviderId)),
            std::string(modem::linkPanelText(modem::kDefaultCopyrightId))};
}

PackageInfo readPackageInfo(const platform::SettingsStore& store, std::string_view companionName) {
    PackageInfo info = builtInPackageInfo();
    takeUnlessEmpty(readText(store, kPackageNameValue), info.name);
    info.version = readText(store, kPackageVersionValue);
    takeUnlessEmpty(readText(store, kPackageProviderValue), info.provider);
    takeUnlessEmpty(readText(store, kPackageCopyrightValue), info.copyright);
    takeUnlessEmpty(std::string(companionName), info.name);
    return info;
}

} // namespace linkpanel
