/*
 * The OAM loopback record is kept between exchanges. Each exchange encodes the whole record, lets
 * AtmOamCtrl write into the same bytes, and copies back only the five receive counters.
 * OamCounterDisplay compares each new counter set with the last one shown and produces control
 * writes only for the counters that differ.
 */
#include "OamLoopback.h"

#include "panel/modem/Conversions.h"

#include <span>

namespace linkpanel {

OamCounters oamCounters(const modem::OamControl& record) {
    // Same order as kOamCounterControls, so index i of the array matches control i.
    return {record.ccCells, record.rdiCells, record.aisCells, record.farLoopbackCells,
            record.nearLoopbackCells};
}

std::string oamCounterText(std::uint32_t cells) {
    return modem::formatUnsigned(cells);
}

bool loopbackAllowed(std::uint32_t vpi, std::uint32_t vci) {
    // Only the circuit 0/0 is refused: VPI 0 with VCI 5 is allowed.
    return vpi != 0 || vci != 0;
}

bool OamLoopback::exchange(modem::ModemLibrary& modem) {
    std::array<std::byte, modem::kOamControlSize> bytes{};
    record_.encode(bytes);
    modem.OpenAdsl();
    // The library reads the request and writes its answer into the same buffer.
    if (modem.AtmOamCtrl(bytes.data()) != 0) {
        // record_ has not been touched yet, so a failed exchange leaves the counters as they were.
        modem.CloseAdsl();
        return false;
    }
    // Only the counters come back; the request part stays ours.
    const modem::OamControl answer =
        modem::OamControl::decode(std::span<const std::byte, modem::kOamControlSize>(bytes));
    // Field by field, so the command, VPI and VCI sent stay as they are whatever the answer holds
    // there.
    record_.ccCells = answer.ccCells;
    record_.rdiCells = answer.rdiCells;
    record_.aisCells = answer.aisCells;
    record_.farLoopbackCells = answer.farLoopbackCells;
    record_.nearLoopbackCells = answer.nearLoopbackCells;
    return true;
}

bool OamLoopback::setGeneration(modem::ModemLibrary& modem, bool generate, std::uint32_t vpi,
                                std::uint32_t vci) {
    // Only the low 16 bits are kept: 0x10005 becomes 5.
    record_.vpi = static_cast<std::uint16_t>(vpi & 0xFFFFu);
    record_.vci = static_cast<std::uint16_t>(vci & 0xFFFFu);
    // The whole command is replaced, so a reset bit left in it is dropped as well.
    record_.command = generate ? modem::OamControl::kGenerateLoopback : 0;
    return exchange(modem);
}

bool OamLoopback::resetCounters(modem::ModemLibrary& modem) {
    record_.command |= modem::OamControl::kResetCounters;
    const bool ok = exchange(modem);
    // The reset bit is cleared whatever the exchange returned, so later exchanges made with this
    // record do not reset again.
    record_.command &= static_cast<std::uint16_t>(~modem::OamControl::kResetCounters);
    return ok;
}

void OamLoopback::stopGeneration(modem::ModemLibrary& modem) {
    if (record_.command == 0) {
        return;
    }
    record_.command = 0;
    // The result is ignored; command stays 0 even after a failed stop, so isGenerating() reports
    // false.
    exchange(modem);
}

std::vector<ControlText> OamCounterDisplay::update(const OamCounters& counters) {
    std::vector<ControlText> writes;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        // shown_ starts all zero, so a first update whose counters are all zero writes nothing.
        if (counters[i] != shown_[i]) {
            shown_[i] = counters[i];
            writes.push_back({kOamCounterControls[i], oamCounterText(counters[i])});
        }
    }
    return writes;
}

} // namespace linkpanel
