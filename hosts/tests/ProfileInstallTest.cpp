// The installer: which profile the machine settings name, what it gives the
// line, and the whole run through rundll32 on a private simulated line.

#include "hosts/rovazi32/ProfileInstall.h"

#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/RegFileSettingsStore.h"
#include "riredur/tests/LineFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hosts {
namespace {

using platform::MemorySettingsStore;
using platform::SettingsRoot;
using platform::SettingValue;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A minimal profile that passes the listing check: version 1.1, a service name, preference 1
// (G.lite) and one permanent circuit, 0/38.
constexpr char kLiteProfile[] = "[BroadbandInsFormat]\n"
                                "ScriptVersion=1.1\n"
                                "ServiceName=\"Lite line\"\n"
                                "[PhysicalLayer]\n"
                                "xDSLmodulation=1\n"
                                "[ATMPVCs]\n"
                                "MaxPVC=1\n"
                                "PVC1VPI=0\n"
                                "PVC1VCI=38\n";

TEST(LineModulation, ProfilePreferenceToTheLinesModulation) {
    // Pairs of a profile preference and the expected line code; 4 and -1 exercise the default
    // branch.
    const struct {
        std::int32_t preference;
        std::uint32_t line;
    } cases[] = {{0, 2}, {1, 8}, {2, 1}, {3, 2}, {4, 2}, {-1, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(lineModulationOf(c.preference), c.line) << "preference " << c.preference;
    }
}

class ProfileSetup : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process and test name, cleared first so leftovers from an earlier run
        // cannot satisfy a lookup. InsSourcePath points at its profiles folder with a trailing
        // '/'.
        folder_ = std::filesystem::temp_directory_path() /
                  ("rovazi32-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "profiles");
        set("InsSourcePath", (folder_ / "profiles").string() + "/");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void set(const std::string& name, const std::string& text) {
        ASSERT_TRUE(settings_.writeValue(SettingsRoot::Machine, platform::kPackageKey, name,
                                         SettingValue::fromString(text)));
    }
    void writeProfile(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / "profiles" / name) << text;
    }
    // Clears the log before each call so the assertions see only this run's lines; files are read
    // through the standard file system.
    std::optional<riredur::LineSetup> setup() {
        log_.clear();
        return profileLineSetup(settings_,
                                [this](const std::string& line) { log_ += line + "\n"; });
    }

    std::filesystem::path folder_;
    MemorySettingsStore settings_;
    std::string log_;
};

TEST_F(ProfileSetup, ModulationAndThePermanentCircuitsOnly) {
    // Four permanent circuits, where slot 3 repeats slot 1 and slot 4 has VPI 256, beyond 8 bits,
    // plus a switched circuit that must not appear. Preference 2 maps to ANSI, code 1.
    writeProfile("Office.ins", "[BroadbandInsFormat]\nScriptVersion=1.0\nServiceName=\"Office\"\n"
                               "[PhysicalLayer]\nxDSLmodulation=2\n"
                               "[ATMPVCs]\nMaxPVC=4\n"
                               "PVC1VPI=0\nPVC1VCI=38\nPVC2VPI=8\nPVC2VCI=35\n"
                               "PVC3VPI=0\nPVC3VCI=38\nPVC4VPI=256\nPVC4VCI=35\n"
                               "[ATMSVCs]\nMaxSVC=1\nSVC1VPI=1\nSVC1VCI=40\n");
    set("InsFile", "Office.ins");
    const auto result = setup();
    ASSERT_TRUE(result) << log_;
    EXPECT_EQ(result->modulation, 1u) << "forced ANSI/ETSI trains ANSI";
    EXPECT_THAT(result->circuits, ElementsAre(riredur::Circuit{0, 38}, riredur::Circuit{8, 35}))
        << "a circuit listed twice counts once; a switched circuit is not provisioned";
    EXPECT_THAT(log_, HasSubstr("circuit 4 (256/35) is out of range and left out\n"));
    EXPECT_THAT(log_, HasSubstr("profile \"Office\" ("));
    EXPECT_THAT(log_, HasSubstr("modulation: ANSI (profile preference 2)\n"));
    EXPECT_THAT(log_, HasSubstr("circuits: 0/38, 8/35\n"));
}

TEST_F(ProfileSetup, InsFileIsABaseNameMatchedWithoutCase) {
    writeProfile("Lite.ins", kLiteProfile);
    // An exact name, an upper-case name, a backslash path and a slash path with other case all
    // reduce to a name matching Lite.ins.
    for (const char* value : {"Lite.ins", "LITE.INS", "C:\\Profiles\\Lite.ins", "x/lite.ins"}) {
        set("InsFile", value);
        const auto result = setup();
        ASSERT_TRUE(result) << value << ": " << log_;
        EXPECT_EQ(result->modulation, 8u) << value;
    }
}

TEST_F(ProfileSetup, DirectoryFromInsSourcePathElseSourcePath) {
    writeProfile("Lite.ins", kLiteProfile);
    set("InsFile", "Lite.ins");
    set("InsSourcePath", (folder_ / "profiles").string()); // no separator at the end
    EXPECT_TRUE(setup()) << log_;

    set("InsSourcePath", "");
    set("SourcePath", (folder_ / "profiles").string() + "/");
    EXPECT_TRUE(setup()) << log_;
    EXPECT_EQ(installerProfileDirectory(settings_), (folder_ / "profiles").string() + "/");
}

TEST_F(ProfileSetup, NothingToApplyIsSaidAndGivesNothing) {
    writeProfile("Empty.ins", "");
    writeProfile("Future.ins", "[BroadbandInsFormat]\nScriptVersion=1.2\nServiceName=\"Next\"\n");
    writeProfile("Nameless.ins", "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"\"\n");
    // This file sits one level above the profiles folder. "../secret.ins" reduces to its base name
    // and so is never found.
    std::ofstream(folder_ / "secret.ins") << kLiteProfile;
    const struct {
        std::optional<std::string> insFile;
        std::string said;
    } cases[] = {
        {std::nullopt, "no profile chosen (InsFile is empty or missing): nothing applied"},
        {"", "no profile chosen (InsFile is empty or missing): nothing applied"},
        {"Gone.ins", "profile Gone.ins not found in "},
        {"Empty.ins", "Empty.ins is no profile"},
        {"Future.ins", "Future.ins is no profile"},
        {"Nameless.ins", "Nameless.ins is no profile"},
        {"../secret.ins", "profile secret.ins not found in "},
        {"..", "profile .. not found in "},
    };
    for (const auto& c : cases) {
        // The first case runs before InsFile has ever been set; each later case overwrites it.
        if (c.insFile) {
            set("InsFile", *c.insFile);
        }
        EXPECT_FALSE(setup()) << c.said;
        EXPECT_THAT(log_, HasSubstr(c.said));
        EXPECT_THAT(log_, HasSubstr("nothing applied\n"));
    }
    // A number stored as InsFile reads as empty text, giving the "no profile chosen" path.
    ASSERT_TRUE(settings_.writeValue(SettingsRoot::Machine, platform::kPackageKey, "InsFile",
                                     SettingValue::fromDword(1)));
    EXPECT_FALSE(setup()) << "a number is no file name";
}

// The whole run as the panel starts it: rundll32 rovazi32.dll,Reinstall with
// the machine settings in a file of the test's own, on a private line.
class Reinstall : public riredur::testing::LineFixture {
protected:
    void SetUp() override {
        LineFixture::SetUp();
        std::filesystem::create_directories(folder_ / "profiles");
        pinScenario("[line]\nstopDelay=0\nreloadDelay=0\n");
    }

