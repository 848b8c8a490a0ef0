// The record contract, written once and run against every implementation of
// the modem library: a filled record is exactly the bytes the line holds, no
// byte beyond the record's size is written, a failing fill writes nothing, and
// the calls are traced in the shared format.

#include "panel/modem/DynamicModemLibrary.h"
#include "panel/modem/LinkedModemLibrary.h"
#include "panel/modem/Records.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace modem {
namespace {

// Every fill buffer gets 16 of these bytes after the record, and a write past the record's size
// changes at least one of them.
constexpr std::size_t kGuardSize = 16;
constexpr std::byte kGuard{0xEE};

// A recognisable pattern for each record: no zero bytes, different per record.
std::vector<std::byte> pattern(std::size_t size, int seed) {
    std::vector<std::byte> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Values stay within 1 to 200, so no byte is ever 0 and a zero-fill cannot pass for the
        // pattern. The seed·13 term shifts each record: seed 5 starts at 66, seed 0 starts at 1.
        bytes[i] = static_cast<std::byte>(1 + (i * 7 + static_cast<std::size_t>(seed) * 13) % 200);
    }
    return bytes;
}

// What every implementation is pinned to.
struct LineScript {
    // The trace test expects MswGetState to answer 9, the modemState given here.
    MswStateInfo stateInfo{9, 4, -1, -1, 36'610'000'000};
    std::map<std::int32_t, std::vector<std::byte>> records;
    std::vector<std::byte> manufInfo = pattern(kManufInfoSize, 100);
    std::vector<std::byte> iconInfo = pattern(kIconInfoSize, 101);
    // This selector is absent from records, and every implementation is made to fail it with
    // result 1, as the trace expects "MswGetData 1 -> 1".
    std::int32_t failingSelector = 1;

    LineScript() {
        // Each selector gets a pattern of exactly recordSize bytes, so setRecord's size check
        // passes.
        for (const std::int32_t selector : {0, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
            records[selector] = pattern(recordSize(selector), selector);
        }
    }
};

// Pairs a library under test with the place its trace lines come from, so the same tests can run
// against each implementation.
class Implementation {
public:
    virtual ~Implementation() = default;
    virtual ModemLibrary& library() = 0;
    virtual std::vector<std::string> trace() = 0;
    virtual void clearTrace() = 0;
};

class ScriptedImplementation : public Implementation {
public:
    explicit ScriptedImplementation(const LineScript& script) {
        library_.setStateInfo(script.stateInfo);
        for (const auto& [selector, bytes] : script.records) {
            library_.setRecord(selector, bytes);
        }
        library_.setManufInfo(script.manufInfo);
        library_.setIconInfo(script.iconInfo);
        // The failure is forced by trace name, the same way the scenario file's [fail] section
        // lists the selector.
        library_.setResult("MswGetData " + std::to_string(script.failingSelector), 1);
    }
    ModemLibrary& library() override { return library_; }
    std::vector<std::string> trace() override { return library_.calls(); }
    void clearTrace() override { library_.clearCalls(); }

private:
    testing::ScriptedModemLibrary library_;
};

#ifdef ADSL_RIREDUR_LIBRARY_PATH
// Lowercase, two digits per byte, no separators, for the scenario file's value lines.
std::string hex(const std::vector<std::byte>& bytes) {
    std::string text;
    char digits[3];
    for (const auto b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", std::to_integer<unsigned>(b));
        text += digits;
    }
    return text;
}

// The simulated line pinned with a scenario file, tracing into a file; the
// library is reached through a binding of the derived class.
class SimulatedLine : public Implementation {
public:
    // The folder name includes the process id, so concurrent test processes do not share scenario
    // or trace files.
    explicit SimulatedLine(const LineScript& script)
        : base_(std::filesystem::temp_directory_path() /
                ("modem-contract-" + std::to_string(::getpid()))),
          tracePath_(base_ / "trace.log") {
        std::filesystem::create_directories(base_ / "state");
        // Removing a trace left from an earlier run makes the trace start empty.
        std::filesystem::remove(tracePath_);
        const auto scenario = base_ / "line.ini";
        std::ofstream out(scenario);
        out << "[modem]\npresent=1\nstate=" << script.stateInfo.modemState
            << "\nremoteReport=" << script.stateInfo.remoteReport
            << "\nfailureCode=" << script.stateInfo.failureCode
            << "\nfailureKind=" << script.stateInfo.failureKind
            << "\ntimeConnected=" << script.stateInfo.timeConnected << "\n[records]\n";
        for (const auto& [selector, bytes] : script.records) {
            out << "selector." << selector << "=" << hex(bytes) << "\n";
        }
        out << "manuf=" << hex(script.manufInfo) << "\nicon=" << hex(script.iconInfo)
            << "\n[fail]\nselector." << script.failingSelector << "=1\n";
        out.close();
        ::setenv("RIREDUR_SCENARIO", scenario.c_str(), 1);
        ::setenv("RIREDUR_TRACE", tracePath_.c_str(), 1);
        ::setenv("RIREDUR_STATE_DIR", (base_ / "state").c_str(), 1);
    }
    // The error_code overload keeps the destructor from throwing when removal fails.
    ~SimulatedLine() override {
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    // A missing trace file reads as no lines, because the stream simply fails to open.
    std::vector<std::string> trace() override {
        std::vector<std::string> lines;
        std::ifstream in(tracePath_);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    void clearTrace() override { std::filesystem::remove(tracePath_); }

private:
    std::filesystem::path base_;
    std::filesystem::path tracePath_;
};

// The simulated library loaded at run time, as the viewer and adslstat do.
class LoadedSimulation : public SimulatedLine {
public:
    // A load failure is reported without throwing, so the test still runs and its calls then fail
    // visibly.
    explicit LoadedSimulation(const LineScript& script) : SimulatedLine(script) {
        if (!library_.load(ADSL_RIREDUR_LIBRARY_PATH)) {
            ADD_FAILURE() << "cannot load the simulated library: " << library_.error();
        }
    }
    ModemLibrary& library() override { return library_; }

private:
    DynamicModemLibrary library_;
};

// The simulated library linked by its names, as the applet does.
class LinkedSimulation : public SimulatedLine {
public:
    using SimulatedLine::SimulatedLine;
    ModemLibrary& library() override { return library_; }

private:
    LinkedModemLibrary library_;
};
#endif

using Factory = std::function<std::unique_ptr<Implementation>(const LineScript&)>;

struct NamedFactory {
    std::string name;
    Factory make;
};

// Test names and failure messages show the implementation's name.
void PrintTo(const NamedFactory& factory, std::ostream* out) {
    *out << factory.name;
}

class ModemRecordContract : public ::testing::TestWithParam<NamedFactory> {
protected:
    // Each test builds a fresh implementation from a default LineScript, so traces and state do
    // not carry over between tests.
    void SetUp() override { implementation_ = GetParam().make(script_); }

    ModemLibrary& library() { return implementation_->library(); }

    // A buffer of the record's size followed by guard bytes.
    static std::vector<std::byte> guarded(std::size_t size) {
        // The whole buffer starts as guard bytes, so an unwritten record part stays 0xEE as well.
        return std::vector<std::byte>(size + kGuardSize, kGuard);
    }
    static std::vector<std::byte> recordPart(const std::vector<std::byte>& buffer,
                                             std::size_t size) {
        return {buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size)};
    }
    static bool guardIntact(const std::vector<std::byte>& buffer, std::size_t size) {
        // Checks only the bytes past size, not the record part itself.
        return std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(size), buffer.end(),
                           [](std::byte b) { return b == kGuard; });
    }

    LineScript script_;
    std::unique_ptr<Implementation> implementation_;
};

// Every scripted selector must come back byte for byte, with its guard untouched.
TEST_P(ModemRecordContract, DataRecordsAreExactlyTheirSize) {
    for (const auto& [selector, expected] : script_.records) {
        const std::size_t size = recordSize(selector);
        auto buffer = guarded(size);
        ASSERT_EQ(library().MswGetData(selector, buffer.data()), 0) << "selector " << selector;
        EXPECT_EQ(recordPart(buffer, size), expected) << "selector " << selector;
        EXPECT_TRUE(guardIntact(buffer, size)) << "selector " << selector;
    }
}

TEST_P(ModemRecordContract, OtherRecordsAreExactlyTheirSize) {
    auto state = guarded(kMswStateInfoSize);
    ASSERT_EQ(library().MswGetStateInfo(state.data()), 0);
    EXPECT_EQ(MswStateInfo::decode(
                  std::span<const std::byte, kMswStateInfoSize>(state.data(), kMswStateInfoSize)),
              script_.stateInfo);
    EXPECT_TRUE(guardIntact(state, kMswStateInfoSize));
    EXPECT_EQ(library().MswGetState(), script_.stateInfo.modemState);

    auto manuf = guarded(kManufInfoSize);
    ASSERT_EQ(library().GetManufInfo(manuf.data()), 0);
    EXPECT_EQ(recordPart(manuf, kManufInfoSize), script_.manufInfo);
    EXPECT_TRUE(guardIntact(manuf, kManufInfoSize));

    auto icon = guarded(kIconInfoSize);
    ASSERT_EQ(library().MswGetIconInfo(icon.data()), 0);
    EXPECT_EQ(recordPart(icon, kIconInfoSize), script_.iconInfo);
    EXPECT_TRUE(guardIntact(icon, kIconInfoSize));

    auto oam = guarded(kOamControlSize);
    OamControl request;
    request.vpi = 8;
    request.vci = 35;
    request.encode(std::span<std::byte, kOamControlSize>(oam.data(), kOamControlSize));
    // The result is not checked here, only that the guard bytes stay intact and the command part
    // (header, vpi, vci) comes back as sent.
    library().AtmOamCtrl(oam.data());
    EXPECT_TRUE(guardIntact(oam, kOamControlSize));
    const auto answered = OamControl::decode(
        std::span<const std::byte, kOamControlSize>(oam.data(), kOamControlSize));
    EXPECT_EQ(answered.header, OamControl::kHeader);
    EXPECT_EQ(answered.vpi, 8);
    EXPECT_EQ(answered.vci, 35);
}

TEST_P(ModemRecordContract, FailingFillReportsNonZero) {
    const std::size_t size = recordSize(script_.failingSelector);
    auto buffer = guarded(size);
    // Any non-zero result counts as a failure, and the record part is not checked, only the guard.
    EXPECT_NE(library().MswGetData(script_.failingSelector, buffer.data()), 0);
    EXPECT_TRUE(guardIntact(buffer, size));
}

TEST_P(ModemRecordContract, CallsAreTracedInTheSharedFormat) {
    implementation_->clearTrace();
    // One buffer is shared by every fill, and its contents do not matter here, only the trace
    // lines.
    std::vector<std::byte> buffer(kCarrierMeasurementsSize + kGuardSize);
    library().OpenAdsl();
    library().MswGetStateInfo(buffer.data());
    library().MswGetState();
    library().MswGetData(4, buffer.data());
    library().MswGetData(1, buffer.data());
    library().GetManufInfo(buffer.data());
    library().MswGetIconInfo(buffer.data());
    library().CloseAdsl();
    // Calls without a buffer are traced by name alone, and the others are traced as "name ->
    // result".
    EXPECT_THAT(implementation_->trace(),
                ::testing::ElementsAre("OpenAdsl", "MswGetStateInfo -> 0", "MswGetState -> 9",
                                       "MswGetData 4 -> 0", "MswGetData 1 -> 1",
                                       "GetManufInfo -> 0", "MswGetIconInfo -> 0", "CloseAdsl"));
}

// Scripted always runs. Loaded and Linked are added only when the build defines the simulated
// library's path.
std::vector<NamedFactory> implementations() {
    std::vector<NamedFactory> list{{"Scripted", [](const LineScript& s) {
                                        return std::make_unique<ScriptedImplementation>(s);
                                    }}};
#ifdef ADSL_RIREDUR_LIBRARY_PATH
    list.push_back(
        {"Loaded", [](const LineScript& s) { return std::make_unique<LoadedSimulation>(s); }});
    list.push_back(
        {"Linked", [](const LineScript& s) { return std::make_unique<LinkedSimulation>(s); }});
#endif
    return list;
}

// The third argument names each instantiation after its factory, e.g. "Scripted".
INSTANTIATE_TEST_SUITE_P(Implementations, ModemRecordContract,
                         ::testing::ValuesIn(implementations()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace modem
