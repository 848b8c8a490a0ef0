/*
 * Writes what the history window shows without a display: it checks the output name, starts the
 * drawing application, installs the translations, opens the history database and selects the
 * range. It then either copies the table text to standard output or renders the view as a PDF page
 * or a PNG image. The database is the given file, or the default path when none is given. A read
 * error is reported on standard error but does not stop the output. Exit status is 2 for an output
 * that is neither .pdf nor .png (unless a table is asked for), and 1 when writing fails.
 */
#include "HistoryCommand.h"

#include "CChartApp.h"
#include "CHistoryView.h"
#include "DrawingApplication.h"
#include "QPainterCanvas.h"
#include "panel/history/HistoryStore.h"

#include <clocale>
#include <cstdio>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPrinter>

namespace viewer {

namespace {

constexpr int kImageWidth = 1200;
constexpr int kImageHeight = 1000;

// Case-sensitive, so "OUT.PDF" does not match. The size check comes first so that text.size() -
// tail.size() cannot wrap around when the text is shorter than the suffix.
bool endsWith(const std::string& text, const char* suffix) {
    const std::string tail(suffix);
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The image is filled with the palette's window colour first, so whatever the view leaves
// unpainted matches the window. The painter is ended before saving so that all drawing is finished
// when the file is written.
bool renderImage(const QString& out, const CHistoryView& view) {
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    image.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterCanvas canvas(painter);
    view.draw(canvas, {0, 0, kImageWidth, kImageHeight});
    painter.end();
    return image.save(out, "PNG");
}

// High-resolution A4 PDF named after the view's window title. The view's own print lays out the
// page, and its result is the success.
bool renderPage(const QString& out, const CHistoryView& view) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(view.windowTitleText());
    return view.print(printer);
}

} // namespace

// Only exact lowercase names match, so "Hour" or "" give the day.
HistoryRange historyRangeNamed(const std::string& name) {
    if (name == "hour") {
        return HistoryRange::Hour;
    }
    if (name == "week") {
        return HistoryRange::Week;
    }
    if (name == "month") {
        return HistoryRange::Month;
    }
    return HistoryRange::Day;
}

int runHistoryCommand(const CommandLine& command) {
    const std::string& out = command.output;
    const bool pdf = endsWith(out, ".pdf");
    // In table mode the output name is never looked at.
    if (!command.historyTable && !pdf && !endsWith(out, ".png")) {
        std::fprintf(stderr, "linescope: --render writes a .pdf or a .png file, not %s\n",
                     out.c_str());
        return 2;
    }
    const std::unique_ptr<QApplication> application = makeDrawingApplication();
    // The page and the charts speak the user's language; the numbers keep
    // their period.
    CChartApp::installTranslations(QLocale());
    // Done after the application is made, since creating it can hand the user's number format to
    // the C library.
    std::setlocale(LC_NUMERIC, "C");

    const std::string database =
        command.file().empty() ? history::defaultHistoryPath() : command.file();
    CHistoryView view(QString::fromLocal8Bit(database.c_str()));
    view.showRange(historyRangeNamed(command.historyRange));
    // The output still goes ahead with whatever was read.
    if (!view.readError().isEmpty()) {
        std::fprintf(stderr, "linescope: %s\n", view.summaryText().toLocal8Bit().constData());
    }
    if (command.historyTable) {
        const std::string table = view.tableText();
        std::fwrite(table.data(), 1, table.size(), stdout);
        // Exit status 0 needs both a successful flush and no read error.
        return std::fflush(stdout) == 0 && view.readError().isEmpty() ? 0 : 1;
    }
    const QString target = QString::fromLocal8Bit(out.c_str());
    if (!(pdf ? renderPage(target, view) : renderImage(target, view))) {
        std::fprintf(stderr, "linescope: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace viewer
