/*
 * Subscribes to the suite's broadcast signal on a D-Bus connection and turns each message into Qt
 * signals. receive filters by message name, emits messageReceived for every match and also
 * shutdownRequested for the shutdown parameter pair. The subscription is made only on a connected
 * bus and undone in the destructor.
 */
#include "ShutdownBroadcastListener.h"

#include "BroadcastProtocol.h"

namespace platform {
ShutdownBroadcastListener::ShutdownBroadcastListener(QObject* parent)
    : ShutdownBroadcastListener(QDBusConnection::sessionBus(), parent) {
}

ShutdownBroadcastListener::ShutdownBroadcastListener(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    // Any sender may broadcast; the slot's arguments select the "stt" signature.
    listening_ =
        bus_.isConnected() &&
        bus_.connect(QString(), QLatin1String(broadcast::kObjectPath),
                     QLatin1String(broadcast::kInterface), QLatin1String(broadcast::kMember), this,
                     SLOT(receive(QString, qulonglong, qulonglong)));
}

ShutdownBroadcastListener::~ShutdownBroadcastListener() {
    // Only a subscription that was made is removed, and the disconnect must repeat the same
    // service, path, interface, member and slot.
    if (listening_) {
        bus_.disconnect(QString(), QLatin1String(broadcast::kObjectPath),
                        QLatin1String(broadcast::kInterface), QLatin1String(broadcast::kMember),
                        this, SLOT(receive(QString, qulonglong, qulonglong)));
    }
}

void ShutdownBroadcastListener::receive(const QString& name, qulonglong wParam, qulonglong lParam) {
    // Registered message names compare without case.
    if (name.compare(QLatin1String(broadcast::kMessageName), Qt::CaseInsensitive) != 0) {
        return;
    }
    emit messageReceived(wParam, lParam);
    if (wParam == broadcast::kShutdownWParam && lParam == broadcast::kShutdownLParam) {
        emit shutdownRequested();
    }
}

} // namespace platform
