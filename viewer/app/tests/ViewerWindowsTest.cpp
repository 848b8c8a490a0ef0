#include "SampleLine.h"
#include "panel/modem/testing/ScriptedModemLibrary.h"
#include "platform/FakeSingleInstance.h"
#include "platform/ShutdownBroadcastListener.h"
#include "platform/settings/MemorySettingsStore.h"
#include "viewer/app/CChartApp.h"
#include "viewer/app/CChartDoc.h"
#include "viewer/app/CChartView.h"
#include "viewer/app/CMainFrame.h"
#include "viewer/app/CReportView.h"
#include "viewer/app/ClipboardExport.h"
#include "viewer/model/ChtFile.h"
#include "viewer/model/HeadlessCommand.h"
#include "viewer/model/ReportText.h"

#include <sstream>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using Command = CMainFrame::Command;

QStringList windowTitles(const CMainFrame& frame) {
    QStringList titles;
    for (QMdiSubWindow* window : frame.mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        titles << window->windowTitle();
    }
    return titles;
}

QMdiSubWindow* windowTitled(const CMainFrame& frame, const QString& title) {
    for (QMdiSubWindow* window : frame.mdiArea()->subWindowList()) {
        if (window->windowTitle() == title) {
            return window;
        }
    }
    return nullptr;
}

// A modem in showtime whose model the viewer accepts; records not scripted read as zeros.
void scriptShowtime(modem::testing::ScriptedModemLibrary& modem) {
    modem.setState(9);
    std::vector<std::byte> manuf(modem::kManufInfoSize);
    modem::ManufInfo{0x3B6E5104, "SN1", "Example Labs"}.encode(
        std::span<std::byte, modem::kManufInfoSize>(manuf));
    modem.setManufInfo(manuf);
}

class ViewerWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("line.cht"));
        std::string error;
        ASSERT_TRUE(writeChtFile(file.toStdString(), testing::realisticSnapshot(), error));
        frame = std::make_unique<CMainFrame>(nullptr, &settings);
        frame->resize(1200, 900);
        frame->show();
    }
    void TearDown() override { frame.reset(); }

    std::string commandOutput(ChartKind kind) const {
        std::ostringstream out, err;
        EXPECT_EQ(runTableCommand(kind, file.toStdString(), out, err), 0) << err.str();
        return out.str();
    }

    QTemporaryDir dir;
    QString file;
    platform::MemorySettingsStore settings;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(ViewerWindows, OpeningAFileGivesItsThreeWindows) {
    CChartDoc* document = frame->openDocumentFile(file);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(windowTitles(*frame),
              (QStringList{"line.cht - Carrier Load", "line.cht - Power", "line.cht - Report"}));
    ASSERT_NE(document->carrierLoadView, nullptr);
    ASSERT_NE(document->powerView, nullptr);
    ASSERT_NE(document->reportView, nullptr);
    EXPECT_EQ(document->carrierLoadView->chartKind(), ChartKind::CarrierLoad);
    EXPECT_EQ(document->powerView->chartKind(), ChartKind::Power);
    EXPECT_EQ(document->reportView->toPlainText().toStdString(),
              buildReportText(testing::realisticSnapshot()));
    EXPECT_TRUE(document->reportView->isReadOnly());
    EXPECT_EQ(frame->recentFiles(), QStringList{file});
}

TEST_F(ViewerWindows, NewGivesTwoWindowsOneAboveTheOther) {
    modem::testing::ScriptedModemLibrary modem;
    scriptShowtime(modem);
    CMainFrame withModem(&modem, nullptr);
    withModem.resize(1000, 800);
    withModem.show();
    withModem.fileNew();
    EXPECT_EQ(windowTitles(withModem), (QStringList{"Line1 - Carrier Load", "Line1 - Power"}));
    const auto windows = withModem.mdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    const int width = withModem.mdiArea()->viewport()->width();
    EXPECT_EQ(windows[0]->geometry().top(), 0);
    EXPECT_EQ(windows[1]->geometry().top(), windows[0]->geometry().bottom() + 1);
    EXPECT_EQ(windows[0]->width(), width);
    EXPECT_EQ(windows[1]->width(), width);

    withModem.fileNew();
    EXPECT_EQ(windowTitles(withModem).size(), 4);
    EXPECT_TRUE(windowTitles(withModem).contains("Line2 - Power"));
}

