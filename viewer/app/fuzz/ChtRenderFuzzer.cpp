// Fuzzes the drawing of a loaded .cht file: the snapshot is loaded as
// --render and File Open load it, then both charts are laid out and drawn on
// screens of several sizes and on the printed page, on a canvas that checks
// what it is asked to draw. Input that is no .cht file is taken as the bytes
// of a snapshot block, so that every input reaches the drawing.

#include "viewer/app/Canvas.h"
#include "viewer/app/ChartRenderer.h"
#include "viewer/model/ChartSeries.h"
#include "viewer/model/ChtFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

// Every coordinate stays within this distance of the frame: a chart that
// draws further out has lost its geometry (an overflow or a wild scale).
constexpr long kReach = 4'000'000;

class CheckingCanvas : public viewer::Canvas {
public:
    explicit CheckingCanvas(const viewer::Rect& frame) : frame_(frame) {}

    void fillRect(const viewer::Rect& rect, viewer::Color) override { check(rect); }
    void rectangle(const viewer::Rect& rect, const viewer::Pen&, viewer::Color) override {
        check(rect);
    }
    void line(viewer::Point from, viewer::Point to, const viewer::Pen&) override {
        check(from);
        check(to);
    }
    void polyline(std::span<const viewer::Point> points, const viewer::Pen&) override {
        if (!clipped_) {
            std::abort(); // series are drawn only inside the plot's clip
        }
        for (const viewer::Point& point : points) {
            check(point);
        }
    }
    // A fixed-pitch font: wide enough that long labels meet the frame.
    viewer::Size textExtent(std::string_view text, const viewer::Font& font) override {
        return {static_cast<int>(text.size()) * (font.height / 2 + 1), font.height};
    }
    void drawText(viewer::Point origin, std::string_view text, const viewer::Font&,
                  viewer::Color) override {
        check(origin);
        if (text.size() > 256) {
            std::abort();
        }
    }
    void setClip(const viewer::Rect& rect) override {
        check(rect);
        clipped_ = true;
    }
    void clearClip() override { clipped_ = false; }

private:
    void check(viewer::Point point) const {
        const long lowX = std::min(frame_.left, frame_.right) - kReach;
        const long highX = std::max(frame_.left, frame_.right) + kReach;
        const long lowY = std::min(frame_.top, frame_.bottom) - kReach;
        const long highY = std::max(frame_.top, frame_.bottom) + kReach;
        if (point.x < lowX || point.x > highX || point.y < lowY || point.y > highY) {
            std::abort();
        }
    }
    void check(const viewer::Rect& rect) const {
        check(viewer::Point{rect.left, rect.top});
        check(viewer::Point{rect.right, rect.bottom});
    }

    viewer::Rect frame_;
    bool clipped_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = std::span<const std::byte>(reinterpret_cast<const std::byte*>(data), size);
    viewer::LineSnapshot snapshot = viewer::loadSnapshot(file);
    if (!snapshot.isValid()) {
        const std::size_t taken = std::min(file.size(), viewer::LineSnapshot::kSize);
        std::copy_n(file.begin(), taken, snapshot.bytes().begin());
        if (!snapshot.isValid()) {
            snapshot.setBlockSize(viewer::LineSnapshot::kSize);
        }
    }

    // The rendered image, a small window, one of a single pixel and an empty one.
    constexpr viewer::Rect kScreens[] = {
        {0, 0, 1024, 600}, {0, 0, 120, 80}, {0, 0, 1, 1}, {0, 0, 0, 0}};
    for (const auto kind : {viewer::ChartKind::CarrierLoad, viewer::ChartKind::Power}) {
        const viewer::ChartSeries series = viewer::buildChartSeries(snapshot, kind);
        const viewer::ChartContent chart{viewer::chartSettings(kind), series, "fuzz.cht"};
        for (const viewer::Rect& frame : kScreens) {
            CheckingCanvas canvas(frame);
            viewer::drawChart(canvas, chart, frame, false);
        }
        const viewer::PrintedChartPlace place = viewer::printedChartPlace(kind);
        CheckingCanvas page(place.frame);
        viewer::drawChart(page, chart, place.frame, true, place.titleOrigin);
    }
    return 0;
}
