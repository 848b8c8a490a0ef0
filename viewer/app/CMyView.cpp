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

bool CMyView::print(QPrinter& printer) const {
    CReportView* report = document_.reportView;
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    if (report) {
        report->beginPrinting();
    }
    // The pages the print dialog asked for; all of them when it asked for none.
    const int first = std::max(1, printer.fromPage());
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount()) : pageCount();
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
        document_.reportView->printPage(painter, dotsPerInch);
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
