/*
 * Each wider access is built from two accesses half as wide, with the low half at the lower
 * offset, so every byte goes through readU8 or writeU8 and the assert there. Signed values are the
 * unsigned bit pattern cast, and floats move bit for bit through memcpy. The result does not
 * depend on the host's byte order.
 */
#pragma once

// Little-endian reads and writes at fixed offsets of a record buffer. Every
// access is bounds-checked against the span, so a wrong offset fails loudly in
// a debug build instead of reading past the record.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace modem {

inline std::uint8_t readU8(std::span<const std::byte> bytes, std::size_t offset) {
    assert(offset < bytes.size());
    return std::to_integer<std::uint8_t>(bytes[offset]);
}

inline std::uint16_t readU16le(std::span<const std::byte> bytes, std::size_t offset) {
    assert(offset + 2 <= bytes.size());
    // Bytes 0x34, 0x12 read as 0x1234. The second byte is promoted to int before the shift.
    return static_cast<std::uint16_t>(readU8(bytes, offset) | (readU8(bytes, offset + 1) << 8));
}

inline std::uint32_t readU32le(std::span<const std::byte> bytes, std::size_t offset) {
    assert(offset + 4 <= bytes.size());
    // The high half is widened to uint32_t before the shift by 16, so it is not shifted as an int,
    // which cannot hold values from 0x8000 << 16 up.
    return static_cast<std::uint32_t>(readU16le(bytes, offset)) |
           (static_cast<std::uint32_t>(readU16le(bytes, offset + 2)) << 16);
}

inline std::uint64_t readU64le(std::span<const std::byte> bytes, std::size_t offset) {
    assert(offset + 8 <= bytes.size());
    // Here too the high word is widened first, so the shift by 32 happens in 64 bits.
    return static_cast<std::uint64_t>(readU32le(bytes, offset)) |
           (static_cast<std::uint64_t>(readU32le(bytes, offset + 4)) << 32);
}

inline std::int8_t readI8(std::span<const std::byte> bytes, std::size_t offset) {
    // Bytes above 127 come out negative: 0xFE reads as -2.
    return static_cast<std::int8_t>(readU8(bytes, offset));
}

inline std::int32_t readI32le(std::span<const std::byte> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(readU32le(bytes, offset));
}

inline float readF32le(std::span<const std::byte> bytes, std::size_t offset) {
    const std::uint32_t bits = readU32le(bytes, offset);
    float value = 0;
    // memcpy carries the four bytes into the float without reading the integer through a float
    // pointer.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void writeU8(std::span<std::byte> bytes, std::size_t offset, std::uint8_t value) {
    assert(offset < bytes.size());
    bytes[offset] = static_cast<std::byte>(value);
}

inline void writeU16le(std::span<std::byte> bytes, std::size_t offset, std::uint16_t value) {
    assert(offset + 2 <= bytes.size());
    // The low byte goes to the lower offset, mirroring readU16le.
    writeU8(bytes, offset, static_cast<std::uint8_t>(value & 0xFFu));
    writeU8(bytes, offset + 1, static_cast<std::uint8_t>(value >> 8));
}

inline void writeU32le(std::span<std::byte> bytes, std::size_t offset, std::uint32_t value) {
    assert(offset + 4 <= bytes.size());
    writeU16le(bytes, offset, static_cast<std::uint16_t>(value & 0xFFFFu));
    writeU16le(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

inline void writeU64le(std::span<std::byte> bytes, std::size_t offset, std::uint64_t value) {
    assert(offset + 8 <= bytes.size());
    writeU32le(bytes, offset, static_cast<std::uint32_t>(value & 0xFFFFFFFFu));
    writeU32le(bytes, offset + 4, static_cast<std::uint32_t>(value >> 32));
}

inline void writeI8(std::span<std::byte> bytes, std::size_t offset, std::int8_t value) {
    // -2 is stored as 0xFE, which readI8 turns back into -2.
    writeU8(bytes, offset, static_cast<std::uint8_t>(value));
}

inline void writeI32le(std::span<std::byte> bytes, std::size_t offset, std::int32_t value) {
    writeU32le(bytes, offset, static_cast<std::uint32_t>(value));
}

inline void writeF32le(std::span<std::byte> bytes, std::size_t offset, float value) {
    std::uint32_t bits = 0;
    // This is the inverse of readF32le: writing then reading returns the same bits.
    std::memcpy(&bits, &value, sizeof bits);
    writeU32le(bytes, offset, bits);
}

} // namespace modem
