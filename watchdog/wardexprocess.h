#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace wardex {

// Absolute path of a process's executable (/proc/<pid>/exe, links resolved),
// empty when the process is gone or not ours to read.
std::string executablePath(pid_t pid);

// The path of the executable name in folder with every link resolved, as
// /proc shows a process started from it; folder/name itself when it does not
// exist.
std::string resolvedPath(const std::string &folder, const std::string &name);

// Ids of the watched client: the processes that belong to our user, are not
// zombies, and run exactly the executable at path (a program of the same
// name started from another folder never counts). Wardex itself never
// counts. In /proc order; empty when there is none.
std::vector<pid_t> findProcesses(const std::string &path);

enum class KillResult { Killed, NotOurs, OpenFailed, SignalFailed };
// Ends the process with SIGKILL, but only when it still runs the executable at
// path right before the signal (an id found moments earlier may have been
// reused), and waits up to waitMs for its end. error receives errno.
KillResult killProcessAt(pid_t pid, const std::string &path, int waitMs, int &error);

// Waits up to waitMs for the process to end. True when it ended (or is gone
// already); false when it still runs after the wait.
bool waitForEnd(pid_t pid, int waitMs);

// How long the process has run, in milliseconds, on the system's monotonic
// clock (its start as /proc shows it against CLOCK_BOOTTIME, which a step
// of the wall clock never moves); -1 when it is gone.
long long processAgeMs(pid_t pid);

// How a child of Wardex ended: by itself (exit code, as a client that
// restarts itself or finds another copy running does) or by a signal (it
// died: killed or crashed).
struct ChildEnd
{
    pid_t pid = 0;
    bool signalled = false;
    int code = 0; // the exit code, or the signal's number
};
// Collects an ended child: the one given (false while it runs, or when it is
// no child of ours), or with pid -1 any ended one.
bool reapChild(pid_t pid, ChildEnd &end);

// Starts the program at path without shell and without arguments, in a new
// session, with default signal dispositions and mask and no descriptor but
// 0-2. Returns its id, or -1 with error when it could not be started (the
// failure of the program's exec is reported too). Wardex collects the
// child's end with reapChild.
pid_t startProgram(const std::string &path, int &error);

} // namespace wardex
