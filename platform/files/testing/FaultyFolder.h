#pragma once

// A folder where saving fails for real, not through a seam: a small tmpfs
// filled to the last byte (a full disk), or a folder this process may not
// write (read-only). It is made with its files in place; inject() then makes
// the fault, so that a program may load from the folder first. Mounting needs root; the process
// first moves into a mount namespace of its own where it can, so the mounts vanish with it. When
// the fault cannot be made here, skipReason() says why and the test skips with that message.

#include <map>
#include <ostream>
#include <string>

namespace platform::testing {

enum class Fault { FullDisk, ReadOnly };

inline void PrintTo(Fault fault, std::ostream* out) {
    *out << (fault == Fault::FullDisk ? "full disk" : "read-only folder");
}

class FaultyFolder {
public:
    FaultyFolder(Fault fault, const std::map<std::string, std::string>& files);
    ~FaultyFolder();
    FaultyFolder(const FaultyFolder&) = delete;
    FaultyFolder& operator=(const FaultyFolder&) = delete;

    // Fills the free space or takes the write permission away. False, with
    // skipReason() set, when the fault cannot be made.
    bool inject();

    // Empty while the folder can serve the test.
    const std::string& skipReason() const { return skipReason_; }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Every file in the folder now, by name, with its contents (the filler
    // that takes the free space is left out): what a failed save must leave
    // exactly as the folder was made, with no temporary beside it.
    std::map<std::string, std::string> files() const;

private:
    std::string path_;
    std::string skipReason_;
    Fault fault_;
    bool mounted_ = false;
};

} // namespace platform::testing
