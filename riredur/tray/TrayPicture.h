#pragma once

// A picture of the status icon as a desktop shows it: the icon on a panel
// strip, its tooltip and its menu. Drawn without a display, for documentation
// and checks.

#include <QImage>

namespace riredur {

class StatusTray;

QImage trayPicture(StatusTray& tray);

} // namespace riredur
