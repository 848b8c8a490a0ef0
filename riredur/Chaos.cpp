/*
 * Decides deterministically which simulated library calls misbehave and how, and stores the
 * setting that turns this on. chaosAction hashes seed, operation and per-operation call number
 * into independent draws; ChaosLine supplies the call numbers under a mutex and restarts them
 * whenever the setting changes. chaosInForce reads the setting from the environment or the
 * folder's chaos file, which writeChaosFile replaces through a temporary file.
 */
#include "Chaos.h"

#include "Scenario.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace riredur {

namespace {

constexpr const char* kChaosFile = "/chaos";

// splitmix64: a well-mixed 64-bit value from any 64-bit input.
std::uint64_t mix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

// The draw-th random value of one call.
std::uint64_t draw(const ChaosSetting& setting, ChaosCall call, std::uint64_t index,
                   std::uint64_t draw) {
    // Folding each input through mix in turn keeps draws with different numbers unrelated: draw 0
    // decides whether the call misbehaves, 1 which mischief, 2 its detail, 3 the Stop delay coin.
    std::uint64_t value = mix(setting.seed);
    value = mix(value ^ static_cast<std::uint64_t>(call));
    value = mix(value ^ index);
    return mix(value ^ draw);
}

double unit(std::uint64_t value) {
    // The top 53 bits fill a double's mantissa exactly, so rate 0 disturbs no call and rate 1
    // every call.
    return static_cast<double>(value >> 11) * 0x1.0p-53; // [0, 1)
}

// A non-zero result code: the usual small ones mostly, now and then any.
std::int32_t failureCode(std::uint64_t value) {
    constexpr std::int32_t kUsual[] = {-1, -2, -3, -4, 1, 2};
    // Three values in four pick from kUsual; the rest take the high 32 bits, with 0 turned into -1
    // so the code is never zero.
    if (value % 4 != 0) {
        return kUsual[(value >> 8) % std::size(kUsual)];
    }
    const auto code = static_cast<std::int32_t>(static_cast<std::uint32_t>(value >> 32));
    return code == 0 ? -1 : code;
}

// A line state: a known one mostly, now and then any number.
std::int32_t jumpedState(std::uint64_t value) {
    constexpr std::int32_t kKnownStates = 15; // IDLE .. ESCAPE
    // Seven values in eight give a state from 0 to 14; the rest give any 32-bit value, negative
    // ones included.
    if (value % 8 != 0) {
        return static_cast<std::int32_t>((value >> 8) % kKnownStates);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value >> 32));
}

enum class Mischief : std::uint8_t { Fail, RandomBytes, StateJump, Slow };

std::span<const Mischief> mischiefOf(ChaosCall call) {
    static constexpr Mischief kStateInfo[] = {Mischief::Fail, Mischief::RandomBytes,
                                              Mischief::StateJump, Mischief::Slow};
    static constexpr Mischief kState[] = {Mischief::Fail, Mischief::StateJump, Mischief::Slow};
    static constexpr Mischief kRecord[] = {Mischief::Fail, Mischief::RandomBytes, Mischief::Slow};
    static constexpr Mischief kCommand[] = {Mischief::Fail, Mischief::Slow};
    switch (call) {
    case ChaosCall::StateInfo:
        return kStateInfo;
    case ChaosCall::State:
        return kState;
    case ChaosCall::Data:
    case ChaosCall::ManufInfo:
    case ChaosCall::IconInfo:
        return kRecord;
    case ChaosCall::Start:
    case ChaosCall::OamCtrl:
    case ChaosCall::Stop:
    case ChaosCall::Count:
        break;
    }
    return kCommand;
}

} // namespace

std::optional<ChaosSetting> parseChaos(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::string_view seedText = text.substr(0, comma);
    // Signs are refused here before parseInteger sees the text; with no comma the whole text is
    // the seed and the rate keeps its default.
    if (seedText.empty() || seedText.front() == '-' || seedText.front() == '+') {
        return std::nullopt;
    }
    const auto seed = parseInteger(seedText);
    if (!seed || *seed < 0) {
        return std::nullopt;
    }
    ChaosSetting setting;
    setting.seed = static_cast<std::uint64_t>(*seed);
    if (comma != std::string_view::npos) {
        const std::string rateText(text.substr(comma + 1));
        if (rateText.empty()) {
            return std::nullopt;
        }
        char* end = nullptr;
        errno = 0;
        const double rate = std::strtod(rateText.c_str(), &end);
        // NaN fails the range test because every comparison with it is false; trailing characters
        // and out-of-range values also refuse the text.
        if (errno != 0 || *end != '\0' || !(rate >= 0.0 && rate <= 1.0)) {
            return std::nullopt;
        }
        setting.rate = rate;
    }
    return setting;
}

