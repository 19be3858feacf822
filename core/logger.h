#pragma once

#include <cstdint>

// The program's log: one UDP datagram per line to the log listener on
// 127.0.0.1, port 3000. Nothing is written to files or the screen; without a
// listener the lines are lost. Never pass a password or token to it.

constexpr uint16_t kLogPort = 3000;

// The UDP port on 127.0.0.1 the lines go to: kLogPort unless changed. Tests
// give the log a port of their own, so a log viewer on 3000 never matters.
void setLogPort(uint16_t port);

// Bit n set: lines of level n pass. Starts at 0x0FFFFFFF (levels 0 to 27).
extern volatile uint32_t logLevelMask;

// Formats and sends one line "[Pavolen]:MM-dd hh:mm:ss:zzz,<text>\n" when the
// level passes. Returns the bytes sent, -1 when no socket could be made,
// 0 when the level is filtered out or a short send closed the socket.
int writeLog(int level, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// Levels 0 to n pass from now on; a negative n silences every line.
void setLogLevel(int n);

// Longest text behind the time stamp; longer texts are cut.
constexpr int kLogTextMax = 10599;
