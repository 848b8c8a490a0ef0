#pragma once

// The files of a later start go to the running copy: the copy that holds
// the single-instance lock listens on a local socket beside the lock file,
// and a copy that finds the lock taken hands its arguments over there and
// ends.

#include <string>

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace platform {

// The socket of a lock name: instanceLockPath(name) with ".socket" in place
// of ".lock".
std::string instanceSocketPath(const std::string& name);

class InstanceHandOverServer : public QObject {
    Q_OBJECT

public:
    explicit InstanceHandOverServer(QObject* parent = nullptr);
    ~InstanceHandOverServer() override;

    // Listens on the socket of `name`. Only the holder of the lock listens,
    // so a socket left behind by a copy that ended is removed first. False
    // when the socket cannot be created.
    bool listen(const std::string& name);
    QString socketPath() const;

signals:
    // A later copy's arguments (without the program name) and the folder it
    // was started in, which relative file names are taken against. The
    // later copy has been answered already, so receivers may take their time.
    void argumentsReceived(const QStringList& arguments, const QString& workingDirectory);

private:
    void readFrom(QLocalSocket* socket);

    QLocalServer* server_ = nullptr;
};

// Hands `arguments` to the copy that listens on the socket of `name`, trying
// to connect for at most `timeoutMs` (the running copy may still be starting).
// True once the running copy has answered that it took them.
bool handArgumentsOver(const std::string& name, const QStringList& arguments,
                       const QString& workingDirectory, int timeoutMs);

} // namespace platform
