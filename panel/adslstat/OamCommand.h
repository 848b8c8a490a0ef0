#pragma once

// adslstat oam VPI/VCI [--seconds N]: the Test page's loopback from the
// terminal. One loopback request (command 2) each second on the circuit,
// then the stop (command 0), also after Ctrl-C, then the five receive
// counters.

#include "panel/modem/ModemLibrary.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace adslstat {

struct OamRequest {
    std::uint32_t vpi = 0;
    std::uint32_t vci = 0;
    int seconds = 5;
};

// The request read from the arguments after "oam", or the one-line reason
// it was refused.
struct OamArguments {
    std::optional<OamRequest> request;
    std::string error;
    bool help = false;
};

OamArguments parseOamArguments(const std::vector<std::string>& arguments);

void printOamUsage(std::FILE* out);

// Runs the loopback and prints the counters to out. stopRequested is asked
// between requests; waitOneSecond waits between them (and may return early
// when a stop is requested). Returns the exit status: 0, or 1 when the modem
// answered none of the requests.
int runOamLoopback(modem::ModemLibrary& library, const OamRequest& request,
                   const std::function<bool()>& stopRequested,
                   const std::function<void()>& waitOneSecond, std::FILE* out);

// The whole command: the arguments after "oam" (exit 2 when refused), the
// modem library (exit 1 when it is not found), the run.
int oamMain(const std::vector<std::string>& arguments);

} // namespace adslstat
