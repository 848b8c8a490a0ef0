#include "SampleLine.h"
#include "viewer/app/CChartDoc.h"
#include "viewer/app/CChartView.h"
#include "viewer/app/CMyView.h"
#include "viewer/app/CReportView.h"
#include "viewer/app/LineScope.h"
#include "viewer/model/ChtFile.h"

#include <csignal>
#include <memory>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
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
    printer.setFromTo(2, 2);
    ASSERT_TRUE(CMyView(document).print(printer));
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
