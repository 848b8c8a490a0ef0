/*
 * Builds a temporary folder under TMPDIR (or /tmp) holding the given files, and on inject() makes
 * saving there fail. For root, the folder is a 256k tmpfs in a private mount namespace, which is
 * then filled or remounted read-only. For other users, the folder is plain and made read-only with
 * chmod 0555; the full-disk fault is skipped for them. Once skipReason_ is set, inject() does
 * nothing. The destructor unmounts or restores the mode, removes what it finds and removes the
 * folder.
 */
#include "FaultyFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::testing {

namespace {

// files() leaves out the file of this name, so the space it takes never shows as a change.
constexpr char kFiller[] = ".filler";
// Room for the files a test puts in place; the rest is taken by the filler.
constexpr char kTmpfsOptions[] = "size=256k,mode=0755";

// The stream is checked after close() so that an error while flushing the buffered contents is
// caught too.
void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Moves the process into a mount namespace of its own, once: mounts made
// afterwards are private to it and its children and go when it ends.
void enterPrivateMounts() {
    // This runs once per process. A failure is ignored, and the tmpfs mount is then attempted in
    // the current namespace. Making "/" recursively private keeps later mounts from propagating
    // back out.
    static const bool entered = [] {
        if (unshare(CLONE_NEWNS) != 0) {
            return false;
        }
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    (void)entered;
}

// Writes until the file system refuses: first in blocks, then byte by byte.
void fill(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("cannot create " + path);
    }
    const std::string block(4096, 'x');
    // 4096-byte blocks are written until one comes back short, then single bytes, so the final
    // partial block is taken as well and not even one byte is left free.
    for (std::size_t size : {block.size(), std::size_t{1}}) {
        while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    ::close(fd);
}

} // namespace

FaultyFolder::FaultyFolder(Fault fault, const std::map<std::string, std::string>& files)
    : fault_(fault) {
    // A user other than root is held back by the folder's mode, so a chmod is enough for ReadOnly.
    // Root would write through the mode, so both faults need a mount there.
    const bool root = ::geteuid() == 0;
    if (fault == Fault::FullDisk && !root) {
        skipReason_ = "a full disk needs a tmpfs, which only root may mount: skipped";
        return;
    }
    std::string pattern =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/adsl-faulty-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    // path_ is set before any later skip, so the destructor still removes the folder.
    path_ = pattern;
    if (root) {
        // Root writes into any folder whatever its mode: both faults need a mount.
        enterPrivateMounts();
        if (mount("tmpfs", path_.c_str(), "tmpfs", 0, kTmpfsOptions) != 0) {
            skipReason_ =
                std::string("cannot mount a tmpfs (") + std::strerror(errno) + "): skipped";
            return;
        }
        mounted_ = true;
    }
    // The files go in before any fault, so the test may load them first.
    for (const auto& [name, contents] : files) {
        writeFile(file(name), contents);
    }
}

bool FaultyFolder::inject() {
    if (!skipReason_.empty()) {
        return false;
    }
    if (fault_ == Fault::FullDisk) {
        fill(file(kFiller));
    } else if (mounted_) {
        if (mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            skipReason_ = std::string("cannot make the tmpfs read-only (") + std::strerror(errno) +
                          "): skipped";
            return false;
        }
    } else {
        ::chmod(path_.c_str(), 0555);
    }
    return true;
}

// path_ is empty only when the full-disk fault was skipped before the folder was made.
FaultyFolder::~FaultyFolder() {
    if (path_.empty()) {
        return;
    }
    // A lazy unmount discards the tmpfs and everything on it, leaving the mount point empty for
    // rmdir.
    if (mounted_) {
        ::umount2(path_.c_str(), MNT_DETACH);
    } else {
        ::chmod(path_.c_str(), 0755);
        // The write bit is restored first, since unlink needs it on the folder.
        for (const auto& entry : files()) {
            ::unlink(file(entry.first).c_str());
        }
        ::unlink(file(kFiller).c_str());
    }
    ::rmdir(path_.c_str());
}

// Every entry except ".", ".." and the filler is listed, including any temporary a failed save
// left behind, so a test can compare the result with the files it started from.
std::map<std::string, std::string> FaultyFolder::files() const {
    std::map<std::string, std::string> found;
    DIR* dir = ::opendir(path_.c_str());
    if (dir == nullptr) {
        return found;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || name == kFiller) {
            continue;
        }
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        found[name] = contents.str();
    }
    ::closedir(dir);
    return found;
}

} // namespace platform::testing
