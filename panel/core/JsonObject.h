#pragma once

#include "platform/text/JsonText.h"

#include <string>
#include <vector>

namespace linkpanel {

// One JSON object of adslstat's output; members keep the order they were
// added in. Texts are taken as record bytes (see platform/text/JsonText.h).
class JsonObject {
public:
    JsonObject& str(const char* name, const std::string& value);
    JsonObject& num(const char* name, long long value);
    JsonObject& unum(const char* name, unsigned long long value);
    JsonObject& boolean(const char* name, bool value);
    JsonObject& null(const char* name);
    // The value rounded to `decimals` places (a whole number for 0).
    JsonObject& decimal(const char* name, double value, int decimals);
    JsonObject& object(const char* name, const JsonObject& value);

    const platform::Json& value() const { return value_; }
    // The object as a JSON text, two-space indented.
    std::string str() const;

private:
    platform::Json value_ = platform::Json::object();
};

// A JSON array of the objects, two-space indented, with a final newline.
std::string jsonArray(const std::vector<JsonObject>& objects);

} // namespace linkpanel
