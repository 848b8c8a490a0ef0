#include "CChartView.h"

#include "CChartDoc.h"
#include "ChartRenderer.h"
#include "ClipboardExport.h"
#include "QPainterCanvas.h"
#include "StringTable.h"
#include "viewer/model/DocumentTitle.h"
#include "viewer/model/TableText.h"

#include <QPaintEvent>
#include <QPainter>

namespace viewer {

CChartView::CChartView(CChartDoc& document, QWidget* parent)
    : QWidget(parent), document_(document), kind_(document.nextChartKind),
      series_(buildChartSeries(document.snapshot(), kind_, document.scale())) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(true);
    setMinimumSize(200, 150);
    for (std::size_t k = 0; k < legendTexts_.size(); ++k) {
        legendTexts_[k] = viewer::tableText(settings().legendTexts[k]).toStdString();
    }
    if (kind_ == ChartKind::Power) {
        document_.powerView = this;
    } else {
        document_.carrierLoadView = this;
    }
    connect(&document_, &CChartDoc::titleChanged, this, &CChartView::updateFromDocument);
    updateFromDocument();
}

CChartView::~CChartView() {
    if (document_.powerView == this) {
        document_.powerView = nullptr;
    }
    if (document_.carrierLoadView == this) {
        document_.carrierLoadView = nullptr;
    }
    document_.viewClosed();
}

const ChartSettings& CChartView::settings() const {
    return chartSettings(kind_);
}

void CChartView::updateFromDocument() {
    windowTitle_ = (document_.title() + viewer::tableText(settings().windowSuffix)).toStdString();
    const QString title = QString::fromStdString(windowTitle_);
    setWindowTitle(title);
    if (QWidget* frame = parentWidget()) {
        frame->setWindowTitle(title);
    }
}

void CChartView::draw(Canvas& canvas, const Rect& frame) const {
    drawChart(canvas, {settings(), series_, windowTitle_, &legendTexts_}, frame, false);
}

void CChartView::drawPrinted(Canvas& canvas) const {
    const PrintedChartPlace place = printedChartPlace(kind_);
    drawChart(canvas, {settings(), series_, windowTitle_, &legendTexts_}, place.frame, true,
              place.titleOrigin);
}

std::string CChartView::tableText() const {
    return buildTableText(windowTitle_, series_);
}

void CChartView::copy() {
    copyTableToClipboard(this, tableText());
}

void CChartView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QPainterCanvas canvas(painter);
    draw(canvas, {0, 0, width(), height()});
}

} // namespace viewer
