/*
 * Reads INI-style scenario text into a Scenario. parseScenario splits the text into lines and
 * feeds each to a Parser, which remembers the current section and passes each key=value pair to
 * that section's handler. Each handler validates the value and either stores it or appends a
 * warning, so a bad entry never stops the parse. Free helpers parse integers, reals, hex byte
 * strings and VPI/VCI circuits, while entrySize and isFailEntry decide which names [records] and
 * [fail] accept. loadScenario reads a whole file and parses it, falling back to the default
 * scenario when the file cannot be opened.
 */
#include "Scenario.h"

#include "RecordLayout.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace riredur {

namespace {

// Characters are cast to unsigned char before isspace because passing a negative char is
// undefined; a line ending in "\r\n" loses its "\r" here.
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// A value ends at a comment introduced by ';' or '#'.
std::string_view stripComment(std::string_view value) {
    // Cuts at the first ';' or '#' anywhere in the value, so "8/35 ; main line" becomes "8/35".
    const auto cut = value.find_first_of(";#");
    return trim(cut == std::string_view::npos ? value : value.substr(0, cut));
}

// The text is copied because strtod needs a terminated string. errno is cleared first so a stale
// value cannot reject a good number, and the whole text must be consumed: "2.5" parses, while
// "2.5km" and "" give nullopt.
std::optional<double> parseReal(std::string_view text) {
    const std::string copy(text);
    if (copy.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (errno != 0 || end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return value;
}

// Whitespace between digits is skipped, so "0A 1b ff" gives three bytes. Any other non-hex
// character, including the x of a "0x" prefix, or an odd digit count gives nullopt; empty text
// gives an empty vector.
std::optional<std::vector<std::byte>> parseHex(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        digits.push_back(c);
    }
    if (digits.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::byte> bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const auto value = std::strtoul(digits.substr(i, 2).c_str(), nullptr, 16);
        bytes.push_back(static_cast<std::byte>(value));
    }
    return bytes;
}

// Size of the record an entry of [records] or [fail] stands for; 0 when the
// entry names no record.
std::size_t entrySize(const std::string& entry) {
    if (entry == "manuf") {
        return layout::manuf::kSize;
    }
    if (entry == "icon") {
        return layout::icon::kSize;
    }
    // rfind(prefix, 0) == 0 tests that the entry starts with the nine characters "selector.", and
    // the rest must be an integer from 0 to 12. A selector in that range still gives 0 when
    // selectorSize has no record for it.
    if (entry.rfind("selector.", 0) == 0) {
        const auto selector = parseInteger(std::string_view(entry).substr(9));
        if (selector && *selector >= 0 && *selector <= 12) {
            return layout::selectorSize(static_cast<std::int32_t>(*selector));
        }
    }
    return 0;
}

// Accepts the record names of entrySize plus "oam", which can be made to fail but has no
// replaceable bytes. Any selector from 0 to 12 is taken without asking whether it has a record.
bool isFailEntry(const std::string& entry) {
    if (entry == "manuf" || entry == "icon" || entry == "oam") {
        return true;
    }
    if (entry.rfind("selector.", 0) == 0) {
        const auto selector = parseInteger(std::string_view(entry).substr(9));
        return selector && *selector >= 0 && *selector <= 12;
    }
    return false;
}

// The section starts empty, so key lines before any header are warned about as lying in the
// unknown section "[]"; every value is written straight into the Scenario the parser was built on.
class Parser {
public:
    explicit Parser(Scenario& scenario) : scenario_(scenario) {}

    void line(std::string_view raw, int number) {
        const std::string_view text = trim(raw);
        if (text.empty() || text.front() == ';' || text.front() == '#') {
            return;
        }
        // The section name is trimmed and lowercased. Without a closing ']' the rest of the line
        // is taken, so "[ATM" and "[ atm ]" both select atm.
        if (text.front() == '[') {
            const auto close = text.find(']');
            section_ = lower(trim(
                text.substr(1, close == std::string_view::npos ? text.size() - 1 : close - 1)));
            return;
        }
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) {
            warn(number, "is not a key=value line");
            return;
        }
        // Keys are trimmed and lowercased; values keep their case but lose a trailing comment.
        const std::string key = lower(trim(text.substr(0, equals)));
        const std::string_view value = stripComment(text.substr(equals + 1));
        if (section_ == "modem") {
            modem(key, value, number);
        } else if (section_ == "records") {
            record(key, value, number);
        } else if (section_ == "fail") {
            fail(key, value, number);
        } else if (section_ == "line") {
            lineKey(key, value, number);
        } else if (section_ == "atm") {
            atm(key, value, number);
        } else {
            warn(number, "lies in an unknown section [" + section_ + "]");
        }
    }

private:
    void warn(int number, const std::string& what) {
        scenario_.warnings.push_back("line " + std::to_string(number) + " " + what + "; ignored");
    }

    // Returns whether a value was stored; on failure, out is left untouched and a warning is
    // added.
    template <typename T> bool integer(std::string_view value, std::optional<T>& out, int number) {
        const auto parsed = parseInteger(value);
        if (!parsed) {
            warn(number, "has no integer value");
            return false;
        }
        out = static_cast<T>(*parsed);
        return true;
    }

    void modem(const std::string& key, std::string_view value, int number) {
        std::optional<std::int32_t> number32;
        // present takes any integer, and any non-zero value counts as true.
        if (key == "present") {
            if (integer(value, number32, number)) {
                scenario_.present = *number32 != 0;
            }
        } else if (key == "stateinforesult") {
            if (integer(value, number32, number)) {
                scenario_.stateInfoResult = *number32;
            }
        } else if (key == "state") {
            // These optional fields stay empty unless given; SimulatedModem uses each one, when
            // set, in place of the value it computes.
            integer(value, scenario_.state, number);
        } else if (key == "remotereport") {
            integer(value, scenario_.remoteReport, number);
        } else if (key == "failurecode") {
            integer(value, scenario_.failureCode, number);
        } else if (key == "failurekind") {
            integer(value, scenario_.failureKind, number);
        } else if (key == "timeconnected") {
            integer(value, scenario_.timeConnected, number);
        } else {
            warn(number, "has an unknown key " + key + " in [modem]");
        }
    }

    void record(const std::string& key, std::string_view value, int number) {
        // The bytes must match their record's size exactly; a later line for the same key replaces
        // an earlier one.
        const std::size_t size = entrySize(key);
        if (size == 0) {
            warn(number, "names no record (" + key + ")");
            return;
        }
        auto bytes = parseHex(value);
        if (!bytes) {
            warn(number, "holds no hexadecimal bytes for " + key);
            return;
        }
        if (bytes->size() != size) {
            warn(number, "gives " + std::to_string(bytes->size()) + " bytes for " + key +
                             ", whose record has " + std::to_string(size));
            return;
        }
        scenario_.records[key] = std::move(*bytes);
    }

    void fail(const std::string& key, std::string_view value, int number) {
        if (!isFailEntry(key)) {
            warn(number, "names no failing call (" + key + ")");
            return;
        }
        std::optional<std::int32_t> result;
        // A zero result is not stored, and it does not remove a non-zero result that an earlier
        // line gave for the same key.
        if (integer(value, result, number) && *result != 0) {
            scenario_.fail[key] = *result;
        }
    }

    void lineKey(const std::string& key, std::string_view value, int number) {
        LineConfig& line = scenario_.line;
        // Values are compared lowercased, so "Fast" and "FAST" both select the fast channel.
        const std::string text = lower(value);
        if (key == "impairment") {
            if (text == "none") {
                line.impairment = Impairment::None;
            } else if (text == "noise") {
                line.impairment = Impairment::Noise;
            } else if (text == "loss") {
                line.impairment = Impairment::Loss;
            } else {
                warn(number, "names an unknown impairment " + text);
            }
            return;
        }
        if (key == "channel") {
            if (text == "fast") {
                line.channel = BearerChannel::Fast;
            } else if (text == "interleaved") {
                line.channel = BearerChannel::Interleaved;
            } else {
                warn(number, "names an unknown channel " + text);
            }
            return;
        }
        if (key == "modulation") {
            std::optional<std::uint32_t> modulation;
            if (integer(value, modulation, number)) {
                line.modulation = modulation;
            }
            return;
        }
        // Every other key needs a real number, so an unknown key with a non-numeric value gets the
        // "no number" warning rather than the unknown-key one.
        const auto real = parseReal(value);
        if (!real) {
            warn(number, "has no number for " + key);
            return;
        }
        // Each key has a range; an out-of-range value is warned about and leaves the default.
        // Rates and delays are truncated, so maxdownstream = 8000.9 stores 8000. A NaN fails every
        // comparison and also ends in the warning.
        if (key == "length" && *real >= 0.0 && *real <= 10.0) {
            line.lengthKm = *real;
        } else if (key == "gauge" && *real >= 0.3 && *real <= 1.0) {
            line.gaugeMm = *real;
        } else if (key == "noise" && *real >= -160.0 && *real <= -60.0) {
            line.noiseDbmPerHz = *real;
        } else if (key == "maxdownstream" && *real >= 32.0 && *real <= 16000.0) {
            line.maxDownstreamKbps = static_cast<int>(*real);
        } else if (key == "maxupstream" && *real >= 32.0 && *real <= 2000.0) {
            line.maxUpstreamKbps = static_cast<int>(*real);
        } else if (key == "targetmargin" && *real >= 0.0 && *real <= 30.0) {
            line.targetMarginDb = *real;
        } else if (key == "stopdelay" && *real >= 0.0 && *real <= 10000.0) {
            line.stopDelayMs = static_cast<int>(*real);
        } else if (key == "reloaddelay" && *real >= 0.0 && *real <= 60000.0) {
            line.reloadDelayMs = static_cast<int>(*real);
        } else {
            warn(number, "has an unknown key or a value out of range for " + key);
        }
    }

    void atm(const std::string& key, std::string_view value, int number) {
        if (key != "circuits") {
            warn(number, "has an unknown key " + key + " in [atm]");
            return;
        }
        // Commas become spaces, so "8/35, 0/38" and "8/35 0/38" read alike. Each word is judged on
        // its own: bad ones are warned about, good ones appended, and duplicates kept.
        std::string list(value);
        for (char& c : list) {
            if (c == ',') {
                c = ' ';
            }
        }
        std::istringstream words(list);
        std::string word;
        while (words >> word) {
            if (const auto circuit = parseCircuit(word)) {
                scenario_.circuits.push_back(*circuit);
            } else {
                warn(number, "names no circuit " + word);
            }
        }
    }

    Scenario& scenario_;
    std::string section_;
};

} // namespace

