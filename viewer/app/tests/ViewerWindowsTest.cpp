/*
 * Drives the viewer's main frame, documents and windows through Qt as a user would: opening files,
 * New with a scripted modem, tool bar and menu states, the clipboard, drag and drop, printing,
 * recent files, translations and the report view. The fixture writes the sample snapshot to a
 * temporary .cht file and shows a frame backed by in-memory settings, and most tests open that
 * file. Closed sub-windows are deleted through posted deferred deletes, so tests flush those
 * events before checking document or action state. The headless table command run on the same file
 * is the reference for clipboard text.
 */
#include "RecordingCanvas.h"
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
#include "viewer/app/StringTable.h"
#include "viewer/model/ChtFile.h"
#include "viewer/model/HeadlessCommand.h"
#include "viewer/model/ReportText.h"

#include <clocale>
#include <cstdio>
#include <functional>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using Command = CMainFrame::Command;

// Lists titles in creation order, so a whole list can be compared as load, power, report.
QStringList windowTitles(const CMainFrame& frame) {
    QStringList titles;
    for (QMdiSubWindow* window : frame.mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        titles << window->windowTitle();
    }
    return titles;
}

// Returns the first window with exactly this title, or nullptr when none has it.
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
    // The buffer has exactly the record size, so the fixed-extent span built from it matches.
    std::vector<std::byte> manuf(modem::kManufInfoSize);
    modem::ManufInfo{0x3B6E5104, "SN1", "Example Labs"}.encode(
        std::span<std::byte, modem::kManufInfoSize>(manuf));
    modem.setManufInfo(manuf);
}

class ViewerWindows : public ::testing::Test {
protected:
    // A failed ASSERT here stops the test before its body runs, for example when the temporary
    // folder or the file cannot be made.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("line.cht"));
        std::string error;
        ASSERT_TRUE(writeChtFile(file.toStdString(), testing::realisticSnapshot(), error));
        // This frame has no modem library, so New fails on it. Its recent files go to the
        // in-memory settings store.
        frame = std::make_unique<CMainFrame>(nullptr, &settings);
        frame->resize(1200, 900);
        // Shown, so tool bar buttons can report isVisible in the tests that check them.
        frame->show();
    }
    // Destroys the frame and all its windows at the end of each test, before the folder and the
    // settings store go.
    void TearDown() override { frame.reset(); }

    // Returns the headless table of one chart kind for the fixture file and expects exit code 0.
    // Clipboard text is compared against it.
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
    // Creation order: load chart, power chart, then report.
    EXPECT_EQ(windowTitles(*frame),
              (QStringList{"line.cht - Carrier Load", "line.cht - Power", "line.cht - Report"}));
    ASSERT_NE(document->carrierLoadView, nullptr);
    ASSERT_NE(document->powerView, nullptr);
    ASSERT_NE(document->reportView, nullptr);
    EXPECT_EQ(document->carrierLoadView->chartKind(), ChartKind::CarrierLoad);
    EXPECT_EQ(document->powerView->chartKind(), ChartKind::Power);
    // The report window must hold exactly the text the model builds from the same snapshot.
    EXPECT_EQ(document->reportView->toPlainText().toStdString(),
              buildReportText(testing::realisticSnapshot()));
    EXPECT_TRUE(document->reportView->isReadOnly());
    // A successful open makes the path the only recent file.
    EXPECT_EQ(frame->recentFiles(), QStringList{file});
}

