/*
 * Tests reading and saving the panel's options and window placement through an in-memory settings
 * store, and the rule that restores a placement. readPanelSettings is checked for which of the
 * machine and user roots it consults for each value, and for its defaults. The save and write
 * helpers are checked for the values they store, whether they flush the user root, and their
 * result when writes are refused. restorePlacement is driven by a table that combines the current
 * window, a saved placement, the screen metrics and a start-up show command.
 */
#include "panel/core/PanelSettings.h"

#include "CaseName.h"
#include "panel/core/Placement.h"
#include "platform/settings/MemorySettingsStore.h"

#include <ostream>

#include <gtest/gtest.h>

namespace linkpanel {
namespace {

using platform::MemorySettingsStore;
using platform::SettingsRoot;
using platform::SettingValue;

// Marks a table value that is not written to the store at all.
constexpr std::int32_t kMissing = -1;

// Writes one number under the CPL key path of the given root.
void putCpl(MemorySettingsStore& store, SettingsRoot root, std::string_view name,
            std::uint32_t value) {
    ASSERT_TRUE(store.writeValue(root, cplKeyPath(), name, SettingValue::fromDword(value)));
}

// A user value decides when present, otherwise the machine value, otherwise the icon is on. Any
// nonzero number counts as on, as 7 shows.
TEST(ReadSettings, TaskBarIconFromMachineAndUser) {
    const struct {
        std::int32_t machine;
        std::int32_t user;
        bool on;
    } cases[] = {
        {0, kMissing, false}, {0, 1, true},         {kMissing, kMissing, true},
        {1, 0, false},        {kMissing, 0, false}, {1, kMissing, true},
        {0, 0, false},        {kMissing, 7, true},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        if (c.machine != kMissing) {
            putCpl(store, SettingsRoot::Machine, kTaskBarIconValue,
                   static_cast<std::uint32_t>(c.machine));
        }
        if (c.user != kMissing) {
            putCpl(store, SettingsRoot::User, kTaskBarIconValue,
                   static_cast<std::uint32_t>(c.user));
        }
        EXPECT_EQ(readPanelSettings(store).taskBarIcon, c.on)
            << "machine " << c.machine << ", user " << c.user;
    }
}

TEST(ReadSettings, DefaultsAndStoredValues) {
    MemorySettingsStore store;
    // An empty store gives an icon, a false second member and a third member of 0.
    EXPECT_EQ(readPanelSettings(store), (PanelSettings{true, false, 0}));

    // useISDN lives in the machine package key itself, ontop in the user CPL key.
    ASSERT_TRUE(store.writeValue(SettingsRoot::Machine, platform::kPackageKey, kUseIsdnValue,
                                 SettingValue::fromDword(1)));
    putCpl(store, SettingsRoot::User, kOnTopValue, 1);
    // A user useISDN or a machine ontop is not looked at.
    ASSERT_TRUE(store.writeValue(SettingsRoot::User, platform::kPackageKey, kUseIsdnValue,
                                 SettingValue::fromDword(0)));
    putCpl(store, SettingsRoot::Machine, kOnTopValue, 0);
    // Both the second and third members change from their defaults, and the icon stays on because
    // no icon value was written.
    EXPECT_EQ(readPanelSettings(store), (PanelSettings{true, true, 1}));
}

TEST(SaveSettings, WritesBothOptionsAsNumbers) {
    MemorySettingsStore store;
    // Both options are stored as dwords under the user CPL key; the icon, written as 0, then reads
    // back as off.
    ASSERT_TRUE(savePanelSettings(store, false, true));
    EXPECT_EQ(store.readValue(SettingsRoot::User, cplKeyPath(), kTaskBarIconValue),
              SettingValue::fromDword(0));
    EXPECT_EQ(store.readValue(SettingsRoot::User, cplKeyPath(), kOnTopValue),
              SettingValue::fromDword(1));
    EXPECT_FALSE(readPanelSettings(store).taskBarIcon);

    // With user writes refused, the save reports failure.
    store.refuseWrites(SettingsRoot::User, true);
    EXPECT_FALSE(savePanelSettings(store, true, false));
}

TEST(SavePlacement, FlushesOnlyWhenAsked) {
    MemorySettingsStore store;
    // The last argument asks for a flush of the user root. Without it nothing is flushed, yet the
    // value still reads back.
    ASSERT_TRUE(writeSavedPlacement(store, {1, 120, 80}, false));
    EXPECT_EQ(store.flushCount(SettingsRoot::User), 0);
    EXPECT_EQ(readSavedPlacement(store), (SavedPlacement{1, 120, 80}));

    ASSERT_TRUE(writeSavedPlacement(store, {3, 10, 20}, true));
    EXPECT_EQ(store.flushCount(SettingsRoot::User), 1);
    EXPECT_EQ(readSavedPlacement(store), (SavedPlacement{3, 10, 20}));

    // An empty store yields -1 for all three saved fields.
    EXPECT_EQ(readSavedPlacement(MemorySettingsStore()), (SavedPlacement{-1, -1, -1}));
}

TEST(WriteLogonEntry, StoresTheCommandAndFlushes) {
    MemorySettingsStore store;
    // The entry goes under kRunOnceKey in the user root as the string "control linkpanel.cpl", and
    // the write flushes once.
    ASSERT_TRUE(writeLogonEntry(store));
    EXPECT_EQ(store.readValue(SettingsRoot::User, kRunOnceKey, kLogonEntryName),
              SettingValue::fromString("control linkpanel.cpl"));
    EXPECT_EQ(store.flushCount(SettingsRoot::User), 1);

    MemorySettingsStore refusing;
    refusing.refuseWrites(SettingsRoot::User, true);
    EXPECT_FALSE(writeLogonEntry(refusing));
}

struct PlacementCase {
    const char* name;
    SavedPlacement saved;
    std::int32_t startup;
    RestoredPlacement expected;
};

// A 400 x 300 window at (100, 50), shown normally, on a 1024 x 768 screen
// with 32-pixel icons: left edges from 896 and top edges from 640 are pulled back.
const WindowPlacement kCurrent{showcmd::kNormal, {100, 50, 500, 350}};
const ScreenMetrics kScreen{1024, 768, 32, 32};

// Builds the expected result: the current 400 by 300 size at the given corner, the chosen show
// command, and the start-up command reported back.
RestoredPlacement at(std::int32_t showCmd, int left, int top, std::int32_t startup) {
    return {{showCmd, {left, top, left + 400, top + 300}}, startup};
}

// Only positive saved values replace the current ones. For the show command, a start-up of 0 or 1
// is used as it is. A start-up of 5 keeps a saved 1 but stays 5 after a saved 2, and 3 becomes 9.
// A start-up of 7 becomes 9 after a saved 3 and stays 7 otherwise.
const PlacementCase kPlacementCases[] = {
    {"nothing saved keeps the window", {-1, -1, -1}, 1, at(1, 100, 50, 1)},
    {"saved position replaces the current one", {1, 200, 150}, 1, at(1, 200, 150, 1)},
    {"a saved left of 0 is ignored", {1, 0, 150}, 1, at(1, 100, 150, 1)},
    {"negative values are ignored", {-5, -20, -30}, 1, at(1, 100, 50, 1)},
    {"left beyond the screen is pulled back", {1, 5000, 150}, 1, at(1, 896, 150, 1)},
    {"left exactly at the limit stays at it", {1, 896, 150}, 1, at(1, 896, 150, 1)},
    {"top beyond the screen is pulled back", {1, 200, 700}, 1, at(1, 200, 640, 1)},
    {"hidden start-up stays hidden", {1, 200, 150}, 0, at(0, 200, 150, 0)},
    {"plain show keeps a saved normal state", {1, 200, 150}, 5, at(1, 200, 150, 1)},
    {"normal start-up ignores a saved maximised state", {3, 200, 150}, 1, at(1, 200, 150, 1)},
    {"plain show with a saved minimised state shows plainly", {2, 200, 150}, 5, at(5, 200, 150, 5)},
    {"maximised start-up restores", {1, 200, 150}, 3, at(9, 200, 150, 9)},
    {"other start-up restores a saved maximised window", {3, 200, 150}, 7, at(9, 200, 150, 9)},
    {"other start-up keeps its own state otherwise", {1, 200, 150}, 7, at(7, 200, 150, 7)},
};

// gtest prints a failing parameter through this overload, so a failure shows the case name instead
// of the struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class RestorePlacementTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RestorePlacementTable, AppliesSavedValuesClampAndShowState) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(restorePlacement(kCurrent, c.saved, kScreen, c.startup), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RestorePlacementTable, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& row) { return testing::caseName(row.param.name); });

} // namespace
} // namespace linkpanel
