// A bare client of the device protocol for devsim's own tests: blocking
// socket calls with deadlines, frames checked by the shared codec.
#pragma once

#include "devsim.h"
#include "dravik_wire.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <vector>

// Sends and receives protocol frames over one TCP socket without an event loop. Outgoing messages
// are encoded and written at once; incoming bytes pass from the socket through a stream decoder
// into a WireFrame, which owns its payload and decodes it into a message on request. The decoder
// persists between calls, so bytes left over from one read serve the next.
struct WireFrame
{
    dravik::wire::FrameHeader header;
    std::vector<uint8_t> payload;

    // The view points into this frame's payload, so it must not outlive the frame or a change to
    // the vector.
    dravik::wire::FrameView view() const
    {
        dravik::wire::FrameView v;
        v.header = header;
        v.payload = payload.data();
        v.length = uint32_t(payload.size());
        return v;
    }
    template <class Msg>
    bool as(Msg &m) const { return dravik::wire::decodeFrame(view(), m); }
    dravik::wire::MsgType type() const { return dravik::wire::MsgType(header.type); }
};

class WireClient
{
public:
    static constexpr int kWaitMs = 10000;

    bool connectTo(const devsim::Endpoint &e)
    {
        m_socket.connectToHost(e.address, e.port);
        return m_socket.waitForConnected(kWaitMs);
    }

    template <class Msg>
    void send(const Msg &m, uint32_t seq = 0)
    {
        const auto bytes = dravik::wire::encodeFrame(seq, m);
        sendRaw(QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size())));
    }

    void sendRaw(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.waitForBytesWritten(kWaitMs);
    }

    // The next frame; false on time-out, close or a bad frame.
    bool next(WireFrame *out, int waitMs = kWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            dravik::wire::FrameView f;
            // The decoder is asked before the socket, since one read may have brought several
            // frames.
            if (m_decoder.next(f)) {
                out->header = f.header;
                out->payload.assign(f.payload, f.payload + f.length);
                return true;
            }
            if (m_decoder.error() != dravik::wire::DecodeError::None)
                return false;
            const int left = waitMs - int(timer.elapsed());
            if (left <= 0 || m_socket.state() != QAbstractSocket::ConnectedState)
                return false;
            // waitForReadyRead waits for new data, so bytes already buffered must skip it or the
            // call could stall until the time-out.
            if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(left))
                return false;
            const QByteArray data = m_socket.readAll();
            m_decoder.append(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
        }
    }

    // The next frame of type Msg, skipping others (keep-alives, events).
    template <class Msg>
    bool nextOf(Msg *m, uint32_t *seq = nullptr, int waitMs = kWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        WireFrame f;
        // With waitMs 100 and 130 ms gone, next() gets 1 rather than -30.
        while (next(&f, qMax(1, waitMs - int(timer.elapsed())))) {
            if (f.type() == Msg::kType) {
                if (seq)
                    *seq = f.header.seq;
                // The first frame of the type ends the search even if decoding fails; seq is set
                // by then.
                return f.as(*m);
            }
        }
        return false;
    }

    // True when the peer closes the connection within the time.
    bool waitClosed(int waitMs = kWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < waitMs) {
            // Without an event loop, this wait is what lets the socket notice the close.
            m_socket.waitForReadyRead(qMax(1, waitMs - int(timer.elapsed())));
            // Bytes arriving meanwhile are discarded, so next() can't return their frames later.
            m_socket.readAll();
        }
        return m_socket.state() != QAbstractSocket::ConnectedState;
    }

    QTcpSocket &socket() { return m_socket; }

private:
    QTcpSocket m_socket;
    dravik::wire::StreamDecoder m_decoder;
};
