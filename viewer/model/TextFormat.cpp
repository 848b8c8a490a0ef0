/*
 * Formats printf-style text in the C locale for this thread only, whatever the process locale.
 * formatFixedV is the core: it switches the thread's locale for one vsnprintf call and restores
 * it. formatFixed and appendFormat are variadic wrappers; appendFormat sizes its output from a
 * first pass and formats again when the text is long.
 */
#include "TextFormat.h"

#include <cstdio>
#include <locale.h>

namespace viewer {

namespace {

// The C locale, made once; switched to for this thread only while formatting.
locale_t cLocale() {
    // A function-local static is created once, even with concurrent first calls; if newlocale
    // fails it stays null and CLocaleScope then leaves the thread's locale untouched.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

class CLocaleScope {
public:
    CLocaleScope() : previous_(cLocale() ? uselocale(cLocale()) : locale_t{}) {}
    ~CLocaleScope() {
        if (previous_) {
            uselocale(previous_);
        }
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

} // namespace

int formatFixedV(char* buffer, std::size_t size, const char* format, std::va_list args) {
    const CLocaleScope scope;
    return std::vsnprintf(buffer, size, format, args);
}

int formatFixed(char* buffer, std::size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = formatFixedV(buffer, size, format, args);
    va_end(args);
    return length;
}

void appendFormat(std::string& text, const char* format, ...) {
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    // vsnprintf consumes the argument list, so a copy is kept for a second pass.
    va_copy(again, args);
    const int length = formatFixedV(small, sizeof small, format, args);
    va_end(args);
    // A zero or negative length, an empty result or a format error, appends nothing.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof small) {
        text.append(small, static_cast<std::size_t>(length));
    } else if (length > 0) {
        const std::size_t start = text.size();
        // One extra byte holds vsnprintf's terminating NUL, which the next resize trims off again.
        text.resize(start + static_cast<std::size_t>(length) + 1);
        formatFixedV(text.data() + start, static_cast<std::size_t>(length) + 1, format, again);
        text.resize(start + static_cast<std::size_t>(length));
    }
    va_end(again);
}

} // namespace viewer
