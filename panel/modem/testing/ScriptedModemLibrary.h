#pragma once

// A modem library scripted by a test: it serves the records and results it is
// given, fails the calls it is told to fail, and keeps a trace of every call
// in the same format as the simulated library's trace file.
//
// Records are copied exactly their size into the caller's buffer; a record
// that was not scripted fills zeros and succeeds; a call forced to fail
// writes nothing. All members may be called from any thread: MswStop runs on
// a worker thread while the pages keep polling.

#include "panel/modem/ModemLibrary.h"
#include "panel/modem/Records.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace modem::testing {

class ScriptedModemLibrary : public ModemLibrary {
public:
    // The record MswGetStateInfo fills and its result; a non-zero result
    // fills nothing.
    void setStateInfo(const MswStateInfo& info, std::int32_t result = 0);
    // MswGetState's return value. Until it is set, MswGetState returns the
    // modemState of the scripted state info.
    void setState(std::int32_t modemState);
    // The bytes MswGetData fills for a selector; their count must be the
    // record's size (std::invalid_argument otherwise).
    void setRecord(std::int32_t selector, std::vector<std::byte> bytes);
    void setManufInfo(std::vector<std::byte> bytes);
    void setIconInfo(std::vector<std::byte> bytes);
    // Forces the result of an operation, by its trace name: "MswGetData 5",
    // "GetManufInfo", "MswGetIconInfo", "AtmOamCtrl", "MswGetStateInfo", or any
    // other operation's name. A failing fill writes nothing; 0 lifts the force.
    void setResult(const std::string& operation, std::int32_t result);
    // Called on each successful AtmOamCtrl with the caller's record; what it
    // leaves in the counters is written back (the command part never is).
    void setOamAnswer(std::function<void(OamControl&)> answer);
    // Runs inside MswStop, outside the fake's lock, so a test can block it.
    void setStopHook(std::function<void()> hook);

    // One line per call so far, e.g. "OpenAdsl", "MswGetData 4 -> 0".
    std::vector<std::string> calls() const;
    // The record of every AtmOamCtrl call so far, as the caller passed it
    // (before any answer), failed calls included. clearCalls() empties it too.
    std::vector<OamControl> oamRequests() const;
    void clearCalls();

    std::int32_t OpenAdsl() override;
    std::int32_t CloseAdsl() override;
    std::int32_t InitAdsl() override;
    std::int32_t ExitAdsl() override;
    std::int32_t MswGetStateInfo(std::byte* stateInfo) override;
    std::int32_t MswGetState() override;
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override;
    std::int32_t GetManufInfo(std::byte* manufInfo) override;
    std::int32_t MswGetIconInfo(std::byte* iconInfo) override;
    std::int32_t MswStart() override;
    std::int32_t MswStop() override;
    std::int32_t AtmOamCtrl(std::byte* oamControl) override;
    std::int32_t TaskBarRun() override;
    std::int32_t TaskBarExit() override;

private:
    std::int32_t resultOf(const std::string& operation) const; // caller holds mutex_
    std::int32_t plainCall(const char* operation);
    std::int32_t fill(const std::string& operation,
                      const std::optional<std::vector<std::byte>>& bytes, std::size_t size,
                      std::byte* buffer);

    mutable std::mutex mutex_;
    MswStateInfo stateInfo_;
    std::optional<std::int32_t> state_;
    std::map<std::int32_t, std::vector<std::byte>> records_;
    std::optional<std::vector<std::byte>> manufInfo_;
    std::optional<std::vector<std::byte>> iconInfo_;
    std::map<std::string, std::int32_t> results_;
    std::function<void(OamControl&)> oamAnswer_;
    std::function<void()> stopHook_;
    std::vector<std::string> calls_;
    std::vector<OamControl> oamRequests_;
};

} // namespace modem::testing
