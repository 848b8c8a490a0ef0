#pragma once

// UTF-8 text that may hold stray bytes of another code page (record fields
// of the modem, profile values written on another system).

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Length of the character that starts at `pos`: a well-formed UTF-8 sequence
// (no overlong forms, no surrogates, nothing above U+10FFFF) counts as one
// character, every byte that is not part of one counts alone.
std::size_t utf8CharLength(std::string_view text, std::size_t pos);

// The text as well-formed UTF-8: well-formed sequences as they stand, every
// stray byte as the Latin-1 character of that byte, so nothing is lost.
std::string utf8WithLatin1(std::string_view bytes);

} // namespace platform
