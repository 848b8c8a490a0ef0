/*
 * Passes a second start's argument list to the running copy over a local socket whose path comes
 * from the instance lock path. HandOverServer reads one QStringList per connection in a
 * QDataStream transaction, answers one byte, closes the connection and emits received.
 * sendHandOver connects, writes the list and waits for that byte.
 */
#include "HandOver.h"

#include "SingleInstance.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>

namespace platform {

namespace {

// The running copy answers this byte once it has read a whole request.
constexpr char kTaken = '\x06';

QString socketPath(const std::string& name) {
    return QString::fromStdString(handOverSocketPath(name));
}

} // namespace

std::string handOverSocketPath(const std::string& name) {
    std::string path = instanceLockPath(name);
    const std::string lockSuffix = ".lock";
    // The last five characters are dropped whatever they are, so the lock path must end in
    // ".lock"; "/tmp/app.lock" gives "/tmp/app.handover".
    path.erase(path.size() - lockSuffix.size());
    return path + ".handover";
}

HandOverServer::HandOverServer(QObject* parent) : QObject(parent) {
}

HandOverServer::~HandOverServer() = default;

bool HandOverServer::listen(const std::string& name) {
    // A repeated listen replaces the earlier server, and deleting the server closes its socket.
    delete server_;
    server_ = new QLocalServer(this);
    // Only the same user may connect.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath(name);
    QLocalServer::removeServer(path);
    if (!server_->listen(path)) {
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &HandOverServer::accept);
    return true;
}

void HandOverServer::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
            in.startTransaction();
            QStringList arguments;
            in >> arguments;
            if (!in.commitTransaction()) {
                return; // the rest of the request is still on its way
            }
            // The answer goes out and the connection closes before received is emitted, so the
            // sender is released before any handler runs.
            socket->write(&kTaken, 1);
            socket->flush();
            socket->disconnectFromServer();
            emit received(arguments);
        });
    }
}

bool sendHandOver(const std::string& name, const QStringList& arguments, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath(name));
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    QDataStream out(&socket);
    out << arguments;
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    // Each of the three waits gets the full timeoutMs, so the whole call may take several times
    // that.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            return false;
        }
    }
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == kTaken;
}

} // namespace platform
