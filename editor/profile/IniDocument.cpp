/*
 * Parses INI text into a list of lines, each keeping its own text and line break, and classifies
 * every line once as blank, comment, header, key or other, so text() can rebuild the file byte for
 * byte. Reads find the first matching header and bound its section at the next header. They then
 * take the first matching key inside it. Writes edit, insert or remove single lines, then repair
 * the break between the two lines that became neighbours. New lines take the ending seen first in
 * the file.
 */
#include "IniDocument.h"

#include "TextRules.h"

#include <algorithm>

namespace profile {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimLeadingBlanks(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) {
        ++begin;
    }
    return text.substr(begin);
}

// Strips one pair of outer quotes only when both ends hold the same quote character: "\"a\"" gives
// a, while "\"a'" and a lone quote stay as they are.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Mirrors classify: a padded name would read back trimmed, and a ']' would cut the name short, so
// either would fail to find the same section again.
bool isWritableSectionName(std::string_view name) {
    return !name.empty() && trimBlanks(name).size() == name.size() && !holdsLineBreak(name) &&
           name.find(']') == std::string_view::npos;
}

// A key starting with '[' or ';' would read back as a header or a comment, and an '=' would split
// the name, so such names are refused rather than written as lines that read otherwise.
bool isWritableKeyName(std::string_view name) {
    return !name.empty() && trimBlanks(name).size() == name.size() && !holdsLineBreak(name) &&
           name.find('=') == std::string_view::npos && name.front() != '[' && name.front() != ';';
}

std::string withoutLineBreaks(std::string_view value) {
    std::string out(value);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

} // namespace

