// The record contract of the simulated library: sizes kept, null buffers
// refused, scenario pins returned byte for byte, forced failures, and the
// call trace.

#include "LineFixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace riredur::testing {
namespace {

// Extra bytes placed right after a record's space; any write past the record's size changes at
// least one of them.
constexpr std::size_t kGuardSize = 32;
constexpr std::byte kGuard{0xEE};

std::vector<std::byte> guarded(std::size_t size) {
    // The record part is filled with guard bytes too, so a check from offset 0 shows that a call
    // wrote nothing at all.
    return std::vector<std::byte>(size + kGuardSize, kGuard);
}

bool guardIntact(const std::vector<std::byte>& buffer, std::size_t size) {
    // Checks from size to the end. With size 0 the whole buffer is checked, which is how the tests
    // prove that a failed call left every byte alone.
    return std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(size), buffer.end(),
                       [](std::byte b) { return b == kGuard; });
}

std::vector<std::byte> pattern(std::size_t size, int seed) {
    std::vector<std::byte> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Gives distinct, repeatable bytes per seed, each below 251. For seed 4, byte 0 is (0 + 68
        // + 1) % 251 = 69 and byte 1 is 80.
        bytes[i] = static_cast<std::byte>((i * 11 + static_cast<std::size_t>(seed) * 17 + 1) % 251);
    }
    return bytes;
}

std::string hex(const std::vector<std::byte>& bytes) {
    std::string text;
    char digits[3];
    for (const std::byte b : bytes) {
        // Upper-case, two digits per byte, so byte 69 becomes "45"; the three-char buffer holds
        // the two digits and the terminator.
        std::snprintf(digits, sizeof digits, "%02X", std::to_integer<unsigned>(b));
        text += digits;
    }
    return text;
}

std::vector<std::byte> head(const std::vector<std::byte>& buffer, std::size_t size) {
    // Copies only the record's own bytes, so they can be compared with a pattern without the guard
    // tail.
    return {buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size)};
}

using RecordContract = LineFixture;

// The selectors the tests treat as valid. Numbers left out, such as 2 and 11, are expected to
// fail.
const std::int32_t kSelectors[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 12};

// Every record in every phase of the line: training, showtime, and under the
// impairments, with guard bytes right behind the buffer.
TEST_F(RecordContract, NoRecordWritesBeyondItsSize) {
    for (const char* line :
         {"", "impairment=noise\n", "impairment=loss\n", "length=0\nchannel=fast\n"}) {
        SCOPED_TRACE(line);
        // Each round rewrites the scenario file, and the empty entry leaves the line at its
        // defaults.
        pinScenario(std::string("[line]\nstopDelay=0\n") + line);
        InitAdsl();
        for (const double moment : {1.0, 30.0, 3000.0}) {
            // Advances add up. The first round reads at 1001, 1031 and 4031 s, and later rounds
            // continue from there.
            advance(moment);
            for (const std::int32_t selector : kSelectors) {
                const std::size_t size = modem::recordSize(selector);
                auto buffer = guarded(size);
                EXPECT_EQ(MswGetData(selector, buffer.data()), 0) << "selector " << selector;
                EXPECT_TRUE(guardIntact(buffer, size)) << "selector " << selector;
            }
            auto state = guarded(modem::kMswStateInfoSize);
            EXPECT_EQ(MswGetStateInfo(state.data()), 0);
            EXPECT_TRUE(guardIntact(state, modem::kMswStateInfoSize));
            auto manuf = guarded(modem::kManufInfoSize);
            EXPECT_EQ(GetManufInfo(manuf.data()), 0);
            EXPECT_TRUE(guardIntact(manuf, modem::kManufInfoSize));
            auto icon = guarded(modem::kIconInfoSize);
            EXPECT_EQ(MswGetIconInfo(icon.data()), 0);
            EXPECT_TRUE(guardIntact(icon, modem::kIconInfoSize));
            for (const std::uint16_t command :
                 {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{3}}) {
                auto oam = guarded(modem::kOamControlSize);
                modem::OamControl request;
                request.command = command;
                request.vpi = 8;
                request.vci = 35;
                // The span covers only the request's own size, so encode leaves the guard tail
                // untouched.
                request.encode(std::span<std::byte, modem::kOamControlSize>(
                    oam.data(), modem::kOamControlSize));
                EXPECT_EQ(AtmOamCtrl(oam.data()), 0);
                EXPECT_TRUE(guardIntact(oam, modem::kOamControlSize));
            }
        }
        // Stops the line before the next round pins a new scenario and calls InitAdsl again.
        MswStop();
    }
}

