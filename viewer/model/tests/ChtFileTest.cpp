/*
 * Checks that storeSnapshot and loadSnapshot turn a LineSnapshot into a 3488-byte block and back.
 * The block's first eight bytes hold the block size and the format version as little-endian 32-bit
 * words. An older 3480-byte layout is converted on load, and short or unrecognised files load as
 * invalid snapshots that keep only the bytes that were read. The parameterised suite feeds
 * truncated and mismatched headers cut from a stored sample. The on-disk fixture gives each test
 * its own temporary folder for exercising writeChtFile, readChtFile and writeFileAtomically,
 * including the rule that a failed write leaves no temporary file behind.
 */
#include "viewer/model/ChtFile.h"

#include "SnapshotFixtures.h"
#include "panel/modem/ByteOrder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using testing::bytesOf;
using testing::oldLayoutFile;
using testing::sampleLine;
using testing::sampleSnapshot;

// Builds only the eight header bytes, block size at offset 0 and format version at offset 4, so a
// case such as ZeroHeader can supply a header with no block after it.
std::vector<std::byte> header(std::uint32_t blockSize, std::uint32_t formatVersion) {
    std::vector<std::byte> bytes(8);
    modem::writeU32le(bytes, 0, blockSize);
    modem::writeU32le(bytes, 4, formatVersion);
    return bytes;
}

// Copies the first size bytes; size must not exceed bytes.size(), because nothing here checks it.
std::vector<std::byte> prefix(const std::vector<std::byte>& bytes, std::size_t size) {
    return {bytes.begin(), bytes.begin() + static_cast<long>(size)};
}

TEST(ChtFile, StoresAValidSnapshotAsItsBlock) {
    const LineSnapshot snapshot = sampleSnapshot();
    const std::vector<std::byte> file = storeSnapshot(snapshot);
    // The stored size is 3488, which is 0x0DA0, so bytes 0 and 1 are A0 0D. The version 512 is
    // 0x0200, which puts 02 in byte 5.
    ASSERT_EQ(file.size(), 3488u);
    const std::vector<std::byte> start(file.begin(), file.begin() + 8);
    EXPECT_EQ(start,
              (std::vector<std::byte>{std::byte{0xA0}, std::byte{0x0D}, std::byte{0}, std::byte{0},
                                      std::byte{0}, std::byte{0x02}, std::byte{0}, std::byte{0}}));
    // The stored file is exactly the snapshot's own bytes, with nothing added around them.
    EXPECT_EQ(file, bytesOf(snapshot.bytes()));
}

TEST(ChtFile, StoresNothingForAnInvalidSnapshot) {
    // A default snapshot and one whose block size was set to zero both count as invalid. Storing
    // either gives an empty vector rather than a partial block.
    EXPECT_TRUE(storeSnapshot(LineSnapshot{}).empty());
    LineSnapshot partial = sampleSnapshot();
    partial.setBlockSize(0);
    EXPECT_TRUE(storeSnapshot(partial).empty());
}

TEST(ChtFile, LoadsWhatItStoredByteForByte) {
    const LineSnapshot snapshot = sampleSnapshot();
    const LineSnapshot loaded = loadSnapshot(storeSnapshot(snapshot));
    EXPECT_TRUE(loaded.isValid());
    EXPECT_EQ(bytesOf(loaded.bytes()), bytesOf(snapshot.bytes()));
    // Storing the loaded copy again gives identical bytes, so a load followed by a save changes
    // nothing.
    EXPECT_EQ(storeSnapshot(loaded), storeSnapshot(snapshot));
}

