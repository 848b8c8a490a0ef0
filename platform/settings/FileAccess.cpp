#include "FileAccess.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string parentFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool mayReplaceFile(const std::string& path) {
    std::string folder = parentFolder(path);
    struct stat info {};
    while (::stat(folder.c_str(), &info) != 0) {
        if (errno != ENOENT || folder == "/" || folder == ".") {
            return false;
        }
        folder = parentFolder(folder);
    }
    if (!S_ISDIR(info.st_mode) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        return false;
    }
    if (::lstat(path.c_str(), &info) == 0) {
        return ::access(path.c_str(), W_OK) == 0;
    }
    return errno == ENOENT;
}

bool makeFolders(const std::string& folder, unsigned mode) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode);
    }
    if (errno != ENOENT) {
        return false;
    }
    const std::string parent = parentFolder(folder);
    if (parent != folder && !makeFolders(parent, mode)) {
        return false;
    }
    if (::mkdir(folder.c_str(), static_cast<mode_t>(mode)) == 0 || errno == EEXIST) {
        return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    return false;
}

} // namespace platform
