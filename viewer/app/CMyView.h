#pragma once

// Printing of a whole document: the report page when the document has a
// report window, then one page with its charts, the carrier load chart above
// the power chart, and a page with the charts of the differences when the
// document is compared with another snapshot. It draws through the document's open windows and is never
// shown itself.

class QPainter;
class QPrinter;

namespace viewer {

class CChartDoc;

class CMyView {
public:
    explicit CMyView(CChartDoc& document) : document_(document) {}

    int pageCount() const;
    bool hasReportPage() const;
    // The charts of the differences from a compared snapshot, after the others.
    bool hasDifferencePage() const;

    // Prints pages first..last (last 0: to the end) on the printer (also a
    // preview's printer or a PDF file). The printer's own page range is not
    // looked at, so a range chosen for one print never limits the next.
    // False when the printer could not be started.
    bool print(QPrinter& printer, int first = 1, int last = 0) const;
    // Page 1..pageCount() on a painter that paints on a printer page. The
    // report page is drawn at 5/4 of its size: the report's title position
    // and font are in printer units before that scaling.
    void printPage(QPainter& painter, int page) const;

private:
    CChartDoc& document_;
};

} // namespace viewer
