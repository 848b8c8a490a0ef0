#pragma once

// The chaos line: RIREDUR_CHAOS=SEED[,RATE] (or `riredur-sim chaos SEED`,
// which keeps the setting in the file "chaos" of the line's state folder)
// makes the simulated library misbehave as a poor driver does: calls that
// fail with random codes, records filled with random bytes, jumps to random
// line states, calls that take up to 2 s, an MswStop that takes 10 s and an
// AtmOamCtrl that fails.
//
// What happens to a call depends only on the seed, the operation and how
// many calls of that operation the process made before, so a run is
// reproduced by its seed. RATE (0..1, default 0.1) is the share of calls
// that misbehave. Standard library only.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace riredur {

struct ChaosSetting {
    static constexpr double kDefaultRate = 0.1;
    std::uint64_t seed = 0;
    double rate = kDefaultRate;
    bool operator==(const ChaosSetting&) const = default;
};

// "SEED[,RATE]": SEED decimal or 0x hex, RATE from 0 to 1; nullopt otherwise.
std::optional<ChaosSetting> parseChaos(std::string_view text);
// "SEED,RATE" as parseChaos reads it back.
std::string chaosText(const ChaosSetting& setting);

// The operations a chaos line disturbs. Loading and unloading the driver
// (OpenAdsl, InitAdsl ...) and the status icon keep working.
enum class ChaosCall : std::uint8_t {
    StateInfo,
    State,
    Data,
    ManufInfo,
    IconInfo,
    Start,
    Stop,
    OamCtrl,
    Count
};

struct ChaosAction {
    enum class Kind : std::uint8_t {
        Normal,      // the call does what it always does (after the delay)
        Fail,        // returns `code` (non-zero) and writes nothing
        RandomBytes, // fills its record with random bytes and returns 0
        StateJump,   // reports `code` as the line state
    };
    Kind kind = Kind::Normal;
    std::int32_t code = 0;
    std::chrono::milliseconds delay{0}; // waited before the call works
    std::uint64_t bytesSeed = 0;        // for RandomBytes
};

inline constexpr std::chrono::milliseconds kChaosMaxDelay{2000};
inline constexpr std::chrono::milliseconds kChaosStopDelay{10000};

// The action for the call-th call (from 0) of an operation under a setting.
ChaosAction chaosAction(const ChaosSetting& setting, ChaosCall call, std::uint64_t index);

// Random bytes from a seed, the same for the same seed.
void fillChaosBytes(std::span<std::byte> record, std::uint64_t seed);

// Counts the calls of each operation of one process and hands out their
// actions; a new setting starts its sequence from the first call. Safe to
// use from several threads.
class ChaosLine {
public:
    ChaosAction next(const ChaosSetting& setting, ChaosCall call);

private:
    std::mutex mutex_;
    std::optional<ChaosSetting> setting_;
    std::array<std::uint64_t, static_cast<std::size_t>(ChaosCall::Count)> counts_{};
};

// The setting in force: RIREDUR_CHAOS when set (a bad value warns once on
// stderr and leaves the line sound), else the chaos file in folder.
std::optional<ChaosSetting> chaosInForce(const std::string& folder);
// Keeps the setting for every process on the line, or removes it; false
// when the file cannot be written or removed.
bool writeChaosFile(const std::string& folder, const std::optional<ChaosSetting>& setting);

} // namespace riredur
