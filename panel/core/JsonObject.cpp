/*
 * Builds a platform::Json object one member per call and renders it with the platform's JSON text
 * routines; every setter returns the object so calls can be chained.
 */
#include "JsonObject.h"

#include <cmath>

namespace linkpanel {

JsonObject& JsonObject::str(const char* name, const std::string& value) {
    // The text is passed through jsonText before it is stored, rather than being assigned as a
    // plain string.
    value_[name] = platform::jsonText(value);
    return *this;
}

JsonObject& JsonObject::num(const char* name, long long value) {
    value_[name] = value;
    return *this;
}

JsonObject& JsonObject::unum(const char* name, unsigned long long value) {
    value_[name] = value;
    return *this;
}

JsonObject& JsonObject::boolean(const char* name, bool value) {
    value_[name] = value;
    return *this;
}

JsonObject& JsonObject::null(const char* name) {
    value_[name] = nullptr;
    return *this;
}

JsonObject& JsonObject::decimal(const char* name, double value, int decimals) {
    // Zero or negative places give a whole number, so 2.5 becomes 3. Otherwise 3.14159 with 2
    // places is scaled by 100, rounded to 314 and divided back to 3.14.
    if (decimals <= 0) {
        value_[name] = std::llround(value);
    } else {
        const double scale = std::pow(10.0, decimals);
        value_[name] = std::round(value * scale) / scale;
    }
    return *this;
}

JsonObject& JsonObject::object(const char* name, const JsonObject& value) {
    value_[name] = value.value_;
    return *this;
}

std::string JsonObject::str() const {
    return platform::jsonDocument(value_);
}

std::string jsonArray(const std::vector<JsonObject>& objects) {
    platform::Json array = platform::Json::array();
    for (const JsonObject& object : objects) {
        array.push_back(object.value());
    }
    // Unlike str, the array text ends with a newline.
    return platform::jsonDocument(array) + "\n";
}

} // namespace linkpanel
