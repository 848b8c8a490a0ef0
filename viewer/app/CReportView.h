#pragma once

// The report window of a document: a read-only rich-text window holding the
// line report in a fixed-pitch face, built once when the window opens.

#include <string>

#include <QTextEdit>

class QPainter;

namespace viewer {

class CChartDoc;

class CReportView : public QTextEdit {
    Q_OBJECT

public:
    explicit CReportView(CChartDoc& document, QWidget* parent = nullptr);
    ~CReportView() override;

    CChartDoc& chartDocument() const { return document_; }
    std::string windowTitleText() const { return windowTitle_; }

    // Side of the square frame that shows 39 lines of the report font, in
    // pixels of a device with `dotsPerInchY` vertical resolution.
    int frameSide(int dotsPerInchY) const;
    int frameSide() const;

    // Printing: the page background turns white for the print and back after.
    void beginPrinting();
    void endPrinting();
    // The report page: the title, then the report text in its page area.
    // The painter paints on the page in device pixels of `dotsPerInchY`.
    void printPage(QPainter& painter, int dotsPerInchY) const;

public slots:
    void updateFromDocument();

private:
    void buildReport();

    CChartDoc& document_;
    std::string windowTitle_;
};

// The face of the report text, falling back to the installed fixed-pitch faces.
QFont reportFont(const QFont& base);

} // namespace viewer
