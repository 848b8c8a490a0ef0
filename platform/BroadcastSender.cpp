#include "BroadcastSender.h"

#include "BroadcastProtocol.h"

#include <QDBusMessage>

namespace platform {

bool sendBroadcast(quint64 wParam, quint64 lParam) {
    return sendBroadcast(QDBusConnection::sessionBus(), wParam, lParam);
}

bool sendBroadcast(QDBusConnection bus, quint64 wParam, quint64 lParam) {
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(broadcast::kObjectPath),
                                                     QLatin1String(broadcast::kInterface),
                                                     QLatin1String(broadcast::kMember));
    signal << QString::fromLatin1(broadcast::kMessageName) << qulonglong(wParam)
           << qulonglong(lParam);
    if (!bus.send(signal)) {
        return false;
    }
    // Messages leave in order: once the bus answers this call it has the
    // signal, even when the sending program ends right after.
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    bus.call(ping, QDBus::Block, 5000);
    return true;
}

} // namespace platform
