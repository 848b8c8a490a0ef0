/*
 * Measures UTF-8 characters strictly and rewrites any byte string as well-formed UTF-8:
 * utf8WithLatin1 walks the text with utf8CharLength, copying each well-formed sequence and
 * widening every stray byte to two bytes.
 */
#include "Utf8.h"

namespace platform {

// Requires pos < text.size(). Lead bytes C0, C1 and F5 to FF never start a sequence, so they and
// lone continuation bytes return 1.
std::size_t utf8CharLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            low = 0xA0; // no overlong forms
        } else if (lead == 0xED) {
            high = 0x9F; // no surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        return 1;
    }
    // A sequence cut off by the end of the text counts as stray bytes, one at a time.
    if (pos + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        // Only the second byte has the narrowed range; e.g. E0 80 80 fails here because 80 is
        // below A0.
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (c < min || c > max) {
            return 1;
        }
    }
    return length;
}

std::string utf8WithLatin1(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = utf8CharLength(bytes, pos);
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (length > 1 || byte < 0x80) {
            out.append(bytes.substr(pos, length));
        } else {
            // E.g. a stray 0xE9 becomes C3 A9: 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
        pos += length;
    }
    return out;
}

} // namespace platform
