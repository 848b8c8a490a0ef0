/*
 * Drives comparison of two .cht captures through the main frame. The fixture writes a realistic
 * snapshot and a copy whose bit-allocation nibbles are each lowered by one, opens the first and
 * collects the frame's messages. Tests check when Compare With is enabled, and that comparing adds
 * dashed overlays to the open chart windows and opens two difference windows. They also check that
 * bad files leave the windows as they were, that a modulation mismatch reaches the status bar,
 * that render and print output gain the differences, and that the texts are translated. The
 * action's state and the frame's comparison follow the active sub-window, so tests activate one
 * first.
 */
#include "RecordingCanvas.h"
#include "RenderedPicture.h"
#include "SampleLine.h"
#include "viewer/app/CChartApp.h"
#include "viewer/app/CChartDoc.h"
#include "viewer/app/CChartView.h"
#include "viewer/app/CMainFrame.h"
#include "viewer/app/CMyView.h"
#include "viewer/app/CReportView.h"
#include "viewer/app/LineScope.h"
#include "viewer/model/ChtFile.h"
#include "viewer/model/SnapshotComparison.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using Command = CMainFrame::Command;

// The realistic line with its downstream carriers each a bit lower.
LineSnapshot weakerSnapshot() {
    LineSnapshot snapshot = testing::realisticSnapshot();
    // Bytes 16 to 127 past the bit-allocation offset are changed; each holds two 4-bit fields, and
    // each field drops by one but stops at zero.
    for (std::size_t k = 16; k < 128; ++k) {
        std::byte& byte = snapshot.bytes()[LineSnapshot::kBitAllocationOffset + k];
        const int value = std::to_integer<int>(byte);
        // Example: 0x53 becomes 0x42, and 0x10 becomes 0x00, because the low field is already zero
        // and max clamps it instead of borrowing from the high field.
        byte = static_cast<std::byte>(std::max(0, (value >> 4) - 1) << 4 |
                                      std::max(0, (value & 0x0F) - 1));
    }
    return snapshot;
}

// Activating a view means activating its QMdiSubWindow parent; the qobject_cast yields null if the
// view is not directly inside a sub-window.
void activate(CMainFrame& frame, QWidget* view) {
    frame.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
}

class ComparisonWindows : public ::testing::Test {
protected:
    // Writes both files into the temporary folder but opens only the first; each test compares
    // against the second or against a file it writes itself.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        first = dir.filePath(QStringLiteral("before.cht"));
        second = dir.filePath(QStringLiteral("after.cht"));
        std::string error;
        ASSERT_TRUE(writeChtFile(first.toStdString(), testing::realisticSnapshot(), error));
        ASSERT_TRUE(writeChtFile(second.toStdString(), weakerSnapshot(), error));
        frame = std::make_unique<CMainFrame>(nullptr, nullptr);
        frame->resize(1200, 900);
        frame->show();
        // Every message the frame would show is appended here, so tests can count and read them
        // instead of seeing dialogs.
        frame->setMessageSink([this](const QString& text) { messages << text; });
        document = frame->openDocumentFile(first);
        ASSERT_NE(document, nullptr);
    }
    // Destroys the frame and its windows while the fixture's folder still exists.
    void TearDown() override { frame.reset(); }

    QTemporaryDir dir;
    QString first, second;
    std::unique_ptr<CMainFrame> frame;
    CChartDoc* document = nullptr;
    QStringList messages;
};

TEST_F(ComparisonWindows, OfferedOnChartWindowsOnly) {
    // The action's enabled state tracks the active sub-window, so it is read again after each
    // activation.
    QAction* compare = frame->action(Command::CompareWith);
    activate(*frame, document->carrierLoadView);
    EXPECT_TRUE(compare->isEnabled());
    activate(*frame, document->powerView);
    EXPECT_TRUE(compare->isEnabled());
    activate(*frame, document->reportView);
    EXPECT_FALSE(compare->isEnabled());
    // A document without line data has nothing to compare.
    const QString empty = dir.filePath(QStringLiteral("empty.cht"));
    // Opening for writing creates a zero-length file, and the temporary QFile closes it at the end
    // of the statement. The frame still opens it as a document, which then has no line data.
    QFile(empty).open(QIODevice::WriteOnly);
    CChartDoc* blank = frame->openDocumentFile(empty);
    ASSERT_NE(blank, nullptr);
    activate(*frame, blank->powerView);
    EXPECT_FALSE(compare->isEnabled());
}

