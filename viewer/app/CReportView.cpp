#include "CReportView.h"

#include "StringTable.h"

#include "CChartDoc.h"
#include "QPainterCanvas.h"
#include "viewer/model/DocumentTitle.h"
#include "viewer/model/ReportText.h"

#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace viewer {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kReportLines = 39;
constexpr int kHangingIndentTwips = 10;

// The report's page area, in twips.
constexpr int kPageLeftTwips = 850;
constexpr int kPageTopTwips = 1417;
constexpr int kPageRightTwips = 8503;
constexpr int kPageBottomTwips = 11338;

int twipsToDevice(int twips, int dotsPerInch) {
    return twips * dotsPerInch / kTwipsPerInch;
}

} // namespace

QFont reportFont(const QFont& base) {
    QFont font = base;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

CReportView::CReportView(CChartDoc& document, QWidget* parent)
    : QTextEdit(parent), document_(document) {
    document_.reportView = this;
    buildReport();
    connect(&document_, &CChartDoc::titleChanged, this, &CReportView::updateFromDocument);
    updateFromDocument();
}

CReportView::~CReportView() {
    if (document_.reportView == this) {
        document_.reportView = nullptr;
    }
    document_.viewClosed();
}

void CReportView::buildReport() {
    setReadOnly(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Only the face changes; size and the other attributes stay the control's.
    const QFont font = reportFont(this->font());
    setFont(font);
    document()->setDefaultFont(font);

    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // Continuation lines of a wrapped line hang a little to the right.
    const double indent = kHangingIndentTwips * logicalDpiX() / double(kTwipsPerInch);
    QTextBlockFormat block;
    block.setLeftMargin(indent);
    block.setTextIndent(-indent);
    cursor.setBlockFormat(block);
    // A vendor code byte of 0 gives a NUL character, which a text window
    // cannot show; it shows as nothing and the line keeps its break.
    QString text = QString::fromLatin1(buildReportText(document_.snapshot()));
    text.remove(QChar(u'\0'));
    cursor.insertText(text);
    setTextCursor(QTextCursor(document()));
}

void CReportView::updateFromDocument() {
    windowTitle_ = (document_.title() + tableText(kReportWindowSuffix)).toStdString();
    const QString title = QString::fromStdString(windowTitle_);
    setWindowTitle(title);
    if (QWidget* frame = parentWidget()) {
        frame->setWindowTitle(title);
    }
    viewport()->update();
}

int CReportView::frameSide(int dotsPerInchY) const {
    const QFont font = document()->defaultFont();
    const int heightTwips = static_cast<int>(font.pointSizeF() * 20.0);
    return dotsPerInchY * heightTwips * kReportLines / kTwipsPerInch;
}

int CReportView::frameSide() const {
    return frameSide(logicalDpiY());
}

void CReportView::beginPrinting() {
    QPalette page = palette();
    page.setColor(QPalette::Base, Qt::white);
    setPalette(page);
}

void CReportView::endPrinting() {
    setPalette(QPalette());
}

void CReportView::printPage(QPainter& painter, int dotsPerInchY) const {
    painter.save();
    // The title: bold, 4.8 mm high, 10 mm from the left and 8 mm from the top.
    QFont titleFont = resolvedFont(QStringLiteral("Arial"));
    titleFont.setWeight(QFont::Bold);
    titleFont.setPixelSize(std::max(1, dotsPerInchY * 48 / 254));
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    const QFontMetrics titleMetrics(titleFont, painter.device());
    const QPoint titleOrigin(dotsPerInchY * 100 / 254, dotsPerInchY * 80 / 254);
    painter.drawText(titleOrigin + QPoint(0, titleMetrics.ascent()),
                     QString::fromStdString(windowTitle_));

    // The text in its page area; only what fits on the first page is printed.
    const QRect area(QPoint(twipsToDevice(kPageLeftTwips, dotsPerInchY),
                            twipsToDevice(kPageTopTwips, dotsPerInchY)),
                     QPoint(twipsToDevice(kPageRightTwips, dotsPerInchY),
                            twipsToDevice(kPageBottomTwips, dotsPerInchY)));
    std::unique_ptr<QTextDocument> text(document()->clone());
    text->documentLayout()->setPaintDevice(painter.device());
    text->setDefaultFont(document()->defaultFont());
    text->setTextWidth(area.width());
    painter.translate(area.topLeft());
    const QRectF clip(0, 0, area.width(), area.height());
    painter.setClipRect(clip);
    text->drawContents(&painter, clip);
    painter.restore();
}

} // namespace viewer
