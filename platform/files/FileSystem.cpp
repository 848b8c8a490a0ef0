/*
 * Reads whole files and writes them through temporary files, so that a target name never points at
 * partial data. replaceFile and createFile share writePending, which fills and syncs a temporary
 * beside the target inside a PendingFile whose destructor closes and unlinks whatever a failed
 * attempt left. replaceFile then renames the temporary over the target, and createFile hard-links
 * it to a free name. Anonymous O_TMPFILE files are tried first, and named hidden temporaries
 * second.
 */
#include "FileSystem.h"

#include "Descriptor.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {
namespace {

// Forms messages such as "cannot open /tmp/x: No such file or directory" from an errno value.
std::string describe(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

bool hasWriteBit(mode_t mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// A name for a temporary file beside the target: hidden, and not ending in
// ".ins" or any other name the suite lists, so that one left behind by a
// crash is never taken for a document.
std::string temporaryName(const std::string& directory, const std::string& baseName) {
    // Atomic, so threads saving at once draw different numbers; with the pid, "report.txt" in /d
    // from process 4242 with counter 7 gives "/d/.report.txt.4242.7.tmp".
    static std::atomic<unsigned> counter{0};
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", static_cast<long>(::getpid()),
                  counter.fetch_add(1));
    // Kept well inside the file-name limit whatever the target's name.
    return directory + "/." + baseName.substr(0, 128) + suffix;
}

// Gives an anonymous file a name: 0, or -1 with errno.
int linkAnonymous(int fd, const std::string& name) {
    // Linking /proc/self/fd/N with AT_SYMLINK_FOLLOW names the open O_TMPFILE file; this fails
    // without /proc, and with EEXIST when the name is taken.
    char procPath[64];
    std::snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, procPath, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
}

// Removes temporary files of the target that a killed save left behind: those
// whose process has gone.
void removeStaleTemporaries(const std::string& directory, const std::string& baseName) {
    // The same prefix as temporaryName uses: a dot, at most 128 characters of the base name, and a
    // dot.
    const std::string prefix = std::string(".").append(baseName, 0, 128).append(".");
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) {
            continue;
        }
        long pid = 0;
        unsigned serial = 0;
        char tail[8] = {};
        const std::string rest(name.substr(prefix.size()));
        // Only names of the exact pid.serial.tmp shape qualify; signal 0 just probes, and only
        // ESRCH (no such process) removes the file, so files of live or unsignalable (EPERM)
        // processes stay.
        if (std::sscanf(rest.c_str(), "%ld.%u.%4s", &pid, &serial, tail) == 3 &&
            std::string_view(tail) == "tmp" && pid > 0 && pid != ::getpid() &&
            ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

void syncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// A path that is not a link, or that lstat cannot reach, comes back unchanged; a link is resolved
// fully by realpath, and nullopt with errno set means it could not be, as when the link dangles.
std::optional<std::string> resolveLink(const std::string& path) {
    struct stat linkStatus {};
    if (::lstat(path.c_str(), &linkStatus) != 0 || !S_ISLNK(linkStatus.st_mode)) {
        return path;
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return std::nullopt;
    }
    std::string target(resolved);
    std::free(resolved);
    return target;
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileSystem& FileSystem::standard() {
    static FileSystem instance;
    return instance;
}

ssize_t FileSystem::writeSome(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileSystem::syncFile(int fd) {
    return ::fsync(fd);
}

FileSystem::ReadResult FileSystem::readFile(const std::string& path) {
    return readFileStart(path, kMaxFileSize, false);
}

// With restMayFollow the result is the first size bytes of a file of any length; without it, a
// longer file fails.
FileSystem::ReadResult FileSystem::readFileStart(const std::string& path, std::size_t size,
                                                 bool restMayFollow) {
    ReadResult result;
    // Non-blocking, so that opening a pipe does not wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        const int error = errno;
        result.status =
            error == ENOENT || error == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = describe("cannot open", path, error);
        return result;
    }
    // States the limit in MiB when it divides evenly, e.g. 8388608 gives "8 MiB)", and otherwise
    // in bytes, e.g. 1000 gives "1000 bytes)".
    const auto tooLarge = [&] {
        result.status = ReadStatus::Failed;
        constexpr std::size_t kMiB = 1024 * 1024;
        result.error = path + " is too large (more than " +
                       (size % kMiB == 0 ? std::to_string(size / kMiB) + " MiB)"
                                         : std::to_string(size) + " bytes)");
        result.contents.clear();
        return result;
    };
    struct stat info {};
    // Checked on the opened descriptor, so the file tested is the one read; pipes, devices and
    // directories fail here.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Failed;
        result.error = path + " is not a regular file";
        return result;
    }
    if (!restMayFollow && static_cast<unsigned long long>(info.st_size) > size) {
        return tooLarge();
    }
    char buffer[8192];
    // Stops at end of file or once more than size bytes are held, which catches a file that grew
    // after fstat: with size 10, a single 20-byte read ends the loop.
    while (result.contents.size() <= size) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = ReadStatus::Failed;
            result.error = describe("cannot read", path, errno);
            result.contents.clear();
            return result;
        }
        result.contents.append(buffer, static_cast<std::size_t>(count));
    }
    if (result.contents.size() > size) {
        if (!restMayFollow) {
            return tooLarge();
        }
        result.contents.resize(size); // what follows is never looked at
    }
    result.status = ReadStatus::Ok;
    return result;
}

// Loops because a write may take fewer bytes than offered; a zero-byte write is reported as ENOSPC
// instead of looping forever.
IoResult FileSystem::writeAll(int fd, std::string_view contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t count = writeSome(fd, contents.data() + written, contents.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return IoResult::failure(std::strerror(errno));
        }
        if (count == 0) {
            return IoResult::failure(std::strerror(ENOSPC));
        }
        written += static_cast<std::size_t>(count);
    }
    return IoResult::success();
}

