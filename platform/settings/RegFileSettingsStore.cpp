/*
 * Keeps the machine and user settings as two registry-export text files, one RootFile each, picked
 * by file(root). Reads load and parse the file on every call without a lock, and get an empty
 * document when the file is corrupt or unreadable. Writes go through RootFile::modify. It creates
 * the folder, takes an exclusive flock on "<path>.lock", resolves a symbolic link, loads the file
 * again and sets a bad file aside. It then applies the caller's lambda and replaces the file only
 * when something changed. The lambda's Refused, Unchanged or Changed decides between failure,
 * success without writing and a rewrite; failures go to stderr and are kept per root for
 * lastError().
 */
#include "RegFileSettingsStore.h"

#include "FileAccess.h"
#include "RegDocument.h"
#include "platform/files/Descriptor.h"
#include "platform/files/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// An unset and an empty variable both give an empty string, so callers treat them alike.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// $HOME is preferred; only when it is unset or empty is the password database entry of the real
// user id asked, and the result stays empty when neither gives a folder.
std::string homeFolder() {
    std::string home = environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) {
            home = entry->pw_dir;
        }
    }
    return home;
}

std::string errorText(int error) {
    return std::strerror(error);
}

// The file is opened only to be fsynced, and the Descriptor closes it on return; on false, errno
// still holds the open or fsync error for the caller's message.
bool fsyncPath(const std::string& path, int flags) {
    Descriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

// Local time as fifteen characters, four-digit year through seconds with one dash, which fit the
// 32-byte buffer.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// What a settings file holds right now.
struct Loaded {
    // Missing is the default, so a missing file leaves an empty new document and no problem text.
    enum class State { Missing, Ok, Corrupt, Unreadable };
    State state = State::Missing;
    RegDocument document;
    std::string problem; // Corrupt, Unreadable: why
};

Loaded load(const std::string& path) {
    Loaded loaded;
    FileSystem::ReadResult file = FileSystem::standard().readFile(path);
    if (file.status == FileSystem::ReadStatus::Missing) {
        return loaded;
    }
    if (file.status == FileSystem::ReadStatus::Failed) {
        loaded.state = Loaded::State::Unreadable;
        loaded.problem = std::move(file.error);
        return loaded;
    }
    RegDocument::ParseError error;
    if (auto document = RegDocument::parse(file.contents, &error)) {
        loaded.state = Loaded::State::Ok;
        loaded.document = std::move(*document);
    } else {
        loaded.state = Loaded::State::Corrupt;
        loaded.problem = "line " + std::to_string(error.line) + ": " + error.reason;
    }
    return loaded;
}

} // namespace

// One root's file: reads without a lock, changes under the lock.
class RegFileSettingsStore::RootFile {
public:
    // What a change lambda reports: Refused makes the write fail, Unchanged skips the rewrite
    // unless a corrupt file was set aside, Changed rewrites the file.
    enum class Change { Refused, Unchanged, Changed };

    // Folders made for the user file get mode 0700 and those for the machine file 0755, before the
    // umask applies.
    RootFile(std::string path, SettingsRoot root)
        : path_(std::move(path)), rootName_(rootKeyName(root)),
          folderMode_(root == SettingsRoot::User ? 0700u : 0755u) {}

    const std::string& path() const { return path_; }

    // Key "SOFTWARE\\App" under the user root gives "HKEY_CURRENT_USER\\SOFTWARE\\App"; an empty
    // key gives the bare root name.
    std::string fullPath(std::string_view key) const {
        std::string out(rootName_);
        if (!key.empty()) {
            out += '\\';
            out += key;
        }
        return out;
    }

    // The file's document; empty when it is missing, corrupt or unreadable.
    RegDocument read() const {
        Loaded loaded = load(path_);
        if (loaded.state == Loaded::State::Corrupt || loaded.state == Loaded::State::Unreadable) {
            // The atomic exchange lets only the first failing read of this file print a warning,
            // even when readers run in parallel; later reads stay silent.
            if (!warnedOnRead_.exchange(true)) {
                std::fprintf(stderr, "settings: %s cannot be read (%s); its values are ignored\n",
                             path_.c_str(), loaded.problem.c_str());
            }
            return RegDocument();
        }
        return std::move(loaded.document);
    }

    // Locks, reads again, applies change and replaces the file when it changed.
    // A failure is told on stderr with its reason and kept for lastError().
    template <typename ChangeDocument> bool modify(ChangeDocument change) {
        const IoResult result = tryModify(change);
        if (!result) {
            fail(result.error);
        }
        return result.ok;
    }

