/*
 * Helpers shared by adslstat's commands. They load the modem library and explain on stderr when it
 * is missing. They turn SIGINT and SIGTERM into a flag that interrupted and sleepUnlessInterrupted
 * poll. They read the machine's useISDN setting from the system settings store.
 */
#include "CommandSupport.h"

#include "panel/core/PanelSettings.h"
#include "platform/files/FileSystem.h"
#include "platform/settings/RegFileSettingsStore.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <thread>

namespace adslstat {

namespace {

// A volatile sig_atomic_t is the type a signal handler may write for the main flow to read; it is
// set once and never cleared.
volatile std::sig_atomic_t gInterrupted = 0;

void onInterrupt(int) {
    gInterrupted = 1;
}

} // namespace

bool loadModemLibrary(modem::DynamicModemLibrary& library) {
    if (library.loadFirst(modem::defaultLibraryCandidates(platform::programDirectory()))) {
        return true;
    }
    std::fprintf(stderr, "adslstat: the modem library libriredur.so was not found (looked at "
                         "$RIREDUR_LIBRARY, beside adslstat, in the suite's library folder and "
                         "in the system library paths)\n");
    return false;
}

void catchInterrupts() {
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
}

bool interrupted() {
    return gInterrupted != 0;
}

void sleepUnlessInterrupted(std::chrono::duration<double> duration) {
    // Example: a sleep of 0.12 s runs steps of 50, 50 and 20 ms. The flag is checked before each
    // step, so an interrupt cuts the sleep short within one step.
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(duration);
    // In steps of at most 50 ms, so an interrupt is seen soon, and never past
    // the end, so short sleeps stay short.
    for (auto now = std::chrono::steady_clock::now(); !interrupted() && now < until;
         now = std::chrono::steady_clock::now()) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            until - now, std::chrono::milliseconds(50)));
    }
}

std::int32_t useIsdnSetting() {
    // The store is opened again on every call, so each call sees the setting as it stands now.
    const auto store = platform::openSystemSettings();
    return linkpanel::readPanelSettings(*store).useIsdn;
}

} // namespace adslstat
