#pragma once

#include "platform/files/FileSystem.h" // programDirectory

#include <string>

namespace platform {

// Facts about the system the programs ask for.
class PlatformInfo {
public:
    virtual ~PlatformInfo() = default;

    // The platform family the programs take their NT-family branches on.
    virtual bool isNtFamily() const = 0;
    // The user may change the modem configuration: the machine settings may be written.
    virtual bool hasAdminRights() const = 0;
    // The folder for machine-wide data files.
    virtual std::string systemDirectory() const = 0;
    // The folder holding the suite's shared libraries (modem library, applet, installer).
    virtual std::string suiteLibraryDirectory() const = 0;
    // The folder holding the suite's programs (the hosts among them).
    virtual std::string suiteProgramDirectory() const = 0;
};

// The running Linux system.
//  - isNtFamily: always true.
//  - hasAdminRights: the machine settings file can be replaced by this user:
//    its folder (or, when missing, the nearest existing parent) is writable
//    and the file, when it exists, is writable.
//  - systemDirectory: $ADSL_SYSTEM_DIR, else /var/lib/zephrix-adsl when it
//    exists or can be created and is writable, else $XDG_DATA_HOME/zephrix-adsl
//    (~/.local/share when unset), created when missing.
//  - suiteLibraryDirectory: the running program's folder when it holds the
//    suite's libraries (a build tree), else <program folder>/../<libdir>/zephrix-adsl,
//    the folder the libraries are installed to.
//  - suiteProgramDirectory: the running program's folder, where the programs
//    are built and installed side by side.
class SystemPlatformInfo final : public PlatformInfo {
public:
    bool isNtFamily() const override;
    bool hasAdminRights() const override;
    std::string systemDirectory() const override;
    std::string suiteLibraryDirectory() const override;
    std::string suiteProgramDirectory() const override;
};

// Fixed answers for tests.
class FakePlatformInfo final : public PlatformInfo {
public:
    bool isNtFamily() const override { return ntFamily; }
    bool hasAdminRights() const override { return adminRights; }
    std::string systemDirectory() const override { return systemDir; }
    std::string suiteLibraryDirectory() const override { return libraryDir; }
    std::string suiteProgramDirectory() const override { return programDir; }

    bool ntFamily = true;
    bool adminRights = true;
    std::string systemDir = "/tmp";
    std::string libraryDir = ".";
    std::string programDir = ".";
};

// The suite's library folder for a program in programFolder (see suiteLibraryDirectory).
std::string suiteLibraryDirectoryOf(const std::string& programFolder);

} // namespace platform
