#pragma once

// The one status icon of the desktop: whoever starts riredur-tray, the first
// copy takes a named lock and writes its process id into the lock file; a
// later copy finds the lock taken and ends. Ending the icon from outside
// signals the process named in the lock file and waits for the lock to be
// released.

#include "platform/SingleInstance.h"

#include <chrono>
#include <string>
#include <sys/types.h>

namespace riredur {

inline constexpr char kTrayMutex[] = "RIREDURTRAYMUTEX";

class TrayInstance {
public:
    // Takes the lock; a copy that is just ending is waited for a moment.
    platform::SingleInstance::Claim claim();
    // Names the process that holds the lock (after a fork, the child).
    bool recordOwner(pid_t owner);

private:
    platform::LockFileSingleInstance lock_;
};

// Ends the running icon, if any, and waits until it has released the lock.
// True when no icon runs any more.
bool quitRunningTray(std::chrono::milliseconds patience = std::chrono::seconds(5));

// The process holding the lock as the lock file names it; 0 when no copy runs.
pid_t runningTray();

} // namespace riredur
