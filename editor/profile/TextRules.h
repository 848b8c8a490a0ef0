#pragma once

// Small text rules shared by the INI engine, the profile store and the JSON
// output: blanks, names compared without case, and character counting over
// UTF-8 text that may hold stray bytes of another code page.

#include "platform/text/AsciiCase.h"
#include "platform/text/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace profile {

// Space, tab, vertical tab and form feed: what the INI reader trims.
bool isBlank(char c);
std::string_view trimBlanks(std::string_view text);

using platform::endsWithNoCase;
using platform::equalsNoCase;
using platform::lowerAscii;
// Orders names alphabetically without case; names that differ only in case
// are then ordered by their bytes so the order is always total.
bool lessNoCase(std::string_view a, std::string_view b);

using platform::utf8CharLength;
// The first `maxChars` characters of `text`.
std::string_view truncateChars(std::string_view text, std::size_t maxChars);

} // namespace profile
