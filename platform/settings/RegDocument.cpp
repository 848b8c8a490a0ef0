/*
 * Holds a registry export (".reg" text) as a list of lines. Each line keeps its raw text and a
 * kind, so serialize() gives back the parsed file byte for byte, and edits touch only the lines
 * they change. parse() sorts lines into preamble, header, key, value, continuation, comment and
 * blank lines. It brings key paths to a canonical form and records names and data for string and
 * dword values; other data forms stay as raw text only. Reads scan every live section of a key,
 * since a key may appear in several sections. Writes rewrite, insert or erase lines and add a key
 * section at the end when the key has none. A file read as UTF-16 is written back as UTF-16.
 */
#include "RegDocument.h"

#include "platform/text/AsciiCase.h"

#include <cstdio>

namespace platform {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
// Accepted as a header when parsing; new documents and ensureHeader always write kHeader.
constexpr std::string_view kOldHeader = "REGEDIT4";
// The UTF-8 byte order mark, kept as a Preamble line so it is written back.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// The UTF-16 little-endian byte order mark: its presence alone makes parse decode the whole text
// as UTF-16.
constexpr std::string_view kUtf16Bom = "\xFF\xFE";
// What takeUtf8 returns for a malformed sequence.
constexpr char32_t kReplacement = 0xFFFD;

// Encodes a code point as one to four bytes. For example, 0xE9 becomes 0xC3 then 0xA9:
// 0xC0|(0xE9>>6) and 0x80|(0xE9&0x3F). No range check is made, so callers pass code points that
// takeUtf8 or utf16ToUtf8 produced.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Writes little-endian 16-bit units. Above 0xFFFF, a surrogate pair is used: 0x1F600 minus 0x10000
// is 0xF600, which splits into 0xD800+0x3D and 0xDC00+0x200.
void appendUtf16(std::string& out, char32_t code) {
    const auto unit = [&out](char32_t value) {
        out.push_back(static_cast<char>(value & 0xFF));
        out.push_back(static_cast<char>((value >> 8) & 0xFF));
    };
    if (code < 0x10000) {
        unit(code);
    } else {
        unit(0xD800 + ((code - 0x10000) >> 10));
        unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
}

// UTF-16LE to UTF-8; nullopt for an odd length or an unpaired surrogate.
std::optional<std::string> utf16ToUtf8(std::string_view bytes) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const auto unitAt = [&bytes](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t code = unitAt(i);
        // A low surrogate with no high one before it cannot be decoded.
        if (code >= 0xDC00 && code <= 0xDFFF) {
            return std::nullopt;
        }
        if (code >= 0xD800 && code < 0xDC00) {
            // A high surrogate needs a low surrogate in the next unit, and both must be within the
            // text.
            if (i + 4 > bytes.size() || unitAt(i + 2) < 0xDC00 || unitAt(i + 2) > 0xDFFF) {
                return std::nullopt;
            }
            // This joins the pair back into one code point, so 0xD83D followed by 0xDE00 gives
            // 0x1F600. The extra step of 2 plus the loop's own step of 2 moves past both units.
            code = 0x10000 + ((code - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        }
        appendUtf8(out, code);
    }
    return out;
}

// Decodes one UTF-8 sequence at the front of text and removes it; the
// replacement character for a malformed one (then only its first byte goes).
char32_t takeUtf8(std::string_view& text, bool& valid) {
    // The caller ensures text is not empty. Lead bytes 0xC0, 0xC1 and 0xF5 and above are left with
    // length 0, because they could only start overlong or out-of-range sequences.
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0; // 0: not a lead byte
    char32_t code = 0;
    if (lead < 0x80) {
        length = 1;
        code = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        code = lead & 0x07u;
    }
    // A sequence cut off by the end of the text fails here, before any byte past the end is read.
    bool ok = length != 0 && text.size() >= length;
    for (std::size_t i = 1; ok && i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        ok = (next & 0xC0) == 0x80;
        code = (code << 6) | (next & 0x3F);
    }
    // This holds the smallest code point for each length, to reject overlong forms. E0 80 80
    // decodes to 0, which is below 0x800, so it fails. Surrogates and values above 0x10FFFF fail
    // as well.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    ok = ok && code >= smallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!ok) {
        valid = false;
        // Only the lead byte is dropped, so the byte after it is tried as the start of the next
        // sequence.
        text.remove_prefix(1);
        return kReplacement;
    }
    text.remove_prefix(length);
    return code;
}

// Stops at the first malformed sequence.
bool isValidUtf8(std::string_view text) {
    bool valid = true;
    while (valid && !text.empty()) {
        takeUtf8(text, valid);
    }
    return valid;
}

// Never fails: malformed bytes become U+FFFD. canStore keeps invalid UTF-8 out of a UTF-16
// document, so saving does not alter text that was set.
std::string utf8ToUtf16(std::string_view text) {
    std::string out;
    bool valid = true;
    while (!text.empty()) {
        appendUtf16(out, takeUtf8(text, valid));
    }
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A '\r' is stripped too, so a line with CRLF ending compares the same as one with LF.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (isBlank(text.front()) || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Unlike trimmed(), this leaves '\r' in place.
void skipBlanks(std::string_view& text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
}

// Accepts both cases of a–f; returns -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = lowerAscii(c);
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Reads a quoted text at the front of text (the opening quote included) and
// removes it; nullopt when the closing quote is missing. "\\" and "\"" are the
// escapes; any other backslash stands for itself.
std::optional<std::string> takeQuoted(std::string_view& text) {
    // For the input "a\"b\\c"=x, this returns a"b\c and leaves =x in text. A backslash before any
    // other character, as in "C:\dir", is kept literally.
    if (text.empty() || text.front() != '"') {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            text.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"')) {
            out.push_back(text[++i]);
        } else {
            out.push_back(c);
        }
    }
    return std::nullopt;
}

// Every backslash and quote is escaped, so takeQuoted reads the result back as the same text.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

// At most 8 hex digits fit in 32 bits, so the shifts cannot overflow; "ffffffff" gives 4294967295.
// Upper and lower case digits are both accepted.
std::optional<std::uint32_t> parseDword(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// An empty name is written as "@", the default value, which parseValueLine reads back as an empty
// name. A dword is written as eight lowercase hex digits, so 255 becomes dword:000000ff. No line
// ending is added; callers append it.
std::string valueLineText(std::string_view name, const SettingValue& value) {
    std::string out = name.empty() ? std::string("@") : quoted(name);
    out += '=';
    if (value.type == SettingValue::Type::Dword) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(value.dword));
        out += digits;
    } else {
        out += quoted(value.text);
    }
    return out;
}

bool holdsLineBreakOrNul(std::string_view text) {
    // The length 3 is given explicitly because the literal's NUL would otherwise end the view
    // before it.
    return text.find_first_of(std::string_view("\n\r\0", 3)) != std::string_view::npos;
}

// What a value line says after its name; the caller has checked the name.
enum class DataForm { String, Dword, Other, Bad };

struct ParsedValue {
    std::string name;
    DataForm form = DataForm::Bad;
    std::optional<SettingValue> value;
    bool continues = false; // ends with '\': the next line belongs to it
};

// The caller passes trimmed, non-empty text starting with '"' or '@'. The result is Bad for an
// unterminated name, a missing '=', a quoted string followed by more text, or a dword that is not
// 1 to 8 hex digits. Only String and Dword lines get a value.
ParsedValue parseValueLine(std::string_view text) {
    ParsedValue parsed;
    if (text.front() == '@') {
        text.remove_prefix(1);
    } else {
        auto name = takeQuoted(text);
        if (!name) {
            return parsed;
        }
        parsed.name = std::move(*name);
    }
    skipBlanks(text);
    if (text.empty() || text.front() != '=') {
        return parsed;
    }
    text.remove_prefix(1);
    skipBlanks(text);
    if (!text.empty() && text.front() == '"') {
        auto data = takeQuoted(text);
        if (data && trimmed(text).empty()) {
            parsed.form = DataForm::String;
            parsed.value = SettingValue::fromString(std::move(*data));
        }
        return parsed;
    }
    if (startsWithNoCase(text, "dword:")) {
        text.remove_prefix(6);
        if (const auto number = parseDword(trimmed(text))) {
            parsed.form = DataForm::Dword;
            parsed.value = SettingValue::fromDword(*number);
        }
        return parsed;
    }
    if (startsWithNoCase(text, "hex") || trimmed(text) == "-") {
        parsed.form = DataForm::Other;
        // The caller has trimmed the text, so a trailing backslash is the last character.
        parsed.continues = !text.empty() && text.back() == '\\';
    }
    return parsed;
}

} // namespace

// A new document starts with the header and a blank line, both ending in LF, so lineEnding() gives
// "\n".
RegDocument::RegDocument() {
    lines_.push_back({Kind::Header, std::string(kHeader) + "\n", {}, false, {}, {}});
    lines_.push_back({Kind::Blank, "\n", {}, false, {}, {}});
}

// Trailing backslashes are dropped, the path is lower-cased, and the HKLM and HKCU abbreviations
// are expanded. For example, "HKLM\Software\" becomes "hkey_local_machine\software". Other roots
// are only lower-cased.
std::string RegDocument::canonicalPath(std::string_view path) {
    while (!path.empty() && path.back() == '\\') {
        path.remove_suffix(1);
    }
    std::string out = toLowerAscii(path);
    const std::size_t slash = out.find('\\');
    const std::string first = out.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : out.substr(slash);
    if (first == "hklm") {
        return "hkey_local_machine" + rest;
    }
    if (first == "hkcu") {
        return "hkey_current_user" + rest;
    }
    return out;
}

std::optional<RegDocument> RegDocument::parse(std::string_view text, ParseError* error) {
    RegDocument document;
    // The default constructor's header and blank line are removed, so the document holds only what
    // the text contains.
    document.lines_.clear();
    auto fail = [&](int line, const char* reason) -> std::optional<RegDocument> {
        if (error) {
            *error = {line, reason};
        }
        return std::nullopt;
    };
    // The decoded text is parsed by a recursive call, so line numbers in an error count lines of
    // the decoded text.
    if (text.substr(0, kUtf16Bom.size()) == kUtf16Bom) {
        // A file saved as UTF-16 (with its byte order mark) is read as such and
        // written back the same way.
        const auto decoded = utf16ToUtf8(text.substr(kUtf16Bom.size()));
        if (!decoded) {
            return fail(0, "UTF-16 text that cannot be decoded");
        }
        auto decodedDocument = parse(*decoded, error);
        if (decodedDocument) {
            decodedDocument->utf16_ = true;
        }
        return decodedDocument;
    }
    // Checked after the UTF-16 case: any NUL left means the text cannot be line-based registry
    // text.
    if (text.find('\0') != std::string_view::npos) {
        return fail(0, "NUL byte (binary data or UTF-16 text without byte order mark)");
    }
    if (text.substr(0, kBom.size()) == kBom) {
        document.lines_.push_back({Kind::Preamble, std::string(kBom), {}, false, {}, {}});
        text.remove_prefix(kBom.size());
    }

    bool headerSeen = false;
    bool inKey = false;
    bool continuing = false;
    int lineNumber = 0;
    // Each line keeps its '\n' and any '\r' in raw; a last line without a newline keeps none.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        Line line;
        line.raw = std::string(text.substr(0, length));
        text.remove_prefix(length);
        ++lineNumber;
        const std::string_view raw = line.raw;
        const std::string_view content = trimmed(raw.substr(0, raw.find('\n')));

        // After a value ending in '\', the next line belongs to it whatever it holds. The run ends
        // at the first line that does not itself end in '\', including an empty one.
        if (continuing) {
            line.kind = Kind::Continuation;
            continuing = !content.empty() && content.back() == '\\';
        } else if (content.empty()) {
            line.kind = Kind::Blank;
        } else if (content.front() == ';') {
            line.kind = Kind::Comment;
        } else if (!headerSeen) {
            if (!equalsNoCase(content, kHeader) && !equalsNoCase(content, kOldHeader)) {
                return fail(lineNumber, "the header line is missing");
            }
            line.kind = Kind::Header;
            headerSeen = true;
        } else if (equalsNoCase(content, kHeader) || equalsNoCase(content, kOldHeader)) {
            line.kind = Kind::Header; // two exports joined into one file
        } else if (content.front() == '[') {
            if (content.back() != ']') {
                return fail(lineNumber, "key line without closing bracket");
            }
            // "[-path]" marks a deletion section: it is stored with liveKey false and the '-'
            // removed, and reads never look inside it.
            std::string_view path = content.substr(1, content.size() - 2);
            line.kind = Kind::Key;
            line.liveKey = path.empty() || path.front() != '-';
            line.keyPath = canonicalPath(line.liveKey ? path : path.substr(1));
            // A deletion section also opens a key, so value lines may follow it without an error.
            inKey = true;
        } else if (content.front() == '"' || content.front() == '@') {
            if (!inKey) {
                return fail(lineNumber, "value outside any key");
            }
            ParsedValue parsed = parseValueLine(content);
            if (parsed.form == DataForm::Bad) {
                return fail(lineNumber, "value line cannot be read");
            }
            line.kind = Kind::Value;
            line.name = std::move(parsed.name);
            line.value = std::move(parsed.value);
            continuing = parsed.continues;
        } else {
            return fail(lineNumber, "line is neither key, value nor comment");
        }
        document.lines_.push_back(std::move(line));
    }
    return document;
}

