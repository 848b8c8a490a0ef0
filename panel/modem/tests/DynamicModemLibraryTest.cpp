/*
 * Checks the run-time loaded modem library. The cases are a missing file, a library exporting only
 * OpenAdsl, MswGetState and MswGetData, a file that is not a library, the search through several
 * candidates, and the candidate list built from the environment and the program folder. Every
 * operation that is not bound answers -1 and leaves its buffer untouched. The candidate tests save
 * and restore RIREDUR_LIBRARY in a fixture so the variable does not carry over to other tests.
 */
#include "panel/modem/DynamicModemLibrary.h"

#include "panel/modem/Records.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace modem {
namespace {

using ::testing::ElementsAre;

// All fourteen operation names, each checked with bound() after a load.
constexpr const char* kOperations[] = {
    "OpenAdsl",    "CloseAdsl",  "InitAdsl",     "ExitAdsl",       "MswGetStateInfo",
    "MswGetState", "MswGetData", "GetManufInfo", "MswGetIconInfo", "MswStart",
    "MswStop",     "AtmOamCtrl", "TaskBarRun",   "TaskBarExit",
};

// Every operation of an unbound library answers -1 and leaves the buffer alone.
void expectAllUnboundCallsFail(DynamicModemLibrary& library) {
    // The 0xEE fill makes any byte written by a failing call visible. OpenAdsl, MswGetState and
    // MswGetData are left out because the partial library binds them, so each test checks those
    // itself.
    std::array<std::byte, kCarrierMeasurementsSize> buffer;
    buffer.fill(std::byte{0xEE});
    EXPECT_EQ(library.CloseAdsl(), -1);
    EXPECT_EQ(library.InitAdsl(), -1);
    EXPECT_EQ(library.ExitAdsl(), -1);
    EXPECT_EQ(library.MswGetStateInfo(buffer.data()), -1);
    EXPECT_EQ(library.GetManufInfo(buffer.data()), -1);
    EXPECT_EQ(library.MswGetIconInfo(buffer.data()), -1);
    EXPECT_EQ(library.MswStart(), -1);
    EXPECT_EQ(library.MswStop(), -1);
    EXPECT_EQ(library.AtmOamCtrl(buffer.data()), -1);
    EXPECT_EQ(library.TaskBarRun(), -1);
    EXPECT_EQ(library.TaskBarExit(), -1);
    for (const auto b : buffer) {
        ASSERT_EQ(b, std::byte{0xEE});
    }
}

TEST(ModemDynamicModemLibrary, MissingLibraryLeavesEveryOperationUnbound) {
    DynamicModemLibrary library;
    EXPECT_FALSE(library.load("/nonexistent/libriredur.so"));
    EXPECT_FALSE(library.loaded());
    EXPECT_THAT(library.error(), ::testing::HasSubstr("/nonexistent/libriredur.so"));
    for (const char* name : kOperations) {
        EXPECT_FALSE(library.bound(name)) << name;
    }
    // Two bytes of 0xEE stay unchanged only if MswGetData wrote nothing.
    std::array<std::byte, 2> rate{std::byte{0xEE}, std::byte{0xEE}};
    EXPECT_EQ(library.OpenAdsl(), -1);
    EXPECT_EQ(library.MswGetState(), -1);
    EXPECT_EQ(library.MswGetData(6, rate.data()), -1);
    EXPECT_EQ(rate[0], std::byte{0xEE});
    expectAllUnboundCallsFail(library);
}

TEST(ModemDynamicModemLibrary, PartialLibraryBindsWhatItExports) {
    DynamicModemLibrary library;
    ASSERT_TRUE(library.load(ADSL_PARTIAL_LIBRARY_PATH)) << library.error();
    EXPECT_TRUE(library.loaded());
    EXPECT_EQ(library.path(), ADSL_PARTIAL_LIBRARY_PATH);
    for (const char* name : kOperations) {
        const std::string_view op = name;
        EXPECT_EQ(library.bound(op), op == "OpenAdsl" || op == "MswGetState" || op == "MswGetData")
            << name;
    }
    EXPECT_FALSE(library.bound("NoSuchOperation"));
    EXPECT_FALSE(library.error().empty()); // the look-up of a missing operation is reported

    std::array<std::byte, 2> rate{};
    EXPECT_EQ(library.OpenAdsl(), 0);
    // 9 is the fixed answer of the partial library's MswGetState, and the rate bytes 0x40 0x1f
    // read little-endian give 8000.
    EXPECT_EQ(library.MswGetState(), 9);
    EXPECT_EQ(library.MswGetData(6, rate.data()), 0);
    EXPECT_EQ(decodeBitRate(rate), 8000);
    expectAllUnboundCallsFail(library);

    // After unload, even the operations that were bound answer -1 again.
    library.unload();
    EXPECT_FALSE(library.loaded());
    EXPECT_FALSE(library.bound("OpenAdsl"));
    EXPECT_EQ(library.MswGetState(), -1);
}

TEST(ModemDynamicModemLibrary, FirstCandidateThatLoadsWins) {
    DynamicModemLibrary library;
    // Candidates are tried in order, and the first one that loads becomes path().
    EXPECT_TRUE(library.loadFirst({"/nonexistent/a.so", ADSL_PARTIAL_LIBRARY_PATH}));
    EXPECT_EQ(library.path(), ADSL_PARTIAL_LIBRARY_PATH);

    EXPECT_FALSE(library.loadFirst({"/nonexistent/a.so", "/nonexistent/b.so"}));
    EXPECT_FALSE(library.loaded());
    // When every candidate fails, the error still names the first one tried.
    EXPECT_THAT(library.error(), ::testing::HasSubstr("/nonexistent/a.so"));
}

TEST(ModemDynamicModemLibrary, NotALibraryIsRefused) {
    DynamicModemLibrary library;
    EXPECT_FALSE(library.load(ADSL_NOT_A_LIBRARY_PATH));
    EXPECT_FALSE(library.error().empty());
    EXPECT_FALSE(library.bound("OpenAdsl"));
}

class ModemLibraryCandidates : public ::testing::Test {
protected:
    // The original value is saved, if there is one, so TearDown can restore it or remove the
    // variable.
    void SetUp() override {
        if (const char* value = std::getenv("RIREDUR_LIBRARY")) {
            saved_ = value;
        }
    }
    void TearDown() override {
        if (saved_) {
            ::setenv("RIREDUR_LIBRARY", saved_->c_str(), 1);
        } else {
            ::unsetenv("RIREDUR_LIBRARY");
        }
    }
    std::optional<std::string> saved_;
};

// The order is the environment variable, then the program folder, then the sibling
// ADSL_INSTALL_LIBDIR folder, then the bare name. An empty variable adds no entry, and an empty
// folder drops both folder entries.
TEST_F(ModemLibraryCandidates, EnvironmentThenProgramFolderThenSystem) {
    ::setenv("RIREDUR_LIBRARY", "/opt/test/libriredur-test.so", 1);
    EXPECT_THAT(defaultLibraryCandidates("/usr/lib/suite"),
                ElementsAre("/opt/test/libriredur-test.so", "/usr/lib/suite/libriredur.so",
                            "/usr/lib/suite/../" ADSL_INSTALL_LIBDIR "/libriredur.so",
                            "libriredur.so"));

    ::unsetenv("RIREDUR_LIBRARY");
    EXPECT_THAT(defaultLibraryCandidates("/usr/lib/suite"),
                ElementsAre("/usr/lib/suite/libriredur.so",
                            "/usr/lib/suite/../" ADSL_INSTALL_LIBDIR "/libriredur.so",
                            "libriredur.so"));

    ::setenv("RIREDUR_LIBRARY", "", 1);
    EXPECT_THAT(defaultLibraryCandidates(""), ElementsAre("libriredur.so"));
}

} // namespace
} // namespace modem
