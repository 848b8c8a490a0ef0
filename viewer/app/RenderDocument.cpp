#include "CChartDoc.h"
#include "CChartView.h"
#include "CMyView.h"
#include "CReportView.h"
#include "DrawingApplication.h"
#include "LineScope.h"
#include "PngWriter.h"
#include "QPainterCanvas.h"
#include "platform/files/FileSystem.h"
#include "viewer/model/ChtFile.h"
#include "viewer/model/DocumentTitle.h"
#include "viewer/model/SnapshotComparison.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QTemporaryDir>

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

// The PNG bytes of both charts; empty when they cannot be encoded.
QByteArray renderCharts(const CChartView& load, const CChartView& power) {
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
    return encodePng(image);
}

// The PDF bytes of the printed pages, drawn into a private temporary folder
// that is removed again; empty when they cannot be made.
QByteArray renderPages(CChartDoc& document, QString& error) {
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        error = folder.errorString();
        return {};
    }
    const QString pages = folder.filePath(QStringLiteral("pages.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pages);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(document.title());
    if (!CMyView(document).print(printer)) {
        error = QStringLiteral("the pages cannot be drawn into ") + folder.path();
        return {};
    }
    QFile file(pages);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    // The printer does not report a failed write; a document cut short (a
    // full disk) lacks its end-of-file marker.
    const QByteArray bytes = file.readAll();
    if (!bytes.trimmed().endsWith("%%EOF")) {
        error = QStringLiteral("the pages could not be written whole into ") + folder.path();
        return {};
    }
    return bytes;
}

// Draws the pages (.pdf) or the two charts (.png) and replaces the output
// whole, so a failure leaves the previous file as it was.
int writeRendered(const std::string& out, CChartDoc& document, const CChartView& load,
                  const CChartView& power) {
    QString error = QStringLiteral("the charts cannot be encoded");
    const QByteArray bytes =
        endsWith(out, ".pdf") ? renderPages(document, error) : renderCharts(load, power);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "linescope: cannot write %s: %s\n", out.c_str(),
                     error.toLocal8Bit().constData());
        return 1;
    }
    const platform::IoResult written = platform::FileSystem::standard().replaceFile(
        out, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written) {
        std::fprintf(stderr, "linescope: %s\n", written.error.c_str());
        return 1;
    }
    return 0;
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

    return writeRendered(out, document, load, power);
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

    return writeRendered(out, document, load, power);
}

} // namespace viewer
