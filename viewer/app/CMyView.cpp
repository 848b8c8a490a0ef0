#include "CMyView.h"

#include "CChartDoc.h"
#include "CChartView.h"
#include "CReportView.h"
#include "QPainterCanvas.h"

#include <algorithm>

#include <QPainter>
#include <QPrinter>

namespace viewer {

namespace {

constexpr double kTenthMillimetresPerInch = 254.0;
constexpr double kReportPageScale = 500.0 / 400.0;

} // namespace

bool CMyView::hasReportPage() const {
    return document_.reportView != nullptr;
}

bool CMyView::hasDifferencePage() const {
    return document_.carrierLoadDifferenceView != nullptr ||
           document_.powerDifferenceView != nullptr;
}

int CMyView::pageCount() const {
    const bool hasChart = document_.carrierLoadView || document_.powerView;
    const int pages = hasReportPage() && hasChart ? 2 : 1;
    return hasDifferencePage() ? pages + 1 : pages;
}

bool CMyView::print(QPrinter& printer, int first, int last) const {
    CReportView* report = document_.reportView;
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    if (report) {
        report->beginPrinting();
    }
    first = std::max(1, first);
    last = last > 0 ? std::min(last, pageCount()) : pageCount();
    for (int page = first; page <= last; ++page) {
        if (page > first) {
            printer.newPage();
        }
        printPage(painter, page);
    }
    if (report) {
        report->endPrinting();
    }
    painter.end();
    return true;
}

void CMyView::printPage(QPainter& painter, int page) const {
    const int dotsPerInch = painter.device()->logicalDpiY();
    if (page == 1 && hasReportPage()) {
        // Four logical units to five of the printer's, the same along x and y.
        painter.save();
        painter.scale(kReportPageScale, kReportPageScale);
        document_.reportView->printPage(painter, dotsPerInch);
        painter.restore();
        return;
    }
    // The chart page is laid out in tenths of a millimetre with y pointing up.
    QPainterCanvas canvas =
        QPainterCanvas::forPage(painter, dotsPerInch / kTenthMillimetresPerInch);
    // The differences from a compared snapshot come last, on a page of their own.
    const bool differences = hasDifferencePage() && page == pageCount();
    CChartView* load =
        differences ? document_.carrierLoadDifferenceView : document_.carrierLoadView;
    CChartView* power = differences ? document_.powerDifferenceView : document_.powerView;
    if (load) {
        load->drawPrinted(canvas);
    }
    if (power) {
        power->drawPrinted(canvas);
    }
}

} // namespace viewer