std::string RegDocument::serialize() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.raw;
    }
    // A document read as UTF-16 gets its byte order mark back and all its lines converted.
    return utf16_ ? std::string(kUtf16Bom) + utf8ToUtf16(out) : out;
}

// Visits the value lines of every live section of keyPath, in file order. A section of another
// key, or a deletion section, ends the run. Continuation lines are never visited.
template <typename Visit>
void RegDocument::forEachValue(const std::string& keyPath, Visit visit) const {
    bool inside = false;
    for (const Line& line : lines_) {
        if (line.kind == Kind::Key) {
            inside = line.liveKey && line.keyPath == keyPath;
        } else if (inside && line.kind == Kind::Value) {
            visit(line);
        }
    }
}

bool RegDocument::keyExists(std::string_view path) const {
    const std::string wanted = canonicalPath(path);
    for (const Line& line : lines_) {
        if (line.kind != Kind::Key || !line.liveKey) {
            continue;
        }
        // A key also exists when a live section is found for any key below it. "hkcu\software"
        // exists through "[HKEY_CURRENT_USER\Software\X]". The check for '\' keeps "software2"
        // from matching "software". Deletion sections are not consulted.
        if (line.keyPath == wanted || (line.keyPath.size() > wanted.size() &&
                                       line.keyPath.compare(0, wanted.size(), wanted) == 0 &&
                                       line.keyPath[wanted.size()] == '\\')) {
            return true;
        }
    }
    return false;
}

