#include "RenderPicture.h"

#include "CChartDoc.h"
#include "PngEncoding.h"
#include "QPainterCanvas.h"
#include "platform/files/FileSystem.h"
#include "viewer/model/ChtFile.h"
#include "viewer/model/CommandLine.h"
#include "viewer/model/DocumentTitle.h"
#include "viewer/model/SnapshotComparison.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <QPainter>
#include <QPalette>

namespace viewer {

namespace {

// One chart as its window draws it at kPictureWidth x kPictureChartHeight;
// `background` is what the window shows before (the chart covers it all).
QImage drawOneChart(const DocumentChart& chart, const QColor& background) {
    QImage image(kPictureWidth, kPictureChartHeight, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterCanvas canvas(painter);
    chart.draw(canvas, {0, 0, kPictureWidth, kPictureChartHeight});
    painter.end();
    return image;
}

} // namespace

QByteArray chartPicturePng(const DocumentChart& load, const DocumentChart& power) {
    const QColor background = QGuiApplication::palette().color(QPalette::Window);
    // The load chart's rows are deflated on a second thread while this one
    // draws the power chart (the fonts, loaded once, stay with this thread);
    // then the power chart's lower half is deflated on a third one while
    // this one deflates its upper half.
    const QImage upper = drawOneChart(load, background);
    std::array<DeflatedRows, 3> bands;
    std::thread upperThread([&bands, &upper] { bands[0] = deflateRows(upper, false); });
    const QImage lower = drawOneChart(power, background);
    const int half = kPictureChartHeight / 2;
    const auto rows = [&lower](int first, int count) {
        // The rows in place, without a copy.
        return QImage(lower.constScanLine(first), lower.width(), count, lower.bytesPerLine(),
                      lower.format());
    };
    std::thread lowestThread([&bands, &rows, half] {
        bands[2] = deflateRows(rows(half, kPictureChartHeight - half), true);
    });
    bands[1] = deflateRows(rows(0, half), false);
    upperThread.join();
    lowestThread.join();
    return assemblePng(bands);
}

bool checkRenderOutput(const std::string& out) {
    if (renderOutputOf(out) == RenderOutput::Neither) {
        std::fprintf(stderr, "linescope: --render writes a .pdf or a .png file, not %s\n",
                     out.c_str());
        return false;
    }
    return true;
}

bool openRenderedDocument(CChartDoc& document, const std::string& file,
                          const std::string* second) {
    QString error;
    if (!document.openDocument(QString::fromStdString(file), error)) {
        std::fprintf(stderr, "linescope: %s\n", error.toLocal8Bit().constData());
        return false;
    }
    if (second == nullptr) {
        return true;
    }
    LineSnapshot compared;
    std::string message;
    if (!readChtFile(*second, compared, message)) {
        std::fprintf(stderr, "linescope: %s\n", message.c_str());
        return false;
    }
    message = comparisonProblem(document.snapshot(), file, compared, *second);
    if (!message.empty() ||
        !document.compareWith(compared, QString::fromStdString(documentTitleForPath(*second)),
                              error)) {
        std::fprintf(stderr, "linescope: %s\n",
                     message.empty() ? error.toLocal8Bit().constData() : message.c_str());
        return false;
    }
    if (const std::string note = comparisonNote(document.snapshot(), file, compared, *second);
        !note.empty()) {
        std::fprintf(stderr, "linescope: %s\n", note.c_str());
    }
    return true;
}

int writeRenderedFile(const std::string& out, const QByteArray& bytes, const QString& error) {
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

int renderPicture(const std::string& out, const std::string& file, const std::string* second) {
    if (!checkRenderOutput(out)) {
        return 2;
    }
    // One picture runs no event loop: the plain event dispatcher does, where
    // the GLib one would set up its main context for nothing.
    setenv("QT_NO_GLIB", "1", 0);
    const auto application = makeOffscreenApplication<QGuiApplication>();
    CChartDoc document;
    if (!openRenderedDocument(document, file, second)) {
        return 1;
    }
    // The charts as their windows show them; with a comparison, the second
    // snapshot's curves over them (the differences are only printed).
    const DocumentChart load(document, ChartKind::CarrierLoad, DocumentChart::Role::Chart);
    const DocumentChart power(document, ChartKind::Power, DocumentChart::Role::Chart);
    return writeRenderedFile(out, chartPicturePng(load, power),
                             QStringLiteral("the charts cannot be encoded"));
}

} // namespace viewer
