/*
 * Implements a scripted test double of the modem library. The setters store state info, records,
 * forced results, an OAM answer callback and a stop hook under one mutex. Each library entry point
 * reads them back under the same mutex, fills the caller's buffer and appends a trace line to
 * calls_. A result is looked up by trace name, and any name not forced gives 0. A fill copies
 * exactly the record's size on success, writes zeros when nothing was scripted, and writes nothing
 * on a non-zero result. MswStop and AtmOamCtrl run their callbacks after releasing the mutex, so a
 * callback can block or call the setters without deadlocking the non-recursive lock.
 */
#include "ScriptedModemLibrary.h"

#include "panel/modem/TraceLine.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace modem::testing {

namespace {

// Rejects any byte count that differs from the record size, and rejects every count when the size
// is 0, which is how a selector with no record is refused. For example, 3 bytes for a 4-byte
// record throw with the message "<what>: 3 bytes scripted, the record has 4".
void requireSize(const std::vector<std::byte>& bytes, std::size_t size, const std::string& what) {
    if (size == 0 || bytes.size() != size) {
        throw std::invalid_argument(what + ": " + std::to_string(bytes.size()) +
                                    " bytes scripted, the record has " + std::to_string(size));
    }
}

// Gives the trace name and the results_ key for a selector: 5 gives "MswGetData 5", so
// setResult("MswGetData 5", 1) forces only that selector to fail.
std::string getDataName(std::int32_t selector) {
    return "MswGetData " + std::to_string(selector);
}

// Bytes of the counter part of OamControl: everything after the command part.
constexpr std::size_t kOamCountersOffset = 8;

} // namespace

// The default result of 0 also lifts a failure forced earlier for MswGetStateInfo, in the same
// locked step that replaces the record.
void ScriptedModemLibrary::setStateInfo(const MswStateInfo& info, std::int32_t result) {
    std::lock_guard lock(mutex_);
    stateInfo_ = info;
    results_["MswGetStateInfo"] = result;
}

// Once set, state_ overrides stateInfo_.modemState in MswGetState, and nothing here sets it back
// to empty.
void ScriptedModemLibrary::setState(std::int32_t modemState) {
    std::lock_guard lock(mutex_);
    state_ = modemState;
}

// The size is checked before locking, so a wrong fixture throws and leaves the earlier bytes for
// this selector in place.
void ScriptedModemLibrary::setRecord(std::int32_t selector, std::vector<std::byte> bytes) {
    requireSize(bytes, recordSize(selector), getDataName(selector));
    std::lock_guard lock(mutex_);
    records_[selector] = std::move(bytes);
}

// Setting the optional switches GetManufInfo from zero-filling to copying these bytes.
void ScriptedModemLibrary::setManufInfo(std::vector<std::byte> bytes) {
    requireSize(bytes, kManufInfoSize, "GetManufInfo");
    std::lock_guard lock(mutex_);
    manufInfo_ = std::move(bytes);
}

void ScriptedModemLibrary::setIconInfo(std::vector<std::byte> bytes) {
    requireSize(bytes, kIconInfoSize, "MswGetIconInfo");
    std::lock_guard lock(mutex_);
    iconInfo_ = std::move(bytes);
}

// Storing 0 and having no entry behave alike, because resultOf answers 0 for names it does not
// find.
void ScriptedModemLibrary::setResult(const std::string& operation, std::int32_t result) {
    std::lock_guard lock(mutex_);
    results_[operation] = result;
}

// AtmOamCtrl copies this callback out under the lock and calls it after releasing the lock.
void ScriptedModemLibrary::setOamAnswer(std::function<void(OamControl&)> answer) {
    std::lock_guard lock(mutex_);
    oamAnswer_ = std::move(answer);
}

void ScriptedModemLibrary::setStopHook(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    stopHook_ = std::move(hook);
}

// Returns a copy, so the test can inspect it while other threads keep calling and appending.
std::vector<std::string> ScriptedModemLibrary::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<OamControl> ScriptedModemLibrary::oamRequests() const {
    std::lock_guard lock(mutex_);
    return oamRequests_;
}

// Both traces are cleared together, so after a clear oamRequests() also holds only the requests
// made since then.
void ScriptedModemLibrary::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    oamRequests_.clear();
}

// The caller must hold mutex_. An operation that was never forced succeeds with 0.
std::int32_t ScriptedModemLibrary::resultOf(const std::string& operation) const {
    const auto found = results_.find(operation);
    return found != results_.end() ? found->second : 0;
}

// Used for the calls without a buffer. The trace line holds only the name (e.g. "OpenAdsl"), even
// when the result was forced to fail.
std::int32_t ScriptedModemLibrary::plainCall(const char* operation) {
    std::lock_guard lock(mutex_);
    calls_.push_back(traceCall(operation));
    return resultOf(operation);
}

// The caller holds mutex_. On result 0 it copies size bytes from the scripted vector, whose length
// the setters have already checked equals size, or writes size zeros when nothing was scripted. On
// a non-zero result the buffer is left untouched.
std::int32_t ScriptedModemLibrary::fill(const std::string& operation,
                                        const std::optional<std::vector<std::byte>>& bytes,
                                        std::size_t size, std::byte* buffer) {
    const std::int32_t result = resultOf(operation);
    if (result == 0) {
        if (bytes) {
            std::copy_n(bytes->begin(), size, buffer);
        } else {
            std::fill_n(buffer, size, std::byte{0});
        }
    }
    return result;
}