TEST_F(ViewerWindows, NewGivesTwoWindowsOneAboveTheOther) {
    modem::testing::ScriptedModemLibrary modem;
    scriptShowtime(modem);
    // This frame has no settings store; the scripted modem supplies the snapshot for New.
    CMainFrame withModem(&modem, nullptr);
    withModem.resize(1000, 800);
    withModem.show();
    withModem.fileNew();
    EXPECT_EQ(windowTitles(withModem), (QStringList{"Line1 - Carrier Load", "Line1 - Power"}));
    const auto windows = withModem.mdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    const int width = withModem.mdiArea()->viewport()->width();
    // The windows are tiled. QRect::bottom is top + height - 1, so the power window starts on the
    // row right after the load window's last one, and both span the viewport's width.
    EXPECT_EQ(windows[0]->geometry().top(), 0);
    EXPECT_EQ(windows[1]->geometry().top(), windows[0]->geometry().bottom() + 1);
    EXPECT_EQ(windows[0]->width(), width);
    EXPECT_EQ(windows[1]->width(), width);

    // A second New is numbered Line2 and adds two more windows.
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
    // Replaces the mail program with a recorder that reports success, so the test sees the path
    // handed over.
    withModem->setMailStarter([&mailed](const QString& path) {
        mailed << path;
        return true;
    });
    withModem->fileNew();
    withModem->fileSend();
    ASSERT_EQ(mailed.size(), 1);
    // The file is named after the document title, Line1, with the .cht extension.
    const QFileInfo sent(mailed[0]);
    EXPECT_EQ(sent.fileName(), QStringLiteral("Line1.cht"));
    EXPECT_TRUE(sent.exists());
    // The file lies in a folder of its own below the temporary directory, not directly in it, and
    // that folder grants no permission to group or others.
    EXPECT_NE(sent.absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_EQ(QFileInfo(sent.absolutePath()).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                   QFile::WriteOther | QFile::ExeOther),
              QFileDevice::Permissions());

    // Destroying the frame must remove both the mailed file and its folder.
    withModem.reset();
    EXPECT_FALSE(QFileInfo::exists(mailed[0]));
    EXPECT_FALSE(QFileInfo::exists(sent.absolutePath()));
}

TEST_F(ViewerWindows, FailedNewLeavesTheFrameAsItWasAndSaysWhy) {
    frame->fileNew(); // no modem library bound
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    // The reason for the failure is left in the status bar.
    EXPECT_FALSE(frame->statusBar()->currentMessage().isEmpty());

    modem::testing::ScriptedModemLibrary modem;
    scriptShowtime(modem);
    // With state 8 the snapshot is refused and no window opens.
    modem.setState(8);
    CMainFrame lineDown(&modem, nullptr);
    lineDown.fileNew();
    EXPECT_TRUE(lineDown.mdiArea()->subWindowList().isEmpty());
    // The failed snapshot takes no number: the next document is still Line1.
    modem.setState(9);
    // After the failed attempt, a successful New still takes the first number.
    lineDown.fileNew();
    EXPECT_EQ(windowTitles(lineDown).first(), "Line1 - Carrier Load");
}

// The tool bar in its order; a null entry is a separator.
QList<QAction*> toolBarOrder(const CMainFrame& frame) {
    QList<QAction*> order;
    for (QAction* action : frame.toolBar()->actions()) {
        // Separators become nullptr so the order compares with a list that marks them the same
        // way.
        order << (action->isSeparator() ? nullptr : action);
    }
    return order;
}

