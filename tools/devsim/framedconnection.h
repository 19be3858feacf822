// One TCP connection that speaks the framed device protocol: reassembles and
// checks every incoming frame with the shared codec and drops the connection
// on anything malformed.
#pragma once

#include "dravik_wire.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

namespace devsim {

class FramedConnection : public QObject
{
    Q_OBJECT
public:
    FramedConnection(QTcpSocket *socket, QObject *parent);
    ~FramedConnection() override;

    template <class Msg>
    bool send(const Msg &message, uint32_t seq = 0)
    {
        return sendBytes(dravik::wire::encodeFrame(seq, message));
    }
    bool sendBytes(const std::vector<uint8_t> &frame);
    bool sendRaw(const QByteArray &bytes);
    qint64 pendingBytes() const;
    bool isOpen() const { return !m_closing; }

    // Closes at once (reset); the object deletes itself later.
    void drop();
    // Sends what is queued, then closes; input is ignored meanwhile.
    void closeGracefully();
    // A muted connection discards what it reads and sends nothing.
    void setMuted(bool muted) { m_muted = muted; }
    bool isMuted() const { return m_muted; }

signals:
    void closed(devsim::FramedConnection *connection);
    void badInput(devsim::FramedConnection *connection, const QString &reason);

protected:
    // Handles one checked frame other than a keep-alive (those are answered
    // here in every state). Return false for a frame that is not valid on
    // this connection: the connection is dropped.
    virtual bool handleFrame(const dravik::wire::FrameView &frame) = 0;
    // Frames of an answer the client does not read pile up; beyond this the
    // connection counts as dead.
    static constexpr qint64 kMaxPendingBytes = 32 * 1024 * 1024;

private:
    bool dispatch(const dravik::wire::FrameView &frame);
    void onReadyRead();
    void onDisconnected();
    void finish();

    QTcpSocket *m_socket;
    dravik::wire::StreamDecoder m_decoder;
    bool m_closing = false;
    bool m_muted = false;
};

// Takes every pending socket of `server` as a new Conn(socket, owner), kept in
// `live` until it closes. While `accepting` is false or `live` is full, a new
// socket is reset at once. Connections dropped for a bad frame are counted in
// `badInputCount` (a member of `owner`, like `live`).
template <class Conn, class Owner>
void acceptPending(QTcpServer *server, Owner *owner, QList<Conn *> &live, bool accepting, int maxConnections,
                   bool muted, int &badInputCount)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        if (!accepting || live.size() >= maxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *c = new Conn(socket, owner);
        c->setMuted(muted);
        live.append(c);
        QObject::connect(c, &FramedConnection::closed, owner, [&live](FramedConnection *closed) {
            live.removeOne(static_cast<Conn *>(closed));
        });
        QObject::connect(c, &FramedConnection::badInput, owner, [&badInputCount] { ++badInputCount; });
    }
}

} // namespace devsim
