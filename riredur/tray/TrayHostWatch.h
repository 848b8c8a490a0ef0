#pragma once

// Waits for a desktop tray that speaks the StatusNotifierItem protocol to
// come up after the icon did (at log-on the autostart entries and the
// desktop's panel start side by side). The toolkit decides once per process
// how it reaches the tray, so the icon starts itself again when one appears.

#include <functional>

#include <QDBusServiceWatcher>
#include <QObject>

namespace riredur {

class TrayHostWatch : public QObject {
    Q_OBJECT

public:
    // restart is called once when a tray host may have appeared.
    TrayHostWatch(std::function<void()> restart, QObject* parent = nullptr);

    // False when there is no session bus to watch.
    bool isWatching() const { return watching_; }

public slots:
    void hostAppeared();

private:
    std::function<void()> restart_;
    QDBusServiceWatcher watcher_;
    bool watching_ = false;
    bool restarted_ = false;
};

} // namespace riredur
