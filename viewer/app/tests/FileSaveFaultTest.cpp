// File Save on a full disk and into a folder turned read-only while the
// document is open, made for real: the message says why, the save fails and
// the file on disk is the one opened, with no temporary beside it.

#include "SampleLine.h"
#include "platform/files/testing/FaultyFolder.h"
#include "platform/settings/MemorySettingsStore.h"
#include "viewer/app/CChartDoc.h"
#include "viewer/app/CMainFrame.h"
#include "viewer/model/ChtFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using platform::testing::Fault;
using platform::testing::FaultyFolder;

// Writes a sample file into a scratch folder and returns its bytes. The folder and file are
// removed when scratch goes out of scope, so only the contents survive.
std::string sampleFile() {
    QTemporaryDir scratch;
    const std::string path = scratch.filePath(QStringLiteral("line.cht")).toStdString();
    std::string error;
    EXPECT_TRUE(writeChtFile(path, testing::realisticSnapshot(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

class FileSaveFault : public ::testing::TestWithParam<Fault> {};

TEST_P(FileSaveFault, SaysWhyAndKeepsTheOpenedFile) {
    // The folder's expected contents, by file name. The test ends by requiring the folder to match
    // this map exactly, which also rules out a leftover temporary file.
    const std::map<std::string, std::string> before = {{"line.cht", sampleFile()}};
    ASSERT_FALSE(before.begin()->second.empty());
    FaultyFolder folder(GetParam(), before);
    if (!folder.skipReason().empty()) {
        GTEST_SKIP() << folder.skipReason();
    }
    platform::MemorySettingsStore settings;
    CMainFrame frame(nullptr, &settings);
    frame.show();
    QStringList messages;
    frame.setMessageSink([&messages](const QString& text) { messages << text; });
    ASSERT_NE(frame.openDocumentFile(QString::fromStdString(folder.file("line.cht"))), nullptr);
    // The fault is injected only after the document has opened, so opening succeeds and only the
    // save meets the fault.
    if (!folder.inject()) {
        GTEST_SKIP() << folder.skipReason();
    }

    EXPECT_FALSE(frame.fileSave());

    ASSERT_EQ(messages.size(), 1);
    // Expected reason: ENOSPC for a full disk. For a read-only folder it is EROFS when running as
    // root (euid 0), whose permission checks differ, and EACCES otherwise.
    const char* reason = std::strerror(GetParam() == Fault::FullDisk ? ENOSPC
                                       : ::geteuid() == 0            ? EROFS
                                                                     : EACCES);
    // strerror text is in the local encoding, hence fromLocal8Bit.
    EXPECT_TRUE(messages[0].contains(QString::fromLocal8Bit(reason))) << messages[0].toStdString();
    EXPECT_EQ(folder.files(), before);
}

INSTANTIATE_TEST_SUITE_P(Saves, FileSaveFault, ::testing::Values(Fault::FullDisk, Fault::ReadOnly),
                         [](const ::testing::TestParamInfo<Fault>& name) {
                             // Gives each instantiation a readable name instead of an index.
                             return name.param == Fault::FullDisk ? "FullDisk" : "ReadOnly";
                         });

} // namespace
} // namespace viewer
