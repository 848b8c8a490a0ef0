#pragma once

// The binary records of the modem control library, one type per record with
// its decoder (and encoder, for the fake library and fixtures) beside it.
// Decoders read little-endian fields at fixed offsets from a byte buffer of
// exactly the record's size; text fields are bounded by the record size,
// terminated or not.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace modem {

// Line activation states; 9 is the only state in which line data is requested.
enum class ModemState : std::int32_t {
    Idle = 0,
    L3 = 1,
    Listening = 2,
    Activating = 3,
    GhsHandshaking = 4,
    AnsiHandshaking = 5,
    Initializing = 6,
    Restarting = 7,
    FastRetrain = 8,
    ShowtimeL0 = 9,
    ShowtimeLq = 10,
    ShowtimeL1 = 11,
    Exchange = 12,
    Truncate = 13,
    Escape = 14,
};
inline constexpr std::int32_t kShowtimeL0 = 9;

enum class ModulationCode : std::uint32_t {
    Ansi = 1,
    Gdmt = 2,
    Glite = 8,
    Etsi = 256,
    GdmtAnnexB = 512,
};

enum class MswDataSelector : std::int32_t {
    ErrorCounters = 0,
    DefectFlags = 1,
    FarEndIdentity = 3,
    NearEndLineData = 4,
    FarEndLineData = 5,
    BitRateNearFast = 6,
    BitRateFarFast = 7,
    BitRateNearInterleaved = 8,
    BitRateFarInterleaved = 9,
    FirmwareVersion = 10,
    CarrierMeasurements = 12,
};

inline constexpr std::size_t kMswStateInfoSize = 24;
inline constexpr std::size_t kErrorCountersSize = 48;
inline constexpr std::size_t kDefectFlagsSize = 16;
inline constexpr std::size_t kFarEndIdentitySize = 24;
inline constexpr std::size_t kNearEndLineDataSize = 12;
inline constexpr std::size_t kFarEndLineDataSize = 134;
inline constexpr std::size_t kBitRateSize = 2;
inline constexpr std::size_t kFirmwareVersionSize = 30;
inline constexpr std::size_t kCarrierMeasurementsSize = 3140;
inline constexpr std::size_t kManufInfoSize = 72;
inline constexpr std::size_t kIconInfoSize = 40;
inline constexpr std::size_t kOamControlSize = 28;
inline constexpr std::size_t kCarrierCount = 256;
inline constexpr std::size_t kBitAllocationSize = 128;

// Size of the record behind a selector, 0 for a selector no program uses
// (2, 11 and anything outside 0..12).
std::size_t recordSize(std::int32_t selector);

struct MswStateInfo {
    std::int32_t modemState = 0;
    std::int32_t remoteReport = 0;
    std::int32_t failureCode = 0;
    std::int32_t failureKind = 0;
    std::uint64_t timeConnected = 0;

    static MswStateInfo decode(std::span<const std::byte, kMswStateInfoSize> bytes);
    void encode(std::span<std::byte, kMswStateInfoSize> bytes) const;
    bool operator==(const MswStateInfo&) const = default;
};

struct ErrorCounters {
    std::uint16_t nearFecFast = 0;
    std::uint16_t nearFecInterleaved = 0;
    std::uint16_t nearCrcFast = 0;
    std::uint16_t nearCrcInterleaved = 0;
    std::uint16_t nearHecFast = 0;
    std::uint16_t nearHecInterleaved = 0;
    std::uint16_t farFecFast = 0;
    std::uint16_t farFecInterleaved = 0;
    std::uint16_t farCrcFast = 0;
    std::uint16_t farCrcInterleaved = 0;
    std::uint16_t farHecFast = 0;
    std::uint16_t farHecInterleaved = 0;

    static ErrorCounters decode(std::span<const std::byte, kErrorCountersSize> bytes);
    void encode(std::span<std::byte, kErrorCountersSize> bytes) const;
    bool operator==(const ErrorCounters&) const = default;
};

// Defect bits, the same in both masks.
namespace defect {
inline constexpr std::uint32_t kLossOfMargin = 0x04;
inline constexpr std::uint32_t kLossOfCellDelineation = 0x18; // either bit shows the defect
inline constexpr std::uint32_t kLossOfPower = 0x20;
inline constexpr std::uint32_t kLossOfFrame = 0x40;
inline constexpr std::uint32_t kLossOfSignal = 0x80;
inline constexpr std::uint32_t kDyingGasp = 0x100; // far end only
} // namespace defect

struct DefectFlags {
    std::uint32_t nearDefects = 0;
    std::uint32_t farDefects = 0;

    static DefectFlags decode(std::span<const std::byte, kDefectFlagsSize> bytes);
    void encode(std::span<std::byte, kDefectFlagsSize> bytes) const;
    bool operator==(const DefectFlags&) const = default;
};