TEST_F(ViewerWindows, ToolBarGreysWhatDoesNotApplyAndKeepsItsOrder) {
    // Eight buttons, with nullptr for each of the three separators.
    const QList<QAction*> expected = {
        frame->action(Command::New),   frame->action(Command::NewReportWindow),
        frame->action(Command::Open),  frame->action(Command::Close),
        frame->action(Command::Save),  nullptr,
        frame->action(Command::Copy),  nullptr,
        frame->action(Command::Print), nullptr,
        frame->action(Command::About)};
    const Command buttons[] = {
        Command::New,  Command::NewReportWindow, Command::Open, Command::Close, Command::Save,
        Command::Copy, Command::Print,           Command::About};
    // What is enabled, button by button in the order above.
    const auto enabled = [this, &buttons] {
        // One character per button, '1' enabled and '0' greyed. A missing or hidden button fails
        // the test, naming the command's number.
        QString states;
        for (Command command : buttons) {
            QWidget* button = frame->toolBar()->widgetForAction(frame->action(command));
            EXPECT_TRUE(button != nullptr && button->isVisible()) << static_cast<int>(command);
            states += frame->action(command)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return states;
    };
    // Collects the visible File menu entries, drops separators and joins them with '|'. The recent
    // file shows as "&1 line.cht".
    const auto fileMenuCommands = [this] {
        QStringList texts;
        for (QAction* action : frame->fileMenu()->actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                texts << action->text();
            }
        }
        return texts.join(QLatin1Char('|'));
    };

    EXPECT_EQ(toolBarOrder(*frame), expected);
    EXPECT_EQ(enabled(), "10100001"); // no document: New, Open, About
    EXPECT_EQ(fileMenuCommands(), "&New|&Open...|&History...|P&rint Setup...|E&xit");

    CChartDoc* document = frame->openDocumentFile(file);
    ASSERT_NE(document, nullptr);
    // Makes the load chart the active window, which the button states below reflect.
    frame->mdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(document->carrierLoadView->parentWidget()));
    EXPECT_EQ(enabled(), "10111111"); // a chart window; the report is open already
    EXPECT_EQ(fileMenuCommands(), "&New|&Open...|&History...|&Close|&Save|Save &As...|"
                                  "Co&mpare With...|&Print...|Print Pre&view|P&rint Setup...|"
                                  "Sen&d...|&1 line.cht|E&xit");
    windowTitled(*frame, "line.cht - Report")->close();
    // The closed window is deleted through a deferred delete. These calls run that deletion and
    // what it posts, so the states below see the window gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // All eight are now enabled: NewReportWindow, second in the string, applies once the report
    // window is gone.
    EXPECT_EQ(enabled(), "11111111");

    // Reopening the report keeps the same document active, greys NewReportWindow again and leaves
    // the tool bar order as it was.
    frame->action(Command::NewReportWindow)->trigger();
    ASSERT_NE(document->reportView, nullptr);
    EXPECT_EQ(frame->activeDocument(), document);
    EXPECT_EQ(enabled(), "10111111"); // the report window
    EXPECT_EQ(toolBarOrder(*frame), expected);

    frame->fileClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // Once the document's windows are closed and deleted, the buttons return to the empty-frame
    // state.
    EXPECT_EQ(enabled(), "10100001");
}

TEST_F(ViewerWindows, NewWindowCommandsAreEnabledForMissingKindsOnly) {
    QAction* load = frame->action(Command::NewCarrierLoadWindow);
    QAction* power = frame->action(Command::NewPowerWindow);
    QAction* report = frame->action(Command::NewReportWindow);
    // Without a document none of the three commands applies.
    EXPECT_FALSE(load->isEnabled() || power->isEnabled() || report->isEnabled());

    CChartDoc* document = frame->openDocumentFile(file);
    ASSERT_NE(document, nullptr);
    // All three kinds are open, so none is missing.
    EXPECT_FALSE(load->isEnabled() || power->isEnabled() || report->isEnabled());

    windowTitled(*frame, "line.cht - Report")->close();
    // The close and the deletion it leads to both run before reportView is checked. The document
    // then holds null for that kind.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(document->reportView, nullptr);
    EXPECT_TRUE(report->isEnabled());
    EXPECT_FALSE(load->isEnabled() || power->isEnabled());

    windowTitled(*frame, "line.cht - Power")->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // Only the missing kind's command is enabled. Triggering it fills powerView again and greys
    // the command.
    EXPECT_TRUE(power->isEnabled());
    power->trigger();
    ASSERT_NE(document->powerView, nullptr);
    EXPECT_EQ(document->powerView->chartKind(), ChartKind::Power);
    EXPECT_FALSE(power->isEnabled());
    report->trigger();
    // With the report reopened, all three windows are back.
    EXPECT_EQ(windowTitles(*frame).size(), 3);
}

