#pragma once

// The history window's drawing, for the screen and the printed page alike:
// four charts one above the other (margin, attenuation, bit rate, CRC errors),
// each downstream and upstream over the range's time axis, with the retrains,
// failures and recorder gaps marked as vertical lines (as short ticks on the
// time axis when a kind is so frequent that its lines would cover the plot). It lays each chart out
// with the snapshot charts' ChartGeometry and paints on any Canvas in their
// palette.

#include "Canvas.h"
#include "viewer/model/HistoryData.h"

#include <array>
#include <string>

namespace viewer {

// The texts the window translates.
struct HistoryTexts {
    std::string title; // printed above the charts
    std::string downstream;
    std::string upstream;
    std::array<std::string, kHistoryChartCount> units; // "Noise margin (dB)" ...
    std::string retrain;
    std::string failure;
    std::string gap;
    std::string nothingRecorded;
};

// Where a printed page puts the title and the four charts (tenths of a
// millimetre, y up).
struct PrintedHistoryPlace {
    Point titleOrigin;
    Rect frame; // the four charts share it
};
PrintedHistoryPlace printedHistoryPlace();

// The x of a moment in the plot between plotLeft and plotRight.
int historyTimeX(const HistoryData& data, Millis time, int plotLeft, int plotRight);

// One chart inside `frame`.
void drawHistoryChart(Canvas& canvas, const HistoryData& data, int chart, const HistoryTexts& texts,
                      const Rect& frame, bool printing);

// The four charts one above the other inside `frame`; when printing, the
// title first at its place.
void drawHistory(Canvas& canvas, const HistoryData& data, const HistoryTexts& texts,
                 const Rect& frame, bool printing);

} // namespace viewer