// Owns the temporary file of one save attempt: the destructor closes a descriptor that is still
// open and unlinks a name that is still recorded, so an early return removes the half-written
// file. Callers clear namedPath once the name has become the target.
struct FileSystem::PendingFile {
    int fd = -1;
    std::string namedPath; // empty while the file is anonymous, or once it is in place

    PendingFile() = default;
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        if (fd >= 0) {
            ::close(fd);
        }
        if (!namedPath.empty()) {
            ::unlink(namedPath.c_str());
        }
    }
    // Closes now so that a failing close is seen; false with errno on failure.
    bool close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }
};

// Opens an unnamed O_TMPFILE file when anonymous is set and the file system allows it, and
// otherwise a hidden named one; then copies owner and mode from keep, and writes and syncs the
// contents. On failure, pending still holds whatever exists.
IoResult FileSystem::writePending(const std::string& directory, const std::string& baseName,
                                  std::string_view contents, mode_t createMode,
                                  const struct stat* keep, bool anonymous, PendingFile& pending) {
    const std::string target = directory + "/" + baseName;
    if (anonymous) {
        pending.fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode);
    }
    // O_EXCL makes each name an atomic claim; EEXIST moves to the next counter value, up to 100
    // tries, and any other error ends the attempt.
    for (int attempt = 0; attempt < 100 && pending.fd < 0; ++attempt) {
        std::string candidate = temporaryName(directory, baseName);
        pending.fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (pending.fd >= 0) {
            pending.namedPath = std::move(candidate);
        } else if (errno != EEXIST) {
            return IoResult::failure(describe("cannot create a file in", directory, errno));
        }
    }
    if (pending.fd < 0) {
        return IoResult::failure(describe("cannot create a file in", directory, EEXIST));
    }
    if (keep != nullptr) {
        if (keep->st_uid != ::geteuid() || keep->st_gid != ::getegid()) {
            // Only possible with the right to do so; otherwise the saver owns the file.
            [[maybe_unused]] const int ignored = ::fchown(pending.fd, keep->st_uid, keep->st_gid);
        }
        // The mode, including the setuid, setgid and sticky bits, is set explicitly, so neither
        // createMode nor the umask shapes a replacement.
        if (::fchmod(pending.fd, keep->st_mode & 07777) != 0) {
            return IoResult::failure(describe("cannot set the permissions for", target, errno));
        }
    }
    if (const IoResult written = writeAll(pending.fd, contents); !written) {
        return IoResult::failure("cannot write " + target + ": " + written.error);
    }
    // Synced before any rename or link, so the target name never reaches a file whose data are not
    // on disk.
    if (syncFile(pending.fd) != 0) {
        return IoResult::failure(describe("cannot write", target, errno));
    }
    return IoResult::success();
}

