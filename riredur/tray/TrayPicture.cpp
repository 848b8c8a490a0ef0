/*
 * Paints the tray as one image. A dark strip at the top has the current icon at its right. Under
 * it, the tooltip is drawn as a label with a frame, and the menu's grab is drawn to its right.
 */
#include "TrayPicture.h"

#include "StatusTray.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace riredur {

QImage trayPicture(StatusTray& tray) {
    constexpr int kMargin = 8;
    constexpr int kIconSize = 24;
    // The strip is 40 px tall: a 24 px icon with 8 px above and below.
    constexpr int kStrip = kIconSize + 2 * kMargin;

    QLabel tip(tray.trayIcon().toolTip());
    // QPalette(windowText, window) puts the tooltip colours into the window roles, which the label
    // paints with.
    tip.setPalette(QPalette(tip.palette().color(QPalette::ToolTipText),
                            tip.palette().color(QPalette::ToolTipBase)));
    tip.setAutoFillBackground(true);
    tip.setForegroundRole(QPalette::WindowText);
    tip.setMargin(6);
    tip.adjustSize();
    const QPixmap tipPixmap = tip.grab();

    QMenu& menu = tray.menu();
    menu.adjustSize();
    const QPixmap menuPixmap = menu.grab();

    // Margins left, between and right: a 200 px tooltip and a 150 px menu give 374 px; the height
    // is 40 + 16 + the taller of the two.
    const int width = kMargin * 3 + tipPixmap.width() + menuPixmap.width();
    const int height = kStrip + kMargin * 2 + std::max(tipPixmap.height(), menuPixmap.height());
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(menu.palette().color(QPalette::Window));

    QPainter painter(&image);
    painter.fillRect(0, 0, width, kStrip, QColor(0x30, 0x34, 0x3a));
    const QPixmap icon = tray.trayIcon().icon().pixmap(kIconSize, kIconSize);
    painter.drawPixmap(width - kMargin - kIconSize, kMargin, icon);
    painter.setPen(menu.palette().color(QPalette::Mid));
    // The frame lies one pixel outside the tooltip on every side.
    painter.drawRect(kMargin - 1, kStrip + kMargin - 1, tipPixmap.width() + 1,
                     tipPixmap.height() + 1);
    painter.drawPixmap(kMargin, kStrip + kMargin, tipPixmap);
    painter.drawPixmap(kMargin * 2 + tipPixmap.width(), kStrip + kMargin, menuPixmap);
    painter.end();
    return image;
}

} // namespace riredur