TEST_F(RecordContract, UnusedSelectorsAndNullBuffersFail) {
    pinScenario("[line]\nstopDelay=0\n");
    bringUp();
    std::vector<std::byte> buffer(4096, kGuard);
    for (const std::int32_t selector : {2, 11, 13, -1, 255}) {
        EXPECT_NE(MswGetData(selector, buffer.data()), 0) << "selector " << selector;
    }
    // With size 0, this proves that none of the failed selector calls wrote a single byte.
    EXPECT_TRUE(guardIntact(buffer, 0));
    for (const std::int32_t selector : kSelectors) {
        // Every valid selector must refuse a null buffer rather than write through it.
        EXPECT_NE(MswGetData(selector, nullptr), 0) << "selector " << selector;
    }
    EXPECT_NE(MswGetStateInfo(nullptr), 0);
    EXPECT_NE(GetManufInfo(nullptr), 0);
    EXPECT_NE(MswGetIconInfo(nullptr), 0);
    EXPECT_NE(AtmOamCtrl(nullptr), 0);
}

TEST_F(RecordContract, PinnedRecordsAreReturnedByteForByte) {
    std::string text = "[records]\n";
    for (const std::int32_t selector : kSelectors) {
        text += "selector." + std::to_string(selector) + " = " +
                hex(pattern(modem::recordSize(selector), selector)) + "   ; pinned\n";
    }
    // Seeds 100 and 101 keep these two patterns apart from every selector's pattern.
    text += "manuf=" + hex(pattern(modem::kManufInfoSize, 100)) + "\n";
    text += "icon=" + hex(pattern(modem::kIconInfoSize, 101)) + "\n";
    pinScenario(text);
    // Pinned records hold in any line state.
    for (const std::int32_t selector : kSelectors) {
        const std::size_t size = modem::recordSize(selector);
        auto buffer = guarded(size);
        ASSERT_EQ(MswGetData(selector, buffer.data()), 0);
        EXPECT_EQ(head(buffer, size), pattern(size, selector)) << "selector " << selector;
        EXPECT_TRUE(guardIntact(buffer, size));
    }
    auto manuf = guarded(modem::kManufInfoSize);
    ASSERT_EQ(GetManufInfo(manuf.data()), 0);
    EXPECT_EQ(head(manuf, modem::kManufInfoSize), pattern(modem::kManufInfoSize, 100));
    auto icon = guarded(modem::kIconInfoSize);
    ASSERT_EQ(MswGetIconInfo(icon.data()), 0);
    EXPECT_EQ(head(icon, modem::kIconInfoSize), pattern(modem::kIconInfoSize, 101));
}

TEST_F(RecordContract, PinnedRecordOfTheWrongLengthIsIgnoredWithOneWarning) {
    ::testing::internal::CaptureStderr();
    // Selector 4 gets two bytes, which is the wrong length. Selector 10 gets 30 bytes, which is
    // the firmware record's size, as the comparison below requires.
    pinScenario("[records]\nselector.4=0102\nselector.10=" + hex(pattern(30, 1)) + "\n");
    bringUp();
    const auto nearEndData = nearEnd();
    const auto firmware = record<modem::kFirmwareVersionSize>(10);
    // A second read checks that the broken entry is not warned about again on each call.
    nearEnd();
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    // The simulated record stands in for the broken entry; the good one holds.
    EXPECT_EQ(nearEndData.modulation, 2u);
    EXPECT_GT(nearEndData.capacityOccupation, 0);
    EXPECT_EQ(std::vector<std::byte>(firmware.begin(), firmware.end()), pattern(30, 1));
    EXPECT_THAT(warnings, ::testing::HasSubstr("selector.4"));
    // Counting newlines counts warning lines, so exactly one warning must appear.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
}

