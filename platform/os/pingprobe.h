#pragma once

// Reachability probe: one echo request with the system's ping program, run
// with an argument list (no shell) to a validated host; an answer shows as
// "ttl=" in its output, in any case.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace PingProbe {

// A host name (letters, digits, '-', '.') or an IPv4/IPv6 address, never
// starting with '-'.
bool isValidHost(const QString &host);
QStringList arguments(const QString &host);
bool sawReply(const QByteArray &output);
// Runs the probe; false for an invalid host, a missing program, a time-out
// or no answer. program: "ping" from PATH unless given.
bool probe(const QString &host, int timeoutMs = 30000, const QString &program = QString());

} // namespace PingProbe
