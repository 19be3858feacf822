/*
 * Sends ICMP echo requests to an IPv4 address and waits for the matching reply. probe() checks the
 * target, opens a socket and makes up to m_tries rounds, each sending one packet and polling for
 * up to m_waitMs. probeUntil() runs the same probe with m_stop set, which the wait loop reads.
 * Failures pass through fail(), which keeps the error for the caller and returns -1. Stop flag and
 * error are plain members, so one object must run one probe at a time.
 */
#include "icmpprober.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Closes the descriptor on whichever return path probe() takes.
struct SocketCloser
{
    int fd;
    ~SocketCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

quint16 nextIdentifier()
{
    static QAtomicInt counter;
    // The shift leaves the low four bits to the counter: process 1000 starts with 16000, 16001,
    // 16002, so probes that follow each other in one process differ.
    return quint16((quint32(::getpid()) << 4) ^ quint32(counter.fetchAndAddRelaxed(1)));
}

} // namespace

SocketIcmpProber::SocketIcmpProber(bool allowNonLoopback, int tries, int waitMs)
    : m_allowNonLoopback(allowNonLoopback), m_tries(qMax(1, tries)), m_waitMs(qMax(1, waitMs))
{
}

quint16 SocketIcmpProber::checksum(const unsigned char *data, int length)
{
    quint32 sum = 0;
    int i = 0;
    // Bytes pair up high byte first, whatever the host's byte order; an odd last byte counts as
    // the high half of a pair padded with zero.
    for (; i + 1 < length; i += 2)
        sum += quint32(data[i]) << 8 | data[i + 1];
    if (i < length)
        sum += quint32(data[i]) << 8;
    // Carries above 16 bits are added back in. Once may not be enough: 0x1FFFF folds to 0x10000
    // and only then to 1.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum);
}

int SocketIcmpProber::fail(Error error, const QString &text)
{
    m_error = error;
    m_errorText = text;
    return -1;
}

int SocketIcmpProber::probeUntil(quint32 address, const std::atomic<bool> *stop)
{
    m_stop = stop;
    const int result = probe(address);
    // Cleared so that a later direct probe() does not read a flag that may no longer exist.
    m_stop = nullptr;
    return result;
}

int SocketIcmpProber::probe(quint32 address)
{
    m_error = NoError;
    m_errorText.clear();
    if (!m_allowNonLoopback && !isLoopback(address))
        return fail(TargetRefused,
                    QStringLiteral("refused to probe %1: only 127.0.0.0/8 is allowed unless AllowLanDevices is on")
                        .arg(QHostAddress(address).toString()));

    bool raw = false;
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) {
        // Kept because the second socket() call overwrites errno; the messages below report why
        // the datagram socket failed.
        const int dgramErrno = errno;
        fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (fd < 0) {
            if (dgramErrno == EACCES || dgramErrno == EPERM)
                return fail(SocketNotPermitted,
                            QStringLiteral("ICMP datagram sockets are not permitted for this group "
                                           "(net.ipv4.ping_group_range) and raw sockets need CAP_NET_RAW"));
            return fail(SocketError, QStringLiteral("cannot open an ICMP socket: %1")
                                         .arg(QString::fromLocal8Bit(strerror(dgramErrno))));
        }
        raw = true;
    }
    SocketCloser closer{fd};

    sockaddr_in target;
    memset(&target, 0, sizeof target);
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(address);

    // A datagram socket gets its identifier from the kernel, which also
    // hands it only its own replies; a raw socket sees every ICMP packet,
    // so its requests carry an identifier of their own to match.
    const quint16 ident = raw ? nextIdentifier() : 0;
    static QElapsedTimer tick;
    if (!tick.isValid())
        tick.start();

    for (int attempt = 0; attempt < m_tries; ++attempt) {
        // Each try has its own number, so a late reply to try 0 that arrives during try 1 is
        // skipped by the sequence check.
        const quint16 sequence = quint16(attempt);
        unsigned char packet[12];
        const quint32 ms = quint32(tick.elapsed());
        packet[0] = 8; // echo request
        packet[1] = 0;
        // The checksum field must be zero while the sum is taken; the result is stored there
        // afterwards.
        packet[2] = packet[3] = 0;
        packet[4] = quint8(ident >> 8);
        packet[5] = quint8(ident);
        packet[6] = quint8(sequence >> 8);
        packet[7] = quint8(sequence);
        memcpy(packet + 8, &ms, 4);
        const quint16 sum = checksum(packet, 12);
        packet[2] = quint8(sum >> 8);
        packet[3] = quint8(sum);

        const ssize_t sent = ::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr *>(&target),
                                      sizeof target);
        if (sent != ssize_t(sizeof packet))
            return fail(SocketError, QStringLiteral("sending the echo request failed: %1")
                                         .arg(QString::fromLocal8Bit(strerror(errno))));

        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // A stop gives the same result as no answer, so the caller has to look at its own flag
            // to tell them apart.
            if (m_stop && m_stop->load())
                return 1;
            // Worked out from the start of the round each time, so interrupted polls, short slices
            // and foreign packets do not lengthen the wait.
            const int left = m_waitMs - int(waited.elapsed());
            if (left <= 0)
                break;
            pollfd pfd{fd, POLLIN, 0};
            // Short slices while a stop may come: the caller waits for it.
            constexpr int kSliceMs = 10;
            const int ready = ::poll(&pfd, 1, m_stop ? qMin(left, kSliceMs) : left);
            if (ready < 0) {
                if (errno == EINTR)
                    continue;
                return fail(SocketError, QStringLiteral("waiting for the echo reply failed: %1")
                                             .arg(QString::fromLocal8Bit(strerror(errno))));
            }
            if (ready == 0)
                continue; // the time left is looked at again
            unsigned char reply[256];
            sockaddr_in from;
            socklen_t fromLen = sizeof from;
            const ssize_t n = ::recvfrom(fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr *>(&from), &fromLen);
            if (n <= 0)
                return fail(SocketError, QStringLiteral("receiving the echo reply failed"));
            int offset = 0;
            quint32 source = ntohl(from.sin_addr.s_addr);
            if (raw) {
                // A raw socket delivers the IP header too, and its low four bits give the length
                // in 32-bit words: 0x45 means 5 words, 20 bytes. Less than 20 is no valid header.
                // The sender's address sits at byte 12.
                offset = (reply[0] & 0x0F) * 4;
                if (offset < 20)
                    continue;
                memcpy(&source, reply + 12, 4);
                source = ntohl(source);
            }
            // The length test comes first, so the ICMP fields read here and below lie within the
            // bytes received. Type 0 is an echo reply.
            if (n < offset + 8 || source != address || reply[offset] != 0)
                continue; // not a reply to us (a raw socket also sees our own request)
            const quint16 gotSequence = quint16(reply[offset + 6] << 8 | reply[offset + 7]);
            const quint16 gotIdent = quint16(reply[offset + 4] << 8 | reply[offset + 5]);
            if (gotSequence != sequence || (raw && gotIdent != ident))
                continue;
            return 0;
        }
    }
    // Reached when the rounds have run out, after about 300 ms with the default three tries of 100
    // ms.
    return 1;
}
