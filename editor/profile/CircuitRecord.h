#pragma once

// One ATM virtual circuit of a profile: its identity, its ATM traffic values,
// its encapsulation and the IP settings of the connection over it.

#include <cstdint>
#include <string>

namespace profile {

struct CircuitRecord {
    std::string name;
    std::uint32_t VPI = 0;
    std::uint32_t VCI = 0;
    std::int32_t SDUSize = 0;
    std::int32_t ATMclass = 0;
    std::int32_t xDSLLatency = 0;
    std::int32_t UpstreamPCR = 0;
    std::int32_t UpstreamSCR = 0;
    std::string Address;
    std::int32_t Encapsulation = 0;
    std::string ProprietaryEncaps;
    std::int32_t AddressAssignment = 0; // 1 automatic, 0 static
    std::uint32_t MaxTransferUnit = 0;  // 0: the encapsulation's default
    std::string StaticIP;
    std::string StaticIPMask;
    std::string Login;
    std::string Passwd;
    std::string Shortcut;

    bool operator==(const CircuitRecord&) const = default;
};

} // namespace profile
