#pragma once

// The text of an INI file, read and edited the way the desktop's profile-string
// service does it, so that files written by other tools read the same here and
// a save disturbs nothing but the keys it sets or deletes.
//
// - Section and key names compare without case (ASCII).
// - A header is a line whose first non-blank character is '[' and that holds
//   a ']': the name is the text up to the first ']', trimmed.
// - A key line holds '=': the name is the trimmed text before the first '=',
//   the value the trimmed text after it, with one matching pair of outer
//   double or single quotes removed; at most 511 characters of it are seen.
// - Lines starting with ';' are comments; blank lines, comments, text before
//   the first header and lines without '=' are kept as they stand and never
//   read as keys.
// - Of duplicate sections, and of duplicate keys within a section, the first
//   is the one read and written.
// - A rewritten key keeps its line, its place and the spelling of its name; a
//   new key goes after the last key line of its section; a new section goes at
//   the end of the file; a deleted key loses only its line.
// - CRLF, LF and CR files are read; new lines take the file's own line ending
//   (CRLF for a new file). A missing final line break is added before anything
//   is appended. A UTF-8 byte-order mark is kept and skipped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

class IniDocument {
public:
    static constexpr std::size_t kMaxValueChars = 511;

    // An empty document: a file that does not exist yet.
    IniDocument() = default;
    static IniDocument parse(std::string_view text);

    // The file's text, byte for byte what was parsed where nothing changed.
    std::string text() const;

    // nullopt when the section or the key is absent.
    std::optional<std::string> readString(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Decimal with an optional sign; an absent or empty value gives the default,
    // text that is not a number reads as the digits it starts with (or 0), and
    // values beyond 32 bits wrap as the platform reader's do.
    std::int32_t readInt(std::string_view section, std::string_view key,
                         std::int32_t defaultValue) const;

    // Sets the value text as it stands (the caller adds quotes). Line breaks in
    // the value become spaces, so a value can never add lines of its own. False
    // when the section or key name cannot be written as a line of its own kind
    // (empty, padded with blanks, holding a line break, '=' in a key, ']' in a
    // section, a key that would read as a header or a comment).
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key's line; an absent key or section changes nothing.
    void deleteKey(std::string_view section, std::string_view key);

    // Every key that reads, in file order, with the value it reads as.
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };
    std::vector<Entry> entries() const;

    std::string_view lineEnding() const { return lineEnding_; }

private:
    enum class LineKind { Other, Blank, Comment, Section, Key };

    struct Line {
        std::string text; // without its line break
        std::string ending;
        LineKind kind = LineKind::Other;
        std::string name;            // section or key name, trimmed, as spelled
        std::size_t valueOffset = 0; // key lines: where the text after '=' starts
    };

    static Line classify(std::string text, std::string ending);
    static std::string valueOf(const Line& line);

    std::optional<std::size_t> findSection(std::string_view section) const;
    std::size_t sectionEnd(std::size_t header) const;
    std::optional<std::size_t> findKey(std::size_t header, std::string_view key) const;
    void insertLine(std::size_t at, std::string text);
    void removeLine(std::size_t at);
    void keepLinesApart(std::size_t next);

    std::vector<Line> lines_;
    std::string lineEnding_ = "\r\n";
    bool byteOrderMark_ = false;
};

} // namespace profile
