/*
 * Formats a log line on the caller's stack and sends it as one UDP datagram to the loopback
 * address. Lines whose level is masked out return before any formatting. The first line that
 * passes opens the socket, which later lines share under g_socketLock until a failed send closes
 * it.
 */
#include "logger.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

volatile uint32_t logLevelMask = 0x0FFFFFFFu;

namespace {

std::atomic<uint16_t> g_port{kLogPort};

std::mutex g_socketLock;
int g_socket = -1;

} // namespace

void setLogPort(uint16_t port)
{
    g_port = port;
}

void setLogLevel(int n)
{
    // Levels 0 to n need n + 1 low bits: n = 3 gives (1 << 4) - 1 = 0xF. From 31 up the shift
    // count would reach 32, which is undefined for a 32-bit value, so the full mask is set
    // directly.
    if (n < 0)
        logLevelMask = 0;
    else if (n >= 31)
        logLevelMask = 0xFFFFFFFFu;
    else
        logLevelMask = (uint32_t(1) << (n + 1)) - 1;
}

int writeLog(int level, const char *format, ...)
{
    // The level test comes first: a filtered line costs one bit test.
    const unsigned bit = unsigned(level) % 32u;
    if (!(logLevelMask & (uint32_t(1) << bit)))
        return 0;
    if (!format)
        return 0;

    char text[kLogTextMax + 1];
    va_list args;
    va_start(args, format);
    const int formatted = vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (formatted < 0)
        text[0] = '\0';

    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm local;
    const time_t seconds = tv.tv_sec;
    localtime_r(&seconds, &local);

    char line[10750];
    int length = snprintf(line, sizeof line, "[Pavolen]:%02d-%02d %02d:%02d:%02d:%03d,%s\n", local.tm_mon + 1,
                          local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(tv.tv_usec / 1000), text);
    if (length < 0)
        return 0;
    // snprintf returns the length the uncut line would have had, so it is capped to the characters
    // really in the buffer before it serves as the send size.
    if (length >= int(sizeof line))
        length = int(sizeof line) - 1;

    std::lock_guard<std::mutex> guard(g_socketLock);
    if (g_socket < 0) {
        g_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (g_socket < 0)
            return -1;
    }
    sockaddr_in to;
    memset(&to, 0, sizeof to);
    to.sin_family = AF_INET;
    to.sin_port = htons(g_port.load());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const ssize_t sent = ::sendto(g_socket, line, size_t(length), MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr *>(&to), sizeof to);
    // sendto's -1 lands here too. The caller then gets the result of close, 0 when it succeeds,
    // and this line is not sent again.
    if (sent < length) {
        // A broken socket is replaced on the next line.
        ::shutdown(g_socket, SHUT_RDWR);
        const int closed = ::close(g_socket);
        g_socket = -1;
        return closed;
    }
    return int(sent);
}
