#pragma once

// The profile being edited: the header values of a .ins file, its table of
// sixteen circuit slots (permanent circuits first, switched ones after them)
// and the network values of the profile as a whole. A default-constructed
// model is a cleared one.

#include "CircuitRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace profile {

inline constexpr std::size_t kCircuitSlots = 16;

// Names of the two proprietary PPP-over-Ethernet encapsulations (code -1).
inline constexpr std::string_view kPppoeLlcSnap = "QVL-PPPoE-LLCSNAP";
inline constexpr std::string_view kPppoeVcMux = "QVL-PPPoE-VCMux";

struct ProfileModel {
    std::string ScriptVersion;
    std::string ServiceName;
    std::string TabName;
    std::int32_t xDSLmodulation = 0;
    std::int32_t xDSLuplinklatency = 0;
    std::int32_t xDSLDownlinklatency = 0;
    std::int32_t DSLUpstreamPCR = 0;
    std::int32_t VCType = 0;
    std::uint32_t MaxPVC = 0;
    std::uint32_t MaxSVC = 0;
    std::int32_t ConcurrentPVC = 0;
    std::int32_t EnableIPOA = 0;
    std::array<CircuitRecord, kCircuitSlots> circuits{};
    std::string DefaultGateway;
    std::string DNSServer;
    std::string AltDNSServer;
    std::string DomainName;
    std::string ComputerName;

    bool operator==(const ProfileModel&) const = default;
};

// Slots holding permanent circuits: MaxPVC, as far as the table reaches.
std::size_t PermanentSlotCount(const ProfileModel& model);
// Slots holding switched circuits after the permanent ones, as far as the table reaches.
std::size_t SwitchedSlotCount(const ProfileModel& model);

void ClearProfile(ProfileModel& model);
// Empties every string of the slot and zeroes every number; slots outside the
// table are ignored.
void ClearCircuit(ProfileModel& model, std::size_t slot);
// Copies every field of one slot into another; slots outside the table are ignored.
void MoveCircuit(ProfileModel& model, std::size_t from, std::size_t to);

bool UsesPpp(const CircuitRecord& circuit);
bool UsesPpp(const ProfileModel& model, std::size_t slot);

} // namespace profile
