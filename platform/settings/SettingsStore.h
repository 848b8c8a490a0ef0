#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The two settings roots: machine-wide values and the current user's values.
enum class SettingsRoot { Machine, User };

// The key under which the suite keeps its values in both roots.
inline constexpr std::string_view kPackageKey = "SOFTWARE\\{3F6C1D20-7A45-4B9E-8C12-5D0E9A7B2C64}";

// A stored value: a 32-bit number or a text.
struct SettingValue {
    enum class Type { Dword, String };

    Type type = Type::Dword;
    std::uint32_t dword = 0;
    std::string text;

    static SettingValue fromDword(std::uint32_t value) { return {Type::Dword, value, {}}; }
    static SettingValue fromString(std::string value) {
        return {Type::String, 0, std::move(value)};
    }

    // The value's bytes as stored: a number as four little-endian bytes, a
    // text with its terminating zero. Readers that take "up to 4 bytes
    // whatever the type" read from these.
    std::vector<unsigned char> bytes() const;

    bool operator==(const SettingValue&) const = default;
};

// Hierarchical settings in two roots. Key paths use backslashes
// ("SOFTWARE\\...\\CPL") and, like value names, compare without case.
// Every write is stored at once; flush makes sure it is on disk.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool keyExists(SettingsRoot root, std::string_view key) const = 0;
    // nullopt when the key or the value is missing.
    virtual std::optional<SettingValue> readValue(SettingsRoot root, std::string_view key,
                                                  std::string_view name) const = 0;
    // Value names of a key in stored order; empty when the key is missing.
    virtual std::vector<std::string> valueNames(SettingsRoot root, std::string_view key) const = 0;

    // Creates the key and its parents; false when the root cannot be written.
    virtual bool createKey(SettingsRoot root, std::string_view key) = 0;
    // Creates the key when needed; false when the value could not be stored.
    virtual bool writeValue(SettingsRoot root, std::string_view key, std::string_view name,
                            const SettingValue& value) = 0;
    // True when the value is gone afterwards (a missing value counts as deleted).
    virtual bool deleteValue(SettingsRoot root, std::string_view key, std::string_view name) = 0;
    virtual bool flush(SettingsRoot root) = 0;
    // Why the last write or flush of the root failed, for the user; empty
    // when none has failed.
    virtual std::string lastError(SettingsRoot root) const = 0;
};

// Reads up to four bytes of a value into a number that holds the default
// beforehand, whatever the value's type; a missing key or value gives the default.
std::int32_t readSettingInt(const SettingsStore& store, SettingsRoot root, std::string_view key,
                            std::string_view name, std::int32_t defaultValue);

} // namespace platform