// An unsaved document is mailed from a file in a folder of this user alone,
// under a name nobody can guess, and the file goes when the viewer does.
TEST_F(ViewerWindows, SendWritesAnUnsavedDocumentPrivatelyAndRemovesIt) {
    modem::testing::ScriptedModemLibrary modem;
    scriptShowtime(modem);
    auto withModem = std::make_unique<CMainFrame>(&modem, nullptr);
    QStringList mailed;
    withModem->setMailStarter([&mailed](const QString& path) {
        mailed << path;
        return true;
    });
    withModem->fileNew();
    withModem->fileSend();
    ASSERT_EQ(mailed.size(), 1);
    const QFileInfo sent(mailed[0]);
    EXPECT_EQ(sent.fileName(), QStringLiteral("Line1.cht"));
    EXPECT_TRUE(sent.exists());
    EXPECT_NE(sent.absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_EQ(QFileInfo(sent.absolutePath()).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                   QFile::WriteOther | QFile::ExeOther),
              QFileDevice::Permissions());

    withModem.reset();
    EXPECT_FALSE(QFileInfo::exists(mailed[0]));
    EXPECT_FALSE(QFileInfo::exists(sent.absolutePath()));
}

TEST_F(ViewerWindows, FailedNewLeavesTheFrameAsItWasAndSaysWhy) {
    frame->fileNew(); // no modem library bound
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(frame->statusBar()->currentMessage().isEmpty());

    modem::testing::ScriptedModemLibrary modem;
    scriptShowtime(modem);
    modem.setState(8);
    CMainFrame lineDown(&modem, nullptr);
    lineDown.fileNew();
    EXPECT_TRUE(lineDown.mdiArea()->subWindowList().isEmpty());
    // The failed snapshot takes no number: the next document is still Line1.
    modem.setState(9);
    lineDown.fileNew();
    EXPECT_EQ(windowTitles(lineDown).first(), "Line1 - Carrier Load");
}

TEST_F(ViewerWindows, NewWindowCommandsAreEnabledForMissingKindsOnly) {
    QAction* load = frame->action(Command::NewCarrierLoadWindow);
    QAction* power = frame->action(Command::NewPowerWindow);
    QAction* report = frame->action(Command::NewReportWindow);
    EXPECT_FALSE(load->isEnabled() || power->isEnabled() || report->isEnabled());
    EXPECT_FALSE(frame->action(Command::Close)->isVisible()); // the menu of an empty frame

    CChartDoc* document = frame->openDocumentFile(file);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(frame->action(Command::Close)->isVisible());
    EXPECT_FALSE(load->isEnabled() || power->isEnabled() || report->isEnabled());

    windowTitled(*frame, "line.cht - Report")->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(document->reportView, nullptr);
    EXPECT_TRUE(report->isEnabled());
    EXPECT_FALSE(load->isEnabled() || power->isEnabled());

    windowTitled(*frame, "line.cht - Power")->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(power->isEnabled());
    power->trigger();
    ASSERT_NE(document->powerView, nullptr);
    EXPECT_EQ(document->powerView->chartKind(), ChartKind::Power);
    EXPECT_FALSE(power->isEnabled());
    report->trigger();
    EXPECT_EQ(windowTitles(*frame).size(), 3);
}

TEST_F(ViewerWindows, DocumentGoesWithItsLastWindow) {
    QPointer<CChartDoc> document = frame->openDocumentFile(file);
    ASSERT_FALSE(document.isNull());
    frame->fileClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(document.isNull());
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
}

