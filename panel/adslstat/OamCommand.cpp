/*
 * Implements adslstat oam: sends OAM loopback cells on one circuit and prints the receive
 * counters. parseOamArguments turns the arguments into an OamRequest, refusing a malformed circuit
 * or seconds value with a one-line error. runOamLoopback sends the first request when generation
 * starts, then sends one a second until the run ends or a stop is requested. It then stops
 * generation and prints the counters. oamMain installs the interrupt handler before InitAdsl, so
 * Ctrl-C ends the loop and ExitAdsl still runs.
 */
#include "OamCommand.h"

#include "CommandSupport.h"
#include "panel/core/CircuitFields.h"
#include "panel/core/OamLoopback.h"

#include <array>
#include <chrono>

namespace adslstat {

namespace {

// Upper bound for --seconds, one day.
constexpr int kMaxSeconds = 86400;
// Names are indexed like the counters oamCounters returns, and the array size is tied to the
// counter count.
constexpr std::array<const char*, linkpanel::kOamCounterCount> kCounterNames = {
    "continuity check cells received", "remote defect indication cells received",
    "alarm indication signal cells received", "far-end loopback cells received",
    "near-end loopback cells received"};

// Reads one field of the circuit with the Test page's rule; empty when taken.
std::string readField(const std::string& name, const std::string& text, std::uint32_t maximum,
                      std::uint32_t& value) {
    const linkpanel::FieldParse parse = linkpanel::parseUnsignedField(text, maximum);
    if (parse.error != linkpanel::FieldError::None) {
        return "invalid " + name + " \"" + text +
               "\": " + linkpanel::fieldPrompt(parse.error, maximum);
    }
    // value is written only when the field parsed, so a refused field leaves the request as it
    // was.
    value = parse.value;
    return {};
}

std::string parseCircuit(const std::string& circuit, OamRequest& request) {
    const std::size_t slash = circuit.find('/');
    // Exactly one slash is required: "1/32/5" and "132" are both refused.
    if (slash == std::string::npos || circuit.find('/', slash + 1) != std::string::npos) {
        return "not a circuit VPI/VCI: \"" + circuit + "\"";
    }
    std::string error = readField("VPI", circuit.substr(0, slash), linkpanel::kMaxVpi, request.vpi);
    if (error.empty()) {
        // The VCI is checked only when the VPI parsed, so the message names the first bad field.
        error = readField("VCI", circuit.substr(slash + 1), linkpanel::kMaxVci, request.vci);
    }
    // The loopback rule is applied only after both numbers are valid.
    if (error.empty() && !linkpanel::loopbackAllowed(request.vpi, request.vci)) {
        error = "loopback cells cannot be sent on VPI 0 / VCI 0";
    }
    return error;
}

bool parseSeconds(const std::string& text, int& seconds) {
    const linkpanel::FieldParse parse =
        linkpanel::parseUnsignedField(text, static_cast<std::uint32_t>(kMaxSeconds));
    // A parse of 0 is refused here even though the field rule accepts it.
    if (parse.error != linkpanel::FieldError::None || parse.value == 0) {
        return false;
    }
    seconds = static_cast<int>(parse.value);
    return true;
}

} // namespace

void printOamUsage(std::FILE* out) {
    std::fputs("usage: adslstat oam VPI/VCI [--seconds N]\n"
               "  sends an OAM F5 loopback cell on the circuit each second for N seconds\n"
               "  (default 5), stops, and prints the receive counters; VPI 0..255, VCI 0..65535\n",
               out);
}

OamArguments parseOamArguments(const std::vector<std::string>& arguments) {
    OamArguments parsed;
    OamRequest request;
    bool haveCircuit = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
            return parsed;
        }
        if (argument == "--seconds") {
            // --seconds always consumes the next argument; a missing or bad value ends parsing
            // with the range message.
            if (i + 1 >= arguments.size() || !parseSeconds(arguments[i + 1], request.seconds)) {
                parsed.error = "--seconds needs a whole number of seconds from 1 to 86400";
                return parsed;
            }
            ++i;
        } else if (!haveCircuit && (argument.find('/') != std::string::npos || argument.empty() ||
                                    argument[0] != '-')) {
            parsed.error = parseCircuit(argument, request);
            if (!parsed.error.empty()) {
                return parsed;
            }
            haveCircuit = true;
        } else {
            parsed.error = "unknown argument: " + argument;
            return parsed;
        }
    }
    if (!haveCircuit) {
        parsed.error = "the circuit VPI/VCI is missing";
        return parsed;
    }
    // request is set only on success, so oamMain tells a refusal by its emptiness.
    parsed.request = request;
    return parsed;
}

int runOamLoopback(modem::ModemLibrary& library, const OamRequest& request,
                   const std::function<bool()>& stopRequested,
                   const std::function<void()>& waitOneSecond, std::FILE* out) {
    linkpanel::OamLoopback oam;
    int sent = 0;
    // The first request goes out when generation starts and counts as sent.
    bool answered = oam.setGeneration(library, true, request.vpi, request.vci);
    ++sent;
    // Each pass waits first. The last second only waits, so an uninterrupted run sends exactly
    // request.seconds cells: with 5, one at start and one after each of seconds 1 to 4.
    for (int second = 1; second <= request.seconds && !stopRequested(); ++second) {
        waitOneSecond();
        if (stopRequested() || second == request.seconds) {
            break;
        }
        // exchange runs before the ||, so it is called every pass; one answer anywhere marks the
        // run answered.
        answered = oam.exchange(library) || answered;
        ++sent;
    }
    // The stop goes out however the run ended.
    oam.stopGeneration(library);

    std::fprintf(out, "OAM F5 loopback on VPI %u, VCI %u: %d cell%s sent\n",
                 static_cast<unsigned>(request.vpi), static_cast<unsigned>(request.vci), sent,
                 sent == 1 ? "" : "s");
    const linkpanel::OamCounters counters = linkpanel::oamCounters(oam.record());
    for (std::size_t i = 0; i < counters.size(); ++i) {
        std::fprintf(out, "%s: %s\n", kCounterNames[i],
                     linkpanel::oamCounterText(counters[i]).c_str());
    }
    // The counters are printed even when nothing answered; only the exit status and the message on
    // stderr differ.
    if (!answered) {
        std::fputs("adslstat: the modem answered none of the loopback requests\n", stderr);
        return 1;
    }
    return 0;
}

int oamMain(const std::vector<std::string>& arguments) {
    const OamArguments parsed = parseOamArguments(arguments);
    if (parsed.help) {
        printOamUsage(stdout);
        return 0;
    }
    if (!parsed.request) {
        std::fprintf(stderr, "adslstat oam: %s\n", parsed.error.c_str());
        return kBadUsage;
    }
    modem::DynamicModemLibrary library;
    if (!loadModemLibrary(library)) {
        return 1;
    }
    // The handler is installed before InitAdsl, so Ctrl-C ends the loop and ExitAdsl still runs.
    catchInterrupts();
    library.InitAdsl();
    const int status = runOamLoopback(
        library, *parsed.request, interrupted,
        [] { sleepUnlessInterrupted(std::chrono::seconds(1)); }, stdout);
    library.ExitAdsl();
    return status;
}

} // namespace adslstat
