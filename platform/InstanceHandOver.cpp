/*
 * Hands a later start's working directory and arguments to the running copy over a local socket
 * beside the lock file. The server reads each connection as one QDataStream transaction of magic,
 * directory and list, aborts connections with a wrong magic, answers one byte and then emits
 * argumentsReceived. handArgumentsOver retries connecting every 50 ms under one deadline, then
 * writes the request and waits for the byte; both ends fix the stream version so they encode
 * alike.
 */
#include "InstanceHandOver.h"

#include "SingleInstance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace platform {

namespace {

// The request: magic, working directory, arguments; the answer: one byte.
constexpr quint32 kMagic = 0x4C534831;
constexpr quint8 kTaken = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
constexpr int kRetryMs = 50;

} // namespace

std::string instanceSocketPath(const std::string& name) {
    std::string path = instanceLockPath(name);
    const std::string lockSuffix = ".lock";
    // A path without ".lock" keeps its full name, so "/tmp/app" gives "/tmp/app.socket".
    if (path.ends_with(lockSuffix)) {
        path.resize(path.size() - lockSuffix.size());
    }
    return path + ".socket";
}

InstanceHandOverServer::InstanceHandOverServer(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
            // Bytes that arrived before readyRead was connected are read at once instead of
            // waiting for more data.
            if (socket->bytesAvailable() > 0) {
                readFrom(socket);
            }
        }
    });
}

InstanceHandOverServer::~InstanceHandOverServer() = default;

bool InstanceHandOverServer::listen(const std::string& name) {
    const QString path = QString::fromStdString(instanceSocketPath(name));
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

QString InstanceHandOverServer::socketPath() const {
    return server_->fullServerName();
}

void InstanceHandOverServer::readFrom(QLocalSocket* socket) {
    QDataStream in(socket);
    in.setVersion(kStreamVersion);
    in.startTransaction();
    quint32 magic = 0;
    QString workingDirectory;
    QStringList arguments;
    in >> magic >> workingDirectory >> arguments;
    if (!in.commitTransaction()) {
        return; // the rest has not arrived yet
    }
    if (magic != kMagic) {
        // A peer sending another protocol is dropped without an answer, and nothing is emitted.
        socket->abort();
        return;
    }
    QDataStream out(socket);
    out.setVersion(kStreamVersion);
    // kTaken is a quint8, so exactly one byte goes out, which the sender reads with getChar.
    out << kTaken;
    socket->flush();
    emit argumentsReceived(arguments, workingDirectory);
}

bool handArgumentsOver(const std::string& name, const QStringList& arguments,
                       const QString& workingDirectory, int timeoutMs) {
    const QString path = QString::fromStdString(instanceSocketPath(name));
    // A negative timeoutMs makes a deadline that never expires; remainingTime then gives -1, and
    // each wait has no limit.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(path);
        // Each attempt waits only for what remains of the one deadline.
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        // The running copy holds the lock but is not listening yet.
        socket.abort();
        QThread::msleep(kRetryMs);
    }
    QDataStream out(&socket);
    out.setVersion(kStreamVersion);
    out << kMagic << workingDirectory << arguments;
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
        return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() ||
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return false;
        }
    }
    char answer = 0;
    return socket.getChar(&answer) && static_cast<quint8>(answer) == kTaken;
}

} // namespace platform