TEST_F(ViewerWindows, DocumentGoesWithItsLastWindow) {
    // QPointer turns null once the document is deleted, which is what this test checks.
    QPointer<CChartDoc> document = frame->openDocumentFile(file);
    ASSERT_FALSE(document.isNull());
    frame->fileClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A second pass runs any deletions posted while the first pass deleted the windows.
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
        // Clearing first ensures the text checked comes from this Copy and not from the previous
        // kind.
        QApplication::clipboard()->clear();
        frame->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        frame->action(Command::Copy)->trigger();
        const std::string copied = QApplication::clipboard()->text().toStdString();
        EXPECT_EQ(copied, commandOutput(kind));
        // The first line of the copied table is the window's title.
        EXPECT_EQ(copied.substr(0, copied.find('\n')),
                  kind == ChartKind::Power ? "line.cht - Power" : "line.cht - Carrier Load");
    }
}

// The windowing library puts the user's locale into the C library; under a
// German one printf writes "6,0". The report window and the clipboard keep
// their fixed formats.
TEST_F(ViewerWindows, FixedFormatsKeepAPeriodUnderAGermanLocale) {
    // The locale name is copied into a string because the text setlocale returns may be
    // overwritten by the next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 6.0);
    // Confirms the C library now writes a comma, so the period checks below are meaningful.
    EXPECT_STREQ(probe, "6,0");

    CChartDoc* document = frame->openDocumentFile(file);
    ASSERT_NE(document, nullptr);
    const QString report = document->reportView->toPlainText();
    // Each of the three lines must hold two values with a period and one decimal, such as
    // "6.0\t-2.5".
    static const QRegularExpression halfDb(
        QStringLiteral("\\n(Noise Margin|Attenuation|Output Power) \\(dBm?\\) +:\\t"
                       "-?\\d+\\.\\d\\t-?\\d+\\.\\d\\n"));
    EXPECT_EQ(report.count(halfDb), 3) << report.toStdString();
    EXPECT_FALSE(report.contains(QLatin1Char(',')));

    frame->mdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(document->powerView->parentWidget()));
    QApplication::clipboard()->clear();
    frame->action(Command::Copy)->trigger();
    const QStringList rows = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GT(rows.size(), 42);
    // rows[0] is the caption and rows[1] the column header. rows[42] must be a data row: a
    // frequency with four decimals, then three values with three decimals each.
    EXPECT_TRUE(rows[42].startsWith(QStringLiteral("172.5000\t"))) << rows[42].toStdString();
    static const QRegularExpression row(QStringLiteral("^\\d+\\.\\d{4}(\\t-?\\d+\\.\\d{3}){3}$"));
    EXPECT_TRUE(row.match(rows[42]).hasMatch()) << rows[42].toStdString();
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QLatin1Char(',')));
    // The locale is restored before the headless reference runs, so equality shows the copied text
    // did not depend on the locale.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), commandOutput(ChartKind::Power));
}

TEST(ViewerClipboard, TextIsBoundedByTheBlockAndAMissingClipboardIsReported) {
    const std::string longText(70000, 'x');
    // An empty result means success, and 70000 characters are cut to 63999.
    EXPECT_TRUE(placeTextOnClipboard(QApplication::clipboard(), longText).isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text().size(), 63999);
    // With no clipboard, the message is returned instead.
    EXPECT_EQ(placeTextOnClipboard(nullptr, "a"), "Cannot open the Clipboard");
}

TEST_F(ViewerWindows, DroppedFilesOpenAsDocuments) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    // A drop only follows an accepted drag enter, so acceptance is checked first.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    // One document with its three windows, as when opened from the menu.
    EXPECT_EQ(frame->documents().size(), 1);
    EXPECT_EQ(windowTitles(*frame).size(), 3);
}

TEST_F(ViewerWindows, UnreadableFileIsToldAndOpensNothing) {
    QStringList messages;
    // Messages go to this list, so the test can count exactly one for the missing file.
    frame->setMessageSink([&messages](const QString& text) { messages << text; });
    EXPECT_EQ(frame->openDocumentFile(dir.filePath("missing.cht")), nullptr);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
    // A failed open adds nothing to the recent list.
    EXPECT_TRUE(frame->recentFiles().isEmpty());
}

