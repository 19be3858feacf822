#include "livenessresponder.h"

#include "watchdogpaths.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

LivenessResponder::LivenessResponder(QObject *parent) : QObject(parent)
{
}

LivenessResponder::~LivenessResponder()
{
    if (m_server)
        m_server->close(); // removes the socket file
}

bool LivenessResponder::start(const QString &runtimeFolder)
{
    QString folder = runtimeFolder;
    if (folder.isEmpty() && !WatchdogPaths::prepareRuntimeFolder(&folder, &m_error))
        return false;
    // What clients that were killed or crashed left behind.
    WatchdogPaths::removeStaleSockets(folder);
    m_path = WatchdogPaths::pingSocketPath(folder, QCoreApplication::applicationPid());
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The name holds our id: a file of that name is left by an ended process.
    QLocalServer::removeServer(m_path);
    if (!m_server->listen(m_path)) {
        m_error = m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &LivenessResponder::onNewConnection);
    return true;
}

void LivenessResponder::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (m_connections >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        socket->setReadBufferSize(kMaxLine); // nothing more is ever read
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        QTimer::singleShot(kIdleMs, socket, [socket] { socket->abort(); });
        onReadyRead(socket); // the line may have come with the connection
    }
}

void LivenessResponder::onReadyRead(QLocalSocket *socket)
{
    if (socket->state() != QLocalSocket::ConnectedState)
        return;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= kMaxLine)
            socket->abort(); // too long to be a ping
        return;
    }
    const QByteArray line = socket->readLine(kMaxLine + 1);
    if (line == "ping\n")
        socket->write("pong\n");
    socket->disconnectFromServer(); // sends what was written first
}
