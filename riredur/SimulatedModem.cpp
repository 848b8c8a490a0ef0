/*
 * Simulates the modem driver's calls through one shared SimulatedModem. Each query first takes a
 * chaos action outside mutex_. Then, under the lock, it builds a Moment from the scenario file,
 * read again on each query, and the LineState kept by StateStore. Most queries answer in this
 * order: no record or absent modem, a forced [fail] result, the chaos action, pinned record bytes,
 * then a record computed through RecordWriter. State changes happen inside store().update
 * callbacks that return whether they changed anything, and stop and reinstall sleep on the line
 * clock outside the lock.
 */
#include "SimulatedModem.h"

#include "Chaos.h"
#include "Clock.h"
#include "LineClock.h"
#include "RecordLayout.h"
#include "RecordWriter.h"
#include "StatusIcon.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <span>
#include <thread>
#include <unistd.h>

namespace riredur {

namespace {

constexpr std::int32_t kFailed = -1;
constexpr double kTicksPerSecond = 1.0e7;
constexpr int kGliteDownstreamKbps = 1536;
constexpr int kGliteUpstreamKbps = 512;
// Forward error corrections per second of showtime at a noise margin:
// rare on a healthy line, a flood near zero margin.
double correctionsPerSecond(double marginDb) {
    // Falls tenfold for each 5 dB of margin: 20 per second at 0 dB, 2 at 5 dB, about 1.26 at 6 dB
    // and 0.2 at 10 dB.
    return 20.0 * std::pow(10.0, -marginDb / 5.0);
}

// A non-negative count from a real number, bounded so that no clock value
// can overflow the conversion.
std::uint64_t toCount(double value) {
    if (!(value > 0.0)) {
        return 0; // also for a value that is not a number
    }
    // The cap of 1e18 stays below 2^64, so the cast is always in range.
    return static_cast<std::uint64_t>(std::min(value, 1.0e18));
}

void sleepLineMs(double ms) {
    if (ms > 0.0) {
        // Line milliseconds are divided by timeScale(), so at a scale of 10 a 1000 ms stop delay
        // sleeps 100 ms.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms / timeScale()));
    }
}

// Copies as many bytes as the pinned entry holds; the parser accepts [records] entries only at
// their record's exact size, so this fills the record and no more.
void copyOverride(const std::vector<std::byte>& bytes, std::byte* record) {
    std::memcpy(record, bytes.data(), bytes.size());
}

// A record call disturbed by the chaos line: its result, or nullopt when
// the call goes on as usual.
std::optional<std::int32_t> misbehaved(const ChaosAction& chaos, std::span<std::byte> record) {
    // Fail returns its code, and RandomBytes fills the record with seeded bytes and reports
    // success. Normal and StateJump let the call go on, since a state jump only matters to the
    // state calls.
    switch (chaos.kind) {
    case ChaosAction::Kind::Fail:
        return chaos.code;
    case ChaosAction::Kind::RandomBytes:
        fillChaosBytes(record, chaos.bytesSeed);
        return 0;
    case ChaosAction::Kind::Normal:
    case ChaosAction::Kind::StateJump:
        break;
    }
    return std::nullopt;
}

} // namespace

SimulatedModem& SimulatedModem::instance() {
    // A function-local static is built once, on first use, and C++ makes that initialization
    // thread-safe.
    static SimulatedModem modem;
    return modem;
}

void SimulatedModem::trace(const std::string& line) {
    // Tracing is off unless RIREDUR_TRACE names a file; the file is opened and closed for each
    // line, and a failed open or write is ignored.
    const char* path = std::getenv("RIREDUR_TRACE");
    if (!path || !*path) {
        return;
    }
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    // One write per line, so lines of several processes never interleave.
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
    ::close(fd);
}

ChaosAction SimulatedModem::chaos(ChaosCall call) {
    // Without a chaos setting in force, the default action comes back and no delay is taken.
    const auto setting = chaosInForce(stateFolder());
    if (!setting) {
        return {};
    }
    const ChaosAction action = chaos_.next(*setting, call);
    // A slow driver holds its caller, not the other threads: the wait is
    // outside the lock, and follows the line's clock like the stop delay.
    if (call != ChaosCall::Stop) {
        sleepLineMs(static_cast<double>(action.delay.count()));
    }
    return action;
}

StateStore& SimulatedModem::store() {
    // The store is rebuilt whenever StateStore::defaultFolder() reports a folder other than the
    // one the cached store was opened on.
    const std::string folder = StateStore::defaultFolder();
    if (!store_ || folder != storeFolder_) {
        store_ = std::make_unique<StateStore>(folder);
        storeFolder_ = folder;
    }
    return *store_;
}

Scenario SimulatedModem::currentScenario() {
    // Read anew on each call, so edits to the file show on the next call; each distinct warning
    // text is printed to stderr only once per process.
    const char* path = std::getenv("RIREDUR_SCENARIO");
    if (!path || !*path) {
        return Scenario{};
    }
    Scenario scenario = loadScenario(path);
    for (const std::string& warning : scenario.warnings) {
        const std::string text = std::string("riredur: scenario ") + path + ": " + warning;
        if (std::find(warned_.begin(), warned_.end(), text) == warned_.end()) {
            warned_.push_back(text);
            std::fprintf(stderr, "%s\n", text.c_str());
        }
    }
    return scenario;
}

const LineProfile& SimulatedModem::profile(const LineConfig& config) {
    // computeLine runs only when the config differs from the cached one. The returned reference
    // stays valid until a call with a different config, so getData can keep it across
    // errorCounts(now), which passes the same config.
    if (!profile_ || !(config == profileConfig_)) {
        profile_ = std::make_unique<LineProfile>(computeLine(config));
        profileConfig_ = config;
    }
    return *profile_;
}

SimulatedModem::Moment SimulatedModem::moment() {
    return momentOf(currentScenario(), store().read());
}

SimulatedModem::Moment SimulatedModem::momentOf(Scenario scenario, LineState state) {
    Moment now;
    now.scenario = std::move(scenario);
    now.config = now.scenario.line;
    // A modulation pinned in [line] wins over the one stored by setModulation or reinstall, and
    // code::kGdmt applies when neither is set.
    now.modulation = now.config.modulation.value_or(state.modulation.value_or(code::kGdmt));
    if (now.modulation == code::kGlite) {
        // G.lite carries at most 1536 kbps downstream and 512 upstream.
        now.config.maxDownstreamKbps = std::min(now.config.maxDownstreamKbps, kGliteDownstreamKbps);
        now.config.maxUpstreamKbps = std::min(now.config.maxUpstreamKbps, kGliteUpstreamKbps);
    }
    now.now = clockSeconds();
    now.state = std::move(state);
    now.status = lineStatus(now.state, now.config.impairment, now.modulation,
                            now.config.stopDelayMs / 1000.0, now.now);
    // A pinned [modem] state replaces the computed one and decides showtime, while status still
    // follows the stored line.
    now.modemState = now.scenario.state.value_or(now.status.modemState);
    now.showtime = now.modemState == code::kShowtime;
    // Ticks run at 1e7 per second, so 3 s after link-up gives 30000000. For a pinned showtime,
    // counting starts at link-up, else at the activation start, else at this moment, which gives
    // 0.
    if (now.scenario.timeConnected) {
        now.timeConnected = *now.scenario.timeConnected;
    } else if (now.showtime) {
        // A pinned showtime counts from the start of the activation.
        const double since = now.status.showtime ? now.status.linkUpAt
                             : now.status.active ? now.state.activationStart
                                                 : now.now;
        now.timeConnected = toCount((now.now - since) * kTicksPerSecond);
    }
    // With a pinned state, errors grow from the activation start only when the pin is showtime and
    // the line is active; otherwise the computed showtime seconds are used.
    if (now.scenario.state) {
        now.errorSeconds = now.showtime && now.status.active
                               ? std::max(0.0, now.now - now.state.activationStart)
                               : 0.0;
    } else {
        now.errorSeconds = now.status.showtimeSeconds;
    }
    return now;
}

std::array<std::uint64_t, kErrorCounterCount> SimulatedModem::errorCounts(const Moment& now) {
    // Starts from the counts carried over from earlier activations; an untrained line adds nothing
    // to them.
    std::array<std::uint64_t, kErrorCounterCount> counts = now.state.errorBase;
    const LineProfile& line = profile(now.config);
    if (!line.trained) {
        return counts;
    }
    // Errors show on the channel that carries the data: slot 0 fast, 1 interleaved.
    const std::size_t channel = now.config.channel == BearerChannel::Fast ? 0 : 1;
    const double margins[2] = {line.downstream.marginDb, line.upstream.marginDb};
    for (std::size_t end = 0; end < 2; ++end) {
        const double fec = correctionsPerSecond(margins[end]);
        const double perSecond[3] = {fec, fec / 25.0, fec / 60.0};
        for (std::size_t kind = 0; kind < 3; ++kind) {
            // End 0 uses the downstream margin and end 1 the upstream one, six slots apart,
            // matching the near and far blocks of the error record: end 1, kind 2, interleaved
            // gives slot 6 + 4 + 1 = 11. At a 6 dB margin over 100 s, slot 0 (offset 0) adds
            // floor(126.2) = 126.
            const std::size_t slot = end * 6 + kind * 2 + channel;
            // A fixed offset per counter keeps them from ticking in step.
            const double offset = static_cast<double>(slot) / kErrorCounterCount;
            counts[slot] += toCount(std::floor(perSecond[kind] * now.errorSeconds + offset));
        }
    }
    return counts;
}

std::vector<Circuit> SimulatedModem::provisioned(const Moment& now) const {
    // Without circuits stored by provision or reinstall, the line carries kDefaultCircuit; the
    // scenario's [atm] circuits are appended without removing duplicates.
    std::vector<Circuit> circuits =
        now.state.circuits.value_or(std::vector<Circuit>{kDefaultCircuit});
    circuits.insert(circuits.end(), now.scenario.circuits.begin(), now.scenario.circuits.end());
    return circuits;
}

// Opening, closing and exiting leave the simulated line as it is and always succeed.
std::int32_t SimulatedModem::openAdsl() {
    return 0;
}

std::int32_t SimulatedModem::closeAdsl() {
    return 0;
}

std::int32_t SimulatedModem::initAdsl() {
    std::lock_guard guard(mutex_);
    // The driver starts a fresh line when it is loaded.
    store().update([](LineState& state) {
        // Only a Fresh line starts activating; a line in any other phase keeps it, so loading the
        // driver again does not restart the line.
        if (state.phase != LinePhase::Fresh) {
            return false;
        }
        state.phase = LinePhase::Active;
        state.activationStart = clockSeconds();
        return true;
    });
    return 0;
}

std::int32_t SimulatedModem::exitAdsl() {
    return 0;
}

std::int32_t SimulatedModem::getStateInfo(void* record) {
    const ChaosAction chaos = this->chaos(ChaosCall::StateInfo);
    std::lock_guard guard(mutex_);
    const Moment now = moment();
    if (!record || !now.scenario.present) {
        return kFailed;
    }
    // A pinned stateInfoResult takes precedence over chaos, and both come after the null-record
    // and absent-modem check.
    if (now.scenario.stateInfoResult != 0) {
        return now.scenario.stateInfoResult;
    }
    if (chaos.kind == ChaosAction::Kind::Fail) {
        return chaos.code;
    }
    if (chaos.kind == ChaosAction::Kind::RandomBytes) {
        fillChaosBytes(std::span(static_cast<std::byte*>(record), layout::stateinfo::kSize),
                       chaos.bytesSeed);
        return 0;
    }
    StateFields fields;
    // A state jump replaces only the modem state; the other fields keep their pinned or computed
    // values.
    fields.modemState = chaos.kind == ChaosAction::Kind::StateJump ? chaos.code : now.modemState;
    fields.remoteReport = now.scenario.remoteReport.value_or(now.status.remoteReport);
    fields.failureCode = now.scenario.failureCode.value_or(now.status.failureCode);
    fields.failureKind = now.scenario.failureKind.value_or(now.status.failureKind);
    fields.timeConnected = now.timeConnected;
    writeStateInfo(std::span(static_cast<std::byte*>(record), layout::stateinfo::kSize), fields);
    return 0;
}

std::int32_t SimulatedModem::getState() {
    const ChaosAction chaos = this->chaos(ChaosCall::State);
    std::lock_guard guard(mutex_);
    const Moment now = moment();
    if (!now.scenario.present) {
        return kFailed;
    }
    // For this call a state jump returns its code as the state itself.
    if (chaos.kind == ChaosAction::Kind::Fail || chaos.kind == ChaosAction::Kind::StateJump) {
        return chaos.code;
    }
    return now.modemState;
}

std::int32_t SimulatedModem::getData(std::int32_t selector, void* record) {
    const ChaosAction chaos = this->chaos(ChaosCall::Data);
    std::lock_guard guard(mutex_);
    const std::size_t size = layout::selectorSize(selector);
    // An unknown selector fails at once, without reading the scenario or the store.
    if (!record || size == 0) {
        return kFailed;
    }
    const Moment now = moment();
    if (!now.scenario.present) {
        return kFailed;
    }
    const std::string entry = selectorEntry(selector);
    if (const auto failure = now.scenario.failure(entry)) {
        return *failure;
    }
    auto* bytes = static_cast<std::byte*>(record);
    if (const auto result = misbehaved(chaos, std::span(bytes, size))) {
        return *result;
    }
    if (const auto* pinned = now.scenario.record(entry)) {
        copyOverride(*pinned, bytes);
        return 0;
    }
    const LineProfile& line = profile(now.config);
    LineView view;
    view.line = &line;
    // Line data is shown only when the state is showtime and the line model trained, so a pinned
    // showtime on a line that never trains gives zeroed line sections.
    view.live = now.showtime && line.trained;
    view.aboutToDrop = now.status.aboutToDrop;
    view.channel = now.config.channel;
    view.targetMarginDb = now.config.targetMarginDb;
    view.modulation = now.modulation;
    view.errorCounts = errorCounts(now);
    return writeLineRecord(selector, std::span(bytes, size), view) ? 0 : kFailed;
}

std::int32_t SimulatedModem::getManufInfo(void* record) {
    const ChaosAction chaos = this->chaos(ChaosCall::ManufInfo);
    std::lock_guard guard(mutex_);
    const Moment now = moment();
    if (!record || !now.scenario.present) {
        return kFailed;
    }
    // Same order as getData: forced failure, then chaos, then pinned bytes, then the generated
    // record.
    if (const auto failure = now.scenario.failure("manuf")) {
        return *failure;
    }
    auto* bytes = static_cast<std::byte*>(record);
    if (const auto result = misbehaved(chaos, std::span(bytes, layout::manuf::kSize))) {
        return *result;
    }
    if (const auto* pinned = now.scenario.record("manuf")) {
        copyOverride(*pinned, bytes);
        return 0;
    }
    writeManufInfo(std::span(bytes, layout::manuf::kSize));
    return 0;
}

std::int32_t SimulatedModem::getIconInfo(void* record) {
    const ChaosAction chaos = this->chaos(ChaosCall::IconInfo);
    std::lock_guard guard(mutex_);
    const Moment now = moment();
    if (!record || !now.scenario.present) {
        return kFailed;
    }
    if (const auto failure = now.scenario.failure("icon")) {
        return *failure;
    }
    auto* bytes = static_cast<std::byte*>(record);
    if (const auto result = misbehaved(chaos, std::span(bytes, layout::icon::kSize))) {
        return *result;
    }
    if (const auto* pinned = now.scenario.record("icon")) {
        copyOverride(*pinned, bytes);
        return 0;
    }
    // The icon follows the modem state, pinned or computed, so pinning the state changes the icon
    // too.
    writeIconInfo(std::span(bytes, layout::icon::kSize), now.timeConnected,
                  lineIconOf(now.modemState));
    return 0;
}

std::int32_t SimulatedModem::start() {
    // Only a failing chaos action matters here; its delay has already been slept inside chaos().
    if (const ChaosAction chaos = this->chaos(ChaosCall::Start);
        chaos.kind == ChaosAction::Kind::Fail) {
        return chaos.code;
    }
    std::lock_guard guard(mutex_);
    store().update([](LineState& state) {
        // A line that is Stopping becomes Active again, and the pending stop then finds the phase
        // changed and leaves it. The failure fields go back to -1 for the new activation.
        if (state.phase == LinePhase::Active) {
            return false; // already activating or up
        }
        state.phase = LinePhase::Active;
        state.activationStart = clockSeconds();
        state.failureCode = -1;
        state.failureKind = -1;
        state.remoteReport = -1;
        return true;
    });
    return 0;
}

std::int32_t SimulatedModem::stop() {
    const ChaosAction chaos = this->chaos(ChaosCall::Stop);
    if (chaos.kind == ChaosAction::Kind::Fail) {
        return chaos.code;
    }
    std::uint64_t token = 0;
    double delayMs = 0;
    {
        std::lock_guard guard(mutex_);
        Scenario scenario = currentScenario();
        // A chaos delay, when set, replaces the scenario's stop delay.
        delayMs = chaos.delay.count() > 0 ? static_cast<double>(chaos.delay.count())
                                          : scenario.line.stopDelayMs;
        store().update([&](LineState& state) {
            // The moment is built from the state handed to the callback rather than read again, so
            // the counts saved below match the state being replaced.
            const Moment now = momentOf(scenario, state);
            if (state.phase != LinePhase::Active) {
                token = 0;
                return false;
            }
            // The counts of this activation become the base of the next one.
            state.errorBase = errorCounts(now);
            state.failureCode = now.status.failureCode;
            state.failureKind = now.status.failureKind;
            state.remoteReport = code::kReportL3Executed;
            state.phase = LinePhase::Stopping;
            state.stopStarted = now.now;
            // Each stop takes a new token, and after the sleep only the stop whose token is still
            // current moves the line to Idle. If stop A holds token 5 while a start and stop B
            // take token 6, A leaves the line to B.
            token = ++state.stopToken;
            return true;
        });
    }
    // The line is taken down while other threads keep polling; a fast
    // line clock takes it down faster.
    sleepLineMs(delayMs);
    // A token of 0 means the line was not active, so there is nothing to finish.
    if (token != 0) {
        std::lock_guard guard(mutex_);
        store().update([token](LineState& state) {
            if (state.phase != LinePhase::Stopping || state.stopToken != token) {
                return false; // started again meanwhile
            }
            state.phase = LinePhase::Idle;
            return true;
        });
    }
    return 0;
}

std::int32_t SimulatedModem::oamCtrl(void* record) {
    const ChaosAction chaos = this->chaos(ChaosCall::OamCtrl);
    std::lock_guard guard(mutex_);
    namespace f = layout::oam;
    if (!record) {
        return kFailed;
    }
    auto* bytes = static_cast<std::byte*>(record);
    // Reads a little-endian 16-bit field: bytes 0x34, 0x12 give 0x1234.
    const auto readU16 = [bytes](std::size_t offset) {
        return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[offset]) |
                                          (std::to_integer<unsigned>(bytes[offset + 1]) << 8));
    };
    // A record without the expected header fails before the scenario is read.
    if (readU16(f::kHeader) != f::kHeaderValue) {
        return kFailed;
    }
    const std::uint16_t command = readU16(f::kCommand);
    const Circuit circuit{readU16(f::kVpi), readU16(f::kVci)};
    Scenario scenario = currentScenario();
    if (!scenario.present) {
        return kFailed;
    }
    if (const auto failure = scenario.failure("oam")) {
        return *failure;
    }
    if (chaos.kind == ChaosAction::Kind::Fail) {
        return chaos.code;
    }
    OamCounters counters;
    store().update([&](LineState& state) {
        const Moment now = momentOf(scenario, state);
        bool changed = false;
        // The reset comes before the loopback, so one call with both bits clears the circuit and
        // then counts one cell. The counters are returned as they stand after both steps, all zero
        // for a circuit never seen.
        if ((command & f::kResetCounters) != 0 && state.oam.erase(circuit) > 0) {
            changed = true;
        }
        const auto circuits = provisioned(now);
        const bool answered =
            std::find(circuits.begin(), circuits.end(), circuit) != circuits.end();
        // One loopback cell per call goes out and comes back while the ATM
        // layer runs (showtime) on a circuit the far end knows.
        if ((command & f::kGenerateLoopback) != 0 && answered && now.showtime) {
            ++state.oam[circuit].farLoopback;
            changed = true;
        }
        const auto found = state.oam.find(circuit);
        counters = found == state.oam.end() ? OamCounters{} : found->second;
        return changed;
    });
    writeOamCounters(std::span(bytes, f::kSize), counters);
    return 0;
}

