#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace platform {

// Receives the suite's registered message from the session bus. Every message
// of the suite's name gives messageReceived; the shutdown parameters (3,
// 0x46484C50) also give shutdownRequested.
//
// Without a session bus the listener stays quiet: isListening() is false and
// the program goes on. Tests and other senders inside the process call
// receive() directly.
class ShutdownBroadcastListener : public QObject {
    Q_OBJECT

public:
    // Listens on the session bus.
    explicit ShutdownBroadcastListener(QObject* parent = nullptr);
    // Listens on the given bus connection.
    explicit ShutdownBroadcastListener(QDBusConnection bus, QObject* parent = nullptr);
    ~ShutdownBroadcastListener() override;

    bool isListening() const { return listening_; }

public slots:
    // One message as it arrives; messages of another name are ignored.
    void receive(const QString& name, qulonglong wParam, qulonglong lParam);

signals:
    void messageReceived(quint64 wParam, quint64 lParam);
    void shutdownRequested();

private:
    QDBusConnection bus_;
    bool listening_ = false;
};

} // namespace platform