// The pointer refers into the map and stays valid while this Scenario lives and the entry is not
// erased.
const std::vector<std::byte>* Scenario::record(std::string_view entry) const {
    const auto found = records.find(std::string(entry));
    return found == records.end() ? nullptr : &found->second;
}

std::optional<std::int32_t> Scenario::failure(std::string_view entry) const {
    const auto found = fail.find(std::string(entry));
    if (found == fail.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Accepts an optional sign, then decimal digits or, after "0x", hex digits. "0x" alone is not long
// enough to count as a prefix and fails as a decimal number. Outer whitespace is trimmed, but
// inner spaces fail.
std::optional<long long> parseInteger(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned long long value = 0;
    for (char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) {
            digit = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        } else {
            return std::nullopt;
        }
        // Stops before value * base + digit would pass 2^64 - 1, so "18446744073709551615" still
        // parses but any larger value gives nullopt.
        if (value > (~0ULL - static_cast<unsigned>(digit)) / static_cast<unsigned>(base)) {
            return std::nullopt;
        }
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    }
    // A negative magnitude may reach 2^63, so "-9223372036854775808" is the lowest value accepted.
    // It is negated in unsigned arithmetic, which is defined, before the cast.
    if (negative) {
        if (value > (1ULL << 63)) {
            return std::nullopt;
        }
        return static_cast<long long>(0ULL - value);
    }
    // Values up to 2^64-1 are accepted (tick counts); they wrap into the signed range.
    return static_cast<long long>(value);
}

// Gives "8/35, 0/38" for two circuits, in the vector's order.
std::string circuitListText(const std::vector<Circuit>& circuits) {
    std::string text;
    for (const Circuit& circuit : circuits) {
        text += (text.empty() ? "" : ", ") + std::to_string(circuit.vpi) + "/" +
                std::to_string(circuit.vci);
    }
    return text.empty() ? "none" : text;
}

// The first '/' or '.' splits VPI from VCI, and each side goes through parseInteger, so "0x8/0x23"
// reads as 8/35. A VPI above 255 or a VCI above 65535 is rejected, and "8/35/1" fails because
// "35/1" is no integer.
std::optional<Circuit> parseCircuit(std::string_view text) {
    const auto slash = text.find_first_of("/.");
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto vpi = parseInteger(text.substr(0, slash));
    const auto vci = parseInteger(text.substr(slash + 1));
    if (!vpi || !vci || *vpi < 0 || *vpi > 255 || *vci < 0 || *vci > 65535) {
        return std::nullopt;
    }
    return Circuit{static_cast<std::uint16_t>(*vpi), static_cast<std::uint16_t>(*vci)};
}

// Builds the entry key that entrySize, isFailEntry and the Scenario lookups expect, for example
// "selector.3".
std::string selectorEntry(std::int32_t selector) {
    return "selector." + std::to_string(selector);
}

// Lines are numbered from 1 for the warnings. A final line without a newline is still parsed, a
// trailing newline adds no empty line, and empty text gives the default scenario.
Scenario parseScenario(std::string_view text) {
    Scenario scenario;
    Parser parser(scenario);
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        parser.line(text.substr(0, end), ++number);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return scenario;
}

// The file is read whole in binary mode, so any "\r" stays in the text until trim removes it. A
// file that cannot be opened adds one warning and leaves every other field at its default.
Scenario loadScenario(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Scenario scenario;
        scenario.warnings.push_back("cannot be read; the simulated line runs unpinned");
        return scenario;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return parseScenario(content.str());
}

} // namespace riredur
