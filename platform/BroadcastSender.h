#pragma once

#include <QDBusConnection>
#include <QtGlobal>

namespace platform {

// Sends the suite's registered message with the two parameters on the session
// bus (sendBroadcast(3, 0x46484C50) asks the suite's windows to close).
// Returns once the bus has taken the message; false without a session bus.
// Needs a QCoreApplication.
bool sendBroadcast(quint64 wParam, quint64 lParam);
bool sendBroadcast(QDBusConnection bus, quint64 wParam, quint64 lParam);

} // namespace platform