TEST_F(ComparisonWindows, OverlayAndDifferenceWindows) {
    activate(*frame, document->powerView);
    // Returns true on success, and no message may be produced.
    ASSERT_TRUE(frame->compareActiveDocumentWith(second));
    EXPECT_TRUE(messages.isEmpty());
    QStringList titles;
    // CreationOrder lists the opened document's three windows first, then the two difference
    // windows added by the comparison.
    for (QMdiSubWindow* window : frame->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        titles << window->windowTitle();
    }
    EXPECT_EQ(titles,
              (QStringList{"before.cht - Carrier Load", "before.cht - Power", "before.cht - Report",
                           "after.cht minus before.cht - Carrier Load",
                           "after.cht minus before.cht - Power"}));
    // The window compared from stays the active one.
    EXPECT_EQ(frame->activeDocument(), document);
    // Comparing must not move focus to the new difference windows.
    EXPECT_EQ(frame->mdiArea()->activeSubWindow()->widget(), document->powerView);

    // Each chart window draws its own curves and, dashed, the second file's.
    for (CChartView* view : {document->carrierLoadView, document->powerView}) {
        testing::RecordingCanvas canvas;
        // A recording canvas captures polylines and texts in call order, without pixels.
        view->draw(canvas, {0, 0, 1024, 600});
        const std::size_t n = static_cast<std::size_t>(view->series().seriesCount);
        // n solid polylines for the document's own series come first, then n dashed ones for the
        // overlay, so indices 0 and n test one of each kind.
        ASSERT_EQ(canvas.polylines.size(), 2 * n);
        EXPECT_FALSE(canvas.polylines[0].pen.dashed);
        EXPECT_TRUE(canvas.polylines[n].pen.dashed);
        ASSERT_NE(view->overlay(), nullptr);
        // The overlay holds the second file's series, built for this view's chart kind.
        EXPECT_EQ(view->overlay()->values,
                  buildChartSeries(weakerSnapshot(), view->chartKind()).values);
        // The legend's texts: the series, the unit text, then the two files.
        std::vector<std::string> texts;
        // Indices n+1 and n+2 skip the n series names and the unit text. The bound on
        // canvas.texts.size() keeps a short legend from reading past the end; the shorter vector
        // then fails the comparison.
        for (std::size_t k = n + 1; k < n + 3 && k < canvas.texts.size(); ++k) {
            texts.push_back(canvas.texts[k].text);
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"before.cht", "after.cht"}));
    }

    // The difference windows draw second minus first and copy it as a table.
    ASSERT_NE(document->carrierLoadDifferenceView, nullptr);
    ASSERT_NE(document->powerDifferenceView, nullptr);
    const ChartSeries expected =
        differenceSeries(buildChartSeries(testing::realisticSnapshot(), ChartKind::CarrierLoad),
                         buildChartSeries(weakerSnapshot(), ChartKind::CarrierLoad));
    EXPECT_EQ(document->carrierLoadDifferenceView->series().values, expected.values);
    // Lowering a 4-bit field by one shows as exactly -1 at that point of series 1.
    EXPECT_EQ(document->carrierLoadDifferenceView->series().values[1][40], -1.0);
    activate(*frame, document->carrierLoadDifferenceView);
    // Clearing first ensures the checked text comes from this Copy and not from earlier use of the
    // clipboard.
    QApplication::clipboard()->clear();
    frame->action(Command::Copy)->trigger();
    // With a difference window active, Copy puts a table built from both file names and both
    // unmodified series on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              buildDifferenceTableText(
                  "before.cht", "after.cht",
                  buildChartSeries(testing::realisticSnapshot(), ChartKind::CarrierLoad),
                  buildChartSeries(weakerSnapshot(), ChartKind::CarrierLoad)));
    // No comparing from a difference window.
    EXPECT_FALSE(frame->action(Command::CompareWith)->isEnabled());

    // A second comparison replaces the first in the windows already open.
    activate(*frame, document->carrierLoadView);
    // Compares the document with its own file. No windows are added, so there are still five, and
    // every difference becomes zero, which shows the existing difference windows were refilled.
    ASSERT_TRUE(frame->compareActiveDocumentWith(first));
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 5);
    for (const auto& series : document->powerDifferenceView->series().values) {
        for (double value : series) {
            EXPECT_EQ(value, 0.0);
        }
    }
}

