#pragma once

#include <cctype>
#include <string>

namespace linkpanel::testing {

// A test name from a case's description: its words run together, capitalised.
inline std::string caseName(const char* description) {
    std::string name;
    bool upper = true;
    for (const char* c = description; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

} // namespace linkpanel::testing
