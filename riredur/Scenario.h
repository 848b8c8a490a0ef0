#pragma once

// The scenario file that pins the simulated line for tests and
// demonstrations (RIREDUR_SCENARIO). INI syntax: [modem] pins the state
// record, [records] replaces record bytes, [fail] makes calls fail, [line]
// describes the copper loop, [atm] lists provisioned circuits.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace riredur {

enum class Impairment {
    None,  // a clean loop: background noise only
    Noise, // crosstalk and impulse noise: low margin, errors, defects, retrains
    Loss,  // no signal from the far end: activation never completes
};

enum class BearerChannel { Fast, Interleaved };

struct Circuit {
    std::uint16_t vpi = 0;
    std::uint16_t vci = 0;
    bool operator==(const Circuit&) const = default;
    auto operator<=>(const Circuit&) const = default;
};

// The copper loop and the operator's profile.
struct LineConfig {
    double lengthKm = 2.5;
    double gaugeMm = 0.4;
    double noiseDbmPerHz = -140.0; // background noise floor
    Impairment impairment = Impairment::None;
    BearerChannel channel = BearerChannel::Interleaved;
    int maxDownstreamKbps = 8192;
    int maxUpstreamKbps = 1024;
    double targetMarginDb = 6.0;
    int stopDelayMs = 1000;
    // What the driver takes to load a new configuration while the line is down.
    int reloadDelayMs = 2000;
    std::optional<std::uint32_t> modulation; // absent: what the line was provisioned with
    bool operator==(const LineConfig&) const = default;
};

struct Scenario {
    bool present = true;
    std::int32_t stateInfoResult = 0;
    std::optional<std::int32_t> state;
    std::optional<std::int32_t> remoteReport;
    std::optional<std::int32_t> failureCode;
    std::optional<std::int32_t> failureKind;
    std::optional<std::uint64_t> timeConnected;
    // Record bytes by entry name ("selector.N", "manuf", "icon"), each of the
    // record's exact size.
    std::map<std::string, std::vector<std::byte>> records;
    // Forced non-zero results by entry name ("selector.N", "manuf", "icon", "oam").
    std::map<std::string, std::int32_t> fail;
    LineConfig line;
    std::vector<Circuit> circuits; // provisioned in addition to the line's own
    // Entries that were ignored, one text each, for a warning on stderr.
    std::vector<std::string> warnings;

    const std::vector<std::byte>* record(std::string_view entry) const;
    std::optional<std::int32_t> failure(std::string_view entry) const;
};

Scenario parseScenario(std::string_view text);

// Reads the file; a missing or unreadable file gives the default scenario
// with a warning.
Scenario loadScenario(const std::string& path);

// Parses "8/35" or "8.35"; nullopt for anything else.
std::optional<Circuit> parseCircuit(std::string_view text);
// "8/35, 0/38" as parseCircuit reads each; "none" for no circuit.
std::string circuitListText(const std::vector<Circuit>& circuits);

// Integers in decimal, or hexadecimal with 0x; a leading minus allowed.
std::optional<long long> parseInteger(std::string_view text);

std::string selectorEntry(std::int32_t selector);

} // namespace riredur
