#pragma once

// Sizes and field offsets of the records this library writes. Kept here on
// their own (not taken from the panel's decoders) so that the contract tests,
// which decode with the panel's code, check two independent readings of the
// same layout.

#include <cstddef>
#include <cstdint>

namespace riredur::layout {

inline constexpr std::size_t kCarrierCount = 256;
inline constexpr std::size_t kFirstDownstreamCarrier = 32;

namespace stateinfo {
inline constexpr std::size_t kSize = 24;
inline constexpr std::size_t kModemState = 0;
inline constexpr std::size_t kRemoteReport = 4;
inline constexpr std::size_t kFailureCode = 8;
inline constexpr std::size_t kFailureKind = 12;
inline constexpr std::size_t kTimeConnected = 16;
} // namespace stateinfo

// Selectors of MswGetData.
inline constexpr std::int32_t kErrorCounters = 0;
inline constexpr std::int32_t kDefectFlags = 1;
inline constexpr std::int32_t kFarEndIdentity = 3;
inline constexpr std::int32_t kNearEndLineData = 4;
inline constexpr std::int32_t kFarEndLineData = 5;
inline constexpr std::int32_t kBitRateNearFast = 6;
inline constexpr std::int32_t kBitRateFarFast = 7;
inline constexpr std::int32_t kBitRateNearInterleaved = 8;
inline constexpr std::int32_t kBitRateFarInterleaved = 9;
inline constexpr std::int32_t kFirmwareVersion = 10;
inline constexpr std::int32_t kCarrierMeasurements = 12;

// Size of the record behind a selector; 0 for selectors without a record
// (2, 11 and anything outside 0..12).
constexpr std::size_t selectorSize(std::int32_t selector) {
    switch (selector) {
    case 0:
        return 48;
    case 1:
        return 16;
    case 3:
        return 24;
    case 4:
        return 12;
    case 5:
        return 134;
    case 6:
    case 7:
    case 8:
    case 9:
        return 2;
    case 10:
        return 30;
    case 12:
        return 3140;
    default:
        return 0;
    }
}

namespace errors {
// Near end block at 0, far end block at 24; each holds FEC fast/interleaved,
// CRC fast/interleaved, HEC fast/interleaved as uint16.
inline constexpr std::size_t kNearBlock = 0;
inline constexpr std::size_t kFarBlock = 24;
} // namespace errors

namespace defects {
inline constexpr std::size_t kNear = 0;
inline constexpr std::size_t kFar = 8;
inline constexpr std::uint32_t kLossOfMargin = 0x04;
inline constexpr std::uint32_t kLossOfCellDelineationFast = 0x08;
inline constexpr std::uint32_t kLossOfCellDelineationInterleaved = 0x10;
inline constexpr std::uint32_t kLossOfPower = 0x20;
inline constexpr std::uint32_t kLossOfFrame = 0x40;
inline constexpr std::uint32_t kLossOfSignal = 0x80;
inline constexpr std::uint32_t kDyingGasp = 0x100;
} // namespace defects

namespace farendidentity {
inline constexpr std::size_t kGhsCountryCode = 0;
inline constexpr std::size_t kGhsVendorCode = 4;
inline constexpr std::size_t kGhsVendorSpecific = 8;
inline constexpr std::size_t kGhsRevision = 12;
inline constexpr std::size_t kAnsiVendorCode = 14;
inline constexpr std::size_t kAnsiVendorRevision = 16;
inline constexpr std::size_t kAnsiRevision = 17;
} // namespace farendidentity

namespace lineparams {
// Shared head of NearEndLineData and FarEndLineData.
inline constexpr std::size_t kCapacityOccupation = 0;
inline constexpr std::size_t kNoiseMargin = 2;
inline constexpr std::size_t kOutputPower = 3;
inline constexpr std::size_t kAttenuation = 4;
inline constexpr std::size_t kModulation = 8;    // near end only
inline constexpr std::size_t kBitAllocation = 5; // far end only, 128 bytes
inline constexpr std::size_t kBitAllocationSize = 128;
} // namespace lineparams

namespace carriers {
inline constexpr std::size_t kEchoNoise = 0;
inline constexpr std::size_t kReceivePath = 1024;
} // namespace carriers

namespace manuf {
inline constexpr std::size_t kSize = 72;
inline constexpr std::size_t kHardwareId = 0;
inline constexpr std::size_t kSerialNumber = 4;
inline constexpr std::size_t kSerialNumberCapacity = 33;
inline constexpr std::size_t kManufacturer = 37;
inline constexpr std::size_t kManufacturerCapacity = 35;
} // namespace manuf

namespace icon {
inline constexpr std::size_t kSize = 40;
inline constexpr std::size_t kTimeConnected = 32;
} // namespace icon

namespace oam {
inline constexpr std::size_t kSize = 28;
inline constexpr std::size_t kHeader = 0;
inline constexpr std::size_t kCommand = 2;
inline constexpr std::size_t kVpi = 4;
inline constexpr std::size_t kVci = 6;
inline constexpr std::size_t kCcCells = 8;
inline constexpr std::size_t kRdiCells = 12;
inline constexpr std::size_t kAisCells = 16;
inline constexpr std::size_t kFarLoopbackCells = 20;
inline constexpr std::size_t kNearLoopbackCells = 24;
inline constexpr std::uint16_t kHeaderValue = 0x0101;
inline constexpr std::uint16_t kResetCounters = 0x0001;
inline constexpr std::uint16_t kGenerateLoopback = 0x0002;
} // namespace oam

} // namespace riredur::layout
