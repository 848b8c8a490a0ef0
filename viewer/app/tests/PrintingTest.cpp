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

#include <csignal>
#include <memory>
#include <sstream>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace viewer {
namespace {

int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QString content = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(content.count(page));
}

struct WindowSet {
    bool report;
    bool load;
    bool power;
    int pages;
};

class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("line.cht"));
        std::string error;
        ASSERT_TRUE(writeChtFile(file.toStdString(), testing::realisticSnapshot(), error));
        QString openError;
        ASSERT_TRUE(document.openDocument(file, openError));
    }

    void openWindows(const WindowSet& set) {
        if (set.load) {
            document.nextChartKind = ChartKind::CarrierLoad;
            load = std::make_unique<CChartView>(document);
        }
        if (set.power) {
            document.nextChartKind = ChartKind::Power;
            power = std::make_unique<CChartView>(document);
        }
        if (set.report) {
            report = std::make_unique<CReportView>(document);
        }
    }

    QTemporaryDir dir;
    QString file;
    CChartDoc document;
    std::unique_ptr<CChartView> load;
    std::unique_ptr<CChartView> power;
    std::unique_ptr<CReportView> report;
};

TEST_F(Printing, PagesFollowTheWindowsOfTheDocument) {
    const WindowSet sets[] = {
        {true, true, true, 2},   {true, true, false, 2}, {true, false, true, 2},
        {true, false, false, 1}, {false, true, true, 1}, {false, false, true, 1},
    };
    int row = 0;
    for (const WindowSet& set : sets) {
        report.reset();
        load.reset();
        power.reset();
        openWindows(set);
        const CMyView pages(document);
        EXPECT_EQ(pages.pageCount(), set.pages) << "row " << row;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString out = dir.filePath(QStringLiteral("row%1.pdf").arg(row));
        printer.setOutputFileName(out);
        ASSERT_TRUE(pages.print(printer));
        EXPECT_EQ(pdfPageCount(out), set.pages) << "row " << row;
        ++row;
    }
}

TEST_F(Printing, PrintsOnlyTheChosenPages) {
    openWindows({true, true, true, 2});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = dir.filePath(QStringLiteral("second.pdf"));
    printer.setOutputFileName(out);
    ASSERT_TRUE(CMyView(document).print(printer, 2, 2));
    EXPECT_EQ(pdfPageCount(out), 1);
}

