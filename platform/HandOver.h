#pragma once

// Hands a request (the files a second start was given) to the running copy of
// a program. The running copy, which holds the program's lock, listens on a
// local socket named after the lock; a second start connects, sends its
// arguments and waits until the running copy has taken them.

#include <string>

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace platform {

// The socket of a name: the lock file's path with ".handover" for ".lock".
std::string handOverSocketPath(const std::string& name);

class HandOverServer : public QObject {
    Q_OBJECT

public:
    explicit HandOverServer(QObject* parent = nullptr);
    ~HandOverServer() override;

    // Listens under the name; only the holder of the name's lock may, so a
    // socket left behind by a copy that died is removed first. False when the
    // socket cannot be created.
    bool listen(const std::string& name);

signals:
    // Emitted once per request, with the arguments as they were sent.
    void received(const QStringList& arguments);

private:
    void accept();

    QLocalServer* server_ = nullptr;
};

// Sends the arguments to the copy listening under the name and waits, at most
// timeoutMs, until it has taken them. False when no copy listens or it did not
// answer in time.
bool sendHandOver(const std::string& name, const QStringList& arguments, int timeoutMs = 3000);

} // namespace platform