IniDocument::Line IniDocument::classify(std::string text, std::string ending) {
    Line line;
    line.text = std::move(text);
    line.ending = std::move(ending);
    const std::string_view content = trimLeadingBlanks(line.text);
    if (trimBlanks(content).empty()) {
        line.kind = LineKind::Blank;
    } else if (content.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (const auto close = content.find(']');
               content.front() == '[' && close != std::string_view::npos) {
        line.kind = LineKind::Section;
        line.name = std::string(trimBlanks(content.substr(1, close - 1)));
    } else if (const auto equals = content.find('='); equals != std::string_view::npos) {
        // Also reached by a '[' line without ']', so "[a=b" reads as a key named "[a". A line
        // whose text before '=' is empty, such as "=x", stays Other and never reads.
        const std::string_view name = trimBlanks(content.substr(0, equals));
        if (!name.empty()) {
            line.kind = LineKind::Key;
            line.name = std::string(name);
            // Offset into line.text, counting the skipped leading blanks: for "  a = b" the
            // content starts at 2 and '=' is at 2 within it, so the offset is 5 and the raw value
            // " b" trims to "b".
            line.valueOffset = line.text.size() - content.size() + equals + 1;
        }
    }
    return line;
}

std::string IniDocument::valueOf(const Line& line) {
    const std::string_view raw = std::string_view(line.text).substr(line.valueOffset);
    // Trims first, so quotes just inside the blanks are found. It then unquotes, then cuts to
    // kMaxValueChars.
    return std::string(truncateChars(unquoted(trimBlanks(raw)), kMaxValueChars));
}

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument document;
    // A leading mark is remembered and removed before splitting, so it never becomes part of the
    // first line; text() puts it back.
    if (text.starts_with(kByteOrderMark)) {
        document.byteOrderMark_ = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    bool endingKnown = false;
    std::size_t start = 0;
    while (start < text.size()) {
        // CR, LF or CR LF each end one line, so "a\r\r\nb" gives "a" ending "\r", "" ending "\r\n"
        // and "b" with no ending. Text ending in a break yields no extra empty line, and empty
        // text yields no lines.
        const std::size_t brk = text.find_first_of("\r\n", start);
        if (brk == std::string_view::npos) {
            document.lines_.push_back(classify(std::string(text.substr(start)), {}));
            break;
        }
        const std::size_t breakLength =
            (text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1;
        std::string ending(text.substr(brk, breakLength));
        if (!endingKnown) {
            // Only the first break seen sets the ending for inserted lines; a file with no break
            // keeps the CRLF default.
            document.lineEnding_ = ending;
            endingKnown = true;
        }
        document.lines_.push_back(
            classify(std::string(text.substr(start, brk - start)), std::move(ending)));
        start = brk + breakLength;
    }
    return document;
}

std::string IniDocument::text() const {
    std::string out;
    if (byteOrderMark_) {
        out += kByteOrderMark;
    }
    for (const Line& line : lines_) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

std::optional<std::size_t> IniDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Section && equalsNoCase(lines_[i].name, section)) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t IniDocument::sectionEnd(std::size_t header) const {
    std::size_t end = header + 1;
    while (end < lines_.size() && lines_[end].kind != LineKind::Section) {
        ++end;
    }
    return end;
}

std::optional<std::size_t> IniDocument::findKey(std::size_t header, std::string_view key) const {
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == LineKind::Key && equalsNoCase(lines_[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::readString(std::string_view section,
                                                   std::string_view key) const {
    const auto header = findSection(section);
    if (!header) {
        return std::nullopt;
    }
    const auto line = findKey(*header, key);
    if (!line) {
        return std::nullopt;
    }
    return valueOf(lines_[*line]);
}

std::string IniDocument::readString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    auto value = readString(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

std::int32_t IniDocument::readInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    const auto value = readString(section, key);
    // An absent key, an empty value, or a bare pair of quotes gives the default. Any other text,
    // even "abc" or "-", falls through and reads as 0.
    if (!value || value->empty()) {
        return defaultValue;
    }
    const std::string_view text = trimBlanks(*value);
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Digits accumulate in unsigned 32-bit arithmetic, which wraps instead of overflowing, so
    // "4294967297" reads as 1. Reading stops at the first non-digit, so "12px" reads as 12.
    std::uint32_t magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(text[pos] - '0');
    }
    if (negative) {
        // Negates the unsigned magnitude, and the cast back gives the signed value: "-5" becomes
        // 4294967291, which converts to -5.
        magnitude = 0u - magnitude;
    }
    return static_cast<std::int32_t>(magnitude);
}

void IniDocument::insertLine(std::size_t at, std::string text) {
    // The line before the new one must end, or the two would run together.
    if (at > 0 && lines_[at - 1].ending.empty()) {
        lines_[at - 1].ending = lineEnding_;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  classify(std::move(text), lineEnding_));
    keepLinesApart(at + 1);
}

void IniDocument::removeLine(std::size_t at) {
    // After the erase, lines at-1 and at become neighbours, so only that pair needs checking.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    keepLinesApart(at);
}

void IniDocument::keepLinesApart(std::size_t next) {
    // In a file of mixed line breaks, a lone CR that comes to stand before the
    // LF of an empty line would read back as one CRLF, and the empty line
    // would be lost; the CR then takes its LF along.
    if (next == 0 || next >= lines_.size()) {
        return;
    }
    Line& before = lines_[next - 1];
    const Line& after = lines_[next];
    // Example: "a" ending "\r" followed by "" ending "\n". Written out, these would read back as
    // the single line "a\r\n". So "a" gets "\r\n", and the text "a\r\n\n" still reads as two
    // lines.
    if (before.ending == "\r" && after.text.empty() && after.ending == "\n") {
        before.ending = "\r\n";
    }
}

bool IniDocument::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
    if (!isWritableSectionName(section) || !isWritableKeyName(key)) {
        return false;
    }
    const std::string cleanValue = withoutLineBreaks(value);
    const auto header = findSection(section);
    if (!header) {
        // A missing section is appended with its key at the end of the file; the first insert also
        // gives the old last line a break if it had none.
        insertLine(lines_.size(), std::string("[").append(section).append("]"));
        insertLine(lines_.size(), std::string(key) + "=" + cleanValue);
        return true;
    }
    if (const auto existing = findKey(*header, key)) {
        Line& line = lines_[*existing];
        // Rebuilds the line as name=value from the stored name. The name's spelling and the line's
        // ending stay, but indentation and spacing around '=' do not. The value is taken as given,
        // quotes included.
        line = classify(line.name + "=" + cleanValue, std::move(line.ending));
        return true;
    }
    // The new key goes after the last key line of the section, or straight after the header if
    // there is none. So with "[s]", "a=1", ";c", key b lands between a=1 and ;c.
    std::size_t after = *header;
    const std::size_t end = sectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (lines_[i].kind == LineKind::Key) {
            after = i;
        }
    }
    insertLine(after + 1, std::string(key) + "=" + cleanValue);
    return true;
}

void IniDocument::deleteKey(std::string_view section, std::string_view key) {
    const auto header = findSection(section);
    if (!header) {
        return;
    }
    // Only the first matching key is removed; a later duplicate, if there is one, becomes the one
    // that reads.
    if (const auto line = findKey(*header, key)) {
        removeLine(*line);
    }
}

std::vector<IniDocument::Entry> IniDocument::entries() const {
    std::vector<Entry> out;
    for (std::size_t header = 0; header < lines_.size(); ++header) {
        // A header that is not the first of its name is skipped along with all its keys, since
        // readString never reaches them. Likewise, only the first of duplicate keys in a section
        // is listed.
        if (lines_[header].kind != LineKind::Section ||
            findSection(lines_[header].name) != header) {
            continue;
        }
        const std::size_t end = sectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i) {
            if (lines_[i].kind == LineKind::Key && findKey(header, lines_[i].name) == i) {
                out.push_back({lines_[header].name, lines_[i].name, valueOf(lines_[i])});
            }
        }
    }
    return out;
}

} // namespace profile