TEST_F(ViewerWindows, EmptyFileOpensWithBlankCharts) {
    const QString empty = dir.filePath(QStringLiteral("empty.cht"));
    // Creates a zero-byte file; the temporary QFile closes it at the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    CChartDoc* document = frame->openDocumentFile(empty);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(windowTitles(*frame).size(), 3);
    // Zero bytes give no series at all.
    EXPECT_EQ(document->powerView->series().seriesCount, 0);
    // The window keeps its ordinary background: nothing of the chart is drawn.
    const QImage image = document->powerView->grab().toImage();
    const QColor background = document->powerView->palette().color(QPalette::Window);
    // The centre and a point near the top-left corner both sample the palette's window colour.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), background);
    EXPECT_EQ(image.pixelColor(5, 5), background);
}

TEST_F(ViewerWindows, PrintPreviewShowsThePagesOfTheWholeDocument) {
    ASSERT_NE(frame->openDocumentFile(file), nullptr);
    // Stays -1 when no preview dialog is found, so the check then fails.
    int previewPages = -1;
    // The preview is modal: it is looked at and closed as soon as its event loop runs.
    QTimer::singleShot(0, frame.get(), [&previewPages] {
        // activeModalWidget is the preview dialog while its loop runs. Anything else leaves
        // previewPages at -1.
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        if (auto* widget = dialog->findChild<QPrintPreviewWidget*>()) {
            previewPages = widget->pageCount();
        }
        dialog->reject();
    });
    // trigger returns only after the dialog is rejected, so previewPages is set by then.
    frame->action(Command::PrintPreview)->trigger();
    EXPECT_EQ(previewPages, 2);
}

// Runs `action` with `onDialog` called on the modal dialog it opens.
template <typename Dialog>
void withModal(QAction* action, const std::function<void(Dialog&)>& onDialog) {
    // Set only when the modal widget is of type Dialog. Otherwise the expectation after trigger
    // fails, naming the action's text.
    bool seen = false;
    // A zero timer fires once the dialog's own event loop runs, since trigger blocks inside it.
    // Using the action as context stops the callback if the action is deleted first.
    QTimer::singleShot(0, action, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            seen = true;
            onDialog(*dialog);
            if (dialog->isVisible()) {
                dialog->reject(); // a failed assertion left it open
            }
        } else if (modal != nullptr) {
            modal->close(); // not the dialog looked for: the test goes on and fails
        }
    });
    action->trigger();
    EXPECT_TRUE(seen) << action->text().toStdString();
}

int previewPageCount(CMainFrame& frame) {
    // Stays -1 when the dialog holds no preview widget.
    int pages = -1;
    withModal<QPrintPreviewDialog>(
        frame.action(CMainFrame::Command::PrintPreview), [&pages](QPrintPreviewDialog& dialog) {
            if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
                pages = widget->pageCount();
            }
            dialog.reject();
        });
    return pages;
}

TEST_F(ViewerWindows, PageRangeOfOnePrintDoesNotLimitTheNext) {
    ASSERT_NE(frame->openDocumentFile(file), nullptr);
    const QString out = dir.filePath(QStringLiteral("page2.pdf"));
    // Prints to a PDF file, so the pages actually printed can be counted.
    frame->printer().setOutputFormat(QPrinter::PdfFormat);
    frame->printer().setOutputFileName(out);
    withModal<QPrintDialog>(frame->action(Command::Print), [&out](QPrintDialog& dialog) {
        // The user asks for page 2 only.
        auto* range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
        // The widgets are found by object name. If one is missing, the lambda returns and
        // withModal rejects the dialog.
        ASSERT_TRUE(range && from && to);
        range->setChecked(true);
        to->setValue(2);
        from->setValue(2);
        // When the dialog has a file name field, it gets the same path, so the output lands where
        // it is read.
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            name->setText(out);
        }
        dialog.accept();
    });
    QFile pdf(out);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Counts page objects but not the /Pages tree node, so one printed page gives 1.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    EXPECT_EQ(QString::fromLatin1(pdf.readAll()).count(page), 1);
    // After printing, the frame's printer is back to all pages, so the following preview shows
    // both pages again.
    EXPECT_EQ(frame->printer().printRange(), QPrinter::AllPages);

    EXPECT_EQ(previewPageCount(*frame), 2);
}

