/*
 * Tests HistoryStore on files in a temporary directory. record() feeds samples through
 * accountSample as the recorder does, seeding LineMemory from the store so a later writer carries
 * on. The tests cover the round trip of samples, merged bins and events; retention pruning per
 * kind; the single-writer lock with readers alongside; refusal of a damaged file and moving it
 * aside; and Read mode failing without creating a missing file.
 */
#include "panel/history/HistoryStore.h"

#include "editor/profile/tests/TempDirectory.h"
#include "panel/history/BinArithmetic.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace history {
namespace {

using profile::testing::TempDirectory;

constexpr Millis kDay = 24LL * 3600 * 1000;
constexpr Millis kNow = 1781301600000;

Sample showtimeAt(Millis time, std::uint16_t counter) {
    Sample s;
    s.time = time;
    s.modemState = 9;
    s.remoteReport = 4;
    // Connected time advances one second per second after kNow, so successive samples look like
    // one held link.
    s.timeConnected = static_cast<std::uint64_t>(12345 + (time - kNow) / 1000) * 10'000'000ULL;
    s.bitRates = {0, 0, 8128, 1020};
    s.modulation = 2;
    s.capacityDown = 87;
    s.capacityUp = 45;
    // A negative margin and power, attenuation 255 and a counter at 65535 carry edge values of
    // their fields through storage.
    s.marginDown = -3;
    s.marginUp = 19;
    s.attenuationDown = 255;
    s.attenuationUp = 40;
    s.powerDown = -7;
    s.powerUp = 24;
    s.counters = {counter, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 65535};
    s.nearDefects = 0x84;
    s.farDefects = 0x100;
    return s;
}

// Records the samples through the bin arithmetic, as the recorder does.
void record(HistoryStore& store, const std::vector<Sample>& samples) {
    // Seeding from the last sample and the last showtime sample lets a second writer account its
    // first sample against what the first writer stored.
    LineMemory memory{store.lastSample(), store.lastShowtimeSample()};
    for (const Sample& s : samples) {
        const SampleContribution c = accountSample(memory, s, 60'000);
        store.append(s, c.events, c.quarters, c.days);
    }
}

TEST(HistoryStore, KeepsEveryFieldOfASampleAndMergesTheBins) {
    TempDirectory dir;
    const std::string path = dir.file("state/zephrix-adsl/history.sqlite");
    std::vector<Sample> samples;
    for (int i = 0; i < 4; ++i) {
        samples.push_back(showtimeAt(kNow + i * 10'000, static_cast<std::uint16_t>(65530 + i * 3)));
    }
    Sample down = showtimeAt(kNow + 40'000, 0);
    down.modemState = 7;
    samples.push_back(down);
    {
        HistoryStore writer(path, HistoryStore::Mode::Write);
        // This writer is destroyed at the block's end before the next opens, since a second writer
        // would throw HistoryLocked.
        record(writer, {samples.begin(), samples.begin() + 2});
    }
    // A second recorder run goes on from what the first left.
    HistoryStore writer(path, HistoryStore::Mode::Write);
    record(writer, {samples.begin() + 2, samples.end()});

    const HistoryStore reader(path, HistoryStore::Mode::Read);
    EXPECT_EQ(reader.readSamples(kNow, kNow + kDay), samples);
    // Of the samples at +10, +20 and +30 s, this range yields two.
    EXPECT_EQ(reader.readSamples(kNow + 10'000, kNow + 30'000).size(), 2u);

    const auto quarters = reader.readBins(BinSize::Quarter, kNow - kDay, kNow + kDay);
    ASSERT_EQ(quarters.size(), 1u);
    EXPECT_EQ(quarters[0].start, kNow);
    // All five samples fall in kNow's quarter. The state 7 sample brings the one retrain and the
    // two events.
    EXPECT_EQ(quarters[0].counterDeltas[0], 9u); // 65530 -> 65533 -> 0 -> 3
    EXPECT_EQ(quarters[0].retrains, 1);
    EXPECT_EQ(quarters[0].marginDown.min, -3);
    EXPECT_EQ(quarters[0].marginDown.count, 4);
    EXPECT_EQ(quarters[0].rateDown.sum, 4 * 8128);
    EXPECT_EQ(reader.readBins(BinSize::Day, kNow - kDay, kNow + kDay).size(), 1u);
    // No bins are stored at Raw size.
    EXPECT_TRUE(reader.readBins(BinSize::Raw, kNow - kDay, kNow + kDay).empty());

    const auto events = reader.readEvents(kNow, kNow + kDay);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, EventKind::StateChange);
    EXPECT_EQ(events[1].kind, EventKind::Retrain);
    // prune on a Read-mode store throws HistoryError. const_cast only lets the test call it.
    EXPECT_THROW(const_cast<HistoryStore&>(reader).prune(kNow, {}), HistoryError);
}

TEST(HistoryStore, RetentionDropsWhatIsTooOldForEachKind) {
    TempDirectory dir;
    HistoryStore store(dir.file("h.sqlite"), HistoryStore::Mode::Write);
    // A sample a day for 100 days, each bringing a state change.
    for (int day = 100; day >= 0; --day) {
        Sample s = showtimeAt(kNow - day * kDay, 0);
        s.modemState = day % 2 == 0 ? 9 : 0;
        Bin bin;
        bin.start = quarterStart(s.time);
        bin.end = bin.start + kQuarterMillis;
        Bin dayBin = bin;
        dayBin.end = bin.start + kDay;
        store.append(s, {{s.time, EventKind::StateChange, s.modemState, 1}}, {bin}, {dayBin});
    }
    // A bin that reaches into the kept time stays whole.
    store.prune(kNow + kQuarterMillis, Retention{7, 90, 30});
    EXPECT_EQ(store.readSamples(0, kNow + kDay).size(), 7u);
    EXPECT_EQ(store.readBins(BinSize::Quarter, 0, kNow + kDay).size(), 90u);
    EXPECT_EQ(store.readBins(BinSize::Day, 0, kNow + kDay).size(), 31u);
    EXPECT_EQ(store.readEvents(0, kNow + kDay).size(), 90u);
    EXPECT_EQ(store.lastSample()->time, kNow);
}

TEST(HistoryStore, OneWriterAtATimeWhileReadersGoOn) {
    TempDirectory dir;
    const std::string path = dir.file("h.sqlite");
    HistoryStore first(path, HistoryStore::Mode::Write);
    record(first, {showtimeAt(kNow, 1)});
    // A second writer is refused while the first lives. A reader opened meanwhile still sees a
    // sample written after it opened.
    EXPECT_THROW(HistoryStore(path, HistoryStore::Mode::Write), HistoryLocked);
    const HistoryStore reader(path, HistoryStore::Mode::Read);
    record(first, {showtimeAt(kNow + 10'000, 2)});
    EXPECT_EQ(reader.readSamples(0, kNow + kDay).size(), 2u);
}

TEST(HistoryStore, ADamagedFileIsRefusedAndCanBeMovedAside) {
    TempDirectory dir;
    // 8192 bytes of 'x' are not a database and are rejected as HistoryCorrupt. moveAsideCorrupt
    // renames the file to a name containing ".corrupt-", and a new store can then start empty on
    // the old path.
    const std::string path = dir.write("h.sqlite", std::string(8192, 'x'));
    EXPECT_THROW(HistoryStore(path, HistoryStore::Mode::Write), HistoryCorrupt);
    const std::string aside = moveAsideCorrupt(path);
    ASSERT_FALSE(aside.empty());
    EXPECT_NE(aside.find("h.sqlite.corrupt-"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_FALSE(std::filesystem::exists(path));
    HistoryStore fresh(path, HistoryStore::Mode::Write);
    EXPECT_FALSE(fresh.lastSample());
}

TEST(HistoryStore, ReadingAMissingDatabaseFails) {
    TempDirectory dir;
    // Read mode on a missing file throws and leaves no file behind.
    EXPECT_THROW(HistoryStore(dir.file("none.sqlite"), HistoryStore::Mode::Read), HistoryError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.sqlite")));
}

} // namespace
} // namespace history