std::string chaosText(const ChaosSetting& setting) {
    char rate[32];
    // %.17g reads back as the same double, so 0.1 is written as 0.10000000000000001.
    std::snprintf(rate, sizeof rate, "%.17g", setting.rate);
    return std::to_string(setting.seed) + "," + rate;
}

ChaosAction chaosAction(const ChaosSetting& setting, ChaosCall call, std::uint64_t index) {
    ChaosAction action;
    if (!(unit(draw(setting, call, index, 0)) < setting.rate)) {
        return action;
    }
    const std::uint64_t detail = draw(setting, call, index, 2);
    // Half the disturbed Stop calls only wait kChaosStopDelay and then work normally; the others
    // choose from the command list.
    if (call == ChaosCall::Stop && draw(setting, call, index, 3) % 2 == 0) {
        action.delay = kChaosStopDelay; // the line takes its time going down
        return action;
    }
    const auto choices = mischiefOf(call);
    switch (choices[draw(setting, call, index, 1) % choices.size()]) {
    case Mischief::Fail:
        action.kind = ChaosAction::Kind::Fail;
        action.code = failureCode(detail);
        break;
    case Mischief::RandomBytes:
        action.kind = ChaosAction::Kind::RandomBytes;
        action.bytesSeed = detail;
        break;
    case Mischief::StateJump:
        action.kind = ChaosAction::Kind::StateJump;
        action.code = jumpedState(detail);
        break;
    case Mischief::Slow:
        // Slow keeps the kind Normal and waits from 0 to 2000 ms.
        action.delay = std::chrono::milliseconds(detail % (kChaosMaxDelay.count() + 1));
        break;
    }
    return action;
}

void fillChaosBytes(std::span<std::byte> record, std::uint64_t seed) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < record.size(); ++i) {
        // Each block of eight bytes comes from mix(seed + i), low byte first, so a shorter record
        // gets the same bytes as the start of a longer one.
        if (i % 8 == 0) {
            value = mix(seed + i);
        }
        record[i] = static_cast<std::byte>(value & 0xFF);
        value >>= 8;
    }
}

ChaosAction ChaosLine::next(const ChaosSetting& setting, ChaosCall call) {
    std::uint64_t index = 0;
    {
        std::lock_guard lock(mutex_);
        // The first call, and any change of seed or rate, resets every count, so the sequence
        // replays from call 0.
        if (setting_ != setting) {
            setting_ = setting;
            counts_.fill(0);
        }
        index = counts_[static_cast<std::size_t>(call)]++;
    }
    return chaosAction(setting, call, index);
}

std::optional<ChaosSetting> chaosInForce(const std::string& folder) {
    // A non-empty variable wins over the file even when it does not parse; an empty one falls back
    // to the file.
    if (const char* text = std::getenv("RIREDUR_CHAOS"); text && *text) {
        const auto setting = parseChaos(text);
        if (!setting) {
            static std::once_flag warned;
            std::call_once(warned, [text] {
                std::fprintf(stderr,
                             "riredur: RIREDUR_CHAOS=%s is not SEED[,RATE] (RATE 0..1); "
                             "the line behaves\n",
                             text);
            });
        }
        return setting;
    }
    std::ifstream in(folder + kChaosFile);
    std::string line;
    // Only the first line of the file counts; a missing, empty or malformed file leaves the line
    // sound.
    if (!in || !std::getline(in, line)) {
        return std::nullopt;
    }
    return parseChaos(line);
}

bool writeChaosFile(const std::string& folder, const std::optional<ChaosSetting>& setting) {
    const std::string path = folder + kChaosFile;
    if (!setting) {
        // A file that is already gone counts as removed.
        return std::remove(path.c_str()) == 0 || errno == ENOENT;
    }
    ::mkdir(folder.c_str(), 0700);
    // Writing to path.new and renaming it lets other processes read either the old setting or the
    // whole new one.
    const std::string temporary = path + ".new";
    std::ofstream out(temporary, std::ios::trunc);
    out << chaosText(*setting) << '\n';
    out.close();
    if (!out) {
        std::remove(temporary.c_str());
        return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace riredur
