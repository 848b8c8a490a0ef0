#pragma once

// The ATM OAM F5 loopback test on one virtual circuit: the record every
// AtmOamCtrl call takes, the commands of the Test page and of adslstat oam,
// and the five receive counters the library writes back.

#include "StatusDisplay.h"
#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace linkpanel {

// Control identifiers of the Test page (dialog 107).
namespace testctl {
inline constexpr int kGenerateLoopback = 1056;
inline constexpr int kVpi = 1057;
inline constexpr int kVci = 1058;
inline constexpr int kCcCells = 1059;
inline constexpr int kRdiCells = 1060;
inline constexpr int kAisCells = 1061;
inline constexpr int kFarLoopbackCells = 1062;
inline constexpr int kNearLoopbackCells = 1063;
inline constexpr int kResetCounters = 1064;
} // namespace testctl

inline constexpr std::size_t kOamCounterCount = 5;
using OamCounters = std::array<std::uint32_t, kOamCounterCount>;

// The counter controls in the order the counters are shown: continuity
// check, remote defect indication, alarm indication signal, far-end and
// near-end loopback cells.
inline constexpr std::array<int, kOamCounterCount> kOamCounterControls = {
    testctl::kCcCells, testctl::kRdiCells, testctl::kAisCells, testctl::kFarLoopbackCells,
    testctl::kNearLoopbackCells};

OamCounters oamCounters(const modem::OamControl& record);

// A count of received cells, as the unsigned number it is.
std::string oamCounterText(std::uint32_t cells);

// Loopback generation is offered only on a circuit other than VPI 0 / VCI 0.
bool loopbackAllowed(std::uint32_t vpi, std::uint32_t vci);

// The page's OAM record and the exchanges made with it. Each exchange opens
// the connection and closes it only when AtmOamCtrl fails; a failed exchange
// leaves the counters as they were.
class OamLoopback {
public:
    const modem::OamControl& record() const { return record_; }
    bool isGenerating() const { return record_.command != 0; }

    // One exchange with the record as it stands (the command, VPI and VCI
    // of the last request): while generating, this sends another cell.
    bool exchange(modem::ModemLibrary& modem);
    // Takes the circuit (low 16 bits of each number) and starts or stops
    // generation on it, in one exchange.
    bool setGeneration(modem::ModemLibrary& modem, bool generate, std::uint32_t vpi,
                       std::uint32_t vci);
    // One exchange with the reset bit added to the current command; the
    // generation bit keeps its value.
    bool resetCounters(modem::ModemLibrary& modem);
    // Sends the stop (command 0) when generation runs; nothing otherwise.
    void stopGeneration(modem::ModemLibrary& modem);

private:
    modem::OamControl record_;
};

// The counters as last shown: an update writes only those that changed.
class OamCounterDisplay {
public:
    std::vector<ControlText> update(const OamCounters& counters);
    const OamCounters& shown() const { return shown_; }

private:
    OamCounters shown_{};
};

} // namespace linkpanel
