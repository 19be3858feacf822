#pragma once

#include <QString>

// Writes a crash report when the process dies of SIGSEGV, SIGABRT, SIGBUS,
// SIGFPE or SIGILL, then lets the signal end the process as it would have.
//
// Reports go to <folder>/CrashDir/<yyyy-MM-dd>/<yyyyMMdd_HHmmss>.dmp (local
// time); a crash in the same second replaces the earlier file. The report is
// text: signal, fault address, process id, time and a backtrace.
//
// The handler itself is async-signal-safe: paths are prepared when it is
// installed and the time is converted with the zone's offsets from UTC for
// the five years from then, daylight-saving changes included.
namespace CrashHandler {

// folder: the program's folder. Returns false when the folder path is too
// long to prepare (no handler is installed then).
bool install(const QString &folder);

// Restores the signal dispositions that were in force before install().
void uninstall();

// "<folder>/CrashDir" as the handler uses it.
QString crashRoot();

} // namespace CrashHandler
