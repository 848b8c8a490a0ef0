/*
 * Keeps the shared line state in a text file inside the state folder. Reads happen under a shared
 * flock and changes under an exclusive flock on a separate lock file. Writes go to a temporary
 * file that is then renamed over the state file. If the folder cannot be made, is not a folder
 * owned by this user, or the lock cannot be taken, the state lives in memory_ instead. A stored
 * state that does not parse, or that carries another boot id, is replaced by a fresh one stamped
 * with the current boot.
 */
#include "StateStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace riredur {

namespace {

constexpr const char* kStateFile = "/line.state";
constexpr const char* kLockFile = "/line.lock";

// Holds an flock on the lock file for its lifetime.
class FileLock {
public:
    FileLock(const std::string& path, int operation) {
        // O_CREAT lets whichever process locks first create the lock file; if open fails, fd_
        // stays -1, held() is false and the caller falls back to memory.
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            return;
        }
        // A signal can interrupt a blocking flock, so it is retried on EINTR; any other error
        // gives the lock up.
        while (::flock(fd_, operation) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

bool makeFolders(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    // Each prefix ending before a slash is made in turn, then the whole path; the search starts at
    // 1 so a leading slash yields no empty prefix, e.g. "/a/b" makes "/a" then "/a/b".
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    // Only a folder of our own: the fallback lies in the shared /tmp, where
    // someone else may have put a folder of that name first.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

} // namespace

StateStore::StateStore(std::string folder) : folder_(std::move(folder)) {
    memory_.bootId = currentBootId();
}

std::string StateStore::defaultFolder() {
    return stateFolder();
}

bool StateStore::ensureFolder() {
    if (folder_.empty()) {
        return false;
    }
    if (!makeFolders(folder_)) {
        std::fprintf(stderr,
                     "riredur: cannot use the state folder %s (not a folder of this user); "
                     "the line lives in this process only\n",
                     folder_.c_str());
        // Clearing the folder makes every later call skip the disk and use memory_, so the warning
        // is printed once.
        folder_.clear();
        return false;
    }
    return true;
}

LineState StateStore::load() const {
    std::ifstream file(folder_ + kStateFile, std::ios::binary);
    if (!file) {
        LineState fresh;
        fresh.bootId = currentBootId();
        return fresh;
    }
    std::ostringstream content;
    content << file.rdbuf();
    // Both a parse failure and a boot id from an earlier boot discard everything stored,
    // provisioned modulation and circuits included.
    auto state = parseState(content.str());
    const std::string boot = currentBootId();
    if (!state || state->bootId != boot) {
        LineState fresh;
        fresh.bootId = boot;
        return fresh;
    }
    return *state;
}

bool StateStore::save(const LineState& state) const {
    const std::string path = folder_ + kStateFile;
    const std::string temporary = path + ".tmp";
    const std::string text = serializeState(state);
    // Writing to a temporary file and renaming it within the same folder means readers see either
    // the old file or the whole new one.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const char* data = text.data();
    std::size_t left = text.size();
    // write may write only part of the buffer or be interrupted, so the loop advances by what was
    // written and retries on EINTR.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void StateStore::update(const std::function<bool(LineState&)>& change) {
    if (ensureFolder()) {
        // The exclusive lock spans load, change and save, so updates from concurrent processes are
        // applied one after another and none is lost.
        FileLock lock(folder_ + kLockFile, LOCK_EX);
        if (lock.held()) {
            LineState state = load();
            if (change(state) && !save(state)) {
                std::fprintf(stderr, "riredur: cannot save the line state in %s\n",
                             folder_.c_str());
            }
            return;
        }
    }
    // In memory the change applies directly and its return value does not matter.
    change(memory_);
}

LineState StateStore::read() {
    if (ensureFolder()) {
        // A shared lock lets readers overlap each other but never a writer.
        FileLock lock(folder_ + kLockFile, LOCK_SH);
        if (lock.held()) {
            return load();
        }
    }
    return memory_;
}

void StateStore::clear() {
    update([](LineState& state) {
        LineState fresh;
        // The boot id is kept so the cleared state is not thrown away again by load's boot check.
        fresh.bootId = state.bootId.empty() ? currentBootId() : state.bootId;
        // What the line was provisioned with stays: it is the modem's
        // configuration, not the state of the line.
        fresh.modulation = state.modulation;
        fresh.circuits = state.circuits;
        state = fresh;
        return true;
    });
}

} // namespace riredur