TEST(ChtFile, IgnoresBytesAfterTheBlock) {
    std::vector<std::byte> file = storeSnapshot(sampleSnapshot());
    // Bytes past the block are ignored in both layouts; if any of the 0xEE filler were read, the
    // comparison would differ.
    file.resize(file.size() + 100, std::byte{0xEE});
    EXPECT_EQ(loadSnapshot(file), sampleSnapshot());

    std::vector<std::byte> old = oldLayoutFile();
    old.resize(old.size() + 9, std::byte{0xEE});
    EXPECT_EQ(loadSnapshot(old), loadSnapshot(oldLayoutFile()));
}

TEST(ChtFile, ConvertsTheOldLayout) {
    const LineSnapshot loaded = loadSnapshot(oldLayoutFile());
    ASSERT_TRUE(loaded.isValid());
    EXPECT_EQ(loaded.blockSize(), 3488u);
    // Conversion rewrites the header to the current block size and version, so the result looks
    // like a file written in the new layout.
    EXPECT_EQ(loaded.formatVersion(), 512u);

    // The same line in the new layout, less what the old one cannot hold:
    // the time connected and the firmware text past 20 bytes.
    testing::SampleLine line = sampleLine();
    line.timeConnected = 0;
    line.firmware = line.firmware.substr(0, 20);
    EXPECT_EQ(bytesOf(loaded.bytes()), bytesOf(sampleSnapshot(line).bytes()));

    const std::vector<std::byte> saved = storeSnapshot(loaded);
    // Saving a converted snapshot writes the new 3488-byte layout, not the old size.
    EXPECT_EQ(saved.size(), 3488u);
}

TEST(ChtFile, OldFirmwareTextFillsTwentyBytesAndNoMore) {
    testing::SampleLine line = sampleLine();
    line.firmware = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"; // cut to 20 bytes, unterminated
    std::vector<std::byte> file = oldLayoutFile(line);
    const LineSnapshot loaded = loadSnapshot(file);
    // Old firmware text that has no terminator is read as exactly its 20 bytes.
    EXPECT_EQ(loaded.firmwareVersion(), "ABCDEFGHIJKLMNOPQRST");
    // Offsets 100 to 111 lie past the 20 firmware bytes copied from offset 80, and they must stay
    // zero in the converted block.
    for (std::size_t i = 100; i < 112; ++i) {
        EXPECT_EQ(loaded.bytes()[i], std::byte{0}) << "offset " << i;
    }
}

// One truncated or mismatched input, plus the bytes from offset 0 that the loaded snapshot should
// keep; name becomes the test's suffix.
struct ShortFileCase {
    const char* name;
    std::vector<std::byte> file;
    std::vector<std::byte> expectedStart; // bytes from offset 0 of the snapshot
};

// Lets gtest print a case by its name instead of dumping both byte vectors.
void PrintTo(const ShortFileCase& c, std::ostream* os) {
    *os << c.name;
}

class ChtFileShort : public ::testing::TestWithParam<ShortFileCase> {};

TEST_P(ChtFileShort, LoadsAsInvalidKeepingWhatWasRead) {
    const ShortFileCase& c = GetParam();
    const LineSnapshot loaded = loadSnapshot(c.file);
    EXPECT_FALSE(loaded.isValid());
    EXPECT_TRUE(storeSnapshot(loaded).empty());
    // Builds the expectation: what was read, padded with zeros to the full size, with the
    // block-size word then forced to zero, since an invalid load keeps it at zero. For HeaderOnly,
    // this keeps version 512 but zeroes the size.
    std::vector<std::byte> expected = c.expectedStart;
    expected.resize(LineSnapshot::kSize, std::byte{0});
    modem::writeU32le(expected, 0, 0);
    EXPECT_EQ(bytesOf(loaded.bytes()), expected);
}

