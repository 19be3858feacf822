#pragma once

#include <string>

namespace wardex {

// The waits of the watch loop, in milliseconds.
struct Timings
{
    int restartWaitMs = 40000;   // after start-up and after every restart attempt
    int answeredWaitMs = 5000;   // after a cycle in which the client answered
    int answerTimeoutMs = 30000; // the answer test
};

// Tests shorten the waits with "<restart>,<answered>,<answer time-out>" in
// milliseconds, each a whole number from 1 to 86400000.
constexpr const char *kTimingsVariable = "WARDEX_TIMINGS";
bool parseTimings(const char *text, Timings &timings);

// The watched name: the first argument, else "Pavolen". A name with a '/' or
// over 259 bytes does not name an executable and is refused.
constexpr const char *kDefaultProcessName = "Pavolen";
constexpr std::size_t kMaxProcessName = 259;
bool isValidProcessName(const std::string &name);

// The program: start-up, then the endless watch loop. Returns 255 (-1) when
// another Wardex holds the runtime folder's lock and 2 for a refused name.
// SIGTERM ends it at once, also in the middle of a wait.
int runWardex(int argc, char **argv);

} // namespace wardex
