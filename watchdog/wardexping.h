#pragma once

#include <string>

namespace wardex {

// The answer test: connects to the client's socket, writes "ping\n" and
// waits up to timeoutMs for exactly "pong\n" and the end of the connection.
// No socket, a refused or full connection, another answer, half a line or a
// connection left open all count as not answering. error receives errno
// (ETIMEDOUT, EPROTO for a wrong answer).
bool processAnswers(const std::string &socketPath, int timeoutMs, int &error);

} // namespace wardex