// Writes through a symlink to its target and refuses a target that is not a regular file or is
// read-only; the new contents then replace the old in one rename.
IoResult FileSystem::replaceFile(const std::string& path, std::string_view contents) {
    const auto target = resolveLink(path);
    if (!target) {
        return IoResult::failure(describe("cannot follow the link", path, errno));
    }
    struct stat existing {};
    const bool exists = ::stat(target->c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return IoResult::failure(describe("cannot reach", *target, errno));
    }
    if (exists) {
        if (!S_ISREG(existing.st_mode)) {
            return IoResult::failure(*target + " is not a regular file");
        }
        if (isReadOnly(*target)) {
            return IoResult::failure(describe("cannot write", *target,
                                              isOnReadOnlyFileSystem(*target) ? EROFS : EACCES));
        }
    }
    const std::string directory = directoryOf(*target);
    const std::string baseName = baseNameOf(*target);
    // An anonymous file first; should it not get a name (no /proc, say), once more with a name.
    for (const bool anonymous : {true, false}) {
        PendingFile pending;
        if (IoResult written = writePending(directory, baseName, contents, 0666,
                                            exists ? &existing : nullptr, anonymous, pending);
            !written) {
            return written;
        }
        // rename needs a source name, and linking the anonymous file straight to an existing
        // target fails with EEXIST, so a temporary name comes first.
        if (pending.namedPath.empty()) {
            for (int attempt = 0; attempt < 100; ++attempt) {
                std::string candidate = temporaryName(directory, baseName);
                if (linkAnonymous(pending.fd, candidate) == 0) {
                    pending.namedPath = std::move(candidate);
                    break;
                }
                if (errno != EEXIST) {
                    break;
                }
            }
            if (pending.namedPath.empty()) {
                // No name could be linked, for example without /proc: this attempt is dropped, and
                // the next one uses a named temporary.
                continue;
            }
        }
        // Closed before the rename, so an error that only close reports fails the save while the
        // old file is untouched.
        if (!pending.close()) {
            return IoResult::failure(describe("cannot write", *target, errno));
        }
        if (::rename(pending.namedPath.c_str(), target->c_str()) != 0) {
            return IoResult::failure(describe("cannot replace", *target, errno));
        }
        // Cleared so that the destructor does not unlink the name, which is now the target.
        pending.namedPath.clear();
        syncDirectory(directory);
        // Leftovers of earlier killed saves are swept only after a successful replace.
        removeStaleTemporaries(directory, baseName);
        return IoResult::success();
    }
    return IoResult::failure(describe("cannot create a file in", directory, errno));
}