// Draws one page as a printer would, on an image of 100 dots per inch.
QImage pageImage(const CMyView& pages, int page) {
    QImage image(827, 1169, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.printPage(painter, page);
    painter.end();
    return image;
}

int pixelsAt(int tenthMillimetres) {
    return tenthMillimetres * 100 / 254;
}

// The box around the dark pixels of `image` inside `area`.
QRect inkBox(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 128) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// A page of 254 dots per inch: one pixel is 0.1 mm.
QImage tenthMillimetrePage(const CMyView& pages, int page) {
    QImage image(2100, 2970, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.printPage(painter, page);
    painter.end();
    return image;
}

TEST_F(Printing, ReportPageIsDrawnAtFiveFourthsOfItsSize) {
    openWindows({true, true, true, 2});
    const QImage image = tenthMillimetrePage(CMyView(document), 1);
    // The title, 10 mm from the left and 8 mm from the top with a 4.8 mm
    // font before scaling: at 12.5 mm and 10 mm, 6 mm high on the paper.
    const QRect title = inkBox(image, QRect(0, 0, 2100, 250));
    ASSERT_FALSE(title.isEmpty());
    // The ink starts a little inside the text's box: the glyphs' side
    // bearing and the font's internal leading.
    EXPECT_GE(title.left(), 125);
    EXPECT_LE(title.left(), 125 + 10);
    EXPECT_GE(title.top(), 100);
    EXPECT_LE(title.top(), 100 + 15);
    EXPECT_GE(title.height(), 48); // "line.cht - Report": ascenders and a descender
    EXPECT_LE(title.height(), 60 + 10);
    // The report text: 850 and 1417 twips from the paper's corner, scaled.
    const QRect text = inkBox(image, QRect(0, 250, 2100, 2720));
    ASSERT_FALSE(text.isEmpty());
    // Inside it, the text document's margin and the glyphs' bearing.
    const int left = 850 * 5 / 4 * 254 / 1440;
    const int top = 1417 * 5 / 4 * 254 / 1440;
    EXPECT_GE(text.left(), left);
    EXPECT_LE(text.left(), left + 20);
    EXPECT_GE(text.top(), top);
    EXPECT_LE(text.top(), top + 25);
    // 22 lines of Courier: well over 10 cm at the 5/4 scale.
    EXPECT_GT(text.height(), 1000);
}

TEST_F(Printing, ChartPageTitlesAndFramesStandAtTheirPlaces) {
    openWindows({true, true, true, 2});
    const QImage image = tenthMillimetrePage(CMyView(document), 2);
    const QColor background(220, 220, 210);
    struct Place {
        int titleTop; // the title's top-left corner is (100, titleTop)
        int frameTop; // the frame spans x 100..1920 and 1000 below frameTop
    };
    for (const Place place : {Place{100, 300}, Place{1500, 1700}}) {
        // The title line, 6 mm high, above the chart's frame.
        const QRect title = inkBox(image, QRect(0, place.titleTop - 20, 2100, 120));
        ASSERT_FALSE(title.isEmpty()) << place.titleTop;
        EXPECT_GE(title.left(), 100);
        EXPECT_LE(title.left(), 110);
        EXPECT_GE(title.top(), place.titleTop);
        EXPECT_LE(title.top(), place.titleTop + 20);
        EXPECT_LT(title.bottom(), place.frameTop);
        // The frame's corners are the chart background; just outside is paper.
        EXPECT_EQ(image.pixelColor(101, place.frameTop + 1), background) << place.frameTop;
        EXPECT_EQ(image.pixelColor(1918, place.frameTop + 998), background) << place.frameTop;
        EXPECT_EQ(image.pixelColor(95, place.frameTop + 500), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(1925, place.frameTop + 500), QColor(Qt::white));
    }
    // Both titles are the windows' captions: the power one is wider.
    const QRect loadTitle = inkBox(image, QRect(0, 80, 2100, 120));
    const QRect powerTitle = inkBox(image, QRect(0, 1480, 2100, 120));
    EXPECT_GT(loadTitle.width(),
              powerTitle.width()); // "line.cht - Carrier Load" vs "line.cht - Power"
}

TEST_F(Printing, PowerChartAloneLeavesTheUpperHalfEmpty) {
    openWindows({false, false, true, 1});
    const QImage image = pageImage(CMyView(document), 1);
    const QColor background(220, 220, 210);
    // Left margin of the chart area, inside its frame, below the power title.
    EXPECT_EQ(image.pixelColor(pixelsAt(120), pixelsAt(2000)), background);
    // Where the carrier load chart would be: paper.
    EXPECT_EQ(image.pixelColor(pixelsAt(120), pixelsAt(800)), QColor(Qt::white));
    // The plot of the printed chart is white, not black.
    EXPECT_EQ(image.pixelColor(pixelsAt(1000), pixelsAt(2550)).lightness() > 200, true);
}

TEST_F(Printing, ChartPageCarriesBothChartsAtTheirPlaces) {
    openWindows({true, true, true, 2});
    const QImage image = pageImage(CMyView(document), 2);
    const QColor background(220, 220, 210);
    EXPECT_EQ(image.pixelColor(pixelsAt(120), pixelsAt(800)), background);
    EXPECT_EQ(image.pixelColor(pixelsAt(120), pixelsAt(2000)), background);
    // Between the two charts and above the first: paper with the titles only.
    EXPECT_EQ(image.pixelColor(pixelsAt(120), pixelsAt(1400)), QColor(Qt::white));
}

TEST_F(Printing, CommandLinePrintWritesEveryPageWithoutADialog) {
    CChartApp app;
    app.createMainFrame(nullptr);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(out);
    std::ostringstream err;
    EXPECT_EQ(app.printFile(file, printer, err), 0) << err.str();
    EXPECT_EQ(pdfPageCount(out), 2);
    EXPECT_EQ(printer.docName(), "line.cht");

    // A file that cannot be read is told on the error stream, not in a window.
    EXPECT_EQ(app.printFile(dir.filePath(QStringLiteral("gone.cht")), printer, err), 1);
    EXPECT_NE(err.str().find("gone.cht"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
}

TEST(PrinterChoice, UnknownOrMissingPrinterIsSaid) {
    QPrinter printer;
    QString error;
    EXPECT_FALSE(CChartApp::choosePrinter(printer, QStringLiteral("no-such-printer"), error));
    EXPECT_EQ(error, "there is no printer named no-such-printer");
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        GTEST_SKIP() << "this machine has printers";
    }
    EXPECT_FALSE(CChartApp::choosePrinter(printer, QString(), error));
    EXPECT_EQ(error, "no printer is set up");
}

TEST_F(Printing, RenderWritesTheReportAndTheChartPage) {
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    EXPECT_EQ(renderDocument(out.toStdString(), file.toStdString()), 0);
    EXPECT_EQ(pdfPageCount(out), 2);
}

TEST_F(Printing, RenderDrawsBothChartsAsTheScreenDoes) {
    const QString out = dir.filePath(QStringLiteral("out.png"));
    ASSERT_EQ(renderDocument(out.toStdString(), file.toStdString()), 0);
    const QImage image(out);
    ASSERT_EQ(image.size(), QSize(1024, 1200));
    for (int top : {0, 600}) {
        // Chart background at the left edge, black plot inside.
        EXPECT_EQ(image.pixelColor(2, top + 300), QColor(220, 220, 210)) << top;
        EXPECT_EQ(image.pixelColor(700, top + 300 + 3), QColor(Qt::black)) << top;
    }
    // Some of the green downstream line is in the carrier load plot.
    int green = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 50; x < 1014; ++x) {
            green += image.pixelColor(x, y) == QColor(0, 192, 0);
        }
    }
    EXPECT_GT(green, 200);
}

// The picture holds, pixel for pixel, what the two chart windows draw at
// 1024 x 600: drawn in this process, where the windows are, and by the
// program, which draws it without any widget.
TEST_F(Printing, RenderedChartsAreTheWindowsPixelForPixel) {
    const QString here = dir.filePath(QStringLiteral("here.png"));
    ASSERT_EQ(renderDocument(here.toStdString(), file.toStdString()), 0);
    const QString program = dir.filePath(QStringLiteral("program.png"));
    QString errors;
    ASSERT_EQ(testing::runLineScope({QStringLiteral("--render"), program, file}, errors), 0)
        << errors.toStdString();
    openWindows({.report = false, .load = true, .power = true, .pages = 0});
    testing::expectPictureOfWindows(here, *load, *power);
    testing::expectPictureOfWindows(program, *load, *power);
}

// A disk that fills up while the output is written (a file size limit plays
// it): the message names the output, and the previous file stays whole with
// no temporary file beside it.
TEST_F(Printing, RenderThatCannotBeWrittenKeepsThePreviousFile) {
    for (const char* name : {"out.png", "out.pdf"}) {
        SCOPED_TRACE(name);
        QTemporaryDir outDir;
        const QString out = outDir.filePath(QString::fromLatin1(name));
        {
            QFile previous(out);
            ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
            previous.write("previous output");
        }
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 2048;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const int status = renderDocument(out.toStdString(), file.toStdString());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_EQ(status, 1);
        QFile previous(out);
        ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
        EXPECT_EQ(previous.readAll(), QByteArray("previous output"));
        EXPECT_EQ(QDir(outDir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QString::fromLatin1(name)});
    }
}

TEST_F(Printing, RenderRefusesOtherOutputsAndMissingFiles) {
    EXPECT_EQ(renderDocument(dir.filePath("out.txt").toStdString(), file.toStdString()), 2);
    EXPECT_EQ(renderDocument(dir.filePath("out.png").toStdString(),
                             dir.filePath("missing.cht").toStdString()),
              1);
}

} // namespace
} // namespace viewer