TEST_F(RecordContract, FailEntriesGiveTheirResultAndWriteNothing) {
    // Each [fail] entry gives the result its call must return, including negative ones such as -9.
    pinScenario("[fail]\nselector.5=7\nselector.10=1\nmanuf=3\nicon=-9\noam=2\n");
    bringUp();
    auto far = guarded(modem::kFarEndLineDataSize);
    EXPECT_EQ(MswGetData(5, far.data()), 7);
    EXPECT_TRUE(guardIntact(far, 0));
    auto firmware = guarded(modem::kFirmwareVersionSize);
    EXPECT_EQ(MswGetData(10, firmware.data()), 1);
    EXPECT_TRUE(guardIntact(firmware, 0));
    auto manuf = guarded(modem::kManufInfoSize);
    EXPECT_EQ(GetManufInfo(manuf.data()), 3);
    EXPECT_TRUE(guardIntact(manuf, 0));
    auto icon = guarded(modem::kIconInfoSize);
    EXPECT_EQ(MswGetIconInfo(icon.data()), -9);
    EXPECT_TRUE(guardIntact(icon, 0));
    auto oam = guarded(modem::kOamControlSize);
    // The OAM buffer holds an encoded request and is not all guard bytes, so the check compares it
    // with a copy taken before the call.
    modem::OamControl().encode(
        std::span<std::byte, modem::kOamControlSize>(oam.data(), modem::kOamControlSize));
    const auto before = oam;
    EXPECT_EQ(AtmOamCtrl(oam.data()), 2);
    EXPECT_EQ(oam, before);
    // Selectors not listed still work.
    auto nearEndData = guarded(modem::kNearEndLineDataSize);
    EXPECT_EQ(MswGetData(4, nearEndData.data()), 0);
}

TEST_F(RecordContract, AbsentHardwareAndForcedStateResults) {
    struct Case {
        const char* scenario;
        std::int32_t stateInfoResult;
        std::int32_t state;
    };
    const Case cases[] = {
        {"[modem]\npresent=0\n", -1, -1},
        {"[modem]\nstateInfoResult=-3\n", -3, 9},
        {"[modem]\nstateInfoResult=-4\nstate=6\n", -4, 6},
    };
    // The line is in showtime before the loop, so the case that pins only stateInfoResult still
    // reads state 9 from the simulation.
    InitAdsl();
    advance(kShowtimeBy);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scenario);
        // Each pin replaces the whole file, so present=0 from the first case no longer applies in
        // the next ones.
        pinScenario(test.scenario);
        auto buffer = guarded(modem::kMswStateInfoSize);
        // MswGetStateInfo returns the pinned result, and MswGetState follows the pinned state or
        // presence.
        EXPECT_EQ(MswGetStateInfo(buffer.data()), test.stateInfoResult);
        EXPECT_TRUE(guardIntact(buffer, 0)) << "a failed call writes nothing";
        EXPECT_EQ(MswGetState(), test.state);
    }
}

