/*
 * Draws the program icon and tool bar faces as vector shapes on a 16-unit grid. commandIcon paints
 * the chosen face into transparent pixmaps of five sizes, scaling the painter so the same drawing
 * fills each, and collects them in one QIcon. drawFace picks the face's drawing, while drawPage,
 * drawTextLines and drawApplication are shared by the faces that show pages, text lines or a
 * chart.
 */
#include "CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace viewer {

namespace {

const QColor kOutline(64, 64, 64);

void drawPage(QPainter& p, const QRectF& r) {
    QPainterPath page;
    // The folded corner takes 35% of the width, e.g. 3.15 units of a 9-wide page, and the outline
    // cuts it off diagonally.
    const double fold = r.width() * 0.35;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(Qt::white);
    p.drawPath(page);
    // These two lines draw the crease of the folded corner inside the cut.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void drawTextLines(QPainter& p, const QRectF& r, int count) {
    p.setPen(QPen(QColor(40, 80, 160), 1.0));
    for (int i = 0; i < count; ++i) {
        // Lines start 5.5 below the top and are 2 apart. In the report page, whose top is at 1.5,
        // four lines fall at 7, 9, 11 and 13, inside its bottom of 14.5, and each odd line ends 2
        // units shorter.
        const double y = r.top() + 5.5 + i * 2.0;
        p.drawLine(QPointF(r.left() + 2.0, y), QPointF(r.right() - 2.0 - (i % 2) * 2.0, y));
    }
}

void drawApplication(QPainter& p) {
    // This is a small chart in the screen palette's colours: a background-coloured outline, a
    // black plot, a grey grid every 4 units, and red and green series.
    p.setPen(QPen(QColor(220, 220, 210), 1.0));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    p.setPen(QPen(QColor(128, 128, 128), 0.5));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(i * 4.0, 1), QPointF(i * 4.0, 15));
        p.drawLine(QPointF(1, i * 4.0), QPointF(15, i * 4.0));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 0, 0), 1.2));
    p.drawPolyline(QPolygonF({{1.5, 14}, {2.5, 6}, {5, 6}, {5.5, 14}}));
    p.setPen(QPen(QColor(0, 192, 0), 1.2));
    p.drawPolyline(
        QPolygonF({{5.5, 14}, {6.5, 3}, {9, 3}, {9.5, 6}, {12, 7}, {12.5, 10}, {14.5, 11}}));
}

void drawFace(QPainter& p, IconFace face) {
    switch (face) {
    case IconFace::Application:
        drawApplication(p);
        break;
    case IconFace::New:
        drawPage(p, QRectF(3.5, 1.5, 9, 13));
        break;
    case IconFace::Report:
        drawPage(p, QRectF(3.5, 1.5, 9, 13));
        drawTextLines(p, QRectF(3.5, 1.5, 9, 13), 4);
        break;
    case IconFace::Open: {
        p.setPen(QPen(QColor(120, 90, 20), 1.0));
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(
            QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
        p.setBrush(QColor(250, 220, 120));
        // The lighter front flap is drawn second so it covers the lower part of the back.
        p.drawPolygon(QPolygonF({{1.5, 13.5}, {3.5, 7.5}, {15.5, 7.5}, {14.5, 13.5}}));
        break;
    }
    case IconFace::Close:
        p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case IconFace::Save:
        p.setPen(QPen(QColor(20, 40, 90), 1.0));
        p.setBrush(QColor(50, 90, 170));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case IconFace::Copy:
        drawPage(p, QRectF(1.5, 1.5, 8, 10));
        // The second page is drawn after the first so it lies on top where they overlap.
        drawPage(p, QRectF(6.5, 4.5, 8, 10));
        break;
    case IconFace::Print:
        p.setPen(QPen(kOutline, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(QPen(QColor(0, 160, 0), 1.0));
        p.drawPoint(QPointF(12.5, 8.5));
        break;
    case IconFace::About: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 100, 200));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font;
        // The font is 11 pixels on the 16-unit grid and scales with the painter like the other
        // shapes.
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}

} // namespace

QIcon commandIcon(IconFace face) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Faces are drawn in 16-unit coordinates, so a 48-pixel pixmap scales them by 48 / 16 =
        // 3.0.
        painter.scale(size / 16.0, size / 16.0);
        drawFace(painter, face);
        // Painting is finished before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace viewer