TEST_F(ViewerWindows, CopyPutsTheTableOfTheActiveChartOnTheClipboard) {
    CChartDoc* document = frame->openDocumentFile(file);
    ASSERT_NE(document, nullptr);
    for (ChartKind kind : {ChartKind::CarrierLoad, ChartKind::Power}) {
        CChartView* view =
            kind == ChartKind::Power ? document->powerView : document->carrierLoadView;
        QApplication::clipboard()->clear();
        frame->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        frame->action(Command::Copy)->trigger();
        const std::string copied = QApplication::clipboard()->text().toStdString();
        EXPECT_EQ(copied, commandOutput(kind));
        EXPECT_EQ(copied.substr(0, copied.find('\n')),
                  kind == ChartKind::Power ? "line.cht - Power" : "line.cht - Carrier Load");
    }
}

TEST(ViewerClipboard, TextIsBoundedByTheBlockAndAMissingClipboardIsReported) {
    const std::string longText(70000, 'x');
    EXPECT_TRUE(placeTextOnClipboard(QApplication::clipboard(), longText).isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text().size(), 63999);
    EXPECT_EQ(placeTextOnClipboard(nullptr, "a"), "Cannot open the Clipboard");
}

TEST_F(ViewerWindows, DroppedFilesOpenAsDocuments) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    EXPECT_EQ(frame->documents().size(), 1);
    EXPECT_EQ(windowTitles(*frame).size(), 3);
}

TEST_F(ViewerWindows, UnreadableFileIsToldAndOpensNothing) {
    QStringList messages;
    frame->setMessageSink([&messages](const QString& text) { messages << text; });
    EXPECT_EQ(frame->openDocumentFile(dir.filePath("missing.cht")), nullptr);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(frame->recentFiles().isEmpty());
}

TEST_F(ViewerWindows, EmptyFileOpensWithBlankCharts) {
    const QString empty = dir.filePath(QStringLiteral("empty.cht"));
    QFile(empty).open(QIODevice::WriteOnly);
    CChartDoc* document = frame->openDocumentFile(empty);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(windowTitles(*frame).size(), 3);
    EXPECT_EQ(document->powerView->series().seriesCount, 0);
    // The window keeps its ordinary background: nothing of the chart is drawn.
    const QImage image = document->powerView->grab().toImage();
    const QColor background = document->powerView->palette().color(QPalette::Window);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), background);
    EXPECT_EQ(image.pixelColor(5, 5), background);
}

TEST_F(ViewerWindows, PrintPreviewShowsThePagesOfTheWholeDocument) {
    ASSERT_NE(frame->openDocumentFile(file), nullptr);
    int previewPages = -1;
    // The preview is modal: it is looked at and closed as soon as its event loop runs.
    QTimer::singleShot(0, frame.get(), [&previewPages] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        if (auto* widget = dialog->findChild<QPrintPreviewWidget*>()) {
            previewPages = widget->pageCount();
        }
        dialog->reject();
    });
    frame->action(Command::PrintPreview)->trigger();
    EXPECT_EQ(previewPages, 2);
}

TEST_F(ViewerWindows, RecentFilesKeepTheLastFourInTheUserSettings) {
    for (int i = 1; i <= 5; ++i) {
        const QString path = dir.filePath(QStringLiteral("f%1.cht").arg(i));
        QFile::copy(file, path);
        ASSERT_NE(frame->openDocumentFile(path), nullptr);
    }
    const QStringList expected{dir.filePath("f5.cht"), dir.filePath("f4.cht"),
                               dir.filePath("f3.cht"), dir.filePath("f2.cht")};
    EXPECT_EQ(frame->recentFiles(), expected);
    CMainFrame second(nullptr, &settings);
    EXPECT_EQ(second.recentFiles(), expected);
}

TEST(ViewerApp, ShutdownBroadcastClosesTheMainFrameOnlyWithItsParameters) {
    CChartApp app;
    CMainFrame& frame = app.createMainFrame(nullptr);
    frame.show();
    platform::ShutdownBroadcastListener* listener = app.broadcastListener();
    ASSERT_NE(listener, nullptr);
    const QString name = QStringLiteral("Local\\qvlctrlregisteredmessage");
    listener->receive(name, 2, 0x46484C50);
    listener->receive(name, 3, 0x46484C51);
    EXPECT_TRUE(frame.isVisible());
    listener->receive(name, 3, 0x46484C50);
    EXPECT_FALSE(frame.isVisible());
}

