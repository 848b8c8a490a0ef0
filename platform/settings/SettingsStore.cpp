/*
 * Turns a stored setting into raw little-endian bytes and reads an integer setting from those
 * bytes, so a text value fills an integer byte by byte.
 */
#include "SettingsStore.h"

#include <algorithm>
#include <cstring>

namespace platform {

// A dword gives its four bytes lowest first (0x0000000A gives 0A 00 00 00); other types give the
// text's bytes plus a zero, so "ab" gives 61 62 00.
std::vector<unsigned char> SettingValue::bytes() const {
    if (type == Type::Dword) {
        return {static_cast<unsigned char>(dword & 0xFF),
                static_cast<unsigned char>((dword >> 8) & 0xFF),
                static_cast<unsigned char>((dword >> 16) & 0xFF),
                static_cast<unsigned char>((dword >> 24) & 0xFF)};
    }
    std::vector<unsigned char> out(text.begin(), text.end());
    out.push_back(0);
    return out;
}

std::int32_t readSettingInt(const SettingsStore& store, SettingsRoot root, std::string_view key,
                            std::string_view name, std::int32_t defaultValue) {
    const auto value = store.readValue(root, key, name);
    if (!value) {
        return defaultValue;
    }
    // The default's bytes stay where the stored value is shorter than four bytes.
    std::uint32_t result = static_cast<std::uint32_t>(defaultValue);
    // With default -1 (FFFFFFFF) and text "A", bytes 41 00 replace the low two bytes, giving
    // FFFF0041.
    const auto raw = value->bytes();
    const std::size_t count = std::min<std::size_t>(raw.size(), 4);
    for (std::size_t i = 0; i < count; ++i) {
        result &= ~(0xFFu << (8 * i));
        result |= static_cast<std::uint32_t>(raw[i]) << (8 * i);
    }
    return static_cast<std::int32_t>(result);
}

} // namespace platform
