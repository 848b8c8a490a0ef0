#include "FileAccess.h"

#include "platform/files/FileSystem.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool mayReplaceFile(const std::string& path) {
    std::string folder = directoryOf(path);
    struct stat info {};
    while (::stat(folder.c_str(), &info) != 0) {
        if (errno != ENOENT || folder == "/" || folder == ".") {
            return false;
        }
        folder = directoryOf(folder);
    }
    if (!S_ISDIR(info.st_mode) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        return false;
    }
    if (::lstat(path.c_str(), &info) == 0) {
        // A file without any write permission is write-protected for everyone,
        // the superuser included, as the atomic replacement treats it.
        return !FileSystem::standard().isReadOnly(path);
    }
    return errno == ENOENT;
}

} // namespace platform
