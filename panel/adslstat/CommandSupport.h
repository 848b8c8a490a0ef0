#pragma once

#include "panel/modem/DynamicModemLibrary.h"

#include <chrono>
#include <cstdint>

namespace adslstat {

// Exit status of a command line that cannot be used.
inline constexpr int kBadUsage = 2;

// Loads the modem library from the usual places; prints why on stderr and
// returns false when none is found.
bool loadModemLibrary(modem::DynamicModemLibrary& library);

// Ctrl-C and SIGTERM set a flag instead of ending the program, so a command
// can finish what it started (end the library, stop a loopback).
void catchInterrupts();
bool interrupted();
// Sleeps for the duration or until interrupted, whichever comes first.
void sleepUnlessInterrupted(std::chrono::duration<double> duration);

// The useISDN setting of the machine, as the Line page shows it.
std::int32_t useIsdnSetting();

} // namespace adslstat