TEST_F(ComparisonWindows, FileWithoutDataOrUnreadableIsToldAndChangesNothing) {
    const QString empty = dir.filePath(QStringLiteral("empty.cht"));
    QFile(empty).open(QIODevice::WriteOnly);
    activate(*frame, document->carrierLoadView);
    // Both calls return false, and the empty file and the missing file each produce exactly one
    // message.
    EXPECT_FALSE(frame->compareActiveDocumentWith(empty));
    EXPECT_FALSE(frame->compareActiveDocumentWith(dir.filePath(QStringLiteral("missing.cht"))));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("empty.cht holds no line data")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains(QStringLiteral("missing.cht"))) << messages[1].toStdString();
    // Only the document's three windows remain, because neither failure opened a difference
    // window.
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 3);
    EXPECT_EQ(document->carrierLoadView->overlay(), nullptr);
}

TEST_F(ComparisonWindows, OtherModulationIsNotedInTheStatusBar) {
    LineSnapshot lite = weakerSnapshot();
    modem::NearEndLineData nearEnd = lite.nearEndLineData();
    // Only the near-end modulation field changes; encode writes the struct back into the
    // snapshot's own bytes.
    nearEnd.modulation = static_cast<std::uint32_t>(modem::ModulationCode::Glite);
    // subspan with the offset as a template argument, then first with the size, gives a
    // fixed-extent span covering exactly the near-end line data block.
    nearEnd.encode(lite.bytes()
                       .subspan<LineSnapshot::kNearEndLineDataOffset>()
                       .first<modem::kNearEndLineDataSize>());
    const QString path = dir.filePath(QStringLiteral("lite.cht"));
    std::string error;
    ASSERT_TRUE(writeChtFile(path.toStdString(), lite, error));
    // Precondition: the first file's modulation differs, otherwise no note would be expected.
    ASSERT_NE(modulationName(document->snapshot()), "G.Lite");
    activate(*frame, document->carrierLoadView);
    ASSERT_TRUE(frame->compareActiveDocumentWith(path));
    const QString message = frame->statusBar()->currentMessage();
    EXPECT_TRUE(message.startsWith(QStringLiteral("before.cht was taken with ")) &&
                message.contains(QStringLiteral("lite.cht with G.Lite")))
        << message.toStdString();
    // The same modulation says nothing.
    ASSERT_TRUE(frame->compareActiveDocumentWith(second));
    EXPECT_FALSE(frame->statusBar()->currentMessage().contains(QStringLiteral("taken with")));
}

// Counts pixels exactly equal to (0, 192, 0) in rows top to top+height-1 over the full width;
// antialiased shades of green do not count.
int greenPixels(const QImage& image, int top, int height) {
    int green = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            green += image.pixelColor(x, y) == QColor(0, 192, 0);
        }
    }
    return green;
}

TEST_F(ComparisonWindows, RenderDrawsTheOverlaysAndPrintsTheDifferences) {
    const std::string a = first.toStdString();
    const std::string b = second.toStdString();
    const QString single = dir.filePath(QStringLiteral("single.png"));
    const QString compared = dir.filePath(QStringLiteral("compared.png"));
    // Both render helpers return 0 on success; the first draws one file, the second the
    // comparison.
    ASSERT_EQ(renderDocument(single.toStdString(), a), 0);
    ASSERT_EQ(renderComparison(compared.toStdString(), a, b), 0);
    const QImage alone(single);
    const QImage both(compared);
    ASSERT_EQ(both.size(), QSize(1024, 1200));
    // The second file's downstream carriers, a bit lower, add dashed green.
    EXPECT_GT(greenPixels(both, 0, 600), greenPixels(alone, 0, 600) + 100);
    // What the compared chart windows draw, here and by the program.
    activate(*frame, document->carrierLoadView);
    ASSERT_TRUE(frame->compareActiveDocumentWith(second));
    // The picture written by renderComparison must match what the two compared chart windows draw
    // in this process.
    testing::expectPictureOfWindows(compared, *document->carrierLoadView, *document->powerView);
    const QString program = dir.filePath(QStringLiteral("program.png"));
    QString errors;
    // The program, run with --render and --compare, must exit 0 and write the same picture; its
    // standard error is printed if it does not.
    ASSERT_EQ(testing::runLineScope({QStringLiteral("--render"), program,
                                     QStringLiteral("--compare"), first, second},
                                    errors),
              0)
        << errors.toStdString();
    testing::expectPictureOfWindows(program, *document->carrierLoadView, *document->powerView);

    const QString pdf = dir.filePath(QStringLiteral("compared.pdf"));
    ASSERT_EQ(renderComparison(pdf.toStdString(), a, b), 0);
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The negative lookahead skips "/Type /Pages", the page-tree node, so only individual page
    // objects are counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    EXPECT_EQ(QString::fromLatin1(written.readAll()).count(page), 2); // overlays, differences

    const QString empty = dir.filePath(QStringLiteral("empty.cht"));
    QFile(empty).open(QIODevice::WriteOnly);
    // Exit code 1 for a second file that is empty or missing.
    EXPECT_EQ(renderComparison(compared.toStdString(), a, empty.toStdString()), 1);
    EXPECT_EQ(renderComparison(compared.toStdString(), a, (dir.path() + "/none.cht").toStdString()),
              1);
    // Exit code 2 for an output name ending in .svg.
    EXPECT_EQ(renderComparison(dir.filePath("out.svg").toStdString(), a, b), 2);
}

