// librovazi32.so: the installer the panel starts through rundll32 to apply
// the chosen profile to the modem. It shows nothing; what it does goes to
// stderr.

#include "ProfileInstall.h"
#include "hosts/rundll32/StartEntry.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <cstdio>
#include <exception>
#include <string>
#include <type_traits>

extern "C" START_ENTRY_EXPORT void Reinstall(void* /*window*/, void* /*instance*/,
                                             const char* /*commandLine*/, int /*show*/) {
    const auto log = [](const std::string& line) {
        std::fprintf(stderr, "rovazi32: %s\n", line.c_str());
    };
    // Nothing may leave a C entry point by an exception.
    try {
        const auto settings = platform::openSystemSettings();
        hosts::reinstallProfile(*settings, log);
    } catch (const std::exception& error) {
        log(std::string("failed: ") + error.what());
    }
}

static_assert(std::is_same_v<decltype(&Reinstall), StartEntry>);
