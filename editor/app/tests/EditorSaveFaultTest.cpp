// The editor's save on a full disk and into a read-only profile folder, made
// for real: the message says why, the sheet keeps the edits and the profile
// file on disk is the one it was, with no temporary beside it.

#include "EditorTestSupport.h"
#include "editor/app/CProfileSheet.h"
#include "editor/app/EditorState.h"
#include "platform/files/testing/FaultyFolder.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace profilekit {
namespace {

using platform::testing::Fault;
using platform::testing::FaultyFolder;
using testing::MessageRecorder;

// A page that changes the description when it is left.
class RenamingPage : public CEditorPage {
public:
    explicit RenamingPage(EditorState& state) : CEditorPage(state, 201, "Modulation") {}
    void transferToControls() override {}
    bool transferFromControls() override {
        state().model().ServiceName = "Office";
        state().markModified(true);
        return true;
    }
};

constexpr char kProfile[] = "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"Home\"\n"
                            "TabName=Aroxa\n[ATMPVCs]\nMaxPVC=1\nPVC1name=\"Internet\"\n"
                            "PVC1VPI=8\nPVC1VCI=35\n";

class EditorSaveFault : public ::testing::TestWithParam<Fault> {};

TEST_P(EditorSaveFault, SaysWhyKeepsTheEditsAndTheOldFile) {
    const std::map<std::string, std::string> before = {{"a.ins", kProfile}};
    FaultyFolder folder(GetParam(), before);
    if (!folder.skipReason().empty()) {
        GTEST_SKIP() << folder.skipReason();
    }
    platform::MemorySettingsStore settings;
    settings.writeValue(platform::SettingsRoot::Machine, platform::kPackageKey, "InsSourcePath",
                        platform::SettingValue::fromString(folder.path()));
    ProfileStoreAccess store;
    store.settings = &settings;
    EditorState state;
    MessageRecorder messages;
    CProfileSheet sheet(state, store, [](EditorState& shared) {
        return std::vector<CEditorPage*>{new RenamingPage(shared)};
    });
    sheet.show();
    ASSERT_EQ(state.model().ServiceName, "Home");
    ASSERT_TRUE(sheet.setActivePage(1));
    // The disk fills up, or the folder turns read-only, while the profile is open.
    if (!folder.inject()) {
        GTEST_SKIP() << folder.skipReason();
    }

    sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("The configuration file could not be saved."));
    const char* reason = std::strerror(GetParam() == Fault::FullDisk ? ENOSPC
                                       : ::geteuid() == 0            ? EROFS
                                                                     : EACCES);
    EXPECT_TRUE(messages.shown[0].text.contains(QString::fromLocal8Bit(reason)))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(state.modified());
    EXPECT_EQ(state.model().ServiceName, "Office");
    EXPECT_EQ(folder.files(), before);
}

INSTANTIATE_TEST_SUITE_P(Saves, EditorSaveFault,
                         ::testing::Values(Fault::FullDisk, Fault::ReadOnly),
                         [](const ::testing::TestParamInfo<Fault>& name) {
                             return name.param == Fault::FullDisk ? "FullDisk" : "ReadOnly";
                         });

} // namespace
} // namespace profilekit
