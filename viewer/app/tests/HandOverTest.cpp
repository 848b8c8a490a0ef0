// A second linescope started while this process runs as the first copy: the
// real program hands its files over and ends.

#include "SampleLine.h"
#include "platform/SingleInstance.h"
#include "viewer/app/CChartApp.h"
#include "viewer/app/CChartDoc.h"
#include "viewer/app/CMainFrame.h"
#include "viewer/model/ChtFile.h"

#include <QEventLoop>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace viewer {
namespace {

class HandOverBetweenCopies : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(files.isValid());
        // Saves the caller's value for TearDown and points XDG_RUNTIME_DIR at a fresh folder. The
        // later copy is given the same folder, so both processes meet there and not in the
        // session's real runtime folder.
        previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        std::string error;
        for (const char* name : {"a.cht", "b.cht"}) {
            ASSERT_TRUE(writeChtFile(files.filePath(QString::fromLatin1(name)).toStdString(),
                                     testing::realisticSnapshot(), error));
        }
        // This process is the running copy: it holds the lock and listens.
        ASSERT_EQ(app.claimSingleInstance(instance), CChartApp::Start::Run);
        // The frame is created only after the single-instance claim has returned Run.
        frame = &app.createMainFrame(nullptr);
        frame->setMessageSink([this](const QString& text) { messages << text; });
        frame->show();
        // Listening starts after the frame exists, so handed-over files have a frame to open in.
        ASSERT_TRUE(app.listenForLaterCopies());
    }
    void TearDown() override {
        app.closeWindows();
        qputenv("XDG_RUNTIME_DIR", previous);
    }

    // Runs linescope ARGUMENTS in the files' folder and returns its exit
    // code; this process's event loop runs meanwhile to answer it.
    int startLaterCopy(const QStringList& arguments) {
        QProcess later;
        // LINESCOPE_PROGRAM is a path supplied at build time.
        later.setProgram(QStringLiteral(LINESCOPE_PROGRAM));
        later.setArguments(arguments);
        later.setWorkingDirectory(files.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // The offscreen platform lets the later copy start without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        later.setProcessEnvironment(environment);
        QEventLoop loop;
        // The nested loop ends on either finish or a start error, so a program that fails to
        // launch does not hang the test.
        QObject::connect(&later, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&later, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        later.start();
        // While blocked here, this process's own events run, which is what lets it receive and act
        // on the later copy's files.
        loop.exec();
        // Makes sure the process state is final before the exit status and code are read.
        later.waitForFinished();
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        standardError = QString::fromLocal8Bit(later.readAllStandardError());
        return later.exitCode();
    }

    QStringList documentTitles() const {
        QStringList titles;
        for (CChartDoc* document : frame->documents()) {
            titles << document->title();
        }
        return titles;
    }

    QTemporaryDir runtime;
    QTemporaryDir files;
    QByteArray previous;
    platform::LockFileSingleInstance instance;
    CChartApp app;
    CMainFrame* frame = nullptr;
    QStringList messages;
    QString standardError;
};

TEST_F(HandOverBetweenCopies, LaterCopyOpensItsFilesHereAndEnds) {
    EXPECT_EQ(startLaterCopy({QStringLiteral("a.cht")}), 0) << standardError.toStdString();
    EXPECT_EQ(documentTitles(), QStringList{"a.cht"});
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 3);
    // Several files, one of them named by its whole path.
    EXPECT_EQ(startLaterCopy({QStringLiteral("b.cht"), files.filePath(QStringLiteral("a.cht"))}),
              0);
    // Titles accumulate across calls. b.cht, given relative, is found in the later copy's folder,
    // and opening a.cht a second time adds a second document rather than reusing the first.
    EXPECT_EQ(documentTitles(), (QStringList{"a.cht", "b.cht", "a.cht"}));
    // The last file handed over becomes the active document.
    EXPECT_EQ(frame->activeDocument()->path(), files.filePath(QStringLiteral("a.cht")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(HandOverBetweenCopies, FailureIsToldByTheRunningCopy) {
    // The later copy still exits 0; the error is reported by this process, with the name resolved
    // to its full path.
    EXPECT_EQ(startLaterCopy({QStringLiteral("missing.cht")}), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(files.filePath(QStringLiteral("missing.cht"))))
        << messages[0].toStdString();
    EXPECT_TRUE(frame->documents().isEmpty());
}

TEST_F(HandOverBetweenCopies, LaterCopyWithoutFilesOnlyBringsThisOneForward) {
    // With no arguments, nothing is opened and nothing is reported.
    EXPECT_EQ(startLaterCopy({}), 0);
    EXPECT_TRUE(frame->documents().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace viewer
