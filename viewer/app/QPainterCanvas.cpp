/*
 * Carries out Canvas drawing on a QPainter by mapping chart points through scale_ and, for pages,
 * a flipped y. It also converts colours, pens and fonts into Qt ones. Each drawing call sets its
 * pen or font between save and restore, so the painter keeps the caller's state. setClip and
 * clearClip change the painter's clip directly. Fonts are built once per face, height and weight
 * and kept in fonts_, so textExtent and drawText measure with the same font.
 */
#include "QPainterCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPolygonF>
#include <QStringList>

namespace viewer {

namespace {

// The result is always opaque, because Color supplies no alpha.
QColor qtColor(Color color) {
    return QColor(color.red, color.green, color.blue);
}

// Passes the length explicitly, so the view does not need to be null-terminated.
QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QFont resolvedFont(const QString& face) {
    QFont font;
    // Qt uses the first family in this list that is installed; the style hint applies when none of
    // them is.
    font.setFamilies({face, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QPainterCanvas::QPainterCanvas(QPainter& painter) : QPainterCanvas(painter, 1.0, false) {
}

QPainterCanvas::QPainterCanvas(QPainter& painter, double devicePerUnit, bool yUp)
    : painter_(painter), scale_(devicePerUnit), yUp_(yUp) {
}

QPainterCanvas QPainterCanvas::forPage(QPainter& painter, double devicePerUnit) {
    return QPainterCanvas(painter, devicePerUnit, true);
}

QPointF QPainterCanvas::map(Point point) const {
    // With scale 2 and y up, point (10, 30) maps to (20, -60).
    return {point.x * scale_, (yUp_ ? -point.y : point.y) * scale_};
}

QRectF QPainterCanvas::mapRect(const Rect& rect) const {
    // Flipping y swaps top and bottom, and normalized puts them back in order.
    return QRectF(map({rect.left, rect.top}), map({rect.right, rect.bottom})).normalized();
}

QPen QPainterCanvas::qtPen(const Pen& pen) const {
    QPen result(qtColor(pen.color));
    // On a page the width in units becomes device pixels (width 3 at scale 0.5 gives 1.5), and it
    // is never thinner than one pixel.
    result.setWidthF(std::max(1.0, pen.width * (yUp_ ? scale_ : 1.0)));
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    if (pen.dashed) {
        result.setStyle(Qt::DashLine);
    }
    return result;
}

void QPainterCanvas::fillRect(const Rect& rect, Color fill) {
    painter_.fillRect(mapRect(rect), qtColor(fill));
}

void QPainterCanvas::rectangle(const Rect& rect, const Pen& pen, Color fill) {
    const QRectF area = mapRect(rect);
    painter_.fillRect(area, qtColor(fill));
    // The outline lies inside the rectangle, as the fill does.
    const QPen outline = qtPen(pen);
    // The stroke is centred on the path, so shrinking by half its width keeps it inside: width 4
    // moves each side in by 2.
    const double inset = outline.widthF() / 2.0;
    painter_.save();
    painter_.setPen(outline);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(area.adjusted(inset, inset, -inset, -inset));
    painter_.restore();
}

void QPainterCanvas::line(Point from, Point to, const Pen& pen) {
    painter_.save();
    painter_.setPen(qtPen(pen));
    painter_.drawLine(map(from), map(to));
    painter_.restore();
}

void QPainterCanvas::polyline(std::span<const Point> points, const Pen& pen) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& point : points) {
        polygon.append(map(point));
    }
    painter_.save();
    painter_.setPen(qtPen(pen));
    painter_.drawPolyline(polygon);
    painter_.restore();
}

QFont QPainterCanvas::qtFont(const Font& font) {
    const QString key = QString::fromStdString(font.face) + QLatin1Char('/') +
                        QString::number(font.height) + QLatin1Char('/') +
                        QString::number(font.weight);
    // The cache key uses the unscaled height, since scale_ never changes for a canvas.
    const auto found = fonts_.constFind(key);
    if (found != fonts_.constEnd()) {
        return *found;
    }
    // The font height is the height of a line of text (ascent plus descent);
    // Qt sizes a font by its em, so the em is scaled to give that line height.
    const double lineHeight = std::max(1.0, font.height * scale_);
    QFont qfont = resolvedFont(QString::fromStdString(font.face));
    // Clamped to the 100–900 range that QFont weights span.
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(lineHeight))));
    const double measured = QFontMetricsF(qfont, painter_.device()).height();
    if (measured > 0) {
        // For a line height of 20 that first measures 23, the pixel size becomes 20 × 20 / 23 =
        // 17.39, truncated to 17.
        qfont.setPixelSize(std::max(1, static_cast<int>(lineHeight * lineHeight / measured)));
    }
    fonts_.insert(key, qfont);
    return qfont;
}

Size QPainterCanvas::textExtent(std::string_view text, const Font& font) {
    const QFontMetricsF metrics(qtFont(font), painter_.device());
    // Converts back to chart units and rounds; the height reported is the font's cell, not the
    // measured ink.
    const double width = metrics.horizontalAdvance(qtText(text)) / scale_;
    return {static_cast<int>(std::lround(width)), font.height};
}

void QPainterCanvas::drawText(Point origin, std::string_view text, const Font& font, Color color) {
    const QFont qfont = qtFont(font);
    const QFontMetricsF metrics(qfont, painter_.device());
    painter_.save();
    painter_.setFont(qfont);
    painter_.setPen(qtColor(color));
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.translate(map(origin));
    if (font.runsUpward) {
        // The rotation happens after the translation, so upward text turns about the origin point.
        painter_.rotate(-90.0);
    }
    // The line box of the text is centred on the font's cell.
    const double cell = font.height * scale_;
    // For a cell of 20 and a line of 17, the line starts 1.5 down and the baseline sits at 1.5
    // plus the ascent.
    const double top = (cell - metrics.height()) / 2.0;
    painter_.drawText(QPointF(0.0, top + metrics.ascent()), qtText(text));
    painter_.restore();
}

void QPainterCanvas::setClip(const Rect& rect) {
    painter_.setClipRect(mapRect(rect));
}

void QPainterCanvas::clearClip() {
    // Switching clipping off leaves the painter unclipped until the next setClip.
    painter_.setClipping(false);
}

} // namespace viewer
