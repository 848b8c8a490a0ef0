// Parses a settings file, writes it back and parses it again: the same values
// must come out, both for the file kept as it was and for one rebuilt through
// the setters (which escape texts themselves).
#include "platform/settings/RegDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Entry {
    std::string key;
    std::string name;
};

// Probes for the values of a text: the key and name of each line that looks
// like a value. Only used to know what to compare, so a rough reading does.
std::vector<Entry> entriesOf(std::string_view text) {
    std::vector<Entry> entries;
    std::string key;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = line.rfind(']');
            key = std::string(line.substr(1, close == std::string_view::npos ? 0 : close - 1));
        } else if (line.front() == '"') {
            std::string name;
            for (std::size_t i = 1; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '\\' || line[i + 1] == '"')) {
                    ++i;
                }
                name.push_back(line[i]);
            }
            entries.push_back({key, name});
        } else if (line.front() == '@') {
            entries.push_back({key, ""});
        }
    }
    return entries;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = platform::RegDocument::parse(text);
    if (!document) {
        return 0;
    }
    const std::string written = document->serialize();
    check(written == text);

    platform::RegDocument rebuilt;
    const auto entries = entriesOf(text);
    for (const auto& entry : entries) {
        const auto value = document->readValue(entry.key, entry.name);
        if (value && rebuilt.canStore(entry.key, entry.name, *value)) {
            check(rebuilt.setValue(entry.key, entry.name, *value) ||
                  rebuilt.readValue(entry.key, entry.name) == value);
        }
    }
    const auto reread = platform::RegDocument::parse(rebuilt.serialize());
    check(reread.has_value());
    for (const auto& entry : entries) {
        const auto value = document->readValue(entry.key, entry.name);
        if (value && rebuilt.canStore(entry.key, entry.name, *value)) {
            check(reread->readValue(entry.key, entry.name) == value);
        }
    }

    // Changing the original in place keeps it a valid file with the new value.
    const auto seven = platform::SettingValue::fromDword(7);
    platform::RegDocument changed = *document;
    for (const auto& entry : entries) {
        if (changed.canStore(entry.key, entry.name, seven)) {
            changed.setValue(entry.key, entry.name, seven);
        }
    }
    const auto rechanged = platform::RegDocument::parse(changed.serialize());
    check(rechanged.has_value());
    for (const auto& entry : entries) {
        if (changed.canStore(entry.key, entry.name, seven) && document->keyExists(entry.key)) {
            check(rechanged->readValue(entry.key, entry.name) ==
                  platform::SettingValue::fromDword(7));
        }
    }
    return 0;
}
