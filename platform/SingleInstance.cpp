#include "SingleInstance.h"

#include "platform/files/FileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The private folder of the fallback: created for this user alone, and used
// only when it is a real folder of this user that nobody else may enter.
bool isPrivateFolder(const std::string& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 && errno == ENOENT) {
        const std::string parent = folder.substr(0, folder.rfind('/'));
        FileSystem::standard().makeDirectories(parent);
        ::mkdir(folder.c_str(), 0700);
    }
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid()) {
        return false;
    }
    return (info.st_mode & 0077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

} // namespace

std::string instanceLockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return runtime;
    }
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::string home = homeFolder();
    const std::string base = cache != nullptr && cache[0] == '/' ? std::string(cache)
                             : home.empty()                      ? std::string()
                                                                 : home + "/.cache";
    const std::string folder = base + "/zephrix-adsl";
    // Without a private folder the path cannot be opened and the claim fails.
    return !base.empty() && isPrivateFolder(folder) ? folder : "/nonexistent";
}

std::string instanceLockPath(const std::string& name) {
    std::string fileName = name;
    for (char& c : fileName) {
        if (c == '/') {
            c = '_';
        }
    }
    return instanceLockFolder() + "/" + fileName + ".lock";
}

LockFileSingleInstance::~LockFileSingleInstance() {
    release();
}

SingleInstance::Claim LockFileSingleInstance::claim(const std::string& name) {
    release();
    const std::string path = instanceLockPath(name);
    // Close-on-exec, so programs started from here do not keep the lock alive.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return Claim::Failed;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Claim::AlreadyExists : Claim::Failed;
    }
    fd_ = fd;
    return Claim::Created;
}

void LockFileSingleInstance::release() {
    if (fd_ >= 0) {
        // The file stays: removing it would let a third copy lock a new file
        // while a second one still waits on the old.
        ::close(fd_);
        fd_ = -1;
    }
}

bool LockFileSingleInstance::activateWindowByCaptionPrefix(const std::string& prefix,
                                                           WindowShow show) {
    return platform::activateWindowByCaptionPrefix(prefix, show);
}

} // namespace platform
