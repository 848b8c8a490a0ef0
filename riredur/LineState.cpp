/*
 * Converts a LineState to and from line-oriented text: a magic header line, then key=value lines,
 * with optional fields written only when present and one oam line per circuit. parseState starts
 * from a default LineState and overwrites fields as their keys appear, so absent keys keep their
 * defaults and a later duplicate wins. A wrong magic line, an unknown phase name or a non-numeric
 * time rejects the whole text. Malformed error counters, failure pairs, modulation, circuit words
 * and oam lines are skipped instead.
 */
#include "LineState.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace riredur {

namespace {

constexpr std::string_view kMagic = "riredur-line 1";

// phaseFromName finds a phase by matching these names, so each phase needs its own distinct name
// here and an entry in that loop.
const char* phaseName(LinePhase phase) {
    switch (phase) {
    case LinePhase::Fresh:
        return "fresh";
    case LinePhase::Idle:
        return "idle";
    case LinePhase::Active:
        return "active";
    case LinePhase::Stopping:
        return "stopping";
    }
    // Reached only for a value outside the four enumerators, which is then written as fresh.
    return "fresh";
}

std::optional<LinePhase> phaseFromName(const std::string& name) {
    for (LinePhase phase :
         {LinePhase::Fresh, LinePhase::Idle, LinePhase::Active, LinePhase::Stopping}) {
        if (name == phaseName(phase)) {
            return phase;
        }
    }
    return std::nullopt;
}

// A time in seconds; nullopt for anything that is not a finite number.
std::optional<double> seconds(const std::string& value) {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // Trailing text is allowed here, so "12.5s" reads as 12.5.
    if (end == value.c_str() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::string real(double value) {
    char text[64];
    // Fixed six decimals, so a stored time comes back only to the nearest microsecond; for example
    // 1.2345678 is written as 1.234568.
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// Commas and whitespace both separate numbers. A single word that parseInteger rejects empties the
// whole result, so callers get either every number or none.
std::vector<long long> numbers(std::string value) {
    for (char& c : value) {
        if (c == ',') {
            c = ' ';
        }
    }
    std::istringstream words(value);
    std::vector<long long> out;
    std::string word;
    while (words >> word) {
        const auto number = parseInteger(word);
        if (!number) {
            return {};
        }
        out.push_back(*number);
    }
    return out;
}

} // namespace

std::string serializeState(const LineState& state) {
    std::ostringstream out;
    out << kMagic << '\n';
    out << "boot=" << state.bootId << '\n';
    out << "phase=" << phaseName(state.phase) << '\n';
    out << "activationStart=" << real(state.activationStart) << '\n';
    out << "stopStarted=" << real(state.stopStarted) << '\n';
    out << "stopToken=" << state.stopToken << '\n';
    out << "errors=";
    // All twelve counters are written, zeros included, comma-separated in array order.
    for (std::size_t i = 0; i < state.errorBase.size(); ++i) {
        out << (i == 0 ? "" : ",") << state.errorBase[i];
    }
    out << '\n';
    // Written as code,kind; the parser needs exactly two numbers here.
    out << "failure=" << state.failureCode << ',' << state.failureKind << '\n';
    out << "remoteReport=" << state.remoteReport << '\n';
    // An absent optional writes no line, so parsing leaves it unset. An empty circuit list still
    // writes "circuits=" and parses back as an empty list, which differs from no list.
    if (state.modulation) {
        out << "modulation=" << *state.modulation << '\n';
    }
    if (state.circuits) {
        out << "circuits=";
        for (const Circuit& circuit : *state.circuits) {
            // Each circuit is preceded by a space, as in "circuits= 8/35"; the parser splits on
            // whitespace, so the leading space is ignored.
            out << ' ' << circuit.vpi << '/' << circuit.vci;
        }
        out << '\n';
    }
    // One line per circuit in map order; when parsing, a later line for the same circuit replaces
    // an earlier one.
    for (const auto& [circuit, counters] : state.oam) {
        out << "oam=" << circuit.vpi << '/' << circuit.vci << ' ' << counters.cc << ','
            << counters.rdi << ',' << counters.ais << ',' << counters.farLoopback << ','
            << counters.nearLoopback << '\n';
    }
    return out.str();
}

std::optional<LineState> parseState(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    // Any other first line, including the first line of an empty text, means there is no line
    // state.
    if (!std::getline(in, line) || line != kMagic) {
        return std::nullopt;
    }
    LineState state;
    while (std::getline(in, line)) {
        const auto equals = line.find('=');
        // Lines without '=' are skipped, as are unknown keys further down.
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "boot") {
            state.bootId = value;
        } else if (key == "phase") {
            const auto phase = phaseFromName(value);
            if (!phase) {
                return std::nullopt;
            }
            state.phase = *phase;
        } else if (key == "activationStart" || key == "stopStarted") {
            const auto time = seconds(value);
            if (!time) {
                return std::nullopt;
            }
            (key == "activationStart" ? state.activationStart : state.stopStarted) = *time;
        } else if (key == "stopToken") {
            // strtoull stops at the first non-digit and gives 0 for text without digits, so a
            // malformed token reads as 0 instead of rejecting the text.
            state.stopToken = std::strtoull(value.c_str(), nullptr, 10);
        } else if (key == "errors") {
            const auto values = numbers(value);
            // Values beyond twelve are dropped, and missing ones keep zero.
            for (std::size_t i = 0; i < values.size() && i < state.errorBase.size(); ++i) {
                state.errorBase[i] = static_cast<std::uint64_t>(values[i]);
            }
        } else if (key == "failure") {
            const auto values = numbers(value);
            // Any count other than two leaves both fields as they were, -1 by default.
            if (values.size() == 2) {
                state.failureCode = static_cast<std::int32_t>(values[0]);
                state.failureKind = static_cast<std::int32_t>(values[1]);
            }
        } else if (key == "remoteReport") {
            state.remoteReport = static_cast<std::int32_t>(std::strtol(value.c_str(), nullptr, 10));
        } else if (key == "modulation") {
            if (const auto modulation = parseInteger(value)) {
                state.modulation = static_cast<std::uint32_t>(*modulation);
            }
        } else if (key == "circuits") {
            std::istringstream words(value);
            std::vector<Circuit> circuits;
            std::string word;
            while (words >> word) {
                if (const auto circuit = parseCircuit(word)) {
                    circuits.push_back(*circuit);
                }
            }
            // Set even when no word parsed, which gives an empty list rather than the
            // default-circuit case.
            state.circuits = circuits;
        } else if (key == "oam") {
            const auto space = value.find(' ');
            const auto circuit = parseCircuit(value.substr(0, space));
            // The counters start at the first space, which numbers() treats as a separator; a line
            // without a space has no counters and is dropped.
            const auto values = space == std::string::npos ? std::vector<long long>{}
                                                           : numbers(value.substr(space));
            // Exactly five counters are needed, in the order serializeState writes them: cc, rdi,
            // ais, far loopback, near loopback.
            if (circuit && values.size() == 5) {
                state.oam[*circuit] = OamCounters{
                    static_cast<std::uint32_t>(values[0]), static_cast<std::uint32_t>(values[1]),
                    static_cast<std::uint32_t>(values[2]), static_cast<std::uint32_t>(values[3]),
                    static_cast<std::uint32_t>(values[4])};
            }
        }
    }
    return state;
}

} // namespace riredur
