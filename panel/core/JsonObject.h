#pragma once

#include <string>
#include <vector>

namespace linkpanel {

// A JSON text of one string value, escaped.
std::string jsonString(const std::string& value);

// A small writer for one JSON object with nested objects, two-space indented;
// members keep the order they were added in.
class JsonObject {
public:
    // depth: 1 for the outermost object, 2 for its members' objects, ...
    explicit JsonObject(int depth = 1) : depth_(depth) {}

    JsonObject& raw(const char* name, const std::string& value);
    JsonObject& str(const char* name, const std::string& value);
    JsonObject& num(const char* name, long long value);
    JsonObject& unum(const char* name, unsigned long long value);
    JsonObject& boolean(const char* name, bool value);
    JsonObject& object(const char* name, const JsonObject& value);

    int depth() const { return depth_; }
    std::string str() const;

private:
    int depth_;
    std::vector<std::string> entries_;
};

} // namespace linkpanel