std::optional<SettingValue> RegDocument::readValue(std::string_view path,
                                                   std::string_view name) const {
    // A value given twice reads as its last occurrence, as an import would leave it.
    const Line* found = nullptr;
    forEachValue(canonicalPath(path), [&](const Line& line) {
        if (equalsNoCase(line.name, name)) {
            found = &line;
        }
    });
    // A last occurrence written as hex has no value, so the read gives nullopt even when an
    // earlier line held a string.
    return found ? found->value : std::nullopt;
}

bool RegDocument::hasValue(std::string_view path, std::string_view name) const {
    bool found = false;
    // This counts lines of every data form, including hex ones for which readValue gives nothing.
    forEachValue(canonicalPath(path),
                 [&](const Line& line) { found = found || equalsNoCase(line.name, name); });
    return found;
}

std::vector<std::string> RegDocument::valueNames(std::string_view path) const {
    std::vector<std::string> names;
    // Duplicates that differ only in case are listed once, in the spelling first met.
    forEachValue(canonicalPath(path), [&](const Line& line) {
        for (const auto& known : names) {
            if (equalsNoCase(known, line.name)) {
                return;
            }
        }
        names.push_back(line.name);
    });
    return names;
}

std::string RegDocument::lineEnding() const {
    for (const Line& line : lines_) {
        if (line.kind == Kind::Header) {
            // The first header decides the line ending of all added lines: "\r\n" when that header
            // ends so, otherwise "\n". Without any header, "\n" is used.
            return line.raw.size() >= 2 && line.raw.compare(line.raw.size() - 2, 2, "\r\n") == 0
                       ? "\r\n"
                       : "\n";
        }
    }
    return "\n";
}

