/*
 * Turns hex fixture text into bytes, two digits per byte with the high nibble first, ignoring
 * whitespace anywhere, even between the two digits of one byte: "0 1ff" gives 01 ff. A non-hex
 * character or an odd number of digits throws std::invalid_argument. hexRecord pads a fixture with
 * zeros to a record's size.
 */
#pragma once

// Byte fixtures written as hex text ("01 ff 80"); blanks are ignored.

#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace modem::test {

inline std::vector<std::byte> hexBytes(std::string_view text) {
    std::vector<std::byte> bytes;
    // -1 means no first digit is waiting for its partner.
    int high = -1;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            throw std::invalid_argument("not a hex digit in a fixture");
        }
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        if (high < 0) {
            high = digit;
        } else {
            // For "f3" this gives 15·16 + 3 = 243.
            bytes.push_back(static_cast<std::byte>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) {
        throw std::invalid_argument("odd number of hex digits in a fixture");
    }
    return bytes;
}

// A fixture padded with zeros to a record's size.
inline std::vector<std::byte> hexRecord(std::string_view text, std::size_t size) {
    auto bytes = hexBytes(text);
    if (bytes.size() > size) {
        throw std::invalid_argument("fixture longer than its record");
    }
    // A fixture shorter than the record is padded with zeros, and one of exactly its size is kept
    // as is.
    bytes.resize(size, std::byte{0});
    return bytes;
}

} // namespace modem::test
