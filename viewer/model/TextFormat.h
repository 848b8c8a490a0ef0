#pragma once

// printf-style appending for the viewer's fixed-format texts.

#include <cstdarg>
#include <string>

namespace viewer {

// Appends the formatted text to `text`; characters a format produces from
// "%c" are kept even when they are NUL.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void appendFormat(std::string& text, const char* format, ...);

} // namespace viewer
