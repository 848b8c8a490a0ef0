/*
 * Calls a restart callback once a StatusNotifierItem tray host may have come up on the session
 * bus. It listens for two events: the watcher service registering on the bus, and an existing
 * watcher announcing StatusNotifierHostRegistered. Both go to hostAppeared, which runs the
 * callback at most once.
 */
#include "TrayHostWatch.h"

#include <QDBusConnection>

namespace riredur {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

TrayHostWatch::TrayHostWatch(std::function<void()> restart, QObject* parent)
    : QObject(parent), restart_(std::move(restart)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus nothing is watched and isWatching() stays false.
    if (!bus.isConnected()) {
        return;
    }
    watcher_.setConnection(bus);
    watcher_.setWatchMode(QDBusServiceWatcher::WatchForRegistration);
    watcher_.addWatchedService(kWatcherService);
    connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, &TrayHostWatch::hostAppeared);
    // A watcher that is there already announces the host when it registers.
    bus.connect(kWatcherService, QStringLiteral("/StatusNotifierWatcher"), kWatcherService,
                QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(hostAppeared()));
    watching_ = true;
}

void TrayHostWatch::hostAppeared() {
    // Both events can arrive, so only the first one restarts.
    if (!restarted_) {
        restarted_ = true;
        restart_();
    }
}

} // namespace riredur
