/*
 * Converts between dotted address text and four optional byte-sized parts in two modes. Stored
 * text is read leniently, with each number reduced modulo 256. Typed text is checked strictly and
 * may leave parts blank. Both ways back to text use to_string, so no leading zeros appear.
 */
#include "IpAddressText.h"

#include <cctype>

namespace profile {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One decimal number as the C library's "%d" reads it: blanks, an optional
// sign, then at least one digit. Only the low eight bits of the value count,
// so an over-long run of digits cannot overflow.
std::optional<std::uint8_t> readNumber(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= text.size() || !isDigit(text[pos])) {
        return std::nullopt;
    }
    // Masking after each digit keeps the value below 256 for a run of any length: "300" goes 3,
    // 30, then 300 masked to 44.
    unsigned low = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        low = (low * 10 + static_cast<unsigned>(text[pos] - '0')) & 0xFFu;
        ++pos;
    }
    if (negative) {
        // A minus sign gives the two's-complement byte: "-1" reads as 255, "-0" as 0.
        low = (256 - low) & 0xFFu;
    }
    return static_cast<std::uint8_t>(low);
}

} // namespace

AddressParts AddressPartsFromText(std::string_view text) {
    AddressParts parts;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '.') {
                // Every failure returns a value-initialised array with all parts blank, so a
                // malformed or partial text clears the control; "1.2.3" fails here at the missing
                // fourth dot.
                return {};
            }
            ++pos;
        }
        parts[i] = readNumber(text, pos);
        if (!parts[i]) {
            return {};
        }
    }
    if (HoldsNoAddress(parts)) {
        return {};
    }
    return parts;
}

bool HoldsNoAddress(const AddressParts& parts) {
    bool allZero = true;
    for (const auto& part : parts) {
        if (!part) {
            return true;
        }
        allZero = allZero && *part == 0;
    }
    return allZero;
}

std::string TextFromAddressParts(const AddressParts& parts) {
    if (HoldsNoAddress(parts)) {
        return {};
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += '.';
        }
        text += std::to_string(*parts[i]);
    }
    return text;
}

std::optional<AddressParts> AddressPartsFromTyped(std::string_view text) {
    AddressParts parts;
    std::size_t part = 0;
    std::size_t digits = 0;
    unsigned value = 0;
    const auto closePart = [&] {
        if (digits > 0) {
            // A part that got no digits stays blank, so "10..1." gives 10, blank, 1, blank, and
            // empty text gives four blanks.
            parts[part] = static_cast<std::uint8_t>(value);
        }
    };
    for (const char c : text) {
        if (c == '.') {
            closePart();
            // A fourth dot would open a fifth part, so "1.2.3.4." is rejected.
            if (++part >= parts.size()) {
                return std::nullopt;
            }
            digits = 0;
            value = 0;
        } else if (isDigit(c)) {
            value = value * 10 + static_cast<unsigned>(c - '0');
            // Checked digit by digit: "256" fails at its third digit on value, "0001" at its
            // fourth on length.
            if (++digits > 3 || value > 255) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    closePart();
    return parts;
}

std::string TypedTextFromParts(const AddressParts& parts) {
    bool anyFilled = false;
    for (const auto& part : parts) {
        anyFilled = anyFilled || part.has_value();
    }
    if (!anyFilled) {
        return {};
    }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += '.';
        }
        if (parts[i]) {
            text += std::to_string(*parts[i]);
        }
    }
    return text;
}

std::string DefaultMask(std::uint8_t firstPart) {
    if (firstPart >= 192) {
        return "255.255.255.0";
    }
    if (firstPart >= 128) {
        return "255.255.0.0";
    }
    return "255.0.0.0";
}

} // namespace profile