TEST_F(ViewerWindows, PrintSetupChoosesThePrinterWithoutAPageRange) {
    ASSERT_NE(frame->openDocumentFile(file), nullptr);
    withModal<QPrintDialog>(frame->action(Command::PrintSetup), [](QPrintDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print Setup");
        // Setup offers no page range choice.
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        // The printer choice: every printer of the system and printing to a file.
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        EXPECT_GE(printers->count(), QPrinterInfo::availablePrinterNames().size() + 1);
        dialog.reject();
    });
    // Print Setup is in the menus of the empty frame as of a document.
    EXPECT_TRUE(frame->action(Command::PrintSetup)->isEnabled());
}

TEST_F(ViewerWindows, RecentFilesKeepTheLastFourInTheUserSettings) {
    // Five files are opened in turn, so the first drops out of a list of four.
    for (int i = 1; i <= 5; ++i) {
        const QString path = dir.filePath(QStringLiteral("f%1.cht").arg(i));
        QFile::copy(file, path);
        ASSERT_NE(frame->openDocumentFile(path), nullptr);
    }
    const QStringList expected{dir.filePath("f5.cht"), dir.filePath("f4.cht"),
                               dir.filePath("f3.cht"), dir.filePath("f2.cht")};
    // Newest first, f5 down to f2.
    EXPECT_EQ(frame->recentFiles(), expected);
    // A new frame on the same settings store reads the same list, showing it was written to the
    // store.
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
    // Only the third call's pair of values hides the frame. Each of the two calls before it
    // differs in one value and leaves the frame shown.
    listener->receive(name, 2, 0x46484C50);
    listener->receive(name, 3, 0x46484C51);
    EXPECT_TRUE(frame.isVisible());
    listener->receive(name, 3, 0x46484C50);
    EXPECT_FALSE(frame.isVisible());
}

TEST(ViewerApp, SecondCopyBringsTheRunningOneForward) {
    CChartApp app;
    platform::FakeSingleInstance instance;
    // Another copy holds the name. The app activates it, maximized, under the application title
    // and does not run.
    instance.claimResult = platform::SingleInstance::Claim::AlreadyExists;
    EXPECT_EQ(app.claimSingleInstance(instance), CChartApp::Start::AlreadyRunning);
    EXPECT_EQ(instance.claimedNames, std::vector<std::string>{"LINESCOPEMUTEX"});
    ASSERT_EQ(instance.activations.size(), 1u);
    EXPECT_EQ(instance.activations[0].first, kApplicationTitle);
    EXPECT_EQ(instance.activations[0].second, platform::WindowShow::Maximized);

    platform::FakeSingleInstance first;
    // A fresh fake's claim succeeds, so the app runs and activates nothing.
    EXPECT_EQ(app.claimSingleInstance(first), CChartApp::Start::Run);
    EXPECT_TRUE(first.activations.empty());
    // A failed claim gives Failed.
    first.claimResult = platform::SingleInstance::Claim::Failed;
    EXPECT_EQ(app.claimSingleInstance(first), CChartApp::Start::Failed);
}

