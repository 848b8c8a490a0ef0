#pragma once

// Little-endian writes at fixed offsets into a record buffer of known size.
// Every put checks the bound, so a mistaken offset can never write past the
// caller's buffer: the write is dropped and the record is marked broken.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace riredur {

class ByteWriter {
public:
    explicit ByteWriter(std::span<std::byte> bytes) : bytes_(bytes) {}

    void zero() { std::memset(bytes_.data(), 0, bytes_.size()); }

    void putU8(std::size_t offset, std::uint8_t value) { putLe(offset, value, 1); }
    void putI8(std::size_t offset, std::int8_t value) {
        putLe(offset, static_cast<std::uint8_t>(value), 1);
    }
    void putU16(std::size_t offset, std::uint16_t value) { putLe(offset, value, 2); }
    void putU32(std::size_t offset, std::uint32_t value) { putLe(offset, value, 4); }
    void putI32(std::size_t offset, std::int32_t value) {
        putLe(offset, static_cast<std::uint32_t>(value), 4);
    }
    void putU64(std::size_t offset, std::uint64_t value) { putLe(offset, value, 8); }
    void putF32(std::size_t offset, float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        putU32(offset, bits);
    }

    // Text of at most capacity - 1 characters followed by NUL padding.
    void putText(std::size_t offset, std::size_t capacity, std::string_view text) {
        if (capacity == 0 || !fits(offset, capacity)) {
            broken_ = true;
            return;
        }
        const std::size_t length = text.size() < capacity - 1 ? text.size() : capacity - 1;
        std::memset(bytes_.data() + offset, 0, capacity);
        std::memcpy(bytes_.data() + offset, text.data(), length);
    }

    // True when some write was refused because it lay outside the record.
    bool broken() const { return broken_; }

private:
    bool fits(std::size_t offset, std::size_t width) const {
        return offset <= bytes_.size() && width <= bytes_.size() - offset;
    }

    void putLe(std::size_t offset, std::uint64_t value, std::size_t width) {
        if (!fits(offset, width)) {
            broken_ = true;
            return;
        }
        for (std::size_t i = 0; i < width; ++i) {
            bytes_[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFFu);
        }
    }

    std::span<std::byte> bytes_;
    bool broken_ = false;
};

} // namespace riredur