struct FarEndIdentity {
    std::uint8_t ghsCountryCode = 0;
    std::uint32_t ghsVendorCode = 0;
    std::uint16_t ghsVendorSpecific = 0;
    std::uint8_t ghsRevision = 0;
    std::uint16_t ansiVendorCode = 0;
    std::uint8_t ansiVendorRevision = 0;
    std::uint8_t ansiRevision = 0;

    static FarEndIdentity decode(std::span<const std::byte, kFarEndIdentitySize> bytes);
    void encode(std::span<std::byte, kFarEndIdentitySize> bytes) const;
    bool operator==(const FarEndIdentity&) const = default;
};

struct NearEndLineData {
    std::uint16_t capacityOccupation = 0; // downstream, percent
    std::int8_t noiseMargin = 0;          // downstream, 0.5 dB
    std::int8_t outputPower = 0;          // upstream (local transmitter), 0.5 dBm
    std::uint8_t attenuation = 0;         // downstream, 0.5 dB
    std::uint32_t modulation = 0;         // ModulationCode

    static NearEndLineData decode(std::span<const std::byte, kNearEndLineDataSize> bytes);
    void encode(std::span<std::byte, kNearEndLineDataSize> bytes) const;
    bool operator==(const NearEndLineData&) const = default;
};

struct FarEndLineData {
    std::uint16_t capacityOccupation = 0; // upstream, percent
    std::int8_t noiseMargin = 0;          // upstream, 0.5 dB
    std::int8_t outputPower = 0;          // downstream (remote transmitter), 0.5 dBm
    std::uint8_t attenuation = 0;         // upstream, 0.5 dB
    // Byte i: carrier 2i in the high nibble, carrier 2i+1 in the low nibble.
    std::array<std::uint8_t, kBitAllocationSize> bitAllocation{};

    static FarEndLineData decode(std::span<const std::byte, kFarEndLineDataSize> bytes);
    void encode(std::span<std::byte, kFarEndLineDataSize> bytes) const;
    bool operator==(const FarEndLineData&) const = default;
};

std::uint16_t decodeBitRate(std::span<const std::byte, kBitRateSize> bytes);
void encodeBitRate(std::uint16_t kbps, std::span<std::byte, kBitRateSize> bytes);

// The firmware revision text, up to the first NUL or the end of the record.
std::string decodeFirmwareVersion(std::span<const std::byte, kFirmwareVersionSize> bytes);
void encodeFirmwareVersion(const std::string& text, std::span<std::byte, kFirmwareVersionSize> bytes);

struct CarrierMeasurements {
    std::array<float, kCarrierCount> echoNoise{};         // linear power
    std::array<float, kCarrierCount> receivePathReal{};   // complex receive path, real part
    std::array<float, kCarrierCount> receivePathImag{};   // and imaginary part
    std::array<std::uint8_t, 68> trailer{};               // kept with the data, not interpreted

    static CarrierMeasurements decode(std::span<const std::byte, kCarrierMeasurementsSize> bytes);
    void encode(std::span<std::byte, kCarrierMeasurementsSize> bytes) const;
    bool operator==(const CarrierMeasurements&) const = default;
};

struct ManufInfo {
    std::uint32_t hardwareId = 0;
    std::string serialNumber; // at most 32 characters
    std::string manufacturer; // at most 34 characters

    static ManufInfo decode(std::span<const std::byte, kManufInfoSize> bytes);
    void encode(std::span<std::byte, kManufInfoSize> bytes) const;
    bool operator==(const ManufInfo&) const = default;
};

struct IconInfo {
    std::uint64_t timeConnected = 0; // bytes 32..39

    static IconInfo decode(std::span<const std::byte, kIconInfoSize> bytes);
    void encode(std::span<std::byte, kIconInfoSize> bytes) const;
    bool operator==(const IconInfo&) const = default;
};

struct OamControl {
    static constexpr std::uint16_t kHeader = 0x0101;
    static constexpr std::uint16_t kResetCounters = 0x0001;
    static constexpr std::uint16_t kGenerateLoopback = 0x0002;

    std::uint16_t header = kHeader;
    std::uint16_t command = 0;
    std::uint16_t vpi = 0;
    std::uint16_t vci = 0;
    std::uint32_t ccCells = 0;
    std::uint32_t rdiCells = 0;
    std::uint32_t aisCells = 0;
    std::uint32_t farLoopbackCells = 0;
    std::uint32_t nearLoopbackCells = 0;

    static OamControl decode(std::span<const std::byte, kOamControlSize> bytes);
    void encode(std::span<std::byte, kOamControlSize> bytes) const;
    bool operator==(const OamControl&) const = default;
};

} // namespace modem
