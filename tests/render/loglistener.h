// The program's log lines as a test reads them: writeLog sends each line
// as a datagram to 127.0.0.1; while a listener lives, to a port of its own,
// so a log viewer or another test on the usual port never matters.
#pragma once

#include "logger.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

class LogListener
{
public:
    LogListener()
    {
        m_bound = m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        // Room for the lines a whole client sends while the test does not read.
        m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8 << 20);
        if (m_bound)
            setLogPort(m_socket.localPort());
    }
    ~LogListener() { setLogPort(kLogPort); }
    bool isBound() const { return m_bound; }
    // Waits for a line holding `text`; false when none came.
    bool waitFor(const QByteArray &text, int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (m_socket.hasPendingDatagrams()) {
                if (m_socket.receiveDatagram().data().contains(text))
                    return true;
            }
            m_socket.waitForReadyRead(100);
        }
        return false;
    }
    int count(const QByteArray &text)
    {
        int n = 0;
        while (m_socket.waitForReadyRead(200) || m_socket.hasPendingDatagrams()) {
            while (m_socket.hasPendingDatagrams())
                n += m_socket.receiveDatagram().data().contains(text) ? 1 : 0;
        }
        return n;
    }

private:
    QUdpSocket m_socket;
    bool m_bound = false;
};
