#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Answers the watchdog's answer test: a "ping" line on the socket
// wardex-ping-<pid> of the runtime folder gets "pong" and the end of the
// connection. The server lives on the thread that owns this object (the GUI
// thread), so a blocked event loop does not answer and Wardex takes the
// client as hung. Only the owner can connect; each connection may send one
// short line within a few seconds, and a handful are served at a time.
class LivenessResponder : public QObject
{
    Q_OBJECT

public:
    explicit LivenessResponder(QObject *parent = nullptr);
    ~LivenessResponder() override;

    // Listens in the given folder, or in the prepared runtime folder when it
    // is empty, after removing the sockets ended clients left there. False
    // with errorString() when it cannot. The socket goes with the object.
    bool start(const QString &runtimeFolder = QString());
    QString socketPath() const { return m_path; }
    QString errorString() const { return m_error; }

    // Longest line and how long a connection may stay silent.
    static constexpr int kMaxLine = 16;
    static constexpr int kIdleMs = 5000;
    static constexpr int kMaxConnections = 4;

private slots:
    void onNewConnection();

private:
    void onReadyRead(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    QString m_path;
    QString m_error;
    int m_connections = 0;
};
