#pragma once

// What the simulated line keeps between calls and between processes. Kept
// minimal: everything else is derived from it, the scenario and the clock.

#include "Scenario.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace riredur {

enum class LinePhase {
    Fresh,    // never started since the modem came up
    Idle,     // stopped
    Active,   // activation running (training, showtime, retrains)
    Stopping, // MswStop in progress
};

struct OamCounters {
    std::uint32_t cc = 0;
    std::uint32_t rdi = 0;
    std::uint32_t ais = 0;
    std::uint32_t farLoopback = 0;
    std::uint32_t nearLoopback = 0;
    bool operator==(const OamCounters&) const = default;
};

inline constexpr std::size_t kErrorCounterCount = 12;
inline const Circuit kDefaultCircuit{8, 35};

struct LineState {
    LinePhase phase = LinePhase::Fresh;
    double activationStart = 0.0; // clock seconds
    double stopStarted = 0.0;
    std::uint64_t stopToken = 0;
    // Error counts of earlier activations, in record order.
    std::array<std::uint64_t, kErrorCounterCount> errorBase{};
    std::int32_t failureCode = -1; // of an earlier activation
    std::int32_t failureKind = -1;
    std::int32_t remoteReport = -1;
    std::optional<std::uint32_t> modulation;
    std::optional<std::vector<Circuit>> circuits; // absent: the default circuit only
    std::map<Circuit, OamCounters> oam;
    std::string bootId; // a state of an earlier boot describes no line any more

    bool operator==(const LineState&) const = default;
};

std::string serializeState(const LineState& state);
// nullopt for text that is no line state.
std::optional<LineState> parseState(std::string_view text);

} // namespace riredur
