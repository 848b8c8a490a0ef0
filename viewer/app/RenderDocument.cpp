#include "CChartDoc.h"
#include "CChartView.h"
#include "CMyView.h"
#include "CReportView.h"
#include "DrawingApplication.h"
#include "LineScope.h"
#include "QPainterCanvas.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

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
    return image.save(out, "PNG");
}

bool renderPages(const QString& out, CChartDoc& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(document.title());
    return CMyView(document).print(printer);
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

int renderDocument(const std::string& out, const std::string& chtFile) {
    const bool pdf = endsWith(out, ".pdf");
    if (!pdf && !endsWith(out, ".png")) {
        std::fprintf(stderr, "linescope: --render writes a .pdf or a .png file, not %s\n",
                     out.c_str());
        return 2;
    }
    const std::unique_ptr<QApplication> application = makeDrawingApplication();

    CChartDoc document;
    QString error;
    if (!document.openDocument(QString::fromStdString(chtFile), error)) {
        std::fprintf(stderr, "linescope: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // The windows of an opened document: carrier load, power and report.
    document.nextChartKind = ChartKind::CarrierLoad;
    CChartView load(document);
    document.nextChartKind = ChartKind::Power;
    CChartView power(document);
    CReportView report(document);

    const QString target = QString::fromStdString(out);
    const bool written = pdf ? renderPages(target, document) : renderCharts(target, load, power);
    if (!written) {
        std::fprintf(stderr, "linescope: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace viewer
