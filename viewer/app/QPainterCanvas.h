#pragma once

// The Canvas on a QPainter. Chart coordinates are mapped to the painter's
// device: one to one on the screen, or tenths of a millimetre with y pointing
// up on a printed page. Fonts named "Arial" resolve to the closest installed
// sans face, sized so that a line of text is as high as the font height asks.

#include "Canvas.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPointF>

namespace viewer {

class QPainterCanvas final : public Canvas {
public:
    // Screen: device pixels, y down.
    explicit QPainterCanvas(QPainter& painter);
    // Printed page: `devicePerUnit` device pixels per unit, y up, unit (0, 0)
    // at the device's (0, 0).
    static QPainterCanvas forPage(QPainter& painter, double devicePerUnit);

    void fillRect(const Rect& rect, Color fill) override;
    void rectangle(const Rect& rect, const Pen& pen, Color fill) override;
    void line(Point from, Point to, const Pen& pen) override;
    void polyline(std::span<const Point> points, const Pen& pen) override;
    Size textExtent(std::string_view text, const Font& font) override;
    void drawText(Point origin, std::string_view text, const Font& font, Color color) override;
    void setClip(const Rect& rect) override;
    void clearClip() override;

    // The Qt font that stands for a chart font on this canvas's device.
    QFont qtFont(const Font& font);

private:
    QPainterCanvas(QPainter& painter, double devicePerUnit, bool yUp);

    QPointF map(Point point) const;
    QRectF mapRect(const Rect& rect) const;
    QPen qtPen(const Pen& pen) const;

    QPainter& painter_;
    double scale_ = 1.0;
    bool yUp_ = false;
    QHash<QString, QFont> fonts_;
};

// A QFont for a face name, falling back to the installed sans faces.
QFont resolvedFont(const QString& face);

} // namespace viewer
