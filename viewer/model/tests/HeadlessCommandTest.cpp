/*
 * Runs the headless report, table and acquire commands against files in a per-test temporary
 * folder. It checks their exit codes, what they write to the captured out_ and err_ streams, and
 * what they leave on disk. Acquisition uses a ScriptedModemLibrary primed with the sample line, so
 * a saved file can be compared with the sample snapshot. Failure cases check that an existing file
 * keeps its size and that no new file appears.
 */
#include "viewer/model/HeadlessCommand.h"

#include "SnapshotFixtures.h"
#include "viewer/model/ChtFile.h"
#include "viewer/model/ReportText.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

namespace viewer {
namespace {

class HeadlessCommandFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("viewer-cmd-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes in binary mode so the bytes land unchanged. The temporary stream closes at the end of
    // the statement, before the path is returned.
    std::string write(const std::string& name, const std::vector<std::byte>& bytes) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(HeadlessCommandFiles, ReportPrintsTheTextExactly) {
    const std::string path = write("june.cht", storeSnapshot(testing::sampleSnapshot()));
    EXPECT_EQ(runReportCommand(path, out_, err_), kExitSuccess);
    // The report is written with nothing added, and nothing reaches the error stream.
    EXPECT_EQ(out_.str(), buildReportText(testing::sampleSnapshot()));
    EXPECT_EQ(err_.str(), "");
}

TEST_F(HeadlessCommandFiles, TableIsTitledWithTheFileName) {
    const std::string path = write("june.cht", storeSnapshot(testing::sampleSnapshot()));
    EXPECT_EQ(runTableCommand(ChartKind::Power, path, out_, err_), kExitSuccess);
    // The title is 17 characters: "june.cht", " - ", "Power" and the newline, so it uses the file
    // name without its folder.
    EXPECT_EQ(out_.str().substr(0, 17), "june.cht - Power\n");
}

TEST_F(HeadlessCommandFiles, TableOfAnEmptyFileIsTitleAndHeader) {
    const std::string path = write("empty.cht", {});
    // An empty file still succeeds, and prints only the title and the column header row.
    EXPECT_EQ(runTableCommand(ChartKind::CarrierLoad, path, out_, err_), kExitSuccess);
    EXPECT_EQ(out_.str(),
              "empty.cht - Carrier Load\nFrequency(kHz)\tUpstream(bits)\tDownstream(bits)\n");
}

TEST_F(HeadlessCommandFiles, MissingFileFails) {
    const std::string path = (folder_ / "none.cht").string();
    EXPECT_EQ(runReportCommand(path, out_, err_), kExitFailure);
    EXPECT_EQ(runTableCommand(ChartKind::Power, path, out_, err_), kExitFailure);
    // Neither failing command writes anything to the output stream.
    EXPECT_EQ(out_.str(), "");
    EXPECT_NE(err_.str().find("none.cht"), std::string::npos);
}

TEST_F(HeadlessCommandFiles, AcquireSavesTheSnapshot) {
    modem::testing::ScriptedModemLibrary modem;
    testing::scriptLine(modem);
    const std::string path = (folder_ / "new.cht").string();
    EXPECT_EQ(runAcquireCommand(&modem, path, err_), kExitSuccess);
    LineSnapshot saved;
    std::string error;
    ASSERT_TRUE(readChtFile(path, saved, error));
    EXPECT_EQ(saved, testing::sampleSnapshot());
    EXPECT_EQ(std::filesystem::file_size(path), 3488u);
}

TEST_F(HeadlessCommandFiles, FailedAcquireKeepsAnExistingFile) {
    const std::string path = write("kept.cht", storeSnapshot(testing::sampleSnapshot()));
    modem::testing::ScriptedModemLibrary modem;
    testing::scriptLine(modem);
    // Making that scripted call return 2 stops acquisition, and the error message repeats both the
    // call and its result.
    modem.setResult("MswGetData 5", 2);
    EXPECT_EQ(runAcquireCommand(&modem, path, err_), kExitFailure);
    EXPECT_EQ(err_.str(), "linescope: no snapshot taken: MswGetData 5 failed (result 2)\n");
    EXPECT_EQ(std::filesystem::file_size(path), 3488u);
    // The folder still holds one entry, kept.cht, so no temporary file was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1);

    const std::string fresh = (folder_ / "fresh.cht").string();
    // With a null library there is nothing to acquire from, and no file is created.
    EXPECT_EQ(runAcquireCommand(nullptr, fresh, err_), kExitFailure);
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

TEST_F(HeadlessCommandFiles, AcquireFromALibraryWithoutTheEntryPointsSaysSo) {
    // The first candidate that loads is kept, even when it is not the modem library.
    ::setenv("RIREDUR_LIBRARY", "libm.so.6", 1);
    const std::string path = (folder_ / "x.cht").string();
    // This overload takes a folder. The variable is unset right after the run and before any
    // expectation, so it does not leak into later tests.
    EXPECT_EQ(runAcquireCommand(folder_.string(), path, err_), kExitFailure);
    ::unsetenv("RIREDUR_LIBRARY");
    EXPECT_EQ(err_.str(),
              "linescope: no snapshot taken: the modem library libm.so.6 has no entry point "
              "OpenAdsl\n");
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace viewer
