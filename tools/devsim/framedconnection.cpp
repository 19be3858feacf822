/*
 * Turns a TCP byte stream into checked frames and hands each to dispatch(), which deals with
 * keep-alives itself and passes the rest to the subclass through handleFrame(). Outgoing frames go
 * straight to the socket's write buffer. A connection ends in finish(), reached from socket
 * signals, drop() or closeGracefully(); m_closing makes it run once and stops the read loop.
 */
#include "framedconnection.h"

namespace devsim {

namespace wire = dravik::wire;

FramedConnection::FramedConnection(QTcpSocket *socket, QObject *parent)
    : QObject(parent), m_socket(socket)
{
    m_socket->setParent(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &FramedConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &FramedConnection::onDisconnected);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &FramedConnection::onDisconnected);
}

FramedConnection::~FramedConnection()
{
    // The socket goes with this object; none of its last signals may reach
    // a half-destroyed connection.
    m_socket->disconnect(this);
}

bool FramedConnection::sendBytes(const std::vector<uint8_t> &frame)
{
    if (m_closing || m_muted)
        return false;
    // Checked before the write, so one frame may still take the queue past the limit; the next
    // send then drops the connection.
    if (m_socket->bytesToWrite() > kMaxPendingBytes) {
        drop();
        return false;
    }
    return m_socket->write(reinterpret_cast<const char *>(frame.data()), qint64(frame.size()))
           == qint64(frame.size());
}

bool FramedConnection::sendRaw(const QByteArray &bytes)
{
    if (m_closing)
        return false;
    return m_socket->write(bytes) == bytes.size();
}

qint64 FramedConnection::pendingBytes() const
{
    return m_socket->bytesToWrite();
}

bool FramedConnection::dispatch(const wire::FrameView &frame)
{
    const auto type = static_cast<wire::MsgType>(frame.header.type);
    if (type == wire::MsgType::KeepAlive) {
        wire::KeepAlive k;
        if (!wire::decodeFrame(frame, k))
            return false;
        // The acknowledgement carries the request's sequence number.
        send(wire::KeepAliveAck{}, frame.header.seq);
        return true;
    }
    if (type == wire::MsgType::KeepAliveAck)
        return true;
    return handleFrame(frame);
}

void FramedConnection::onReadyRead()
{
    char buffer[64 * 1024];
    while (!m_closing) {
        const qint64 n = m_socket->read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        if (m_muted)
            continue;
        m_decoder.append(reinterpret_cast<const uint8_t *>(buffer), size_t(n));
        wire::FrameView frame;
        // One read may complete several frames or none; the decoder keeps a partial frame for the
        // next read. m_closing is tested each time because a handler may close the connection.
        while (!m_closing && m_decoder.next(frame)) {
            if (!dispatch(frame)) {
                // A handler that has already dropped the connection and then returns false isn't
                // reported as bad input.
                if (!m_closing) {
                    emit badInput(this, QStringLiteral("unexpected or malformed frame type 0x%1")
                                            .arg(frame.header.type, 4, 16, QLatin1Char('0')));
                    drop();
                }
                return;
            }
        }
        if (!m_closing && m_decoder.error() != wire::DecodeError::None) {
            emit badInput(this, QString::fromLatin1(wire::decodeErrorText(m_decoder.error())));
            drop();
            return;
        }
    }
}

void FramedConnection::onDisconnected()
{
    finish();
}

void FramedConnection::drop()
{
    if (m_closing)
        return;
    // abort() can emit disconnected at once and so run finish() from inside this call; the call
    // below then does nothing.
    m_socket->abort();
    finish();
}

void FramedConnection::closeGracefully()
{
    if (m_closing)
        return;
    m_muted = true;
    m_socket->disconnectFromHost();
    // With nothing left to send, the socket may already be unconnected here.
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        finish();
}

void FramedConnection::finish()
{
    if (m_closing)
        return;
    m_closing = true;
    emit closed(this);
    // Deletion waits for the event loop, since socket signals and the read loop may still be on
    // the stack.
    deleteLater();
}

} // namespace devsim
