#include "CChartDoc.h"
#include "CChartView.h"
#include "CMyView.h"
#include "CReportView.h"
#include "DrawingApplication.h"
#include "LineScope.h"
#include "PngWriter.h"
#include "QPainterCanvas.h"
#include "viewer/model/ChtFile.h"
#include "viewer/model/DocumentTitle.h"
#include "viewer/model/SnapshotComparison.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPrinter>

namespace viewer {

namespace {

constexpr int kChartImageWidth = 1024;
constexpr int kChartImageHeight = 600;

bool endsWith(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = text[text.size() - suffix.size() + i];
        if (std::tolower(static_cast<unsigned char>(c)) != suffix[i]) {
            return false;
        }
    }
    return true;
}

bool renderCharts(const QString& out, const CChartView& load, const CChartView& power) {
    QImage image(kChartImageWidth, 2 * kChartImageHeight, QImage::Format_RGB32);
    image.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    int top = 0;
    for (const CChartView* view : {&load, &power}) {
        painter.save();
        painter.translate(0, top);
        QPainterCanvas canvas(painter);
        view->draw(canvas, {0, 0, kChartImageWidth, kChartImageHeight});
        painter.restore();
        top += kChartImageHeight;
    }
    painter.end();
    return writePng(image, out);
}

bool renderPages(const QString& out, CChartDoc& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(document.title());
    return CMyView(document).print(printer);
}

bool checkOutputName(const std::string& out) {
    if (!endsWith(out, ".pdf") && !endsWith(out, ".png")) {
        std::fprintf(stderr, "linescope: --render writes a .pdf or a .png file, not %s\n",
                     out.c_str());
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<QApplication> makeDrawingApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // Drawing into files needs no display, even where there is one.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "linescope";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

int renderComparison(const std::string& out, const std::string& firstFile,
                     const std::string& secondFile) {
    if (!checkOutputName(out)) {
        return 2;
    }
    const bool pdf = endsWith(out, ".pdf");
    const std::unique_ptr<QApplication> application = makeDrawingApplication();

    CChartDoc document;
    QString error;
    if (!document.openDocument(QString::fromStdString(firstFile), error)) {
        std::fprintf(stderr, "linescope: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    LineSnapshot second;
    std::string message;
    if (!readChtFile(secondFile, second, message)) {
        std::fprintf(stderr, "linescope: %s\n", message.c_str());
        return 1;
    }
    message = comparisonProblem(document.snapshot(), firstFile, second, secondFile);
    if (!message.empty() ||
        !document.compareWith(second, QString::fromStdString(documentTitleForPath(secondFile)),
                              error)) {
        std::fprintf(stderr, "linescope: %s\n",
                     message.empty() ? error.toLocal8Bit().constData() : message.c_str());
        return 1;
    }
    if (const std::string note = comparisonNote(document.snapshot(), firstFile, second, secondFile);
        !note.empty()) {
        std::fprintf(stderr, "linescope: %s\n", note.c_str());
    }
    // Both charts with the second snapshot's curves over them, and the
    // charts of the differences, which only the printed pages hold.
    document.nextChartKind = ChartKind::CarrierLoad;
    CChartView load(document);
    CChartView loadDifference(document, CChartView::Role::Difference);
    document.nextChartKind = ChartKind::Power;
    CChartView power(document);
    CChartView powerDifference(document, CChartView::Role::Difference);

    const QString target = QString::fromStdString(out);
    const bool written = pdf ? renderPages(target, document) : renderCharts(target, load, power);
    if (!written) {
        std::fprintf(stderr, "linescope: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

int renderDocument(const std::string& out, const std::string& chtFile) {
    if (!checkOutputName(out)) {
        return 2;
    }
    const bool pdf = endsWith(out, ".pdf");
    const std::unique_ptr<QApplication> application = makeDrawingApplication();

    CChartDoc document;
    QString error;
    if (!document.openDocument(QString::fromStdString(chtFile), error)) {
        std::fprintf(stderr, "linescope: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // The windows of an opened document: carrier load, power and report;
    // the picture needs only the charts.
    document.nextChartKind = ChartKind::CarrierLoad;
    CChartView load(document);
    document.nextChartKind = ChartKind::Power;
    CChartView power(document);
    std::optional<CReportView> report;
    if (pdf) {
        report.emplace(document);
    }

    const QString target = QString::fromStdString(out);
    const bool written = pdf ? renderPages(target, document) : renderCharts(target, load, power);
    if (!written) {
        std::fprintf(stderr, "linescope: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace viewer