    template <typename ChangeDocument> IoResult tryModify(ChangeDocument change) {
        // The folder must exist before the lock file, which is created beside the settings file.
        const std::string folder = directoryOf(path_);
        if (!FileSystem::standard().makeDirectories(folder, static_cast<mode_t>(folderMode_))) {
            return IoResult::failure("cannot create the folder " + folder + ": " +
                                     errorText(errno));
        }
        Descriptor lock = openLock();
        if (!lock.valid()) {
            return IoResult::failure("cannot open the lock file " + path_ +
                                     ".lock: " + errorText(errno));
        }
        // An interrupted wait for the lock is retried; any other error fails the write. The lock
        // is released when the Descriptor closes as tryModify returns.
        while (::flock(lock.get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                return IoResult::failure("cannot lock " + path_ + ".lock: " + errorText(errno));
            }
        }
        // The link is resolved under the lock, but the lock file stays beside path_, so every
        // writer of this path locks the same file.
        const std::string file = fileToReplace();
        // Checked before loading, so a write-protected file is neither set aside nor rewritten.
        if (!mayReplaceFile(file)) {
            return IoResult::failure("cannot write " + file +
                                     ": the file or its folder is write-protected");
        }
        // Loading again under the lock picks up values other processes wrote since this process
        // last read, so the change keeps them.
        Loaded loaded = load(file);
        bool mustWrite = false;
        // The bad file is renamed away and replaced by an empty document; mustWrite makes even an
        // Unchanged change write a new file so the path holds one again.
        if (loaded.state == Loaded::State::Corrupt || loaded.state == Loaded::State::Unreadable) {
            if (!setAside(file, loaded.problem)) {
                return IoResult::failure("cannot keep the unreadable " + file + " aside");
            }
            loaded.document = RegDocument();
            mustWrite = true;
        }
        const Change result = change(loaded.document);
        if (result == Change::Refused) {
            return IoResult::failure("the key or value cannot be stored in " + file);
        }
        if (result == Change::Unchanged && !mustWrite) {
            return IoResult::success();
        }
        return FileSystem::standard().replaceFile(file, loaded.document.serialize());
    }

    // The mutex covers only lastError_, so parallel failures each print their message and the last
    // one to take the lock is kept.
    void fail(const std::string& reason) {
        std::fprintf(stderr, "settings: not saved: %s\n", reason.c_str());
        std::lock_guard lock(errorMutex_);
        lastError_ = reason;
    }

    std::string lastError() const {
        std::lock_guard lock(errorMutex_);
        return lastError_;
    }

    // A missing file counts as flushed; any other stat error returns false without recording a
    // reason.
    bool flush() {
        struct stat info {};
        if (::stat(path_.c_str(), &info) != 0) {
            return errno == ENOENT; // nothing written, nothing to make durable
        }
        // The link target and its folder are synced, since that is where the new file was renamed
        // into place.
        const std::string file = fileToReplace();
        for (const auto& [path, flags] :
             {std::pair{file, O_RDONLY}, std::pair{directoryOf(file), O_RDONLY | O_DIRECTORY}}) {
            if (!fsyncPath(path, flags)) {
                fail("cannot make " + path + " durable: " + errorText(errno));
                return false;
            }
        }
        return true;
    }

private:
    // A settings file that is a symbolic link (into a folder of kept
    // configuration files, say) is changed where it lies; the link stays.
    std::string fileToReplace() const { return resolveLink(path_).value_or(path_); }

    // O_NOFOLLOW refuses a lock path that is a symbolic link; 0666 is narrowed by the umask.
    Descriptor openLock() const {
        const std::string lockPath = path_ + ".lock";
        Descriptor fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666));
        // flock works on a descriptor opened read-only, so a lock file this user cannot write
        // still serializes writers.
        if (!fd.valid() && errno == EACCES) {
            // A lock file made by another user still serves for locking.
            return Descriptor(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        }
        return Descriptor(fd.release());
    }

    // Keeps a file that cannot be read under a new name, so nothing in it is lost.
    static bool setAside(const std::string& file, const std::string& problem) {
        // When the name is taken within the same second, suffixes -1, -2 and so on are tried until
        // one is free.
        const std::string base = file + ".corrupt-" + timestamp();
        std::string target = base;
        for (int attempt = 1; ::access(target.c_str(), F_OK) == 0; ++attempt) {
            target = base + "-" + std::to_string(attempt);
        }
        // Without the rename the write fails, so the unreadable content is never overwritten.
        if (::rename(file.c_str(), target.c_str()) != 0) {
            std::fprintf(
                stderr,
                "settings: %s cannot be read (%s) and not be kept aside (%s); not written\n",
                file.c_str(), problem.c_str(), errorText(errno).c_str());
            return false;
        }
        std::fprintf(stderr,
                     "settings: %s cannot be read (%s); kept as %s, a new file is started\n",
                     file.c_str(), problem.c_str(), target.c_str());
        return true;
    }

    std::string path_;
    // Views the string literal returned by rootKeyName, which lives for the whole program.
    std::string_view rootName_;
    unsigned folderMode_;
    // Mutable so that the const read() can record that it has warned.
    mutable std::atomic<bool> warnedOnRead_{false};
    // Guards lastError_, which fail() writes and lastError() reads from any thread.
    mutable std::mutex errorMutex_;
    std::string lastError_;
};

