/*
 * Translates between the fixed-size byte records of the modem library and the program's structs.
 * Each record type has a decode that reads its fields at fixed offsets from a span of exactly the
 * record's size, and an encode that writes them back at the same offsets, so decoding an encoded
 * value gives it back. ErrorCounters, DefectFlags, FarEndIdentity, NearEndLineData, FarEndLineData
 * and IconInfo zero the whole buffer before writing, so bytes between fields come out zero; the
 * other encoders leave every byte they do not write as it was. recordSize() gives the buffer size
 * a data selector needs.
 */
#include "Records.h"

#include "ByteOrder.h"

#include <algorithm>

namespace modem {

namespace {

// A text field of the record: everything up to the first NUL, or the whole
// field when the library filled it without a terminator.
std::string readText(std::span<const std::byte> bytes, std::size_t offset, std::size_t size) {
    // subspan requires offset + size to lie within the record; the offsets used below fit. Every
    // byte is copied as a char unchanged, so no character conversion happens. Example: a field
    // holding "V1.2", a NUL and then "xyz" reads as "V1.2", and whatever follows the first NUL is
    // ignored.
    const auto field = bytes.subspan(offset, size);
    const auto end = std::find(field.begin(), field.end(), std::byte{0});
    std::string text;
    text.reserve(static_cast<std::size_t>(end - field.begin()));
    for (auto it = field.begin(); it != end; ++it) {
        text.push_back(static_cast<char>(std::to_integer<unsigned char>(*it)));
    }
    return text;
}

// Writes a terminated text into a field, cut to leave room for the terminator;
// the rest of the field is zero.
void writeText(std::span<std::byte> bytes, std::size_t offset, std::size_t size,
               const std::string& text) {
    auto field = bytes.subspan(offset, size);
    std::fill(field.begin(), field.end(), std::byte{0});
    // size - 1 keeps at least one zero from the fill as the terminator. Example: for the 33-byte
    // serial field, a 40-character text keeps its first 32 characters, and byte 32 stays zero.
    const std::size_t length = std::min(text.size(), size - 1);
    for (std::size_t i = 0; i < length; ++i) {
        field[i] = static_cast<std::byte>(static_cast<unsigned char>(text[i]));
    }
}

void zero(std::span<std::byte> bytes) {
    std::fill(bytes.begin(), bytes.end(), std::byte{0});
}

} // namespace

// Selectors 6 to 9 share one bit-rate layout. Selectors 2 and 11, and every number not listed,
// give 0, which tells the caller there is no record of that kind to read.
std::size_t recordSize(std::int32_t selector) {
    switch (selector) {
    case 0:
        return kErrorCountersSize;
    case 1:
        return kDefectFlagsSize;
    case 3:
        return kFarEndIdentitySize;
    case 4:
        return kNearEndLineDataSize;
    case 5:
        return kFarEndLineDataSize;
    case 6:
    case 7:
    case 8:
    case 9:
        return kBitRateSize;
    case 10:
        return kFirmwareVersionSize;
    case 12:
        return kCarrierMeasurementsSize;
    default:
        return 0;
    }
}

// --- MswStateInfo ---------------------------------------------------------

MswStateInfo MswStateInfo::decode(std::span<const std::byte, kMswStateInfoSize> bytes) {
    MswStateInfo info;
    // Four signed 32-bit fields at 0, 4, 8 and 12, then a 64-bit count at 16, so the fields end at
    // byte 24.
    info.modemState = readI32le(bytes, 0);
    info.remoteReport = readI32le(bytes, 4);
    info.failureCode = readI32le(bytes, 8);
    info.failureKind = readI32le(bytes, 12);
    info.timeConnected = readU64le(bytes, 16);
    return info;
}

// Writes every decoded field but, unlike most encoders here, does not zero the buffer first.
void MswStateInfo::encode(std::span<std::byte, kMswStateInfoSize> bytes) const {
    writeI32le(bytes, 0, modemState);
    writeI32le(bytes, 4, remoteReport);
    writeI32le(bytes, 8, failureCode);
    writeI32le(bytes, 12, failureKind);
    writeU64le(bytes, 16, timeConnected);
}

// --- ErrorCounters: two blocks of 24 bytes, six counters each --------------

namespace {
// Near counters start at 0 and far ones at 24, but each block fills only 12 bytes, so bytes 12 to
// 23 and 36 to 47 are never read and encode leaves them zero. Within a block each counter kind has
// its fast value first and its interleaved value next.
constexpr std::size_t kFarCountersOffset = 24;
}

ErrorCounters ErrorCounters::decode(std::span<const std::byte, kErrorCountersSize> bytes) {
    ErrorCounters c;
    c.nearFecFast = readU16le(bytes, 0);
    c.nearFecInterleaved = readU16le(bytes, 2);
    c.nearCrcFast = readU16le(bytes, 4);
    c.nearCrcInterleaved = readU16le(bytes, 6);
    c.nearHecFast = readU16le(bytes, 8);
    c.nearHecInterleaved = readU16le(bytes, 10);
    c.farFecFast = readU16le(bytes, kFarCountersOffset + 0);
    c.farFecInterleaved = readU16le(bytes, kFarCountersOffset + 2);
    c.farCrcFast = readU16le(bytes, kFarCountersOffset + 4);
    c.farCrcInterleaved = readU16le(bytes, kFarCountersOffset + 6);
    c.farHecFast = readU16le(bytes, kFarCountersOffset + 8);
    c.farHecInterleaved = readU16le(bytes, kFarCountersOffset + 10);
    return c;
}

void ErrorCounters::encode(std::span<std::byte, kErrorCountersSize> bytes) const {
    zero(bytes);
    writeU16le(bytes, 0, nearFecFast);
    writeU16le(bytes, 2, nearFecInterleaved);
    writeU16le(bytes, 4, nearCrcFast);
    writeU16le(bytes, 6, nearCrcInterleaved);
    writeU16le(bytes, 8, nearHecFast);
    writeU16le(bytes, 10, nearHecInterleaved);
    writeU16le(bytes, kFarCountersOffset + 0, farFecFast);
    writeU16le(bytes, kFarCountersOffset + 2, farFecInterleaved);
    writeU16le(bytes, kFarCountersOffset + 4, farCrcFast);
    writeU16le(bytes, kFarCountersOffset + 6, farCrcInterleaved);
    writeU16le(bytes, kFarCountersOffset + 8, farHecFast);
    writeU16le(bytes, kFarCountersOffset + 10, farHecInterleaved);
}

// --- DefectFlags ----------------------------------------------------------

DefectFlags DefectFlags::decode(std::span<const std::byte, kDefectFlagsSize> bytes) {
    DefectFlags flags;
    // Near flags sit at 0 and far flags at 8; bytes 4 to 7 are never read, and encode writes them
    // as zero.
    flags.nearDefects = readU32le(bytes, 0);
    flags.farDefects = readU32le(bytes, 8);
    return flags;
}

void DefectFlags::encode(std::span<std::byte, kDefectFlagsSize> bytes) const {
    zero(bytes);
    writeU32le(bytes, 0, nearDefects);
    writeU32le(bytes, 8, farDefects);
}

// --- FarEndIdentity -------------------------------------------------------

FarEndIdentity FarEndIdentity::decode(std::span<const std::byte, kFarEndIdentitySize> bytes) {
    FarEndIdentity id;
    // The handshake fields come first (country byte at 0, a 32-bit vendor code at 4, a 16-bit
    // vendor-specific value at 8, the revision byte at 12), then the ANSI fields at 14 to 17.
    // Bytes 1 to 3, 10, 11 and 13 are never read.
    id.ghsCountryCode = readU8(bytes, 0);
    id.ghsVendorCode = readU32le(bytes, 4);
    id.ghsVendorSpecific = readU16le(bytes, 8);
    id.ghsRevision = readU8(bytes, 12);
    id.ansiVendorCode = readU16le(bytes, 14);
    id.ansiVendorRevision = readU8(bytes, 16);
    id.ansiRevision = readU8(bytes, 17);
    return id;
}

void FarEndIdentity::encode(std::span<std::byte, kFarEndIdentitySize> bytes) const {
    zero(bytes);
    writeU8(bytes, 0, ghsCountryCode);
    writeU32le(bytes, 4, ghsVendorCode);
    writeU16le(bytes, 8, ghsVendorSpecific);
    writeU8(bytes, 12, ghsRevision);
    writeU16le(bytes, 14, ansiVendorCode);
    writeU8(bytes, 16, ansiVendorRevision);
    writeU8(bytes, 17, ansiRevision);
}

// --- NearEndLineData ------------------------------------------------------

NearEndLineData NearEndLineData::decode(std::span<const std::byte, kNearEndLineDataSize> bytes) {
    NearEndLineData line;
    line.capacityOccupation = readU16le(bytes, 0);
    // Margin and power are read as signed so that negative half-decibel values keep their sign. In
    // the record the output power at byte 3 comes before the attenuation at byte 4.
    line.noiseMargin = readI8(bytes, 2);
    line.outputPower = readI8(bytes, 3);
    line.attenuation = readU8(bytes, 4);
    line.modulation = readU32le(bytes, 8);
    return line;
}

void NearEndLineData::encode(std::span<std::byte, kNearEndLineDataSize> bytes) const {
    zero(bytes);
    writeU16le(bytes, 0, capacityOccupation);
    writeI8(bytes, 2, noiseMargin);
    writeI8(bytes, 3, outputPower);
    writeU8(bytes, 4, attenuation);
    writeU32le(bytes, 8, modulation);
}

// --- FarEndLineData -------------------------------------------------------

namespace {
// The allocation bytes follow straight after the attenuation byte at 4, with no padding, which is
// why they start at the odd offset 5.
constexpr std::size_t kBitAllocationOffset = 5;
}

FarEndLineData FarEndLineData::decode(std::span<const std::byte, kFarEndLineDataSize> bytes) {
    FarEndLineData line;
    line.capacityOccupation = readU16le(bytes, 0);
    line.noiseMargin = readI8(bytes, 2);
    line.outputPower = readI8(bytes, 3);
    line.attenuation = readU8(bytes, 4);
    for (std::size_t i = 0; i < kBitAllocationSize; ++i) {
        line.bitAllocation[i] = readU8(bytes, kBitAllocationOffset + i);
    }
    return line;
}

void FarEndLineData::encode(std::span<std::byte, kFarEndLineDataSize> bytes) const {
    zero(bytes);
    writeU16le(bytes, 0, capacityOccupation);
    writeI8(bytes, 2, noiseMargin);
    writeI8(bytes, 3, outputPower);
    writeU8(bytes, 4, attenuation);
    for (std::size_t i = 0; i < kBitAllocationSize; ++i) {
        writeU8(bytes, kBitAllocationOffset + i, bitAllocation[i]);
    }
}

// --- BitRate and FirmwareVersion ------------------------------------------

std::uint16_t decodeBitRate(std::span<const std::byte, kBitRateSize> bytes) {
    // Only the first two bytes carry the rate, which the encoder's parameter names kbps.
    return readU16le(bytes, 0);
}

// Does not zero the buffer, so any byte after the first two keeps whatever it held.
void encodeBitRate(std::uint16_t kbps, std::span<std::byte, kBitRateSize> bytes) {
    writeU16le(bytes, 0, kbps);
}

// The whole record is one text field: a terminator is optional when reading, but writing always
// leaves one, so at most size - 1 characters survive.
std::string decodeFirmwareVersion(std::span<const std::byte, kFirmwareVersionSize> bytes) {
    return readText(bytes, 0, kFirmwareVersionSize);
}

void encodeFirmwareVersion(const std::string& text,
                           std::span<std::byte, kFirmwareVersionSize> bytes) {
    writeText(bytes, 0, kFirmwareVersionSize, text);
}

// --- CarrierMeasurements --------------------------------------------------

namespace {
// Echo noise takes one 4-byte float per carrier from byte 0, and 1024 is where 256 such values
// end. From there each carrier has an 8-byte pair, real part then imaginary part; 256 pairs end at
// 3072, where the trailer starts. Example: carrier 10 has its echo value at 40, its real part at
// 1104 and its imaginary part at 1108.
constexpr std::size_t kReceivePathOffset = 1024;
constexpr std::size_t kTrailerOffset = 3072;
} // namespace

CarrierMeasurements
CarrierMeasurements::decode(std::span<const std::byte, kCarrierMeasurementsSize> bytes) {
    CarrierMeasurements m;
    for (std::size_t i = 0; i < kCarrierCount; ++i) {
        m.echoNoise[i] = readF32le(bytes, 4 * i);
        m.receivePathReal[i] = readF32le(bytes, kReceivePathOffset + 8 * i);
        m.receivePathImag[i] = readF32le(bytes, kReceivePathOffset + 8 * i + 4);
    }
    // The trailer is copied as raw bytes; its length comes from the struct's array, not from a
    // constant in this file.
    for (std::size_t i = 0; i < m.trailer.size(); ++i) {
        m.trailer[i] = readU8(bytes, kTrailerOffset + i);
    }
    return m;
}

// Writes every carrier value and every trailer byte without zeroing first; bytes beyond the
// trailer, if the record has any, are left as they were.
void CarrierMeasurements::encode(std::span<std::byte, kCarrierMeasurementsSize> bytes) const {
    for (std::size_t i = 0; i < kCarrierCount; ++i) {
        writeF32le(bytes, 4 * i, echoNoise[i]);
        writeF32le(bytes, kReceivePathOffset + 8 * i, receivePathReal[i]);
        writeF32le(bytes, kReceivePathOffset + 8 * i + 4, receivePathImag[i]);
    }
    for (std::size_t i = 0; i < trailer.size(); ++i) {
        writeU8(bytes, kTrailerOffset + i, trailer[i]);
    }
}

// --- ManufInfo ------------------------------------------------------------

namespace {
// Layout: a 32-bit hardware id at 0 to 3, the serial text at 4 to 36 and the manufacturer text at
// 37 to 71, so the two texts sit back to back.
constexpr std::size_t kSerialNumberOffset = 4;
constexpr std::size_t kSerialNumberSize = 33;
constexpr std::size_t kManufacturerOffset = 37;
constexpr std::size_t kManufacturerSize = 35;
// Ties the last field's end to the record size, so changing either the size or an offset without
// the other stops the build.
static_assert(kManufacturerOffset + kManufacturerSize == kManufInfoSize);
} // namespace

ManufInfo ManufInfo::decode(std::span<const std::byte, kManufInfoSize> bytes) {
    ManufInfo info;
    info.hardwareId = readU32le(bytes, 0);
    info.serialNumber = readText(bytes, kSerialNumberOffset, kSerialNumberSize);
    info.manufacturer = readText(bytes, kManufacturerOffset, kManufacturerSize);
    return info;
}

// Needs no zeroing: 4 bytes of id plus the two texts, each zero-filled by writeText, cover all 72
// bytes.
void ManufInfo::encode(std::span<std::byte, kManufInfoSize> bytes) const {
    writeU32le(bytes, 0, hardwareId);
    writeText(bytes, kSerialNumberOffset, kSerialNumberSize, serialNumber);
    writeText(bytes, kManufacturerOffset, kManufacturerSize, manufacturer);
}

// --- IconInfo -------------------------------------------------------------

namespace {
// Only the 64-bit count at byte 32 is used; decode ignores every other byte of the icon record,
// and encode writes them as zero.
constexpr std::size_t kIconTimeConnectedOffset = 32;
}

IconInfo IconInfo::decode(std::span<const std::byte, kIconInfoSize> bytes) {
    IconInfo info;
    info.timeConnected = readU64le(bytes, kIconTimeConnectedOffset);
    return info;
}

void IconInfo::encode(std::span<std::byte, kIconInfoSize> bytes) const {
    zero(bytes);
    writeU64le(bytes, kIconTimeConnectedOffset, timeConnected);
}

// --- OamControl -----------------------------------------------------------

OamControl OamControl::decode(std::span<const std::byte, kOamControlSize> bytes) {
    OamControl oam;
    // Four 16-bit fields at 0 to 7 (header, command, VPI, VCI), then five 32-bit cell counters
    // from 8 to 27.
    oam.header = readU16le(bytes, 0);
    oam.command = readU16le(bytes, 2);
    oam.vpi = readU16le(bytes, 4);
    oam.vci = readU16le(bytes, 6);
    oam.ccCells = readU32le(bytes, 8);
    oam.rdiCells = readU32le(bytes, 12);
    oam.aisCells = readU32le(bytes, 16);
    oam.farLoopbackCells = readU32le(bytes, 20);
    oam.nearLoopbackCells = readU32le(bytes, 24);
    return oam;
}

// Writes all 28 bytes of fields without zeroing first, so any byte beyond them keeps its earlier
// contents.
void OamControl::encode(std::span<std::byte, kOamControlSize> bytes) const {
    writeU16le(bytes, 0, header);
    writeU16le(bytes, 2, command);
    writeU16le(bytes, 4, vpi);
    writeU16le(bytes, 6, vci);
    writeU32le(bytes, 8, ccCells);
    writeU32le(bytes, 12, rdiCells);
    writeU32le(bytes, 16, aisCells);
    writeU32le(bytes, 20, farLoopbackCells);
    writeU32le(bytes, 24, nearLoopbackCells);
}

} // namespace modem
