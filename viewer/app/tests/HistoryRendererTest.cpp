// The history charts' markers: lines through the plot while they are few,
// short ticks on the time axis once they would cover it.

#include "viewer/app/HistoryRenderer.h"

#include "RecordingCanvas.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace viewer {
namespace {

using history::Event;
using history::EventKind;

constexpr Millis kEnd = 1772452800LL * 1000;
constexpr Color kRetrainOnScreen{255, 255, 0};

HistoryData dayWithRetrains(int count) {
    std::vector<Event> events;
    const Millis day = 24LL * 3600 * 1000;
    for (int i = 0; i < count; ++i) {
        events.push_back({kEnd - day + day * i / count + 1, EventKind::Retrain, 7, 9});
    }
    return buildHistoryData(HistoryRange::Day, kEnd, {}, {}, events);
}

// The vertical extents of the retrain lines drawn in the first chart.
std::vector<std::pair<int, int>> retrainLines(const HistoryData& data) {
    testing::RecordingCanvas canvas;
    drawHistoryChart(canvas, data, 0, HistoryTexts{}, {0, 0, 1000, 300}, false);
    std::vector<std::pair<int, int>> extents;
    for (const auto& line : canvas.lines) {
        if (line.pen.color == kRetrainOnScreen && line.from.x == line.to.x) {
            extents.emplace_back(line.from.y, line.to.y);
        }
    }
    return extents;
}

TEST(HistoryMarkers, FewRetrainsCrossThePlotManyAreTicksOnTheTimeAxis) {
    const auto few = retrainLines(dayWithRetrains(20));
    ASSERT_EQ(few.size(), 20u);
    const auto many = retrainLines(dayWithRetrains(1500));
    ASSERT_EQ(many.size(), 1500u);
    const int fewHeight = few[0].second - few[0].first;
    const int manyHeight = many[0].second - many[0].first;
    EXPECT_GT(fewHeight, 5 * manyHeight);
    // The ticks stand on the plot's bottom edge, where the lines end too.
    EXPECT_EQ(many[0].second, few[0].second);
}

} // namespace
} // namespace viewer