std::int32_t ScriptedModemLibrary::OpenAdsl() {
    return plainCall("OpenAdsl");
}

std::int32_t ScriptedModemLibrary::CloseAdsl() {
    return plainCall("CloseAdsl");
}

std::int32_t ScriptedModemLibrary::InitAdsl() {
    return plainCall("InitAdsl");
}

std::int32_t ScriptedModemLibrary::ExitAdsl() {
    return plainCall("ExitAdsl");
}

std::int32_t ScriptedModemLibrary::MswStart() {
    return plainCall("MswStart");
}

std::int32_t ScriptedModemLibrary::TaskBarRun() {
    return plainCall("TaskBarRun");
}

std::int32_t ScriptedModemLibrary::TaskBarExit() {
    return plainCall("TaskBarExit");
}

// The result and a copy of the hook are taken under the lock, so calling setStopHook while a stop
// is blocked does not change the hook that is running.
std::int32_t ScriptedModemLibrary::MswStop() {
    std::function<void()> hook;
    std::int32_t result = 0;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(traceCall("MswStop"));
        result = resultOf("MswStop");
        hook = stopHook_;
    }
    // Outside the lock: a blocked stop must not hold up the polls.
    if (hook) {
        hook();
    }
    return result;
}

// Only kMswStateInfoSize bytes are encoded, and only on success. The trace line is added after the
// fill and carries the result.
std::int32_t ScriptedModemLibrary::MswGetStateInfo(std::byte* stateInfo) {
    std::lock_guard lock(mutex_);
    const std::int32_t result = resultOf("MswGetStateInfo");
    if (result == 0) {
        stateInfo_.encode(std::span<std::byte, kMswStateInfoSize>(stateInfo, kMswStateInfoSize));
    }
    calls_.push_back(traceResult("MswGetStateInfo", result));
    return result;
}

// This call has no forced result: setResult("MswGetState", ...) does not change it. The returned
// state is also the traced value, e.g. "MswGetState -> 9".
std::int32_t ScriptedModemLibrary::MswGetState() {
    std::lock_guard lock(mutex_);
    const std::int32_t state = state_.value_or(stateInfo_.modemState);
    calls_.push_back(traceResult("MswGetState", state));
    return state;
}

std::int32_t ScriptedModemLibrary::MswGetData(std::int32_t selector, std::byte* record) {
    std::lock_guard lock(mutex_);
    const std::size_t size = recordSize(selector);
    std::int32_t result = -1; // no record behind this selector: nothing written
    if (size != 0) {
        const auto found = records_.find(selector);
        // The scripted vector is copied into an optional for fill, and a missing one becomes
        // nullopt, which makes fill write zeros.
        const auto bytes = found != records_.end()
                               ? std::optional<std::vector<std::byte>>(found->second)
                               : std::nullopt;
        result = fill(getDataName(selector), bytes, size, record);
    }
    // The call is traced even for a selector that has no record, with result -1.
    calls_.push_back(traceGetData(selector, result));
    return result;
}

std::int32_t ScriptedModemLibrary::GetManufInfo(std::byte* manufInfo) {
    std::lock_guard lock(mutex_);
    const std::int32_t result = fill("GetManufInfo", manufInfo_, kManufInfoSize, manufInfo);
    calls_.push_back(traceResult("GetManufInfo", result));
    return result;
}

std::int32_t ScriptedModemLibrary::MswGetIconInfo(std::byte* iconInfo) {
    std::lock_guard lock(mutex_);
    const std::int32_t result = fill("MswGetIconInfo", iconInfo_, kIconInfoSize, iconInfo);
    calls_.push_back(traceResult("MswGetIconInfo", result));
    return result;
}

// The caller's record is logged before any answer, and it is logged even when the forced result
// fails.
std::int32_t ScriptedModemLibrary::AtmOamCtrl(std::byte* oamControl) {
    std::function<void(OamControl&)> answer;
    std::int32_t result = 0;
    {
        std::lock_guard lock(mutex_);
        result = resultOf("AtmOamCtrl");
        calls_.push_back(traceResult("AtmOamCtrl", result));
        oamRequests_.push_back(OamControl::decode(
            std::span<const std::byte, kOamControlSize>(oamControl, kOamControlSize)));
        answer = oamAnswer_;
    }
    // When the call fails or no callback is set, the caller's buffer keeps exactly what the caller
    // wrote.
    if (result != 0 || !answer) {
        return result;
    }
    const std::span<std::byte, kOamControlSize> record(oamControl, kOamControlSize);
    // The callback gets a decoded copy of the caller's record, not a reference into the buffer.
    OamControl oam = OamControl::decode(record);
    answer(oam);
    // The copy is re-encoded into a scratch array and only the bytes from offset 8 onward go back.
    // This keeps the first 8 bytes, the command part, exactly as the caller wrote them, even if
    // the callback changed those fields.
    std::array<std::byte, kOamControlSize> answered{};
    oam.encode(answered);
    std::copy(answered.begin() + kOamCountersOffset, answered.end(),
              record.begin() + kOamCountersOffset);
    return result;
}

} // namespace modem::testing
