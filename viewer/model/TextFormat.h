#pragma once

// printf-style formatting for the viewer's fixed-format texts. They are
// formatted in the C locale whatever locale the program runs in, so a
// decimal point is always a period ("6.0", never "6,0").

#include <cstdarg>
#include <cstddef>
#include <string>

namespace viewer {

// Appends the formatted text to `text`; characters a format produces from
// "%c" are kept even when they are NUL.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void appendFormat(std::string& text, const char* format, ...);

// vsnprintf in the C locale; the result is vsnprintf's.
int formatFixedV(char* buffer, std::size_t size, const char* format, std::va_list args);

#if defined(__GNUC__)
__attribute__((format(printf, 3, 4)))
#endif
int formatFixed(char* buffer, std::size_t size, const char* format, ...);

} // namespace viewer