std::vector<ShortFileCase> shortFileCases() {
    const std::vector<std::byte> full = storeSnapshot(sampleSnapshot());
    const std::vector<std::byte> old = oldLayoutFile();
    std::vector<std::byte> unknown = full;
    // Keeps the new block size with version 511, which is neither layout, so only the header
    // survives the load.
    modem::writeU32le(unknown, 4, 511);
    std::vector<std::byte> mixed = full;
    modem::writeU32le(mixed, 4, 256); // new size, old version
    return {
        {"Empty", {}, {}},
        {"OneByte", prefix(full, 1), prefix(full, 1)},
        {"SevenBytes", prefix(full, 7), prefix(full, 7)},
        {"HeaderOnly", prefix(full, 8), prefix(full, 8)},
        {"TwoThousandBytes", prefix(full, 2000), prefix(full, 2000)},
        {"OneByteShort", prefix(full, 3487), prefix(full, 3487)},
        {"OldHeaderOnly", prefix(old, 8), prefix(old, 8)},
        // The old block is not converted unless all of it is there.
        {"OldOneByteShort", prefix(old, 3479), prefix(old, 8)},
        {"UnknownVersion", unknown, prefix(unknown, 8)},
        {"NewSizeOldVersion", mixed, prefix(mixed, 8)},
        {"ZeroHeader", header(0, 0), header(0, 0)},
    };
}

// Uses each case's name as the instance suffix, for example
// Files/ChtFileShort.LoadsAsInvalidKeepingWhatWasRead/Empty.
INSTANTIATE_TEST_SUITE_P(Files, ChtFileShort, ::testing::ValuesIn(shortFileCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class ChtFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the current test's name, so separate tests and
        // concurrent runs get different directories.
        folder_ = std::filesystem::temp_directory_path() /
                  ("viewer-cht-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    // remove_all deletes the folder and anything a test left in it.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Lists bare file names in whatever order the directory iterator gives them; callers sort the
    // list when they compare more than one name.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::filesystem::path folder_;
};

TEST_F(ChtFileOnDisk, WritesAndReadsBack) {
    const std::string path = (folder_ / "line.cht").string();
    std::string error;
    ASSERT_TRUE(writeChtFile(path, sampleSnapshot(), error)) << error;
    EXPECT_EQ(std::filesystem::file_size(path), 3488u);
    // After a successful write the target is the only entry, so no temporary file remains.
    EXPECT_EQ(entries(), std::vector<std::string>{"line.cht"});

    LineSnapshot loaded;
    ASSERT_TRUE(readChtFile(path, loaded, error)) << error;
    EXPECT_EQ(loaded, sampleSnapshot());
}

TEST_F(ChtFileOnDisk, FailedWriteKeepsTheExistingFileAndLeavesNoTemporary) {
    const std::string path = (folder_ / "line.cht").string();
    { std::ofstream(path) << "old contents"; }
    std::string error;
    // The parent directory does not exist, so the atomic write fails and fills error.
    ASSERT_FALSE(writeFileAtomically((folder_ / "missing" / "x.cht").string(),
                                     storeSnapshot(sampleSnapshot()), error));
    EXPECT_FALSE(error.empty());
    // A directory in the way of the rename: the temporary must go again.
    std::filesystem::create_directories(folder_ / "taken.cht" / "inside");
    ASSERT_FALSE(writeChtFile((folder_ / "taken.cht").string(), sampleSnapshot(), error));
    // line.cht still holds its original 12 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 12u);
    auto names = entries();
    std::sort(names.begin(), names.end());
    // Only the untouched file and the directory that blocked the rename remain, so the temporary
    // file for taken.cht was removed.
    EXPECT_EQ(names, (std::vector<std::string>{"line.cht", "taken.cht"}));
}

TEST_F(ChtFileOnDisk, ReadingAMissingFileFails) {
    LineSnapshot snapshot;
    std::string error;
    EXPECT_FALSE(readChtFile((folder_ / "none.cht").string(), snapshot, error));
    // The error text has to name the file that could not be read.
    EXPECT_NE(error.find("none.cht"), std::string::npos);
    EXPECT_FALSE(readChtFile(folder_.string(), snapshot, error)); // a folder
}

} // namespace
} // namespace viewer
