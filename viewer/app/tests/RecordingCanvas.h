/*
 * Records each drawing call into a public vector of its kind, in call order, so tests can inspect
 * and count what a chart drew. A polyline also records the clip in force when it was drawn. Text
 * width comes from the byte count times the character width.
 */
#pragma once

// A canvas that keeps every call, for checking what a chart draws. Text is
// measured as if every character were `charWidth` wide.

#include "viewer/app/Canvas.h"

#include <string>
#include <vector>

namespace viewer::testing {

class RecordingCanvas final : public Canvas {
public:
    struct Text {
        Point origin;
        std::string text;
        Font font;
        Color color;
    };
    struct Line {
        Point from, to;
        Pen pen;
    };
    struct Polyline {
        std::vector<Point> points;
        Pen pen;
        bool clipped = false;
        // This is meaningful only when clipped is true. It then holds the rectangle from the
        // setClip call in force when the polyline was drawn.
        Rect clip;
    };

    explicit RecordingCanvas(int charWidth = 7) : charWidth_(charWidth) {}

    void fillRect(const Rect& rect, Color fill) override { fills.push_back({rect, fill}); }
    void rectangle(const Rect& rect, const Pen& pen, Color fill) override {
        rectangles.push_back({rect, pen, fill});
    }
    void line(Point from, Point to, const Pen& pen) override { lines.push_back({from, to, pen}); }
    void polyline(std::span<const Point> points, const Pen& pen) override {
        // The points are copied out of the span, and the clip state is stamped as it is now, so a
        // later setClip or clearClip leaves recorded polylines unchanged.
        polylines.push_back({{points.begin(), points.end()}, pen, clipping_, clip_});
    }
    Size textExtent(std::string_view text, const Font& font) override {
        // Width counts bytes, not characters: "Noise" at the default 7 gives 35, and each two-byte
        // UTF-8 letter adds 14.
        return {static_cast<int>(text.size()) * charWidth_, font.height};
    }
    void drawText(Point origin, std::string_view text, const Font& font, Color color) override {
        texts.push_back({origin, std::string(text), font, color});
    }
    void setClip(const Rect& rect) override {
        clipping_ = true;
        clip_ = rect;
    }
    // Leaves clip_ as it was; only the flag decides what later polylines record.
    void clearClip() override { clipping_ = false; }

    // Only drawing calls count: textExtent, setClip and clearClip record nothing.
    int callCount() const {
        return static_cast<int>(fills.size() + rectangles.size() + lines.size() + polylines.size() +
                                texts.size());
    }

    struct Fill {
        Rect rect;
        Color color;
    };
    struct Outlined {
        Rect rect;
        Pen pen;
        Color fill;
    };
    std::vector<Fill> fills;
    std::vector<Outlined> rectangles;
    std::vector<Line> lines;
    std::vector<Polyline> polylines;
    std::vector<Text> texts;

private:
    int charWidth_;
    bool clipping_ = false;
    Rect clip_;
};

} // namespace viewer::testing
