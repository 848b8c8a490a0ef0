#include "CChartView.h"

#include "CChartDoc.h"
#include "ChartRenderer.h"
#include "ClipboardExport.h"
#include "QPainterCanvas.h"
#include "StringTable.h"
#include "viewer/model/DocumentTitle.h"
#include "viewer/model/SnapshotComparison.h"
#include "viewer/model/TableText.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

namespace viewer {

CChartView::CChartView(CChartDoc& document, QWidget* parent)
    : CChartView(document, Role::Chart, parent) {
}

CChartView::CChartView(CChartDoc& document, Role role, QWidget* parent)
    : QWidget(parent), document_(document), kind_(document.nextChartKind), role_(role) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(true);
    setMinimumSize(200, 150);
    for (std::size_t k = 0; k < legendTexts_.size(); ++k) {
        legendTexts_[k] = viewer::tableText(settings().legendTexts[k]).toStdString();
    }
    const bool power = kind_ == ChartKind::Power;
    if (role_ == Role::Difference) {
        (power ? document_.powerDifferenceView : document_.carrierLoadDifferenceView) = this;
    } else {
        series_ = buildChartSeries(document.snapshot(), kind_, document.scale());
        (power ? document_.powerView : document_.carrierLoadView) = this;
    }
    connect(&document_, &CChartDoc::titleChanged, this, &CChartView::updateFromDocument);
    connect(&document_, &CChartDoc::comparisonChanged, this, &CChartView::updateComparison);
    updateComparison();
}

CChartView::~CChartView() {
    for (CChartView** window :
         {&document_.powerView, &document_.carrierLoadView, &document_.powerDifferenceView,
          &document_.carrierLoadDifferenceView}) {
        if (*window == this) {
            *window = nullptr;
        }
    }
    document_.viewClosed();
}

const ChartSettings& CChartView::settings() const {
    return role_ == Role::Difference ? differenceChartSettings(kind_) : chartSettings(kind_);
}

void CChartView::updateComparison() {
    hasOverlay_ = false;
    if (document_.hasComparison()) {
        const ChartSeries compared =
            buildChartSeries(document_.comparisonSnapshot(), kind_, document_.scale());
        if (role_ == Role::Difference) {
            series_ = differenceSeries(
                buildChartSeries(document_.snapshot(), kind_, document_.scale()), compared);
        } else {
            overlay_ = compared;
            hasOverlay_ = true;
        }
    }
    updateFromDocument();
    update();
}

void CChartView::updateFromDocument() {
    const std::string documentTitle = document_.title().toStdString();
    firstName_ = documentTitle;
    overlayName_ = document_.comparisonTitle().toStdString();
    windowTitle_ = (document_.title() + viewer::tableText(settings().windowSuffix)).toStdString();
    if (role_ == Role::Difference) {
        // "b.cht minus a.cht - Power": the second snapshot's name first.
        windowTitle_ =
            QCoreApplication::translate("viewer::Comparison", "%1 minus %2")
                .arg(QString::fromStdString(overlayName_), QString::fromStdString(windowTitle_))
                .toStdString();
    }
    const QString title = QString::fromStdString(windowTitle_);
    setWindowTitle(title);
    if (QWidget* frame = parentWidget()) {
        frame->setWindowTitle(title);
    }
}

ChartContent CChartView::content() const {
    return {settings(), series_, windowTitle_, overlay(), firstName_, overlayName_, &legendTexts_};
}

void CChartView::draw(Canvas& canvas, const Rect& frame) const {
    drawChart(canvas, content(), frame, false);
}

void CChartView::drawPrinted(Canvas& canvas) const {
    const PrintedChartPlace place = printedChartPlace(kind_);
    drawChart(canvas, content(), place.frame, true, place.titleOrigin);
}

std::string CChartView::tableText() const {
    if (role_ == Role::Difference) {
        return buildTableText(windowTitle_, series_, differenceColumnNames(kind_));
    }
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
