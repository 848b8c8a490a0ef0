#pragma once

#include <string>

namespace platform {

// How a window found by its caption is brought forward.
enum class WindowShow { Normal, Maximized };

// The named lock that keeps one copy of a program on the desktop, and the way
// to bring the running copy's window forward.
class SingleInstance {
public:
    enum class Claim {
        Created,       // this process holds the lock now
        AlreadyExists, // another copy holds it
        Failed,        // the lock could not be created
    };

    virtual ~SingleInstance() = default;

    // Takes the lock of the given name (for example "LINESCOPEMUTEX") and
    // holds it until release() or destruction. A second claim from another
    // object, in this process or another, gives AlreadyExists.
    virtual Claim claim(const std::string& name) = 0;
    virtual void release() = 0;

    // Brings forward the first top-level window whose caption begins with
    // prefix (byte-wise, case-sensitive); false when none was found or there
    // is no X11 display.
    virtual bool activateWindowByCaptionPrefix(const std::string& prefix, WindowShow show) = 0;
};

// The folder of the lock files: $XDG_RUNTIME_DIR, else the user's own
// $XDG_CACHE_HOME/zephrix-adsl (~/.cache/zephrix-adsl), created with mode 0700
// and refused when it is not a folder of this user, so no other user can
// create the lock first and keep the program from opening.
std::string instanceLockFolder();
// The lock file of a name in that folder: <folder>/<name>.lock. A '/' in the
// name becomes '_'.
std::string instanceLockPath(const std::string& name);

// The X11 realisation of SingleInstance::activateWindowByCaptionPrefix. Needs a
// QGuiApplication on the "xcb" platform; returns false on any other platform.
bool activateWindowByCaptionPrefix(const std::string& prefix, WindowShow show = WindowShow::Normal);

// The real single instance: a lock file held with flock.
class LockFileSingleInstance final : public SingleInstance {
public:
    LockFileSingleInstance() = default;
    ~LockFileSingleInstance() override;
    LockFileSingleInstance(const LockFileSingleInstance&) = delete;
    LockFileSingleInstance& operator=(const LockFileSingleInstance&) = delete;

    Claim claim(const std::string& name) override;
    void release() override;
    bool activateWindowByCaptionPrefix(const std::string& prefix, WindowShow show) override;

    bool holdsLock() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