bool RegDocument::createKey(std::string_view path) {
    // With an empty name and a default value, only the path is checked. An existing key, or a key
    // that exists through a key below it, gives false and leaves the document unchanged.
    if (!canStore(path, {}, SettingValue{}) || keyExists(path)) {
        return false;
    }
    appendKey(path, {});
    return true;
}

void RegDocument::appendKey(std::string_view path, std::vector<std::string> valueLines) {
    const std::string eol = lineEnding();
    // ensureHeader makes sure lines_ is not empty, so back() is valid below.
    ensureHeader();
    // A last line without a newline gets one before anything is added after it.
    if (lines_.back().raw.empty() || lines_.back().raw.back() != '\n') {
        lines_.back().raw += eol;
    }
    if (lines_.back().kind != Kind::Blank) {
        lines_.push_back({Kind::Blank, eol, {}, false, {}, {}});
    }
    Line key;
    key.kind = Kind::Key;
    // The key line keeps the path as given, with its case and abbreviation; only keyPath is
    // canonical.
    key.raw = "[" + std::string(path) + "]" + eol;
    key.keyPath = canonicalPath(path);
    key.liveKey = true;
    lines_.push_back(std::move(key));
    // The new key line is the last live section of this path, so each value line lands right below
    // it, in order.
    for (auto& raw : valueLines) {
        insertValueLine(canonicalPath(path), std::move(raw));
    }
    lines_.push_back({Kind::Blank, eol, {}, false, {}, {}});
}