std::int32_t SimulatedModem::taskBarRun() {
    startStatusIcon();
    return 0;
}

std::int32_t SimulatedModem::taskBarExit() {
    endStatusIcon();
    return 0;
}

void SimulatedModem::reset() {
    std::lock_guard guard(mutex_);
    store().clear();
}

// Overwrites the stored circuits; the scenario's [atm] circuits are still added each time they are
// read.
void SimulatedModem::provision(const std::vector<Circuit>& circuits) {
    std::lock_guard guard(mutex_);
    store().update([&](LineState& state) {
        state.circuits = circuits;
        return true;
    });
}

void SimulatedModem::setModulation(std::uint32_t modulation) {
    std::lock_guard guard(mutex_);
    store().update([&](LineState& state) {
        state.modulation = modulation;
        return true;
    });
}

// Reports the effective modulation and the provisioned circuits, including those the scenario
// adds.
LineSetup SimulatedModem::setup() {
    std::lock_guard guard(mutex_);
    const Moment now = moment();
    return {now.modulation, provisioned(now)};
}

// stop() runs to completion, stop delay included, before the new setup is stored. mutex_ is taken
// only around that update because stop() and start() lock it themselves. The reload wait follows
// the line clock outside the lock, and start() then begins an activation whose error counts
// continue from the base stop() saved.
void SimulatedModem::reinstall(const LineSetup& setup) {
    // The driver takes the line down (what it counted so far was counted on
    // the old configuration), loads the new one and trains afresh.
    stop();
    int reloadMs = 0;
    {
        std::lock_guard guard(mutex_);
        reloadMs = currentScenario().line.reloadDelayMs;
        store().update([&](LineState& state) {
            state.modulation = setup.modulation;
            state.circuits = setup.circuits;
            return true;
        });
    }
    sleepLineMs(reloadMs);
    start();
}

} // namespace riredur
