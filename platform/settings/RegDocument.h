#pragma once

#include "SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One settings file in the registry export syntax:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\SOFTWARE\Vendor\Key]
//   "name"="text with \\ and \" escaped"
//   "count"=dword:0000000a
//   "blob"=hex:01,02,03      (continued on the next line after a trailing backslash)
//
// The document keeps every line as it was read, so comments, keys of other
// roots, values of other types and the file's line endings survive a change;
// only the lines of a changed value are rewritten.
//
// Accepted with leniency (what a person editing the file by hand may write):
// a UTF-8 byte order mark, blank lines and ';' comments anywhere (also before
// the header), "REGEDIT4" as header, CRLF line endings, blanks around '=' and
// at either end of a line, upper- or lower-case hex digits, fewer than eight
// digits after "dword:", a missing newline at the end, an empty file.
//
// A file that starts with the UTF-16 little-endian byte order mark (as the
// registry editor saves them) is decoded and written back in UTF-16.
//
// Corrupt (the whole file then reads as empty and is never rewritten in place):
// a NUL byte anywhere (binary data, UTF-16 text without byte order mark),
// UTF-16 text with an odd length or an unpaired surrogate, a first line other than the
// header, a key line without its closing bracket, a value line outside any key,
// a value whose name or text lacks its closing quote, a dword that is not one to
// eight hex digits, a value of an unknown form ("name"=12), and any other line
// that is neither a key, a value, a continuation, a comment nor blank.
//
// Key paths are full paths including the root ("HKEY_LOCAL_MACHINE\SOFTWARE");
// HKLM and HKCU stand for the two roots. Paths and value names compare without
// case (ASCII). A key's parents exist when the key does.
class RegDocument {
public:
    struct ParseError {
        int line = 0; // 1-based
        std::string reason;
    };

    // A new file: the header line and a blank line.
    RegDocument();

    // nullopt when the text is corrupt; error (when given) then says why.
    static std::optional<RegDocument> parse(std::string_view text, ParseError* error = nullptr);
    std::string serialize() const;

    bool keyExists(std::string_view path) const;
    // Values of other types (hex:..., deletions) read as missing.
    std::optional<SettingValue> readValue(std::string_view path, std::string_view name) const;
    // True for a value of any type, other types included.
    bool hasValue(std::string_view path, std::string_view name) const;
    // Names of all values of the key, other types included, in stored order.
    std::vector<std::string> valueNames(std::string_view path) const;

    // Each returns true when the document changed. createKey and setValue are
    // refused (false, nothing changed) for what canStore rejects.
    bool createKey(std::string_view path);
    bool setValue(std::string_view path, std::string_view name, const SettingValue& value);
    bool removeValue(std::string_view path, std::string_view name);

    // False for a path, name or text that a line of this file cannot hold: a
    // line break or a NUL character, or in a UTF-16 file text that is not UTF-8.
    bool canStore(std::string_view path, std::string_view name, const SettingValue& value) const;

private:
    enum class Kind { Preamble, Header, Key, Value, Continuation, Comment, Blank };

    struct Line {
        Kind kind = Kind::Blank;
        std::string raw;                   // the exact bytes, line ending included
        std::string keyPath;               // Key: canonical path (lower case, roots spelled out)
        bool liveKey = false;              // Key: false for "[-...]" deletion entries
        std::string name;                  // Value
        std::optional<SettingValue> value; // Value of a known type
    };

    static std::string canonicalPath(std::string_view path);
    std::string lineEnding() const;
    void ensureHeader();
    bool insertValueLine(const std::string& keyPath, std::string raw);
    void appendKey(std::string_view path, std::vector<std::string> valueLines);

    template <typename Visit> void forEachValue(const std::string& keyPath, Visit visit) const;

    std::vector<Line> lines_;
    bool utf16_ = false;
};

} // namespace platform
