/*
 * Gives each test its own simulated line by pointing the library's environment variables at a
 * fresh folder, and wraps the library's C calls so tests get decoded records. SetUp creates the
 * folder with its state and runtime subfolders, sets the variables and pins the clock. The tests
 * then steer the simulation by changing RIREDUR_CLOCK, RIREDUR_SCENARIO and RIREDUR_TRACE through
 * the helpers. TearDown unsets them, restores the caller's XDG_RUNTIME_DIR and deletes the folder.
 * Every record reader goes through record(), which checks the call with EXPECT, so a failed call
 * is reported but still yields a zeroed array.
 */
#include "LineFixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sys/wait.h>
#include <unistd.h>

namespace riredur::testing {

void LineFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized test names contain '/', which would split the path, so "Suite/Case.Run/0"
    // becomes "Suite_Case.Run_0".
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    // The process id stops two test processes that run the same test from sharing a folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("riredur-test-" + std::to_string(::getpid()) + "-" + name);
    // Clears anything left by an earlier run with the same id and name, so no old state or
    // scenario leaks in.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "state");
    std::filesystem::create_directories(folder_ / "runtime");
    // The XDG base directory rules expect the runtime folder to be accessible only by its owner.
    std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all);
    ::setenv("RIREDUR_STATE_DIR", (folder_ / "state").c_str(), 1);
    // The status icon started by TaskBarRun keeps its lock in the runtime
    // folder: the test's icon never meets the user's.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Kept as an optional so TearDown can tell a variable that was unset from one it must restore.
    savedRuntime_ = runtime ? std::optional<std::string>(runtime) : std::nullopt;
    ::setenv("XDG_RUNTIME_DIR", (folder_ / "runtime").c_str(), 1);
    ::unsetenv("RIREDUR_SCENARIO");
    ::unsetenv("RIREDUR_TRACE");
    ::unsetenv("RIREDUR_CHAOS");
    // Every test starts at 1000 s on the pinned clock, so bringUp's advance lands at 1015 s.
    setClock(1000.0);
}

void LineFixture::TearDown() {
    ::unsetenv("RIREDUR_SCENARIO");
    ::unsetenv("RIREDUR_TRACE");
    ::unsetenv("RIREDUR_CLOCK");
    ::unsetenv("RIREDUR_CHAOS");
    ::unsetenv("RIREDUR_STATE_DIR");
    if (savedRuntime_) {
        ::setenv("XDG_RUNTIME_DIR", savedRuntime_->c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing during teardown.
    std::filesystem::remove_all(folder_, ignored);
}

void LineFixture::setClock(double seconds) {
    clock_ = seconds;
    char text[64];
    // Six decimals keep microseconds, so 1015.5 is passed as "1015.500000".
    std::snprintf(text, sizeof text, "%.6f", seconds);
    ::setenv("RIREDUR_CLOCK", text, 1);
}

void LineFixture::pinScenario(const std::string& text) {
    const auto path = folder_ / "line.ini";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // library is pointed at it. Each call overwrites the file.
    std::ofstream(path) << text;
    ::setenv("RIREDUR_SCENARIO", path.c_str(), 1);
}

void LineFixture::traceTo(const std::string& name) {
    ::setenv("RIREDUR_TRACE", (folder_ / name).c_str(), 1);
}

std::vector<std::string> LineFixture::traceLines() const {
    std::vector<std::string> lines;
    const char* path = std::getenv("RIREDUR_TRACE");
    // With no trace variable set, the empty path fails to open and the result is empty.
    std::ifstream in(path ? path : "");
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

void LineFixture::bringUp() {
    InitAdsl();
    advance(kShowtimeBy);
    // A failed ASSERT here ends only bringUp; the calling test keeps running.
    ASSERT_EQ(MswGetState(), 9);
}

modem::MswStateInfo LineFixture::stateInfo() {
    std::array<std::byte, modem::kMswStateInfoSize> bytes{};
    // EXPECT rather than ASSERT, so a failed call still decodes the zeroed bytes.
    EXPECT_EQ(MswGetStateInfo(bytes.data()), 0);
    return modem::MswStateInfo::decode(bytes);
}

modem::FarEndLineData LineFixture::farEnd() {
    return modem::FarEndLineData::decode(record<modem::kFarEndLineDataSize>(5));
}

modem::NearEndLineData LineFixture::nearEnd() {
    return modem::NearEndLineData::decode(record<modem::kNearEndLineDataSize>(4));
}

modem::ErrorCounters LineFixture::errors() {
    return modem::ErrorCounters::decode(record<modem::kErrorCountersSize>(0));
}

modem::DefectFlags LineFixture::defects() {
    return modem::DefectFlags::decode(record<modem::kDefectFlagsSize>(1));
}

std::array<std::uint16_t, 4> LineFixture::bitRates() {
    std::array<std::uint16_t, 4> rates{};
    // Selector 6 lands in rates[0] and selector 9 in rates[3].
    for (std::int32_t selector = 6; selector <= 9; ++selector) {
        rates[selector - 6] = modem::decodeBitRate(record<modem::kBitRateSize>(selector));
    }
    return rates;
}

modem::CarrierMeasurements LineFixture::carriers() {
    return modem::CarrierMeasurements::decode(record<modem::kCarrierMeasurementsSize>(12));
}

modem::OamControl oamCall(std::uint16_t command, std::uint16_t vpi, std::uint16_t vci,
                          std::int32_t expected) {
    modem::OamControl request;
    request.command = command;
    request.vpi = vpi;
    request.vci = vci;
    std::array<std::byte, modem::kOamControlSize> bytes{};
    request.encode(bytes);
    EXPECT_EQ(AtmOamCtrl(bytes.data()), expected);
    // The same buffer is decoded after the call. The answer is whatever the library wrote back, or
    // the unchanged request if it wrote nothing.
    return modem::OamControl::decode(bytes);
}

CommandResult runSim(const std::string& arguments, const std::string& environment) {
    CommandResult result;
    // The shell applies the environment words to this one command only, and 2>&1 sends stderr into
    // the same pipe.
    const std::string command =
        environment + " " + std::string(RIREDUR_SIM_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        // Without a pipe, the result keeps exitCode -1 and empty output.
        return result;
    }
    char buffer[512];
    // Longer lines arrive in several 511-character pieces and are appended in order.
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        result.output += buffer;
    }
    const int status = ::pclose(pipe);
    // A child that was ended by a signal reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace riredur::testing
