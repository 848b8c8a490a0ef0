/*
 * Binds one document to one chart kind, either as its chart or as the difference between its two
 * snapshots. It keeps the series, comparison overlay, legend texts and titles that drawChart and
 * buildTableText need. The constructor fills these in, and updateComparison rebuilds the
 * comparison part and, through updateTitles, the titles.
 */
#include "DocumentChart.h"

#include "CChartDoc.h"
#include "StringTable.h"
#include "viewer/model/SnapshotComparison.h"
#include "viewer/model/TableText.h"

#include <QCoreApplication>

namespace viewer {

DocumentChart::DocumentChart(const CChartDoc& document, ChartKind kind, Role role)
    : document_(document), kind_(kind), role_(role) {
    for (std::size_t k = 0; k < legendTexts_.size(); ++k) {
        // Legend texts are put through tableText once here, and content() hands out a pointer to
        // them.
        legendTexts_[k] = viewer::tableText(settings().legendTexts[k]).toStdString();
    }
    if (role_ == Role::Chart) {
        series_ = buildChartSeries(document.snapshot(), kind_, document.scale());
    }
    updateComparison();
}

const ChartSettings& DocumentChart::settings() const {
    return role_ == Role::Difference ? differenceChartSettings(kind_) : chartSettings(kind_);
}

void DocumentChart::updateComparison() {
    // The overlay flag is cleared first so a document that lost its comparison stops showing it. A
    // difference chart gets its series only here, when a comparison exists.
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
    updateTitles();
}

void DocumentChart::updateTitles() {
    firstName_ = document_.title().toStdString();
    overlayName_ = document_.comparisonTitle().toStdString();
    windowTitle_ = (document_.title() + viewer::tableText(settings().windowSuffix)).toStdString();
    if (role_ == Role::Difference) {
        // "b.cht minus a.cht - Power": the second snapshot's name first.
        windowTitle_ =
            QCoreApplication::translate("viewer::Comparison", "%1 minus %2")
                .arg(QString::fromStdString(overlayName_), QString::fromStdString(windowTitle_))
                .toStdString();
    }
}

ChartContent DocumentChart::content() const {
    // The content refers to series_, the names, the window title and legendTexts_ of this object,
    // so it must not outlive this DocumentChart.
    return {settings(), series_, windowTitle_, overlay(), firstName_, overlayName_, &legendTexts_};
}

void DocumentChart::draw(Canvas& canvas, const Rect& frame) const {
    drawChart(canvas, content(), frame, false);
}

void DocumentChart::drawPrinted(Canvas& canvas) const {
    const PrintedChartPlace place = printedChartPlace(kind_);
    drawChart(canvas, content(), place.frame, true, place.titleOrigin);
}

std::string DocumentChart::tableText() const {
    if (role_ == Role::Difference) {
        // A difference table is labelled with the kind's difference column names.
        return buildTableText(windowTitle_, series_, differenceColumnNames(kind_));
    }
    return buildTableText(windowTitle_, series_);
}

} // namespace viewer