TEST(ViewerApp, CommandLineOpensFilesOrTakesASnapshot) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.cht"));
    const QString other = dir.filePath(QStringLiteral("b.cht"));
    std::string error;
    ASSERT_TRUE(writeChtFile(file.toStdString(), testing::realisticSnapshot(), error));
    ASSERT_TRUE(writeChtFile(other.toStdString(), testing::realisticSnapshot(), error));
    CChartApp app;
    CMainFrame& frame = app.createMainFrame(nullptr);
    QStringList messages;
    // Messages are collected so the one for the missing file can be counted.
    frame.setMessageSink([&messages](const QString& text) { messages << text; });
    // No argument: New, which finds no modem library here; the program goes on.
    EXPECT_TRUE(app.openCommandLineFiles({}));
    // Nothing is opened, yet openCommandLineFiles still returned true.
    EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(app.openCommandLineFiles({file}));
    EXPECT_EQ(windowTitles(frame).size(), 3);
    // Each file opens; one that cannot be opened is told and the others stay.
    EXPECT_TRUE(app.openCommandLineFiles({dir.filePath("missing.cht"), other}));
    EXPECT_EQ(frame.documents().size(), 2);
    EXPECT_EQ(messages.size(), 1);
    // Nothing opened at all ends the program.
    EXPECT_FALSE(app.openCommandLineFiles({dir.filePath("missing.cht")}));
}

TEST(ViewerApp, WindowTextsFollowTheUserLanguage) {
    // No Japanese texts are available, so installation reports false.
    EXPECT_FALSE(CChartApp::installTranslations(QLocale(QLocale::Japanese)));
    ASSERT_TRUE(CChartApp::installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    // Built after installing, so its action texts come from the German translation.
    CMainFrame frame(nullptr, nullptr);
    EXPECT_EQ(frame.action(Command::New)->text(), "&Neu");
    EXPECT_EQ(frame.action(Command::NewReportWindow)->statusTip(),
              QString::fromUtf8("Ein neues Berichtsfenster öffnen"));
    // Removes and deletes every translator the application owns, so the frame built next is in
    // English.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    CMainFrame english(nullptr, nullptr);
    EXPECT_EQ(english.action(Command::New)->text(), "&New");
}

// Installs the program's texts of one language for a test and removes them after.
class Language {
public:
    // Records whether texts for this locale were found.
    explicit Language(const QLocale& locale) { installed = CChartApp::installTranslations(locale); }
    ~Language() {
        // Removes every QTranslator child of the application, not only the ones this object
        // installed.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    bool installed = false;
};

TEST(ViewerApp, EveryTextOfTheTableIsTranslated) {
    for (const char* language : {"de", "es", "fr", "it"}) {
        // Looks for the linescope_ file of this language in the :/i18n/linescope resource folder.
        QTranslator translator;
        ASSERT_TRUE(translator.load(QLocale(QString::fromLatin1(language)), "linescope", "_",
                                    ":/i18n/linescope"))
            << language;
        for (const TableString& text : stringTable()) {
            const std::string english(text.english);
            // translate returns an empty string when there is no entry, which the next check
            // catches.
            const QString translated = translator.translate("viewer::StringTable", english.c_str());
            EXPECT_FALSE(translated.isEmpty()) << language << ": " << english;
            // Only the unit texts may read the same in another language.
            if (!english.starts_with("(X=")) {
                EXPECT_NE(translated, QString::fromStdString(english))
                    << language << ": " << english;
            }
        }
    }
}

TEST(ViewerApp, DocumentsWindowsAndLegendsSpeakTheUserLanguage) {
    // One language: its document name, window title suffixes, frame caption and the legend text
    // for echo plus noise.
    struct Case {
        const char* language;
        const char* document;
        const char* power;
        const char* load;
        const char* report;
        const char* title;
        const char* echoNoise;
    };
    const Case cases[] = {
        {"de", "Leitung1", " - Leistung", " - Trägerbelegung", " - Bericht",
         "Betriebsdaten der ADSL-Modemleitung", "Echo + Rauschen"},
        {"es", "Línea1", " - Potencia", " - Carga de portadoras", " - Informe",
         "Datos operativos de la línea del módem ADSL", "Eco + ruido"},
        {"fr", "Ligne1", " - Puissance", " - Charge des porteuses", " - Rapport",
         "Données d'exploitation de la ligne du modem ADSL", "Écho + bruit"},
        {"it", "Linea1", " - Potenza", " - Carico delle portanti", " - Rapporto",
         "Dati operativi della linea del modem ADSL", "Eco + rumore"},
        {"en", "Line1", " - Power", " - Carrier Load", " - Report",
         "ADSL Modem Line Operational Data", "Echo + Noise"},
    };
    for (const Case& c : cases) {
        // Installed for this pass and removed at its end, before the next language.
        const Language language{QLocale(QString::fromLatin1(c.language))};
        const QString document = QString::fromUtf8(c.document);
        modem::testing::ScriptedModemLibrary modem;
        scriptShowtime(modem);
        CMainFrame frame(&modem, nullptr);
        frame.resize(1200, 900);
        frame.fileNew();
        CChartDoc* opened = frame.activeDocument();
        ASSERT_NE(opened, nullptr) << c.language;
        // Opens the report window too, so all three window titles can be compared.
        frame.newReportWindow();
        EXPECT_EQ(opened->title(), document);
        EXPECT_EQ(windowTitles(frame), QStringList({document + QString::fromUtf8(c.load),
                                                    document + QString::fromUtf8(c.power),
                                                    document + QString::fromUtf8(c.report)}));
        // The frame caption is the translated program caption, " - ", then the document name.
        EXPECT_EQ(frame.windowTitle(), QString::fromUtf8(c.title) + " - " + document);

        // The legend as drawn: the series names and the unit in the language.
        testing::RecordingCanvas canvas;
        // Draws the power chart into an 800 x 400 recording and collects every text drawn.
        opened->powerView->draw(canvas, {0, 0, 800, 400});
        QStringList drawn;
        for (const testing::RecordingCanvas::Text& text : canvas.texts) {
            drawn << QString::fromStdString(text.text);
        }
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(c.echoNoise))) << c.language;
        // The clipboard table keeps its English header under the translated caption.
        const QString table = QString::fromStdString(opened->powerView->tableText());
        // The header after the caption is the English one for every language.
        EXPECT_TRUE(table.startsWith(document + QString::fromUtf8(c.power) +
                                     "\nFrequency(kHz)\tEcho+Noise(dBm)\t"))
            << c.language;
    }
}

