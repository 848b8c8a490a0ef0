#include "TrayInstance.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace riredur {

namespace {

constexpr char kProgramName[] = "riredur-tray";
constexpr auto kStep = std::chrono::milliseconds(20);

std::string lockPath() {
    return platform::instanceLockPath(kTrayMutex);
}

// The lock file's process id, or 0.
pid_t pidIn(int fd) {
    char text[32] = {};
    const ssize_t size = ::pread(fd, text, sizeof text - 1, 0);
    if (size <= 0) {
        return 0;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return value > 0 && end != text ? static_cast<pid_t>(value) : 0;
}

// A process id read from the file may be stale; only a live status icon is signalled.
bool isTrayProcess(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    return std::getline(comm, name) && name == kProgramName;
}

bool isLocked(int fd) {
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

} // namespace

platform::SingleInstance::Claim TrayInstance::claim() {
    // A copy that is quitting holds the lock for a moment yet, and a probe of
    // quitRunningTray holds it for an instant.
    constexpr int kAttempts = 25;
    auto result = platform::SingleInstance::Claim::Failed;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        result = lock_.claim(kTrayMutex);
        if (result != platform::SingleInstance::Claim::AlreadyExists) {
            break;
        }
        std::this_thread::sleep_for(kStep);
    }
    return result;
}

bool TrayInstance::recordOwner(pid_t owner) {
    const int fd = ::open(lockPath().c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    const std::string text = std::to_string(owner) + "\n";
    const bool written = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) ==
                                                        static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

pid_t runningTray() {
    const int fd = ::open(lockPath().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return 0;
    }
    const pid_t pid = isLocked(fd) ? pidIn(fd) : 0;
    ::close(fd);
    return pid;
}

bool quitRunningTray(std::chrono::milliseconds patience) {
    const int fd = ::open(lockPath().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return true; // no copy has ever run here
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    pid_t signalled = 0;
    bool quit = false;
    while (true) {
        if (!isLocked(fd)) {
            quit = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        // The holder writes its id just after taking the lock: read it again
        // until it names a live status icon.
        const pid_t pid = pidIn(fd);
        if (pid != 0 && pid != signalled && isTrayProcess(pid) && ::kill(pid, SIGTERM) == 0) {
            signalled = pid;
        }
        std::this_thread::sleep_for(kStep);
    }
    ::close(fd);
    return quit;
}

} // namespace riredur
