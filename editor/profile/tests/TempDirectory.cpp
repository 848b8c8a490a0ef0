/*
 * Implements the test directory helper. The constructor creates a uniquely named folder under
 * TMPDIR, or under /tmp when that variable is unset or empty, and throws if it cannot. write, read
 * and listing all work on paths built by file(). The destructor restores owner permissions
 * throughout the tree before removing it, so entries a test made read-only are still deleted.
 */
#include "TempDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace profile::testing {

TempDirectory::TempDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/profile-test-XXXXXX";
    // mkdtemp replaces the XXXXXX in the buffer it is given, which is why the pattern's own
    // storage is passed and then kept as path_.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    namespace fs = std::filesystem;
    std::error_code error;
    // A directory without write permission cannot have its entries unlinked, so owner rights are
    // added to every entry first. Failures land in error instead of interrupting the cleanup.
    for (const auto& entry : fs::recursive_directory_iterator(path_, error)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

std::string TempDirectory::write(std::string_view name, std::string_view contents) const {
    const std::string target = file(name);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return target;
}

std::string TempDirectory::read(std::string_view name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TempDirectory::listing(std::string_view folder) const {
    std::vector<std::string> names;
    const std::string where = folder.empty() ? path_ : file(folder);
    for (const auto& entry : std::filesystem::directory_iterator(where)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting makes the text independent of the order the directory returns entries in, so tests
    // can compare it with a literal.
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& name : names) {
        out += name + "\n";
    }
    return out;
}

// Reports whether the effective user id is 0.
bool runningAsRoot() {
    return ::geteuid() == 0;
}

} // namespace profile::testing
