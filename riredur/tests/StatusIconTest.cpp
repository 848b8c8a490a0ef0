// Where the library finds the status icon program of an installed suite.

#include "riredur/StatusIcon.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace riredur {
namespace {

// Each library folder must end in libDir as whole folders with something before it; that prefix
// plus "bin" is the answer. "/usr/xlib/..." ends in the same text but not at a folder boundary,
// and a bare libDir has no prefix, so both give nothing.
TEST(StatusIconProgram, InstalledLibraryFolderLeadsToTheProgramFolder) {
    const std::string libDir = "lib/x86_64-linux-gnu/zephrix-adsl";
    const struct {
        std::string libraryFolder;
        std::optional<std::string> programs;
    } cases[] = {
        {"/usr/lib/x86_64-linux-gnu/zephrix-adsl", "/usr/bin"},
        {"/opt/adsl/lib/x86_64-linux-gnu/zephrix-adsl", "/opt/adsl/bin"},
        {"/work/build/bin", std::nullopt},
        {"lib/x86_64-linux-gnu/zephrix-adsl", std::nullopt},
        {"/usr/xlib/x86_64-linux-gnu/zephrix-adsl", std::nullopt},
    };
    for (const auto& c : cases) {
        // Streaming the folder names the failing case in the test output.
        EXPECT_EQ(installedProgramFolder(c.libraryFolder, libDir, "bin"), c.programs)
            << c.libraryFolder;
    }
}

} // namespace
} // namespace riredur