TEST(ViewerApp, SecondCopyBringsTheRunningOneForward) {
    CChartApp app;
    platform::FakeSingleInstance instance;
    instance.claimResult = platform::SingleInstance::Claim::AlreadyExists;
    EXPECT_EQ(app.claimSingleInstance(instance), CChartApp::Start::AlreadyRunning);
    EXPECT_EQ(instance.claimedNames, std::vector<std::string>{"LINESCOPEMUTEX"});
    ASSERT_EQ(instance.activations.size(), 1u);
    EXPECT_EQ(instance.activations[0].first, kApplicationTitle);
    EXPECT_EQ(instance.activations[0].second, platform::WindowShow::Maximized);

    platform::FakeSingleInstance first;
    EXPECT_EQ(app.claimSingleInstance(first), CChartApp::Start::Run);
    EXPECT_TRUE(first.activations.empty());
    first.claimResult = platform::SingleInstance::Claim::Failed;
    EXPECT_EQ(app.claimSingleInstance(first), CChartApp::Start::Failed);
}

TEST(ViewerApp, CommandLineOpensAFileOrTakesASnapshot) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.cht"));
    std::string error;
    ASSERT_TRUE(writeChtFile(file.toStdString(), testing::realisticSnapshot(), error));
    CChartApp app;
    CMainFrame& frame = app.createMainFrame(nullptr);
    frame.setMessageSink([](const QString&) {});
    bool endAfter = true;
    // No argument: New, which finds no modem library here; the program goes on.
    EXPECT_TRUE(app.processCommandLine({}, endAfter));
    EXPECT_FALSE(endAfter);
    EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(app.processCommandLine({file}, endAfter));
    EXPECT_EQ(windowTitles(frame).size(), 3);
    // A file that cannot be opened ends the program.
    EXPECT_FALSE(app.processCommandLine({dir.filePath("missing.cht")}, endAfter));
}

TEST(ViewerApp, WindowTextsFollowTheUserLanguage) {
    EXPECT_FALSE(CChartApp::installTranslations(QLocale(QLocale::Japanese)));
    ASSERT_TRUE(CChartApp::installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    CMainFrame frame(nullptr, nullptr);
    EXPECT_EQ(frame.action(Command::New)->text(), "&Neu");
    EXPECT_EQ(frame.action(Command::NewReportWindow)->statusTip(),
              QString::fromUtf8("Ein neues Berichtsfenster öffnen"));
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    CMainFrame english(nullptr, nullptr);
    EXPECT_EQ(english.action(Command::New)->text(), "&New");
}

TEST(ViewerApp, MissingLibraryLeavesNoEntryPoints) {
    CChartApp app;
    app.bindLibrary({"/nonexistent/libriredur.so"});
    EXPECT_EQ(app.library(), nullptr);
}

TEST(ViewerReport, ZeroVendorCodeShowsNothingAndKeepsTheLineBreak) {
    LineSnapshot snapshot = testing::realisticSnapshot();
    // G.dmt line whose far end gave no vendor code.
    for (std::size_t b = 4; b < 8; ++b) {
        snapshot.bytes()[LineSnapshot::kFarEndIdentityOffset + b] = std::byte{0};
    }
    CChartDoc document;
    document.setSnapshot(snapshot);
    CReportView view(document);
    const QString text = view.toPlainText();
    EXPECT_FALSE(text.contains(QChar(u'\0')));
    EXPECT_TRUE(text.contains("Vendor Code                    :\t\nVendor Country Code"))
        << text.toStdString();
}

TEST(ViewerReport, FrameShowsThirtyNineLinesOfTheReportFont) {
    CChartDoc document;
    CReportView view(document);
    QFont font = view.document()->defaultFont();
    font.setPointSize(10);
    view.document()->setDefaultFont(font);
    // 96 dpi x 200 twips x 39 / 1440
    EXPECT_EQ(view.frameSide(96), 520);
    EXPECT_TRUE(QFontInfo(view.document()->defaultFont()).fixedPitch());
    EXPECT_EQ(view.windowTitleText(), " - Report");
}

} // namespace
} // namespace viewer
