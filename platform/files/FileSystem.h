#pragma once

// File operations of the suite's cores, on POSIX. Saving replaces a file
// atomically: the new text goes to a temporary file beside it, is flushed to
// disk and renamed over the old one, so a crash leaves the old or the new file
// and never part of one. Tests derive from this class and override the
// low-level write or sync to play a full disk, or any operation to play a
// file system that refuses it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

struct stat;

namespace platform {

struct IoResult {
    bool ok = true;
    std::string error; // what went wrong, for the user; empty on success

    static IoResult success() { return {}; }
    static IoResult failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

struct FileStatus {
    bool isDirectory = false;
    bool isRegular = false;
    mode_t mode = 0;
};

class FileSystem {
public:
    // The suite's files are small; anything larger is refused rather than loaded.
    static constexpr std::size_t kMaxFileSize = 16u * 1024u * 1024u;

    enum class ReadStatus { Ok, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string contents;
        std::string error;
    };

    virtual ~FileSystem() = default;

    // The process-wide instance that works on the real file system.
    static FileSystem& standard();

    // Regular files only: a directory, a pipe or a device reads as Failed;
    // more than kMaxFileSize bytes read as Failed too. A path with no file
    // (or a file where a folder should be) reads as Missing.
    virtual ReadResult readFile(const std::string& path);
    // The same for a file of at most `size` bytes; with `restMayFollow`,
    // a longer file gives its first `size` bytes and the rest is not read.
    ReadResult readFileStart(const std::string& path, std::size_t size, bool restMayFollow);

    // Replaces the file (or creates it) atomically, keeping its permissions and,
    // where allowed, its owner. A file that is read-only is not replaced; a
    // symbolic link is followed so the link stays a link.
    virtual IoResult replaceFile(const std::string& path, std::string_view contents);
    // Creates the file with the contents, atomically; fails when a file of that
    // name exists. `mode` is narrowed by the umask.
    virtual IoResult createFile(const std::string& path, std::string_view contents, mode_t mode);
    // Removes the file, making it writable first; a file that is already gone
    // counts as removed.
    virtual IoResult removeFile(const std::string& path);

    // Follows symbolic links; nullopt when nothing is there.
    virtual std::optional<FileStatus> status(const std::string& path) const;
    // Read-only: no write permission bit set at all, or not writable by this user.
    virtual bool isReadOnly(const std::string& path) const;
    // The file system holding the path is mounted read-only: the reason to
    // give for a read-only file there.
    bool isOnReadOnlyFileSystem(const std::string& path) const;
    // Names in the directory, without "." and ".."; empty when it cannot be read.
    virtual std::vector<std::string> listDirectory(const std::string& directory) const;
    // Creates the directory and its parents; true when it exists afterwards.
    virtual bool makeDirectories(const std::string& directory);
    // The same with the mode of the folders it creates (narrowed by the umask).
    bool makeDirectories(const std::string& directory, mode_t mode);
    virtual bool isWritableDirectory(const std::string& directory) const;

protected:
    // One write(2); returns what it returns.
    virtual ssize_t writeSome(int fd, const char* data, std::size_t size);
    // fsync(2); returns what it returns.
    virtual int syncFile(int fd);

private:
    // A new file written beside its target and not yet in place.
    struct PendingFile;
    // Creates, fills and syncs a new file in `directory`: anonymous (it has no
    // name until it is complete, so a crash leaves nothing behind) when
    // `anonymous` is set and the file system allows it, else under a hidden
    // temporary name. `keep`, when given, is the stat of the file being
    // replaced, whose mode and owner the new file takes.
    IoResult writePending(const std::string& directory, const std::string& baseName,
                          std::string_view contents, mode_t createMode, const struct stat* keep,
                          bool anonymous, PendingFile& pending);
    IoResult writeAll(int fd, std::string_view contents);
};

// The path a write should go to: a symbolic link is replaced by its target;
// nullopt when the link cannot be followed.
std::optional<std::string> resolveLink(const std::string& path);

// The directory part of a path ("." when it has none) and the part after the last '/'.
std::string directoryOf(const std::string& path);
std::string baseNameOf(const std::string& path);

// The folder of the running program (from /proc/self/exe); empty when unknown.
std::string programDirectory();

} // namespace platform