    void configure(const std::string& insFile) {
        // Writes the settings to files in the test folder. The rundll32 child reads the machine
        // file through ADSL_MACHINE_SETTINGS, which reinstall sets.
        platform::RegFileSettingsStore settings((folder_ / "machine.reg").string(),
                                                (folder_ / "user.reg").string());
        for (const auto& [name, text] :
             {std::pair<std::string, std::string>{"InsSourcePath",
                                                  (folder_ / "profiles").string() + "/"},
              {"InsFile", insFile}}) {
            ASSERT_TRUE(settings.writeValue(SettingsRoot::Machine, platform::kPackageKey, name,
                                            SettingValue::fromString(text)));
        }
    }
    void writeProfile(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / "profiles" / name) << text;
    }

    riredur::testing::CommandResult reinstall() {
        riredur::testing::CommandResult result;
        // Runs the real rundll32 with stderr merged into the captured output, so the installer's
        // log lines can be matched. The name rovazi32.dll goes through the library-name lookup.
        const std::string command = "ADSL_MACHINE_SETTINGS=" + (folder_ / "machine.reg").string() +
                                    " " + RUNDLL32_PATH + " rovazi32.dll,Reinstall 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) {
            return result;
        }
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            result.output += buffer;
        }
        const int status = ::pclose(pipe);
        // A child that did not exit normally reports -1.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::uint32_t answersOn(std::uint16_t vpi, std::uint16_t vci) {
        // Far-end loopback answers on one circuit, which show whether the line now carries that
        // circuit.
        return riredur::testing::oamCall(2, vpi, vci).farLoopbackCells;
    }
};

