/*
 * Turns the Test page's VPI and VCI texts into numbers and builds the prompt for a refused one.
 * parseUnsignedField trims blanks, accepts decimal digits only and returns the number even when it
 * is too large, flagging it out of range. readCircuitFields reads VCI and then VPI through
 * readField, which stores any number that was read.
 */
#include "CircuitFields.h"

#include <limits>

namespace linkpanel {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string replaceAll(std::string text, std::string_view marker, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself holds the marker is not
    // replaced again.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
    return text;
}

// Reads one field into held; false when it was refused.
bool readField(std::string_view text, std::uint32_t maximum, std::uint32_t& held,
               FieldError& error) {
    const FieldParse parse = parseUnsignedField(text, maximum);
    if (parse.hasValue) {
        held = parse.value;
    }
    error = parse.error;
    return parse.error == FieldError::None;
}

} // namespace

FieldParse parseUnsignedField(std::string_view text, std::uint32_t maximum) {
    FieldParse parse;
    // Anything after the first 31 characters, digits included, is never looked at.
    text = text.substr(0, kFieldTextLimit);
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    const std::string_view digits = text.substr(begin, end - begin);
    if (digits.empty()) {
        parse.error = FieldError::NotAnInteger;
        return parse;
    }
    std::uint64_t value = 0;
    bool overflow = false;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            parse.error = FieldError::NotAnInteger;
            return parse;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Past 4294967295 the value is pinned there so later digits cannot grow it further;
        // "4294967296" sets overflow and reads as 4294967295.
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            overflow = true;
            value = std::numeric_limits<std::uint32_t>::max();
        }
    }
    parse.value = static_cast<std::uint32_t>(value);
    parse.hasValue = true;
    // For example, "300" with maximum 255 gives value 300, hasValue true and OutOfRange.
    if (overflow || parse.value > maximum) {
        parse.error = FieldError::OutOfRange;
    }
    return parse;
}

std::string fieldPrompt(FieldError error, std::uint32_t maximum) {
    switch (error) {
    case FieldError::None:
        return {};
    case FieldError::NotAnInteger:
        return kPositiveIntegerPrompt;
    case FieldError::OutOfRange:
        // With maximum 255 this gives "Please enter an integer between 0 and 255."
        return replaceAll(replaceAll(kIntegerRangePrompt, "%1", "0"), "%2",
                          std::to_string(maximum));
    }
    return {};
}

CircuitReading readCircuitFields(std::string_view vpiText, std::string_view vciText,
                                 std::uint32_t heldVpi, std::uint32_t heldVci) {
    CircuitReading reading;
    reading.vpi = heldVpi;
    reading.vci = heldVci;
    // When VCI is refused, VPI is never read and keeps heldVpi.
    if (!readField(vciText, kMaxVci, reading.vci, reading.error)) {
        reading.failed = CircuitField::Vci;
        reading.maximum = kMaxVci;
    } else if (!readField(vpiText, kMaxVpi, reading.vpi, reading.error)) {
        reading.failed = CircuitField::Vpi;
        reading.maximum = kMaxVpi;
    }
    return reading;
}

} // namespace linkpanel
