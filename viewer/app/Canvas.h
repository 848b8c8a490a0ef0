#pragma once

// A device-independent drawing surface for the charts: filled and outlined
// rectangles, lines, polylines, unclipped text in a font given by face,
// height, weight and direction, and a clip rectangle. Coordinates are device
// units of the surface (screen pixels, or tenths of a millimetre with y
// pointing up on a printed page); the surface maps them to its device.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace viewer {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// Left, top, right, bottom as the chart computes them; on a page with y
// pointing up the top is the larger y.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Color&) const = default;
};

struct Pen {
    Color color;
    int width = 1;
    bool dashed = false; // dashes instead of a solid line
    bool operator==(const Pen&) const = default;
};

struct Font {
    std::string face;
    int height = 0; // cell height in device units
    int weight = 400;
    // Turned a quarter turn so that the text runs upward on the page.
    bool runsUpward = false;
    bool operator==(const Font&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fillRect(const Rect& rect, Color fill) = 0;
    // Outlined with the pen and filled inside.
    virtual void rectangle(const Rect& rect, const Pen& pen, Color fill) = 0;
    virtual void line(Point from, Point to, const Pen& pen) = 0;
    virtual void polyline(std::span<const Point> points, const Pen& pen) = 0;
    // Width along the text and height across it, measured unrotated.
    virtual Size textExtent(std::string_view text, const Font& font) = 0;
    // Draws on a transparent background, unclipped, with the text's top-left
    // corner (before any rotation) at origin.
    virtual void drawText(Point origin, std::string_view text, const Font& font, Color color) = 0;
    virtual void setClip(const Rect& rect) = 0;
    virtual void clearClip() = 0;
};

} // namespace viewer