TEST(ViewerApp, MissingLibraryLeavesNoEntryPoints) {
    CChartApp app;
    // A path that does not exist binds nothing.
    app.bindLibrary({"/nonexistent/libriredur.so"});
    EXPECT_EQ(app.library(), nullptr);
}

TEST(ViewerReport, ZeroVendorCodeShowsNothingAndKeepsTheLineBreak) {
    LineSnapshot snapshot = testing::realisticSnapshot();
    // G.dmt line whose far end gave no vendor code.
    for (std::size_t b = 4; b < 8; ++b) {
        // Zeroes bytes 4 to 7 of the far-end identity record, the vendor code the report line
        // below checks.
        snapshot.bytes()[LineSnapshot::kFarEndIdentityOffset + b] = std::byte{0};
    }
    CChartDoc document;
    document.setSnapshot(snapshot);
    CReportView view(document);
    const QString text = view.toPlainText();
    // The zero bytes must not reach the text as NUL characters.
    EXPECT_FALSE(text.contains(QChar(u'\0')));
    // The label and tab are followed directly by the next line: the value is empty, and the line
    // break is kept.
    EXPECT_TRUE(text.contains("Vendor Code                    :\t\nVendor Country Code"))
        << text.toStdString();
}

TEST(ViewerReport, FrameShowsThirtyNineLinesOfTheReportFont) {
    CChartDoc document;
    CReportView view(document);
    QFont font = view.document()->defaultFont();
    // 10 points is 200 twips at 20 twips a point, the line height the frame side is computed from.
    font.setPointSize(10);
    view.document()->setDefaultFont(font);
    // 96 dpi x 200 twips x 39 / 1440
    EXPECT_EQ(view.frameSide(96), 520);
    EXPECT_TRUE(QFontInfo(view.document()->defaultFont()).fixedPitch());
    // With no document title, the window title is just the suffix.
    EXPECT_EQ(view.windowTitleText(), " - Report");
}

} // namespace
} // namespace viewer
