// The loopback addresses of one test program. Every program that binds or
// connects to an address takes it from here, so that any two programs (two
// suites, two checkouts, a test beside scripts/run's devsim) can run at once:
//
//     testHost(11)                  "127.<n>.0.11" (a QString)
//     testAddress("127.0.82.11")    "127.<n>.82.11", of the type given
//     testAddress(text)             every 127.0.x.y in the text moved alike
//                                   (and a prefix "127.0.82.")
//     testIpv4(0x7F005220)          127.0.82.32 as a number, moved alike
//
// A literal address in a test is wrapped as it stands: "127.0.0.11" ->
// testAddress("127.0.0.11"), QStringLiteral("127.0.0.11") ->
// testAddress(QStringLiteral("127.0.0.11")).
//
// The program's block is 127.<n>.0.0/16, away from 127.0.0.0/16 where the
// product and devsim listen by default. CTest gives each program its own
// first choice of n (PAVOLEN_TEST_BLOCK); at start the program claims the
// block by binding its claim port, and takes the next free one when another
// program (the same test of a second suite, say) holds it. The kernel lets
// go of the claim when the program ends, however it ends. Programs the test
// starts inherit the block (PAVOLEN_TEST_NET) and claim nothing, and the
// device library's default search target moves into the block too
// (DRAVIK_DISCOVERY).
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testnet {

constexpr int kFirstBlock = 10;  // 127.1 and 127.2 appear in device data
constexpr int kLastBlock = 250;
constexpr quint16 kClaimPort = 65533; // on 127.<n>.255.254, outside the ephemeral range

namespace detail {

inline bool claim(int block)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        qFatal("testnet: no socket for the block claim: %s", std::strerror(errno));
    sockaddr_in at;
    std::memset(&at, 0, sizeof at);
    at.sin_family = AF_INET;
    at.sin_port = htons(kClaimPort);
    at.sin_addr.s_addr = htonl((127u << 24) | (unsigned(block) << 16) | (255u << 8) | 254u);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&at), sizeof at) == 0)
        return true; // the socket stays open: the claim lasts as long as the program
    const int error = errno;
    ::close(fd);
    if (error != EADDRINUSE)
        qFatal("testnet: cannot claim 127.%d.0.0/16: %s", block, std::strerror(error));
    return false;
}

inline int takeBlock()
{
    const QByteArray inherited = qgetenv("PAVOLEN_TEST_NET");
    if (inherited.startsWith("127.")) {
        bool ok = false;
        const int block = inherited.mid(4).toInt(&ok);
        if (ok && block >= kFirstBlock && block <= kLastBlock)
            return block;
    }
    bool ok = false;
    int first = qEnvironmentVariableIntValue("PAVOLEN_TEST_BLOCK", &ok);
    if (!ok || first < kFirstBlock || first > kLastBlock)
        first = kFirstBlock;
    const int count = kLastBlock - kFirstBlock + 1;
    for (int i = 0; i < count; ++i) {
        const int block = kFirstBlock + (first - kFirstBlock + i) % count;
        if (claim(block)) {
            const QByteArray net = "127." + QByteArray::number(block);
            qputenv("PAVOLEN_TEST_NET", net);
            // The LAN search's default target (127.0.0.1:18093) moved alike,
            // so a search nobody aimed never reaches another program's devsim.
            if (qEnvironmentVariableIsEmpty("DRAVIK_DISCOVERY"))
                qputenv("DRAVIK_DISCOVERY", net + ".0.1:18093");
            return block;
        }
    }
    qFatal("testnet: every loopback block 127.%d..127.%d is taken", kFirstBlock, kLastBlock);
    return 0;
}

} // namespace detail

// The second octet of this program's block.
inline int block()
{
    static const int n = detail::takeBlock();
    return n;
}

// Claimed as the program starts, while it has one thread.
inline const int kStartupClaim = block();

} // namespace testnet

// "127.<n>.0.<last>": the program's form of 127.0.0.<last>.
inline QString testHost(int last)
{
    return QStringLiteral("127.%1.0.%2").arg(testnet::block()).arg(last);
}

// `text` with every address 127.0.x.y (or its prefix 127.0.x.) moved to the
// program's 127.<n>.x.y; other addresses (and the program's own) stay as
// they are. The result has the type the text had: a literal "..." (as a
// QByteArray, for const char * and QString alike), a QString or a
// QByteArray.
inline QString testAddress(QString text)
{
    static const QRegularExpression loopback(QStringLiteral("(?<![\\w.])127\\.0\\.(?=\\d{1,3}\\.)"));
    return text.replace(loopback, QStringLiteral("127.%1.").arg(testnet::block()));
}

inline QByteArray testAddress(const QByteArray &text)
{
    return testAddress(QString::fromLatin1(text)).toLatin1();
}

inline QByteArray testAddress(const char *text)
{
    return testAddress(QByteArray(text));
}

// The number form of an address (host order): 127.0.x.y -> 127.<n>.x.y.
inline quint32 testIpv4(quint32 address)
{
    return (address & 0xFFFF0000u) == 0x7F000000u ? address | (quint32(testnet::block()) << 16) : address;
}
