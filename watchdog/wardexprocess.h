#pragma once

#include <string>
#include <sys/types.h>

namespace wardex {

// Executable file name of a process (the last part of /proc/<pid>/exe),
// empty when the process is gone or not ours to read.
std::string executableName(pid_t pid);

// Id of the watched process: the last process in /proc order that belongs
// to our user, is not a zombie, and whose executable file name is exactly
// name. Wardex itself never counts. 0 when there is none.
pid_t findProcess(const std::string &name);

enum class KillResult { Killed, NotNamed, OpenFailed, SignalFailed };
// Ends the process with SIGKILL, but only when its executable name is still
// name right before the signal (an id found moments earlier may have been
// reused), and waits up to waitMs for its end. error receives errno.
KillResult killProcessNamed(pid_t pid, const std::string &name, int waitMs, int &error);

// Starts the program at path without shell and without arguments, in a new
// session, with default signal dispositions and mask and no descriptor but
// 0-2. Returns its id, or -1 with error when it could not be started (the
// failure of the program's exec is reported too). The child is reaped by
// the system as long as SIGCHLD is ignored.
pid_t startProgram(const std::string &path, int &error);

} // namespace wardex