TEST_F(RecordContract, PinnedStateFieldsWinOverTheSimulation) {
    pinScenario("[modem]\npresent=1\nstate=9\nremoteReport=4\nfailureCode=30\nfailureKind=-1\n"
                "timeConnected=36610000000   ; 1:01:01\n");
    // The simulated line is idle, the pins say showtime.
    EXPECT_EQ(stateInfo(), (modem::MswStateInfo{9, 4, 30, -1, 36'610'000'000}));
    EXPECT_EQ(MswGetState(), 9);
    // The lambda runs at once, filling a fresh array for decode and checking the call's result.
    const auto icon = modem::IconInfo::decode([] {
        std::array<std::byte, modem::kIconInfoSize> bytes{};
        EXPECT_EQ(MswGetIconInfo(bytes.data()), 0);
        return bytes;
    }());
    EXPECT_EQ(icon.timeConnected, 36'610'000'000u);
    // A pinned showtime serves line data.
    EXPECT_GT(bitRates()[2], 0);

    // Replacing the file drops every earlier pin except state.
    pinScenario("[modem]\nstate=3\n");
    EXPECT_EQ(stateInfo().modemState, 3);
    EXPECT_EQ(MswGetState(), 3);
}

TEST_F(RecordContract, IdentityRecords) {
    std::array<std::byte, modem::kManufInfoSize> manufBytes{};
    // Read before InitAdsl, which shows the identity records need no started line.
    ASSERT_EQ(GetManufInfo(manufBytes.data()), 0);
    const auto manuf = modem::ManufInfo::decode(manufBytes);
    EXPECT_EQ(manuf.hardwareId, 0x3B6E5104u);
    EXPECT_FALSE(manuf.serialNumber.empty());
    EXPECT_FALSE(manuf.manufacturer.empty());
    // The firmware is known in any line state.
    EXPECT_FALSE(modem::decodeFirmwareVersion(record<modem::kFirmwareVersionSize>(10)).empty());

    bringUp();
    // The far-end identity is read after bringUp, and each vendor code and revision must be
    // non-zero.
    const auto identity = modem::FarEndIdentity::decode(record<modem::kFarEndIdentitySize>(3));
    EXPECT_NE(identity.ghsVendorCode, 0u);
    EXPECT_NE(identity.ghsRevision, 0);
    EXPECT_NE(identity.ansiVendorCode, 0);
    EXPECT_NE(identity.ansiRevision, 0);
    EXPECT_EQ(nearEnd().modulation, 2u);
    pinScenario("[line]\nmodulation=256\n");
    // A new [line] pin changes the near-end record without another InitAdsl.
    EXPECT_EQ(nearEnd().modulation, 256u);
}

TEST_F(RecordContract, CallsAreTraced) {
    // Pins state 9 and a failure of 1 for selector 1, so the trace must show those results.
    pinScenario("[modem]\nstate=9\n[fail]\nselector.1=1\n[line]\nstopDelay=0\n");
    traceTo("calls.log");
    std::vector<std::byte> buffer(4096);
    modem::OamControl().encode(
        std::span<std::byte, modem::kOamControlSize>(buffer.data(), modem::kOamControlSize));
    InitAdsl();
    OpenAdsl();
    MswGetStateInfo(buffer.data());
    MswGetState();
    MswGetData(4, buffer.data());
    MswGetData(1, buffer.data());
    MswGetData(11, buffer.data());
    GetManufInfo(buffer.data());
    MswGetIconInfo(buffer.data());
    // The calls above wrote into the same buffer, so the request is encoded again before
    // AtmOamCtrl reads it.
    modem::OamControl().encode(
        std::span<std::byte, modem::kOamControlSize>(buffer.data(), modem::kOamControlSize));
    AtmOamCtrl(buffer.data());
    MswStart();
    MswStop();
    TaskBarRun();
    TaskBarExit();
    CloseAdsl();
    ExitAdsl();
    // Calls that return a result are logged with "-> result" and the others by name only.
    // ElementsAre also fails on any extra line.
    EXPECT_THAT(traceLines(),
                ::testing::ElementsAre(
                    "InitAdsl", "OpenAdsl", "MswGetStateInfo -> 0", "MswGetState -> 9",
                    "MswGetData 4 -> 0", "MswGetData 1 -> 1", "MswGetData 11 -> -1",
                    "GetManufInfo -> 0", "MswGetIconInfo -> 0", "AtmOamCtrl -> 0", "MswStart",
                    "MswStop", "TaskBarRun", "TaskBarExit", "CloseAdsl", "ExitAdsl"));
}

} // namespace
} // namespace riredur::testing
