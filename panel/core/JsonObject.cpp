#include "JsonObject.h"

#include <cstdio>

namespace linkpanel {

std::string jsonString(const std::string& value) {
    std::string out = "\"";
    for (const char ch : value) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out += escaped;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

JsonObject& JsonObject::raw(const char* name, const std::string& value) {
    entries_.push_back(jsonString(name) + ": " + value);
    return *this;
}

JsonObject& JsonObject::str(const char* name, const std::string& value) {
    return raw(name, jsonString(value));
}

JsonObject& JsonObject::num(const char* name, long long value) {
    return raw(name, std::to_string(value));
}

JsonObject& JsonObject::unum(const char* name, unsigned long long value) {
    return raw(name, std::to_string(value));
}

JsonObject& JsonObject::boolean(const char* name, bool value) {
    return raw(name, value ? "true" : "false");
}

JsonObject& JsonObject::object(const char* name, const JsonObject& value) {
    return raw(name, value.str());
}

std::string JsonObject::str() const {
    const std::string indent(static_cast<std::size_t>(2 * depth_), ' ');
    const std::string closing(static_cast<std::size_t>(2 * (depth_ - 1)), ' ');
    std::string out = "{";
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        out += (i == 0 ? "\n" : ",\n") + indent + entries_[i];
    }
    out += entries_.empty() ? "}" : "\n" + closing + "}";
    return out;
}

} // namespace linkpanel
