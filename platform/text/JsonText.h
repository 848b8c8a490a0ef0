#pragma once

// The suite's one way of writing JSON: nlohmann-json with texts that are
// always UTF-8. Record fields and profile values may hold bytes of another
// code page; every byte that is not part of a well-formed UTF-8 sequence is
// taken as the Latin-1 character of that byte, so nothing is lost and the
// output always parses.

#include "Utf8.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::ordered_json;

// The text for a JSON string (see Utf8.h).
inline std::string jsonText(std::string_view bytes) {
    return utf8WithLatin1(bytes);
}

// The value as JSON text, two-space indented, members in the order they
// were added, non-ASCII characters written as UTF-8.
std::string jsonDocument(const Json& value);

} // namespace platform
