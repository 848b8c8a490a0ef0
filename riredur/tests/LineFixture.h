#pragma once

// A private simulated line per test: its own state folder, a pinned clock
// that the test moves by hand, and helpers to pin a scenario and read
// records through the library's C interface.

#include "panel/modem/Records.h"
#include "panel/modem/riredur.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace riredur::testing {

// Seconds after the first InitAdsl by which the default line is in showtime.
inline constexpr double kShowtimeBy = 15.0;

class LineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Places the simulation's clock (seconds).
    void setClock(double seconds);
    void advance(double seconds) { setClock(clock_ + seconds); }
    double clock() const { return clock_; }

    // Writes the scenario file and points the library at it.
    void pinScenario(const std::string& text);
    void traceTo(const std::string& name);
    std::vector<std::string> traceLines() const;

    // Starts the line as a program's window does and lets it reach showtime.
    void bringUp();

    modem::MswStateInfo stateInfo();

    template <std::size_t N> std::array<std::byte, N> record(std::int32_t selector) {
        std::array<std::byte, N> bytes{};
        EXPECT_EQ(MswGetData(selector, bytes.data()), 0) << "selector " << selector;
        return bytes;
    }

    modem::FarEndLineData farEnd();
    modem::NearEndLineData nearEnd();
    modem::ErrorCounters errors();
    modem::DefectFlags defects();
    // Selectors 6..9: near fast, far fast, near interleaved, far interleaved.
    std::array<std::uint16_t, 4> bitRates();
    modem::CarrierMeasurements carriers();

    std::filesystem::path folder_;

private:
    double clock_ = 0.0;
    std::optional<std::string> savedRuntime_;
};

// One AtmOamCtrl call on the circuit with the command bits; the answer, and
// the result checked against the expected one.
modem::OamControl oamCall(std::uint16_t command, std::uint16_t vpi, std::uint16_t vci,
                          std::int32_t expected = 0);

// Runs riredur-sim with the given arguments in the test's environment; the
// exit code and everything it printed on stdout and stderr.
struct CommandResult {
    int exitCode = -1;
    std::string output;
};
CommandResult runSim(const std::string& arguments, const std::string& environment = "");

} // namespace riredur::testing
