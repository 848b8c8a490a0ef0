/*
 * Drives the scripted modem library through its setters and checks three things: what each call
 * returns, what it writes into the caller's buffer, and the trace it keeps. Setters script the
 * state info, per-call results, raw records and hooks. Each library call consults them and appends
 * one trace line. On a nonzero result the caller's buffer is left untouched. The last test shows
 * MswStop blocking in its hook on one thread while polls on another thread keep answering.
 */
#include "panel/modem/testing/ScriptedModemLibrary.h"

#include "Hex.h"

#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace modem::testing {
namespace {

using ::testing::ElementsAre;

// Only calls whose result a caller reads get a " -> result" suffix. setResult keys on that trace
// text, so "MswGetData 5" returns 1 while selector 4 still returns 0.
TEST(ModemScriptedModemLibrary, TraceLinesNameResultsOnlyWhereCallersUseThem) {
    ScriptedModemLibrary library;
    library.setStateInfo(MswStateInfo{9, 4, -1, -1, 0});
    library.setResult("MswGetData 5", 1);
    std::vector<std::byte> buffer(kCarrierMeasurementsSize);

    library.InitAdsl();
    library.OpenAdsl();
    library.MswGetStateInfo(buffer.data());
    library.MswGetState();
    library.MswGetData(4, buffer.data());
    library.MswGetData(5, buffer.data());
    library.GetManufInfo(buffer.data());
    library.MswGetIconInfo(buffer.data());
    library.AtmOamCtrl(buffer.data());
    library.MswStart();
    library.MswStop();
    library.TaskBarRun();
    library.TaskBarExit();
    library.CloseAdsl();
    library.ExitAdsl();

    EXPECT_THAT(library.calls(),
                ElementsAre("InitAdsl", "OpenAdsl", "MswGetStateInfo -> 0", "MswGetState -> 9",
                            "MswGetData 4 -> 0", "MswGetData 5 -> 1", "GetManufInfo -> 0",
                            "MswGetIconInfo -> 0", "AtmOamCtrl -> 0", "MswStart", "MswStop",
                            "TaskBarRun", "TaskBarExit", "CloseAdsl", "ExitAdsl"));
    library.clearCalls();
    EXPECT_TRUE(library.calls().empty());
}

// A failing state-info call returns the scripted code and leaves the 0xEE buffer exactly as it
// was.
TEST(ModemScriptedModemLibrary, StateInfoFailureWritesNothing) {
    ScriptedModemLibrary library;
    library.setStateInfo(MswStateInfo{9, 4, -1, -1, 1}, -3);
    std::vector<std::byte> buffer(kMswStateInfoSize, std::byte{0xEE});

    EXPECT_EQ(library.MswGetStateInfo(buffer.data()), -3);
    EXPECT_EQ(buffer, std::vector<std::byte>(kMswStateInfoSize, std::byte{0xEE}));
    EXPECT_THAT(library.calls(), ElementsAre("MswGetStateInfo -> -3"));
}

// Without setStateInfo the state is 0. Once state info is set, MswGetState returns its modemState
// until setState overrides it.
TEST(ModemScriptedModemLibrary, StateFollowsTheStateInfoUntilSetApart) {
    ScriptedModemLibrary library;
    EXPECT_EQ(library.MswGetState(), 0);
    library.setStateInfo(MswStateInfo{7, -1, -1, -1, 0});
    EXPECT_EQ(library.MswGetState(), 7);
    library.setState(9);
    EXPECT_EQ(library.MswGetState(), 9);
}

// Sizes are checked against the record sizes: selector 4 takes 12 bytes and selector 2 takes none.
// The manufacturer and icon records take 72 and 40 bytes.
TEST(ModemScriptedModemLibrary, RecordOfTheWrongSizeIsRefused) {
    ScriptedModemLibrary library;
    EXPECT_THROW(library.setRecord(4, std::vector<std::byte>(13)), std::invalid_argument);
    EXPECT_THROW(library.setRecord(2, std::vector<std::byte>(2)), std::invalid_argument);
    EXPECT_THROW(library.setManufInfo(std::vector<std::byte>(71)), std::invalid_argument);
    EXPECT_THROW(library.setIconInfo(std::vector<std::byte>(41)), std::invalid_argument);
}

// Selector 11 has no record, so the call fails and writes nothing.
TEST(ModemScriptedModemLibrary, SelectorWithoutARecordFailsAndWritesNothing) {
    ScriptedModemLibrary library;
    std::vector<std::byte> buffer(4, std::byte{0xEE});
    EXPECT_NE(library.MswGetData(11, buffer.data()), 0);
    EXPECT_EQ(buffer, std::vector<std::byte>(4, std::byte{0xEE}));
}

// The answer hook sees the decoded request, but only the counters it sets are copied back. Header,
// command, vpi and vci keep the request's values.
TEST(ModemScriptedModemLibrary, OamAnswerFillsOnlyTheCounters) {
    ScriptedModemLibrary library;
    OamControl seen;
    library.setOamAnswer([&seen](OamControl& oam) {
        seen = oam;
        oam.command = 0x7777; // a misbehaving answer must not reach the caller's command
        oam.ccCells = 5;
        oam.nearLoopbackCells = 9;
    });
    OamControl request;
    request.command = OamControl::kGenerateLoopback;
    request.vpi = 8;
    request.vci = 35;
    request.ccCells = 1;
    std::array<std::byte, kOamControlSize> record{};
    request.encode(record);

    EXPECT_EQ(library.AtmOamCtrl(record.data()), 0);
    EXPECT_EQ(seen, request);
    const auto answered = OamControl::decode(record);
    EXPECT_EQ(answered.header, OamControl::kHeader);
    EXPECT_EQ(answered.command, OamControl::kGenerateLoopback);
    EXPECT_EQ(answered.vpi, 8);
    EXPECT_EQ(answered.vci, 35);
    EXPECT_EQ(answered.ccCells, 5u);
    EXPECT_EQ(answered.nearLoopbackCells, 9u);

    // With a nonzero scripted result, the hook's counters are not written and the record stays
    // byte for byte as before.
    library.setResult("AtmOamCtrl", 2);
    const auto before = record;
    EXPECT_EQ(library.AtmOamCtrl(record.data()), 2);
    EXPECT_EQ(record, before);
}

TEST(ModemScriptedModemLibrary, PollsGoOnWhileStopBlocks) {
    ScriptedModemLibrary library;
    library.setStateInfo(MswStateInfo{9, 4, -1, -1, 0});
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The hook signals that MswStop has entered it, then blocks until the test releases it.
    library.setStopHook([&entered, released] {
        entered.set_value();
        released.wait();
    });

    std::thread worker([&library] { library.MswStop(); });
    // Waiting on entered ensures the poll below runs while MswStop is still inside its hook.
    entered.get_future().wait();
    std::array<std::byte, kMswStateInfoSize> record{};
    EXPECT_EQ(library.MswGetStateInfo(record.data()), 0);
    EXPECT_EQ(MswStateInfo::decode(record).modemState, 9);
    release.set_value();
    worker.join();

    // MswStop is traced before its hook blocks, so it comes first even though it returns last.
    EXPECT_THAT(library.calls(), ElementsAre("MswStop", "MswGetStateInfo -> 0"));
}

} // namespace
} // namespace modem::testing
