#pragma once

// A fresh directory under the system's temporary folder, removed with
// everything in it (read-only entries included) when the object goes.

#include <string>
#include <string_view>

namespace profile::testing {

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Writes a file of the directory and returns its path.
    std::string write(std::string_view name, std::string_view contents) const;
    // The file's text; empty when it cannot be read.
    std::string read(std::string_view name) const;
    // Names in the directory (or a folder of it), sorted, one a line.
    std::string listing(std::string_view folder = {}) const;

private:
    std::string path_;
};

bool runningAsRoot();

} // namespace profile::testing