TEST_F(ComparisonWindows, PrintingAddsAPageOfTheDifferences) {
    activate(*frame, document->carrierLoadView);
    EXPECT_EQ(CMyView(*document).pageCount(), 2);
    ASSERT_TRUE(frame->compareActiveDocumentWith(second));
    const CMyView pages(*document);
    ASSERT_EQ(pages.pageCount(), 3);
    // A page as a printer of 100 dots per inch draws it.
    const auto pageImage = [&pages](int number) {
        // 827 by 1169 pixels at 100 dots per inch is an A4 page of 8.27 by 11.69 inches; 3937 dots
        // per metre is that same 100 dpi.
        QImage image(827, 1169, QImage::Format_RGB32);
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        QPainter painter(&image);
        pages.printPage(painter, number);
        painter.end();
        return image;
    };
    const QImage charts = pageImage(2);
    const QImage differences = pageImage(3);
    // Both difference charts at the places of the charts, the titles above them.
    const QColor background(220, 220, 210);
    // Coordinates are in tenths of a millimetre and are scaled by 100/254 to dots. In integer
    // arithmetic 120 becomes 47 and 800 becomes 314, inside the first chart's background.
    EXPECT_EQ(differences.pixelColor(120 * 100 / 254, 800 * 100 / 254), background);
    // 2000 becomes 787, inside the second chart's background.
    EXPECT_EQ(differences.pixelColor(120 * 100 / 254, 2000 * 100 / 254), background);
    EXPECT_NE(differences, charts);
    // Without the difference windows the difference page goes.
    document->carrierLoadDifferenceView->parentWidget()->close();
    document->powerDifferenceView->parentWidget()->close();
    // Processes deferred deletions so the closed windows are gone before the pages are counted
    // again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CMyView(*document).pageCount(), 2);
}

TEST(ComparisonTexts, SpeakEveryLanguage) {
    struct Case {
        QLocale::Language language;
        const char* command;
        const char* noData;
        const char* minus;
    };
    // Each case gives the expected menu text with its mnemonic ampersand, a fragment of the
    // no-data error, and the word placed between the two file names in a difference caption.
    const Case cases[] = {
        {QLocale::German, "&Vergleichen mit...", "enthält keine Leitungsdaten", "abzüglich"},
        {QLocale::French, "Co&mparer avec...", "ne contient aucune donnée de ligne", "moins"},
        {QLocale::Italian, "Co&nfronta con...", "non contiene dati di linea", "meno"},
        {QLocale::Spanish, "Co&mparar con...", "no contiene datos de línea", "menos"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CChartApp::installTranslations(QLocale(c.language)));
        CMainFrame frame(nullptr, nullptr);
        EXPECT_EQ(frame.action(Command::CompareWith)->text(), QString::fromUtf8(c.command));
        CChartDoc document;
        QString error;
        // A default-constructed snapshot carries no line data, so compareWith fails and fills
        // error.
        EXPECT_FALSE(document.compareWith(LineSnapshot{}, QStringLiteral("b.cht"), error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.noData))) << error.toStdString();
        // A difference window's caption.
        document.setSnapshot(testing::realisticSnapshot());
        // Comparing a snapshot with an equal one succeeds; identical data is accepted.
        ASSERT_TRUE(document.compareWith(testing::realisticSnapshot(), "b.cht", error));
        document.nextChartKind = ChartKind::Power;
        const CChartView difference(document, CChartView::Role::Difference);
        EXPECT_TRUE(difference.windowTitle().startsWith(
            QStringLiteral("b.cht %1 ").arg(QString::fromUtf8(c.minus))))
            << difference.windowTitle().toStdString();
        // Removes and deletes every translator owned by the application object, so the next
        // language starts untranslated.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

} // namespace
} // namespace viewer
