#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>

// Asks whether an IPv4 address answers an ICMP echo.
class IcmpProber
{
public:
    virtual ~IcmpProber() = default;
    // address in host byte order. 0 it answered, 1 it never answered,
    // -1 the probe could not be made (see lastError()).
    virtual int probe(quint32 address) = 0;
    // The same, ending early (with 1) once *stop is set; stop may be null.
    virtual int probeUntil(quint32 address, const std::atomic<bool> *stop)
    {
        Q_UNUSED(stop);
        return probe(address);
    }
    virtual QString lastError() const { return QString(); }
};

// The real probe: an unprivileged ICMP datagram socket, or a raw socket when
// the process has CAP_NET_RAW and the kernel's ping_group_range refuses the
// former. Targets outside 127.0.0.0/8 are refused unless allowed (the
// AllowLanDevices setting), before anything is sent.
class SocketIcmpProber : public IcmpProber
{
public:
    enum Error { NoError, TargetRefused, SocketNotPermitted, SocketError };

    explicit SocketIcmpProber(bool allowNonLoopback = false, int tries = 3, int waitMs = 100);

    int probe(quint32 address) override;
    int probeUntil(quint32 address, const std::atomic<bool> *stop) override;
    QString lastError() const override { return m_errorText; }
    Error error() const { return m_error; }

    static bool isLoopback(quint32 address) { return (address >> 24) == 127; }
    // RFC 1071 one's-complement checksum.
    static quint16 checksum(const unsigned char *data, int length);

private:
    int fail(Error error, const QString &text);

    const std::atomic<bool> *m_stop = nullptr; // while probeUntil runs
    bool m_allowNonLoopback;
    int m_tries;
    int m_waitMs;
    Error m_error = NoError;
    QString m_errorText;
};
