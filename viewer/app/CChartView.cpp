/*
 * Ties a Qt widget to one DocumentChart of a CChartDoc. The constructor reads the document's
 * nextChartKind, then stores itself in one of the document's four window pointers, chosen by kind
 * and role. The destructor clears whichever of those still points at it before telling the
 * document that a view closed. The document's title and comparison signals rebuild the chart's
 * titles or comparison series, and painting and copying are handed to the chart.
 */
#include "CChartView.h"

#include "CChartDoc.h"
#include "ClipboardExport.h"
#include "QPainterCanvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace viewer {

CChartView::CChartView(CChartDoc& document, QWidget* parent)
    : CChartView(document, Role::Chart, parent) {
}

// The caller must set document.nextChartKind before this runs, because chart_ reads it in the
// initialiser list. A second view of the same kind and role overwrites the earlier back-pointer.
CChartView::CChartView(CChartDoc& document, Role role, QWidget* parent)
    : QWidget(parent), document_(document), chart_(document, document.nextChartKind, role) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(true);
    setMinimumSize(200, 150);
    const bool power = chart_.kind() == ChartKind::Power;
    if (role == Role::Difference) {
        (power ? document_.powerDifferenceView : document_.carrierLoadDifferenceView) = this;
    } else {
        (power ? document_.powerView : document_.carrierLoadView) = this;
    }
    connect(&document_, &CChartDoc::titleChanged, this, &CChartView::updateFromDocument);
    connect(&document_, &CChartDoc::comparisonChanged, this, &CChartView::updateComparison);
    // Called once here so the title is set before the view is put in a frame; CChildFrame copies
    // it then.
    updateFromDocument();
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

void CChartView::updateComparison() {
    chart_.updateComparison();
    updateFromDocument();
    update();
}

void CChartView::updateFromDocument() {
    chart_.updateTitles();
    const QString title = QString::fromStdString(chart_.windowTitle());
    setWindowTitle(title);
    // The MDI frame's caption follows too; before the view is framed there is no parent and only
    // the widget's own title changes.
    if (QWidget* frame = parentWidget()) {
        frame->setWindowTitle(title);
    }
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
