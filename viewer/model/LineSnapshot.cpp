/*
 * Exposes one line snapshot held as a little-endian byte image: scalar fields are read and written
 * in place at fixed offsets, and each modem record is taken as a fixed-size slice through
 * record<N> and decoded by its modem type. selectorOffset maps a modem query selector to the
 * offset where its record lives, so a caller holding a selector can find its slot in the image.
 */
#include "LineSnapshot.h"

#include "panel/modem/ByteOrder.h"

namespace viewer {

using modem::readU16le;
using modem::readU32le;
using modem::readU64le;

std::size_t LineSnapshot::selectorOffset(std::int32_t selector) {
    // Selectors with no record here (1, 2, 11 and any other value) map to kSize, the end of the
    // image, rather than to a record's offset.
    switch (selector) {
    case 0:
        return kErrorCountersOffset;
    case 3:
        return kFarEndIdentityOffset;
    case 4:
        return kNearEndLineDataOffset;
    case 5:
        return kFarEndLineDataOffset;
    case 6:
        return kBitRateNearFastOffset;
    case 7:
        return kBitRateFarFastOffset;
    case 8:
        return kBitRateNearInterleavedOffset;
    case 9:
        return kBitRateFarInterleavedOffset;
    case 10:
        return kFirmwareVersionOffset;
    case 12:
        return kCarrierMeasurementsOffset;
    default:
        return kSize;
    }
}

// Every scalar accessor reads or writes little-endian at a fixed offset, so the image's bytes do
// not depend on the host's byte order.
std::uint32_t LineSnapshot::blockSize() const {
    return readU32le(bytes_, kBlockSizeOffset);
}

void LineSnapshot::setBlockSize(std::uint32_t value) {
    modem::writeU32le(bytes_, kBlockSizeOffset, value);
}

std::uint32_t LineSnapshot::formatVersion() const {
    return readU32le(bytes_, kFormatVersionOffset);
}

void LineSnapshot::setFormatVersion(std::uint32_t value) {
    modem::writeU32le(bytes_, kFormatVersionOffset, value);
}

std::uint64_t LineSnapshot::timeConnected() const {
    return readU64le(bytes_, kTimeConnectedOffset);
}

void LineSnapshot::setTimeConnected(std::uint64_t ticks) {
    modem::writeU64le(bytes_, kTimeConnectedOffset, ticks);
}

// Records are decoded anew on every call from their slice of bytes_, so changes to the bytes show
// at once and repeated calls repeat the decoding.
modem::ManufInfo LineSnapshot::manufInfo() const {
    return modem::ManufInfo::decode(record<modem::kManufInfoSize>(kManufInfoOffset));
}

std::string LineSnapshot::firmwareVersion() const {
    return modem::decodeFirmwareVersion(
        record<modem::kFirmwareVersionSize>(kFirmwareVersionOffset));
}

modem::FarEndIdentity LineSnapshot::farEndIdentity() const {
    return modem::FarEndIdentity::decode(record<modem::kFarEndIdentitySize>(kFarEndIdentityOffset));
}

// The four bit rates are plain 16-bit fields at fixed offsets, one per end and per path, fast or
// interleaved.
std::uint16_t LineSnapshot::bitRateNearFast() const {
    return readU16le(bytes_, kBitRateNearFastOffset);
}

std::uint16_t LineSnapshot::bitRateFarFast() const {
    return readU16le(bytes_, kBitRateFarFastOffset);
}

std::uint16_t LineSnapshot::bitRateNearInterleaved() const {
    return readU16le(bytes_, kBitRateNearInterleavedOffset);
}

std::uint16_t LineSnapshot::bitRateFarInterleaved() const {
    return readU16le(bytes_, kBitRateFarInterleavedOffset);
}

modem::NearEndLineData LineSnapshot::nearEndLineData() const {
    return modem::NearEndLineData::decode(
        record<modem::kNearEndLineDataSize>(kNearEndLineDataOffset));
}

modem::FarEndLineData LineSnapshot::farEndLineData() const {
    return modem::FarEndLineData::decode(record<modem::kFarEndLineDataSize>(kFarEndLineDataOffset));
}

modem::ErrorCounters LineSnapshot::errorCounters() const {
    return modem::ErrorCounters::decode(record<modem::kErrorCountersSize>(kErrorCountersOffset));
}

modem::CarrierMeasurements LineSnapshot::carrierMeasurements() const {
    return modem::CarrierMeasurements::decode(
        record<modem::kCarrierMeasurementsSize>(kCarrierMeasurementsOffset));
}

} // namespace viewer
