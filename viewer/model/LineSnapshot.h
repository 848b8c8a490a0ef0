#pragma once

// The viewer's block of line data: the records of the modem library laid end
// to end in 3488 bytes, which is also the exact image of a .cht file. Fields
// are read and written little-endian at their fixed offsets; the block itself
// is plain bytes, so saving writes it back byte for byte.

#include "panel/modem/Records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace viewer {

class LineSnapshot {
public:
    static constexpr std::size_t kSize = 3488;
    static constexpr std::uint32_t kFormatVersion = 512;

    // Offsets of the records inside the block.
    static constexpr std::size_t kBlockSizeOffset = 0;
    static constexpr std::size_t kFormatVersionOffset = 4;
    static constexpr std::size_t kManufInfoOffset = 8;
    static constexpr std::size_t kFirmwareVersionOffset = 80;
    static constexpr std::size_t kFarEndIdentityOffset = 112;
    static constexpr std::size_t kTimeConnectedOffset = 136;
    static constexpr std::size_t kBitRateNearFastOffset = 144;
    static constexpr std::size_t kBitRateFarFastOffset = 146;
    static constexpr std::size_t kBitRateNearInterleavedOffset = 148;
    static constexpr std::size_t kBitRateFarInterleavedOffset = 150;
    static constexpr std::size_t kNearEndLineDataOffset = 152;
    static constexpr std::size_t kFarEndLineDataOffset = 164;
    static constexpr std::size_t kBitAllocationOffset = 169;
    static constexpr std::size_t kErrorCountersOffset = 298;
    static constexpr std::size_t kCarrierMeasurementsOffset = 348;

    // Offset in the block where the record of a MswGetData selector lives,
    // or kSize for a selector the block does not hold.
    static std::size_t selectorOffset(std::int32_t selector);

    // All bytes zero: not valid.
    LineSnapshot() = default;

    std::span<const std::byte, kSize> bytes() const { return bytes_; }
    std::span<std::byte, kSize> bytes() { return bytes_; }
    void clear() { bytes_.fill(std::byte{0}); }

    // The snapshot holds data exactly when blockSize is not 0.
    bool isValid() const { return blockSize() != 0; }
    std::uint32_t blockSize() const;
    void setBlockSize(std::uint32_t value);
    std::uint32_t formatVersion() const;
    void setFormatVersion(std::uint32_t value);
    std::uint64_t timeConnected() const;
    void setTimeConnected(std::uint64_t ticks);

    modem::ManufInfo manufInfo() const;
    std::string firmwareVersion() const;
    modem::FarEndIdentity farEndIdentity() const;
    std::uint16_t bitRateNearFast() const;
    std::uint16_t bitRateFarFast() const;
    std::uint16_t bitRateNearInterleaved() const;
    std::uint16_t bitRateFarInterleaved() const;
    modem::NearEndLineData nearEndLineData() const;
    modem::FarEndLineData farEndLineData() const;
    modem::ErrorCounters errorCounters() const;
    modem::CarrierMeasurements carrierMeasurements() const;

    // The raw bytes of one record inside the block, for filling and encoding.
    template <std::size_t Size> std::span<std::byte, Size> record(std::size_t offset) {
        return std::span<std::byte, kSize>(bytes_).subspan(offset).template first<Size>();
    }
    template <std::size_t Size> std::span<const std::byte, Size> record(std::size_t offset) const {
        return std::span<const std::byte, kSize>(bytes_).subspan(offset).template first<Size>();
    }

    bool operator==(const LineSnapshot&) const = default;

private:
    std::array<std::byte, kSize> bytes_{};
};

static_assert(LineSnapshot::kCarrierMeasurementsOffset + modem::kCarrierMeasurementsSize ==
              LineSnapshot::kSize);
static_assert(LineSnapshot::kFarEndLineDataOffset + 5 == LineSnapshot::kBitAllocationOffset);

} // namespace viewer