// Nothing is read or created on disk here; each file is first touched by a read or write.
RegFileSettingsStore::RegFileSettingsStore(std::string machinePath, std::string userPath)
    : machine_(std::make_unique<RootFile>(std::move(machinePath), SettingsRoot::Machine)),
      user_(std::make_unique<RootFile>(std::move(userPath), SettingsRoot::User)) {
}

// Defaulted here, where RootFile is complete, because unique_ptr needs the full type to delete it.
RegFileSettingsStore::~RegFileSettingsStore() = default;

// Any root other than Machine maps to the user file.
const RegFileSettingsStore::RootFile& RegFileSettingsStore::file(SettingsRoot root) const {
    return root == SettingsRoot::Machine ? *machine_ : *user_;
}

RegFileSettingsStore::RootFile& RegFileSettingsStore::file(SettingsRoot root) {
    return root == SettingsRoot::Machine ? *machine_ : *user_;
}

const std::string& RegFileSettingsStore::path(SettingsRoot root) const {
    return file(root).path();
}

bool RegFileSettingsStore::keyExists(SettingsRoot root, std::string_view key) const {
    const RootFile& rootFile = file(root);
    return rootFile.read().keyExists(rootFile.fullPath(key));
}

std::optional<SettingValue> RegFileSettingsStore::readValue(SettingsRoot root, std::string_view key,
                                                            std::string_view name) const {
    const RootFile& rootFile = file(root);
    return rootFile.read().readValue(rootFile.fullPath(key), name);
}

std::vector<std::string> RegFileSettingsStore::valueNames(SettingsRoot root,
                                                          std::string_view key) const {
    const RootFile& rootFile = file(root);
    return rootFile.read().valueNames(rootFile.fullPath(key));
}

bool RegFileSettingsStore::createKey(SettingsRoot root, std::string_view key) {
    RootFile& rootFile = file(root);
    const std::string path = rootFile.fullPath(key);
    return rootFile.modify([&](RegDocument& document) {
        if (document.createKey(path)) {
            return RootFile::Change::Changed;
        }
        // A key that already exists is success without a write; otherwise the path was refused.
        return document.keyExists(path) ? RootFile::Change::Unchanged : RootFile::Change::Refused;
    });
}

bool RegFileSettingsStore::writeValue(SettingsRoot root, std::string_view key,
                                      std::string_view name, const SettingValue& value) {
    RootFile& rootFile = file(root);
    const std::string path = rootFile.fullPath(key);
    // A fresh document rejects line breaks and NUL before the folder, lock or file are touched;
    // the check is repeated under the lock because the loaded file may be UTF-16, which also needs
    // UTF-8 text.
    if (!RegDocument().canStore(path, name, value)) {
        return false; // refused before anything on disk is touched
    }
    return rootFile.modify([&](RegDocument& document) {
        if (!document.canStore(path, name, value)) {
            return RootFile::Change::Refused;
        }
        // False from setValue means the value is already stored as given, so nothing is written.
        return document.setValue(path, name, value) ? RootFile::Change::Changed
                                                    : RootFile::Change::Unchanged;
    });
}

bool RegFileSettingsStore::deleteValue(SettingsRoot root, std::string_view key,
                                       std::string_view name) {
    RootFile& rootFile = file(root);
    const std::string path = rootFile.fullPath(key);
    // A value that is not there counts as deleted, writable root or not.
    if (!rootFile.read().hasValue(path, name)) {
        return true;
    }
    // The unlocked check may be stale; when another process removed the value meanwhile,
    // removeValue reports Unchanged and the call succeeds without writing.
    return rootFile.modify([&](RegDocument& document) {
        return document.removeValue(path, name) ? RootFile::Change::Changed
                                                : RootFile::Change::Unchanged;
    });
}

bool RegFileSettingsStore::flush(SettingsRoot root) {
    return file(root).flush();
}

std::string RegFileSettingsStore::lastError(SettingsRoot root) const {
    return file(root).lastError();
}

std::string_view rootKeyName(SettingsRoot root) {
    return root == SettingsRoot::Machine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

std::string machineSettingsPath() {
    // An empty variable counts as unset.
    const std::string configured = environment("ADSL_MACHINE_SETTINGS");
    return configured.empty() ? std::string("/etc/zephrix-adsl/machine.reg") : configured;
}

std::string userSettingsPath() {
    const std::string configured = environment("ADSL_USER_SETTINGS");
    if (!configured.empty()) {
        return configured;
    }
    std::string config = environment("XDG_CONFIG_HOME");
    // With HOME unset and no password entry, homeFolder is empty and the path becomes
    // "/.config/zephrix-adsl/user.reg".
    if (config.empty() || config.front() != '/') { // relative values are to be ignored
        config = homeFolder() + "/.config";
    }
    return config + "/zephrix-adsl/user.reg";
}

std::unique_ptr<SettingsStore> openSystemSettings() {
    return std::make_unique<RegFileSettingsStore>(machineSettingsPath(), userSettingsPath());
}

} // namespace platform
