/*
 * Helpers over the profile model. They split the sixteen-slot table into permanent and switched
 * parts, clear the whole model or one slot, copy a slot, and test whether a circuit uses PPP. Slot
 * indexes outside the table are ignored rather than reaching past the array.
 */
#include "ProfileModel.h"

#include "TextRules.h"

#include <algorithm>

namespace profile {

std::size_t PermanentSlotCount(const ProfileModel& model) {
    return std::min<std::size_t>(model.MaxPVC, kCircuitSlots);
}

std::size_t SwitchedSlotCount(const ProfileModel& model) {
    // Switched slots get only what the permanent ones leave. MaxPVC 10 with MaxSVC 10 gives 10 and
    // 6; MaxPVC 20 gives 16 and 0.
    return std::min<std::size_t>(model.MaxSVC, kCircuitSlots - PermanentSlotCount(model));
}

void ClearProfile(ProfileModel& model) {
    model.ScriptVersion.clear();
    model.TabName.clear();
    model.ServiceName.clear();
    model.xDSLmodulation = 0;
    model.xDSLuplinklatency = 0;
    model.xDSLDownlinklatency = 0;
    model.DSLUpstreamPCR = 0;
    model.VCType = 0;
    model.MaxPVC = 0;
    model.MaxSVC = 0;
    model.ConcurrentPVC = 0;
    model.EnableIPOA = 0;
    // Every slot is cleared, not only the slots counted by MaxPVC and MaxSVC.
    for (std::size_t slot = 0; slot < kCircuitSlots; ++slot) {
        ClearCircuit(model, slot);
    }
    model.DefaultGateway.clear();
    model.DNSServer.clear();
    model.AltDNSServer.clear();
    model.DomainName.clear();
    model.ComputerName.clear();
}

void ClearCircuit(ProfileModel& model, std::size_t slot) {
    if (slot < kCircuitSlots) {
        model.circuits[slot] = CircuitRecord{};
    }
}

void MoveCircuit(ProfileModel& model, std::size_t from, std::size_t to) {
    if (from < kCircuitSlots && to < kCircuitSlots) {
        model.circuits[to] = model.circuits[from];
    }
}

bool UsesPpp(const CircuitRecord& circuit) {
    // Codes 0 and 1 are PPP. Code -1 is a proprietary encapsulation named by ProprietaryEncaps,
    // and it counts as PPP only for the two PPPoE names, compared without case.
    switch (circuit.Encapsulation) {
    case 0:
    case 1:
        return true;
    case -1:
        return equalsNoCase(circuit.ProprietaryEncaps, kPppoeLlcSnap) ||
               equalsNoCase(circuit.ProprietaryEncaps, kPppoeVcMux);
    default:
        return false;
    }
}

// A slot outside the table reads as not PPP.
bool UsesPpp(const ProfileModel& model, std::size_t slot) {
    return slot < kCircuitSlots && UsesPpp(model.circuits[slot]);
}

} // namespace profile
