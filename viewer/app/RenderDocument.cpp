#include "CChartDoc.h"
#include "CChartView.h"
#include "CMyView.h"
#include "CReportView.h"
#include "DrawingApplication.h"
#include "LineScope.h"
#include "RenderPicture.h"
#include "viewer/model/CommandLine.h"

#include <memory>
#include <optional>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace viewer {

namespace {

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

// --render OUT FILE [compared with SECOND]: a picture without any window, or
// the printed pages of the document's windows.
int render(const std::string& out, const std::string& file, const std::string* second) {
    if (renderOutputOf(out) != RenderOutput::Pages) {
        return renderPicture(out, file, second);
    }
    const std::unique_ptr<QApplication> application = makeDrawingApplication();
    CChartDoc document;
    if (!openRenderedDocument(document, file, second)) {
        return 1;
    }
    // The windows the pages print: carrier load, power and report; compared,
    // both charts with the second snapshot's curves over them and the charts
    // of the differences.
    document.nextChartKind = ChartKind::CarrierLoad;
    CChartView load(document);
    std::optional<CChartView> loadDifference;
    if (second != nullptr) {
        loadDifference.emplace(document, CChartView::Role::Difference);
    }
    document.nextChartKind = ChartKind::Power;
    CChartView power(document);
    std::optional<CChartView> powerDifference;
    std::optional<CReportView> report;
    if (second != nullptr) {
        powerDifference.emplace(document, CChartView::Role::Difference);
    } else {
        report.emplace(document);
    }
    QString error;
    const QByteArray pages = renderPages(document, error);
    return writeRenderedFile(out, pages, error);
}

} // namespace

std::unique_ptr<QApplication> makeDrawingApplication() {
    return makeOffscreenApplication<QApplication>();
}

int renderComparison(const std::string& out, const std::string& firstFile,
                     const std::string& secondFile) {
    return render(out, firstFile, &secondFile);
}

int renderDocument(const std::string& out, const std::string& chtFile) {
    return render(out, chtFile, nullptr);
}

} // namespace viewer
