#pragma once

#include <ctime>
#include <string>

namespace wardex {

// Lines of a level above this threshold are not written. Nothing changes it,
// so the level-1 texts never reach the file.
extern const int g_LogLevel;

// Longest message and longest line, each without its terminating zero.
constexpr std::size_t kMaxLogText = 199;

// "yyyy/MM/dd hh:mm:ss <message>", cut at kMaxLogText characters.
std::string formatLogLine(const std::tm &time, const char *message);

// Appends one time-stamped line to Wcrash.txt in the working folder. The
// message carries its own line end; every "\n" is written as "\r\n". The file
// is opened and closed for each line, so it can be read or moved at any time.
// When it cannot be opened, standard output says so and the line is lost.
void logCrash(int level, const char *format, ...) __attribute__((format(printf, 2, 3)));

} // namespace wardex
