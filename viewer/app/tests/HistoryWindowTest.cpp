// The history window on a recorded week: what it reads, draws, prints and
// copies, and how the main window opens it.

#include "HistoryFixture.h"
#include "RecordingCanvas.h"
#include "viewer/app/CHistoryView.h"
#include "viewer/app/CMainFrame.h"
#include "viewer/model/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iterator>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using history::EventKind;

constexpr Millis kHourMillis = 3600 * 1000;
// 2026-03-02 12:00 UTC: the recorded week ends here.
constexpr Millis kEnd = 1772452800LL * 1000;

// The fixture writes one database per suite and shares it with every test. The tests only read it;
// the missing and damaged files they make sit beside it under other names.
class HistoryWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The zone is set to UTC before the fixture is written and before any view reads it. The
        // day labels, the midnight ending the week and the clipboard's time column are all
        // expected in UTC.
        setenv("TZ", "UTC", 1);
        tzset();
        // The directory lives on the heap so that it outlasts each test. Deleting it in
        // TearDownTestSuite removes the directory, and the database with it.
        directory = new QTemporaryDir;
        database = directory->filePath(QStringLiteral("history.sqlite"));
        // Eight days every five minutes.
        testing::writeHistoryFixture(database.toStdString(), kEnd, 8 * 24 * kHourMillis,
                                     5 * 60 * 1000);
    }
    static void TearDownTestSuite() { delete directory; }

    // A view whose clock stands just after the last sample.
    static std::unique_ptr<CHistoryView> openView(HistoryRange range) {
        // setNow comes before showRange, so the range the view shows is placed by this fixed clock
        // and not by the machine's.
        auto view = std::make_unique<CHistoryView>(database);
        view->setNow([] { return kEnd - kHourMillis; });
        view->showRange(range);
        return view;
    }

    // Counts the markers of one kind. count_if returns the iterator difference type, held here as
    // a long.
    static long markers(const HistoryData& data, EventKind kind) {
        return std::count_if(data.markers.begin(), data.markers.end(),
                             [kind](const history::Event& event) { return event.kind == kind; });
    }

    static inline QTemporaryDir* directory = nullptr;
    static inline QString database;
};

TEST_F(HistoryWindow, AWeekShowsItsSamplesAndEvents) {
    const auto view = openView(HistoryRange::Week);
    const HistoryData& data = view->data();
    EXPECT_TRUE(view->readError().isEmpty()) << view->readError().toStdString();
    // The week ends at the midnight after the last sample.
    EXPECT_EQ(data.until, kEnd + 12 * kHourMillis);
    // A week of five-minute samples ends at the last recorded one, half a day before `until`. Even
    // less the three stopped hours, that is about 1,800 samples, well over 1500.
    EXPECT_GT(data.sampleCount, 1500u);
    // One retrain with its failure each night; the recorder stopped once.
    EXPECT_EQ(markers(data, EventKind::Retrain), 7);
    EXPECT_EQ(markers(data, EventKind::Failure), 7);
    EXPECT_EQ(markers(data, EventKind::Gap), 1);
    EXPECT_EQ(view->windowTitleText().toStdString(), "Line History - Last Week");
    EXPECT_TRUE(view->summaryText().contains(QStringLiteral("retrains: 7, failures: 7")))
        << view->summaryText().toStdString();

    // The evening dip shows in the margin: 9 dB at the evening's low, 6 dB below the day's.
    std::vector<double> margin;
    // Chart 0's first series is the downstream margin. NaN values are dropped first because every
    // comparison with NaN is false, which would make min_element and max_element unreliable.
    std::copy_if(data.charts[0].series[0].begin(), data.charts[0].series[0].end(),
                 std::back_inserter(margin), [](double value) { return !std::isnan(value); });
    ASSERT_FALSE(margin.empty());
    EXPECT_LT(*std::min_element(margin.begin(), margin.end()), 7.0);
    EXPECT_DOUBLE_EQ(*std::max_element(margin.begin(), margin.end()), 9.0);
}