TEST_F(Reinstall, RetrainsTheLineWithTheProfilesModulationAndCircuit) {
    bringUp();
    writeProfile("Lite.ins", kLiteProfile);
    configure("Lite.ins");
    const auto run = reinstall();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("rovazi32: profile \"Lite line\""));
    EXPECT_EQ(MswGetState(), 2) << "the line went down and trains afresh";

    advance(riredur::testing::kShowtimeBy);
    ASSERT_EQ(MswGetState(), 9);
    EXPECT_EQ(nearEnd().modulation, 8u);
    EXPECT_EQ(answersOn(0, 38), 1u);
    EXPECT_EQ(answersOn(8, 35), 0u) << "8/35 is not in the profile";
    const auto status = riredur::testing::runSim("status");
    EXPECT_THAT(status.output, HasSubstr("\nmodulation: G.Lite (8)\ncircuits: 0/38\n"));
}

TEST_F(Reinstall, ProfileWithTheDefaultCircuitKeepsItAnswering) {
    bringUp();
    // Preference 3 is forced G.dmt, line code 2. Both circuits, including the default 8/35, must
    // answer after retraining.
    writeProfile("Both.ins", "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"Both\"\n"
                             "[PhysicalLayer]\nxDSLmodulation=3\n"
                             "[ATMPVCs]\nMaxPVC=2\nPVC1VPI=8\nPVC1VCI=35\nPVC2VPI=0\nPVC2VCI=38\n");
    configure("Both.ins");
    EXPECT_EQ(reinstall().exitCode, 0);
    advance(riredur::testing::kShowtimeBy);
    EXPECT_EQ(nearEnd().modulation, 2u);
    EXPECT_EQ(answersOn(8, 35), 1u);
    EXPECT_EQ(answersOn(0, 38), 1u);
}

TEST_F(Reinstall, EmptyOrMissingProfileLeavesTheLineAlone) {
    bringUp();
    writeProfile("Empty.ins", "");
    // An empty InsFile, a missing file and an empty file must each exit 0, log "nothing applied"
    // and leave the line state that bringUp produced.
    for (const char* insFile : {"", "Missing.ins", "Empty.ins"}) {
        configure(insFile);
        const auto run = reinstall();
        EXPECT_EQ(run.exitCode, 0) << insFile;
        EXPECT_THAT(run.output, HasSubstr("nothing applied")) << insFile;
        EXPECT_EQ(MswGetState(), 9) << insFile << ": no retrain";
    }
    EXPECT_EQ(answersOn(8, 35), 1u);
    // The line keeps its default setup: G.dmt and circuit 8/35 only.
    EXPECT_THAT(riredur::testing::runSim("status").output,
                HasSubstr("\nmodulation: G.dmt (2)\ncircuits: 8/35\n"));
}

} // namespace
} // namespace hosts
