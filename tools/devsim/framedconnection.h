// One TCP connection that speaks the framed device protocol: reassembles and
// checks every incoming frame with the shared codec and drops the connection
// on anything malformed.
#pragma once

#include "dravik_wire.h"

#include <QObject>
#include <QPointer>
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
    // Handles one checked frame. Return false for a frame that is not valid
    // on this connection: the connection is dropped.
    virtual bool handleFrame(const dravik::wire::FrameView &frame) = 0;
    // Frames of an answer the client does not read pile up; beyond this the
    // connection counts as dead.
    static constexpr qint64 kMaxPendingBytes = 32 * 1024 * 1024;

private:
    void onReadyRead();
    void onDisconnected();
    void finish();

    QTcpSocket *m_socket;
    dravik::wire::StreamDecoder m_decoder;
    bool m_closing = false;
    bool m_muted = false;
};

} // namespace devsim