// Creates path only when the name is free: the synced temporary is hard-linked to path, which
// fails with EEXIST on an existing name, so nothing is overwritten and path never shows partial
// data.
IoResult FileSystem::createFile(const std::string& path, std::string_view contents, mode_t mode) {
    const std::string directory = directoryOf(path);
    for (const bool anonymous : {true, false}) {
        PendingFile pending;
        if (IoResult written = writePending(directory, baseNameOf(path), contents, mode, nullptr,
                                            anonymous, pending);
            !written) {
            return written;
        }
        // A link is made only when the name is free, so nothing is ever overwritten.
        const bool placed = pending.namedPath.empty()
                                ? linkAnonymous(pending.fd, path) == 0
                                : ::link(pending.namedPath.c_str(), path.c_str()) == 0;
        if (!placed) {
            // EEXIST means path already exists, which fails at once; any other link error of the
            // anonymous file moves on to a named temporary.
            if (pending.namedPath.empty() && errno != EEXIST) {
                continue; // the anonymous file could not be linked: try with a name
            }
            return IoResult::failure(describe("cannot create", path, errno));
        }
        if (!pending.close()) {
            const int error = errno;
            ::unlink(path.c_str());
            return IoResult::failure(describe("cannot write", path, error));
        }
        // namedPath is left set, so on return the destructor unlinks the temporary name and path
        // stays the file's only name.
        syncDirectory(directory);
        return IoResult::success();
    }
    return IoResult::failure(describe("cannot create", path, errno));
}

// lstat is used, so a symlink itself is removed; a missing path, including one that is gone before
// the unlink, counts as removed. A regular file with no write bit first gets the owner's.
IoResult FileSystem::removeFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? IoResult::success()
                               : IoResult::failure(describe("cannot delete", path, errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return IoResult::failure(describe("cannot delete", path, EISDIR));
    }
    if (S_ISREG(info.st_mode) && !hasWriteBit(info.st_mode) &&
        ::chmod(path.c_str(), info.st_mode | S_IWUSR) != 0) {
        return IoResult::failure(describe("cannot make writable", path, errno));
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return IoResult::failure(describe("cannot delete", path, errno));
    }
    return IoResult::success();
}

std::optional<FileStatus> FileSystem::status(const std::string& path) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileStatus{S_ISDIR(info.st_mode), S_ISREG(info.st_mode), info.st_mode};
}

// Read-only when no write bit is set or access denies writing to this user; a path that cannot be
// stat'ed counts as writable.
bool FileSystem::isReadOnly(const std::string& path) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    return !hasWriteBit(info.st_mode) || ::access(path.c_str(), W_OK) != 0;
}

bool FileSystem::isOnReadOnlyFileSystem(const std::string& path) const {
    struct statvfs info {};
    return ::statvfs(path.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// Names come in readdir order, unsorted; a directory that cannot be opened gives the same empty
// list as an empty one.
std::vector<std::string> FileSystem::listDirectory(const std::string& directory) const {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

bool FileSystem::makeDirectories(const std::string& directory) {
    return makeDirectories(directory, 0777);
}

// mkdir errors such as EEXIST are ignored, and only the final status decides the result. For
// "/a/b" the empty prefix is skipped, then "/a" and "/a/b" are made, each with mode less the
// umask.
bool FileSystem::makeDirectories(const std::string& directory, mode_t mode) {
    std::string path;
    std::size_t pos = 0;
    while (pos <= directory.size()) {
        const std::size_t slash = directory.find('/', pos);
        const std::size_t end = slash == std::string::npos ? directory.size() : slash;
        path = directory.substr(0, end);
        if (!path.empty()) {
            ::mkdir(path.c_str(), mode);
        }
        if (slash == std::string::npos) {
            break;
        }
        pos = slash + 1;
    }
    const auto info = status(directory);
    return info && info->isDirectory;
}

bool FileSystem::isWritableDirectory(const std::string& directory) const {
    const auto info = status(directory);
    return info && info->isDirectory && ::access(directory.c_str(), W_OK | X_OK) == 0;
}

// The directory of the running executable, read from /proc/self/exe; readlink adds no NUL, hence
// the explicit length. Empty when the link cannot be read.
std::string programDirectory() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    return directoryOf(std::string(path, static_cast<std::size_t>(length)));
}

} // namespace platform
