/*
 * Checks the program's pieces that need no window: option parsing, the single-instance start with
 * a fake lock, the filter conversion, and that each shipped translation covers the whole string
 * table with the same placeholders.
 */
#include "editor/app/EditorText.h"
#include "editor/app/ProfileFileDialogs.h"
#include "editor/app/ProfileKitApp.h"
#include "editor/profile/EditorStrings.h"
#include "platform/FakeSingleInstance.h"

#include <QTranslator>

#include <gtest/gtest.h>

namespace profilekit {
namespace {

TEST(EditorOptions, ToolkitOptionsRunTheEditorAndOthersAreRefused) {
    using Kind = EditorOptions::Kind;
    struct Case {
        std::vector<std::string> arguments;
        Kind kind;
        std::string file = {};
    };
    // Each case lists the arguments, the kind expected and the file expected (empty when none).
    const Case cases[] = {
        {{}, Kind::Run},
        {{"-platform", "offscreen"}, Kind::Run},
        {{"-style=fusion", "-reverse"}, Kind::Run},
        {{"--version"}, Kind::Version},
        {{"--screenshot", "/tmp/x"}, Kind::Screenshot},
        {{"--screenshot"}, Kind::BadUsage},
        {{"-platform"}, Kind::BadUsage},
        {{"--frobnicate"}, Kind::BadUsage},
        {{"-reverse=1"}, Kind::BadUsage},
        // One profile file, among the toolkit's options or not.
        {{"Provider.ins"}, Kind::Run, "Provider.ins"},
        {{"-style", "fusion", "/tmp/a b.ins"}, Kind::Run, "/tmp/a b.ins"},
        {{"a.ins", "b.ins"}, Kind::BadUsage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const EditorOptions options = parseEditorOptions(c.arguments);
        EXPECT_EQ(options.kind, c.kind);
        EXPECT_EQ(options.file, c.file);
    }
}

TEST(SingleInstance, ASecondStartBringsTheRunningSheetForward) {
    platform::FakeSingleInstance instance;
    EXPECT_EQ(claimSingleInstance(instance), Start::Run);
    // The lock is taken under kSingleInstanceName.
    EXPECT_EQ(instance.claimedNames, std::vector<std::string>{"PROFILEKITAPPMUTEX"});
    EXPECT_TRUE(instance.activations.empty());

    instance.claimResult = platform::SingleInstance::Claim::AlreadyExists;
    EXPECT_EQ(claimSingleInstance(instance), Start::AlreadyRunning);
    ASSERT_EQ(instance.activations.size(), 1u);
    // No translator is installed, so the caption prefix is the English application title.
    EXPECT_EQ(instance.activations[0].first, "ADSL Profile Editor");
    EXPECT_EQ(instance.activations[0].second, platform::WindowShow::Normal);

    instance.claimResult = platform::SingleInstance::Claim::Failed;
    EXPECT_EQ(claimSingleInstance(instance), Start::Failed);
    // A failed claim does not try to bring any window forward.
    EXPECT_EQ(instance.activations.size(), 1u);
}

TEST(FileDialogFilter, PairsBecomeFilters) {
    // The table's own filter text must convert to its label with "*.*" made "*".
    EXPECT_EQ(fileDialogFilter(editorText(profile::kFileFilterId)),
              QStringLiteral("ADSL configuration Files (*.ins);;All Files (*)"));
    // The label's parenthesised patterns are dropped and rebuilt from the pattern column, with ";"
    // turned into a space.
    EXPECT_EQ(fileDialogFilter(QStringLiteral("Profile (*.ins;*.INS)|*.ins;*.INS||")),
              QStringLiteral("Profile (*.ins *.INS)"));
    // A label with no parentheses gets the patterns appended.
    EXPECT_EQ(fileDialogFilter(QStringLiteral("Dateien|*.ins||")),
              QStringLiteral("Dateien (*.ins)"));
}

// Every string of the table has its text in each language the program ships.
TEST(Translations, EveryStringIsTranslated) {
    for (const char* language : {"de", "es", "fr", "it"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/profilekit/i18n/profilekit_%1.qm")
                                        .arg(QString::fromLatin1(language))));
        for (const profile::EditorString& entry : profile::editorStrings()) {
            const std::string source(entry.text);
            const QString translated = translator.translate(kStringsContext, source.c_str());
            EXPECT_FALSE(translated.isEmpty()) << entry.id;
            // Placeholders survive translation.
            EXPECT_EQ(translated.count(QStringLiteral("%s")),
                      QString::fromStdString(source).count(QStringLiteral("%s")))
                << entry.id;
        }
    }
}

} // namespace
} // namespace profilekit
