#pragma once

// The VPI and VCI fields of the Test page as text, read into numbers the way
// the page reads them, with the prompt that a refused text gets.

#include <cstdint>
#include <string>
#include <string_view>

namespace linkpanel {

inline constexpr std::uint32_t kMaxVpi = 255;
inline constexpr std::uint32_t kMaxVci = 65535;

// Only this many characters of a field are looked at.
inline constexpr std::size_t kFieldTextLimit = 31;

// The prompts of a refused field, in English; the range prompt's %1 and %2
// are the smallest and largest value allowed.
inline constexpr char kPositiveIntegerPrompt[] = "Please enter a positive integer.";
inline constexpr char kIntegerRangePrompt[] = "Please enter an integer between %1 and %2.";

enum class FieldError : std::uint8_t { None, NotAnInteger, OutOfRange };

struct FieldParse {
    FieldError error = FieldError::None;
    // The number read; also set for an out-of-range number, which is taken
    // before it is refused.
    std::uint32_t value = 0;
    bool hasValue = false;
};

// An unsigned decimal integer with spaces and tabs around it and no sign;
// numbers beyond 32 bits count as out of range.
FieldParse parseUnsignedField(std::string_view text, std::uint32_t maximum);

// The English prompt for a refused field, %1 and %2 filled in.
std::string fieldPrompt(FieldError error, std::uint32_t maximum);

enum class CircuitField : std::uint8_t { None, Vpi, Vci };

struct CircuitReading {
    // The values held after the read: a field that is not a number keeps the
    // previous value, an out-of-range number is taken.
    std::uint32_t vpi = 0;
    std::uint32_t vci = 0;
    CircuitField failed = CircuitField::None; // the field the read stopped at
    FieldError error = FieldError::None;
    std::uint32_t maximum = 0; // of the failed field

    bool ok() const { return failed == CircuitField::None; }
};

// Reads VCI first, then VPI, stopping at the first refused field.
CircuitReading readCircuitFields(std::string_view vpiText, std::string_view vciText,
                                 std::uint32_t heldVpi, std::uint32_t heldVci);

} // namespace linkpanel
