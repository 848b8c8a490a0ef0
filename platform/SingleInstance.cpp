#include "SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string instanceLockPath(const std::string& name) {
    std::string fileName = name;
    for (char& c : fileName) {
        if (c == '/') {
            c = '_';
        }
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        return std::string(runtime) + "/" + fileName + ".lock";
    }
    return "/tmp/" + fileName + "-" + std::to_string(::getuid()) + ".lock";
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