// A file of nothing but blank lines and comments gets its header in front.
void RegDocument::ensureHeader() {
    for (const Line& line : lines_) {
        if (line.kind == Kind::Header) {
            return;
        }
    }
    const bool bom = !lines_.empty() && lines_.front().kind == Kind::Preamble;
    // The header goes after a UTF-8 byte order mark, so the mark stays first in the file.
    lines_.insert(lines_.begin() + (bom ? 1 : 0),
                  {Kind::Header, std::string(kHeader) + "\n", {}, false, {}, {}});
}

// Puts a value line after the last value line of the key's last section.
bool RegDocument::insertValueLine(const std::string& keyPath, std::string raw) {
    // The line goes after the key line, or after the last value or continuation line, of the last
    // live section for keyPath. Comments and blank lines that follow those values stay after the
    // new line. When there is no live section, nothing changes and false is returned.
    std::size_t insertAt = lines_.size();
    bool inside = false;
    bool found = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Key) {
            inside = line.liveKey && line.keyPath == keyPath;
            if (inside) {
                found = true;
                insertAt = i + 1;
            }
        } else if (inside && (line.kind == Kind::Value || line.kind == Kind::Continuation)) {
            insertAt = i + 1;
        }
    }
    if (!found) {
        return false;
    }
    Line line;
    line.kind = Kind::Value;
    std::string_view content = raw;
    // The stored raw is parsed again so that name and value match what a later parse of the file
    // would give.
    ParsedValue parsed = parseValueLine(content);
    line.name = std::move(parsed.name);
    line.value = std::move(parsed.value);
    line.raw = std::move(raw) + lineEnding();
    // insertAt is at least 1 once a key line was found. The line before may be the file's last
    // line and may lack its newline.
    Line& before = lines_[insertAt - 1];
    if (before.raw.empty() || before.raw.back() != '\n') {
        before.raw += lineEnding();
    }
    // A value whose last line ends in a backslash (a hex value cut short)
    // would take the new line as its own next line: an empty line ends it.
    const std::string_view beforeRaw = before.raw;
    const std::string_view beforeContent = trimmed(beforeRaw.substr(0, beforeRaw.find('\n')));
    // The new line is checked for whether a later parse would make it a continuation of the line
    // above. An empty line inserted in between ends that run. Its kind is Continuation, so it is
    // removed or replaced along with the hex value it follows.
    const bool beforeContinues =
        !beforeContent.empty() &&
        ((before.kind == Kind::Continuation && beforeContent.back() == '\\') ||
         (before.kind == Kind::Value && parseValueLine(beforeContent).continues));
    if (beforeContinues) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt++),
                      {Kind::Continuation, lineEnding(), {}, false, {}, {}});
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
    return true;
}