TEST_F(HistoryWindow, EachChartMarksTheEventsOnItsTimeAxis) {
    const auto view = openView(HistoryRange::Week);
    testing::RecordingCanvas canvas;
    // The recording canvas keeps every text, line and polyline drawn, so the test can count them
    // instead of reading pixels.
    view->draw(canvas, {0, 0, 1200, 1000});

    const auto count = [&](const std::string& text) {
        return std::count_if(canvas.texts.begin(), canvas.texts.end(),
                             [&](const auto& drawn) { return drawn.text == text; });
    };
    // Each unit title appears once over the four charts. The "Downstream" legend appears once per
    // chart, hence 4 below.
    for (const char* unit :
         {"Noise margin (dB)", "Attenuation (dB)", "Bit rate (kbps)", "CRC errors"}) {
        EXPECT_EQ(count(unit), 1) << unit;
    }
    EXPECT_EQ(count("Downstream"), 4);
    EXPECT_EQ(count("Retrain"), 1) << "the marker legend is on the first chart";
    // Eight day labels under each chart, Tuesday 24 February to Tuesday 3 March.
    EXPECT_EQ(count("Tue 24"), 4);
    EXPECT_EQ(count("Tue 03"), 4);
    // A vertical line per retrain in each chart, in the retrain colour.
    const long retrainLines =
        std::count_if(canvas.lines.begin(), canvas.lines.end(), [](const auto& line) {
            // Matching the retrain colour and an equal x on both ends keeps only vertical retrain
            // lines. That gives 7 per chart over kHistoryChartCount charts.
            return line.pen.color == Color{255, 255, 0} && line.from.x == line.to.x;
        });
    EXPECT_EQ(retrainLines, 7 * kHistoryChartCount);
    EXPECT_FALSE(canvas.polylines.empty());
}

TEST_F(HistoryWindow, PrintsOnePageAndCopiesItsColumns) {
    const auto view = openView(HistoryRange::Day);
    QTemporaryDir out;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("history.pdf")));
    ASSERT_TRUE(view->print(printer));
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(pdf.readAll());
    // The pattern counts page objects in the PDF. The negative lookahead skips "/Type /Pages", the
    // page tree node.
    EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);

    QApplication::clipboard()->clear();
    view->copy();
    // The clipboard text is a title line, a header line, then one row per five-minute column. A
    // day is 288 columns, plus event rows, so there are more than 290 lines.
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 290);
    EXPECT_EQ(lines[0].toStdString(), "Line History - Last Day");
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Time\tMargin down (dB)\t")));
    // The last 24 hours up to the two-hour line after the clock, in
    // five-minute columns.
    EXPECT_TRUE(lines[2].startsWith(
        QStringLiteral("2026-03-01 12:00:00\t9.0\t15.0\t37.0\t20.5\t6144\t640\t")))
        << lines[2].toStdString();
    // Events are rows of their own: the time, a tab and the kind's name.
    EXPECT_TRUE(lines.contains(QStringLiteral("2026-03-02 03:00:00\tRetrain")));
}

TEST_F(HistoryWindow, NoDatabaseYetSaysHowToRecord) {
    CHistoryView view(directory->filePath(QStringLiteral("missing.sqlite")));
    // A missing database gives a read error and empty data. The view does not fail.
    EXPECT_FALSE(view.readError().isEmpty());
    EXPECT_TRUE(view.data().empty());
    EXPECT_TRUE(view.summaryText().contains(QStringLiteral("adslstat record")));
    testing::RecordingCanvas canvas;
    view.draw(canvas, {0, 0, 800, 800});
    EXPECT_TRUE(std::any_of(canvas.texts.begin(), canvas.texts.end(), [](const auto& text) {
        return text.text == "Nothing recorded in this range";
    }));
    // QFile::exists checks that opening a path that isn't there did not leave a new file behind.
    EXPECT_FALSE(QFile::exists(directory->filePath(QStringLiteral("missing.sqlite"))))
        << "reading never creates the database";
}

