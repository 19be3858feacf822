/*
 * Expands printf-style messages, stamps them with the local time and appends them to a log in the
 * working folder. logCrash builds the message and formatLogLine joins stamp and text, both in
 * fixed buffers that cut what does not fit. No state is kept between calls.
 */
#include "wardexlog.h"

#include <cstdarg>
#include <cstdio>

namespace wardex {

const int g_LogLevel = 0;

namespace {

const char *const kLogFile = "Wcrash.txt";

} // namespace

std::string formatLogLine(const std::tm &time, const char *message)
{
    char line[kMaxLogText + 1];
    // The stamp takes 20 characters, which leaves 179 of the 199 for the message.
    const int length = std::snprintf(line, sizeof line, "%02d/%02d/%02d %02d:%02d:%02d %s", time.tm_year + 1900,
                                     time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, message);
    return length < 0 ? std::string() : std::string(line);
}

void logCrash(int level, const char *format, ...)
{
    char message[kMaxLogText + 1];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    if (length < 0)
        message[0] = '\0';

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string line = formatLogLine(local, message);

    std::FILE *file = std::fopen(kLogFile, "a+");
    if (!file) {
        std::fputs("Wardex Open logCrash.txt failured!\n", stdout);
        std::fflush(stdout);
        return;
    }
    // Tested only after the open, so a dropped line still creates the file.
    if (level <= g_LogLevel) {
        // Lines end with carriage return and line feed, as the log has always had.
        for (const char c : line) {
            if (c == '\n')
                std::fputc('\r', file);
            std::fputc(c, file);
        }
    }
    std::fclose(file);
}

} // namespace wardex
