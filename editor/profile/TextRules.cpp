/*
 * Text helpers: trimming blanks, ordering names without regard to case, and cutting text to a
 * number of UTF-8 characters.
 */
#include "TextRules.h"

namespace profile {

bool isBlank(char c) {
    // Newline and carriage return are not blanks, so trimming never removes line ends.
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

bool lessNoCase(std::string_view a, std::string_view b) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(lowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(lowerAscii(b[i]));
        if (ca != cb) {
            return ca < cb;
        }
    }
    // When one name is a case-blind prefix of the other, the shorter comes first: "ab" before
    // "ABC".
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    // For names of the same length that are equal apart from case, byte order decides, so "A.ins"
    // comes before "a.ins".
    return a < b;
}

std::string_view truncateChars(std::string_view text, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t count = 0; count < maxChars && pos < text.size(); ++count) {
        // utf8CharLength gives the byte length of the character at pos. The loop stops after
        // maxChars characters or at the end of the text, and substr clamps any overshoot.
        pos += utf8CharLength(text, pos);
    }
    return text.substr(0, pos);
}

} // namespace profile