TEST_F(HistoryWindow, ADamagedDatabaseIsToldNotShown) {
    const QString damaged = directory->filePath(QStringLiteral("damaged.sqlite"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 8192 bytes of 'x' cannot be read as a database. The same bytes are compared after reading,
    // so any rewrite or truncation would show.
    file.write(QByteArray(8192, 'x'));
    file.close();
    CHistoryView view(damaged);
    EXPECT_TRUE(view.data().empty());
    EXPECT_TRUE(view.summaryText().contains(QStringLiteral("cannot be read")))
        << view.summaryText().toStdString();
    QFile after(damaged);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray(8192, 'x')) << "the reader leaves the file alone";
}

TEST_F(HistoryWindow, TheMainWindowOpensItAndOffersPrintAndCopy) {
    // The frame is shown and sized so the history window gets a real area to draw in.
    CMainFrame frame(nullptr, nullptr);
    frame.resize(1400, 1000);
    frame.show();
    QAction* history = frame.action(CMainFrame::Command::History);
    ASSERT_NE(history, nullptr);
    // The History command is in the File menu before a history window opens, and it is still there
    // afterwards.
    EXPECT_TRUE(frame.fileMenu()->actions().contains(history));

    // openHistoryWindow returns the view it opened, which then becomes the active history view.
    CHistoryView* view = frame.openHistoryWindow(database);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame.activeHistoryView(), view);
    EXPECT_TRUE(frame.fileMenu()->actions().contains(history));
    for (const auto command : {CMainFrame::Command::Print, CMainFrame::Command::PrintPreview,
                               CMainFrame::Command::Copy, CMainFrame::Command::Close}) {
        // Printing, preview, copy and close work on the active history view. Save and a new report
        // window stay disabled while it is active.
        EXPECT_TRUE(frame.action(command)->isEnabled()) << static_cast<int>(command);
    }
    EXPECT_FALSE(frame.action(CMainFrame::Command::Save)->isEnabled());
    EXPECT_FALSE(frame.action(CMainFrame::Command::NewReportWindow)->isEnabled());
    EXPECT_TRUE(frame.windowTitle().endsWith(QStringLiteral("Line History - Last Day")));

    // Pictures are written only when this variable names a directory. The view is moved to the
    // week with the same fixed clock, and processEvents lets it repaint before the grab.
    if (const char* pictures = std::getenv("HISTORY_SCREENSHOT_DIR")) {
        view->setNow([] { return kEnd - kHourMillis; });
        view->showRange(HistoryRange::Week);
        QApplication::processEvents();
        frame.grab().save(QString::fromLocal8Bit(pictures) + QStringLiteral("/history.png"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLocal8Bit(pictures) +
                                  QStringLiteral("/history.pdf"));
        view->print(printer);
    }

    // processEvents lets the close finish before the active history view is asked for again.
    frame.fileClose();
    QApplication::processEvents();
    EXPECT_EQ(frame.activeHistoryView(), nullptr);
}

// Each row gives the arguments and what parsing must yield. Empty strings stand for no file, range
// or output.
TEST(HistoryCommandLine, ReadsTheDatabaseTheRangeAndTheOutput) {
    using Kind = CommandLine::Kind;
    const struct {
        std::vector<std::string> arguments;
        Kind kind;
        std::string file, range, output;
        bool table;
    } cases[] = {
        {{"--history"}, Kind::History, "", "day", "", false},
        {{"--history", "line.sqlite"}, Kind::History, "line.sqlite", "day", "", false},
        {{"--history", "--range", "week", "a.sqlite", "--render", "w.pdf"},
         Kind::History,
         "a.sqlite",
         "week",
         "w.pdf",
         false},
        {{"--history", "--range", "month", "--table"}, Kind::History, "", "month", "", true},
        {{"--history", "a", "b"}, Kind::BadUsage, "", "", "", false},
        {{"--history", "--range", "year"}, Kind::BadUsage, "", "", "", false},
        {{"--history", "--range"}, Kind::BadUsage, "", "", "", false},
        {{"--history", "--render", "a.png", "--table"}, Kind::BadUsage, "", "", "", false},
        {{"--history", "--bogus"}, Kind::BadUsage, "", "", "", false},
    };
    for (const auto& c : cases) {
        const CommandLine command = parseCommandLine(c.arguments);
        // The last argument labels a failing case, since it usually tells the cases apart.
        const std::string shown = c.arguments.back();
        ASSERT_EQ(command.kind, c.kind) << shown;
        // For a BadUsage case only the kind is checked. Its other fields are not expected to mean
        // anything.
        if (c.kind != Kind::History) {
            continue;
        }
        EXPECT_EQ(command.file(), c.file) << shown;
        EXPECT_EQ(command.historyRange, c.range) << shown;
        EXPECT_EQ(command.output, c.output) << shown;
        EXPECT_EQ(command.historyTable, c.table) << shown;
        // Only the window needs a display.
        EXPECT_EQ(command.needsWindows(), c.output.empty() && !c.table) << shown;
    }
}

} // namespace
} // namespace viewer