bool RegDocument::canStore(std::string_view path, std::string_view name,
                           const SettingValue& value) const {
    // A dword has no text to check.
    std::string_view text; // a number has no text to check
    if (value.type == SettingValue::Type::String) {
        text = value.text;
    }
    // A line break or NUL in the path, the name or the text would split or end the line on a later
    // parse. In a UTF-16 document, each part must also be valid UTF-8 to convert without loss.
    for (const std::string_view part : {path, name, text}) {
        if (holdsLineBreakOrNul(part) || (utf16_ && !isValidUtf8(part))) {
            return false;
        }
    }
    return true;
}

bool RegDocument::setValue(std::string_view path, std::string_view name,
                           const SettingValue& value) {
    if (!canStore(path, name, value)) {
        return false;
    }
    const std::string keyPath = canonicalPath(path);
    const std::string text = valueLineText(name, value);
    bool changed = false;
    bool present = false;
    bool inside = false;
    // Every occurrence in every live section is rewritten, so that readValue's last-occurrence
    // reading agrees with the new value. A hex line of the same name becomes a string or dword
    // line.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (line.kind == Kind::Key) {
            inside = line.liveKey && line.keyPath == keyPath;
            continue;
        }
        if (!inside || line.kind != Kind::Value || !equalsNoCase(line.name, name)) {
            continue;
        }
        present = true;
        // An occurrence already holding the value is left untouched. It has no continuation lines,
        // since only string and dword lines carry a value.
        if (line.value == value) {
            continue;
        }
        // The continuation lines of a value of another type go with it.
        std::size_t next = i + 1;
        while (next < lines_.size() && lines_[next].kind == Kind::Continuation) {
            ++next;
        }
        // This keeps whether the value's last line had a newline, so a value on the file's last
        // line stays without one.
        const bool lastLineEnded = lines_[next - 1].raw.back() == '\n';
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i + 1),
                     lines_.begin() + static_cast<std::ptrdiff_t>(next));
        line.raw = text + (lastLineEnded ? lineEnding() : std::string());
        line.value = value;
        changed = true;
    }
    if (present) {
        // This returns false when the value was rejected or every occurrence already held it; the
        // callers can tell that nothing changed.
        return changed;
    }
    // A name that is not present is added to the key's last live section. When the key has no live
    // section, a new section is appended at the end of the file.
    if (!insertValueLine(keyPath, text)) {
        appendKey(path, {text});
    }
    return true;
}

bool RegDocument::removeValue(std::string_view path, std::string_view name) {
    const std::string keyPath = canonicalPath(path);
    bool changed = false;
    bool inside = false;
    // Every occurrence in every live section is erased together with its continuation lines. Key
    // lines stay, even when their section becomes empty.
    for (std::size_t i = 0; i < lines_.size();) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Key) {
            inside = line.liveKey && line.keyPath == keyPath;
        }
        if (inside && line.kind == Kind::Value && equalsNoCase(line.name, name)) {
            std::size_t next = i + 1;
            while (next < lines_.size() && lines_[next].kind == Kind::Continuation) {
                ++next;
            }
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i),
                         lines_.begin() + static_cast<std::ptrdiff_t>(next));
            changed = true;
            // The index is not advanced, because the erase has moved the next line into position
            // i.
            continue;
        }
        ++i;
    }
    return changed;
}

} // namespace platform
