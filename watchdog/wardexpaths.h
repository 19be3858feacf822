#pragma once

#include <string>
#include <sys/types.h>

namespace wardex {

// The runtime folder holds Wardex's lock file and the client's answer socket.
// The client finds the same folder by the same rule, written on its side
// (the two programs share no code):
// $XDG_RUNTIME_DIR when it names a folder, else wardex-<uid> in the temporary
// folder ($TMPDIR, else /tmp); trailing slashes are dropped.
std::string runtimeFolder();

// The runtime folder, ready for use: the fallback under the temporary folder
// is made with mode 0700, and must be a real folder (no link) owned by us; a
// looser mode is tightened. False with a reason when it cannot be used.
bool prepareRuntimeFolder(std::string &folder, std::string &error);

// wardex-ping-<pid>: the socket on which the client with that id answers.
std::string pingSocketPath(const std::string &folder, pid_t pid);
// Wardex.lock: locked by the running Wardex, which writes its id into it.
std::string lockFilePath(const std::string &folder);

enum class LockResult { Taken, Held, Failed };
// Takes the single-instance lock of the folder (flock, so a killed Wardex
// blocks nothing) and writes our id into the file. fd receives the open file,
// which keeps the lock until the process ends.
LockResult takeInstanceLock(const std::string &folder, int &fd);

} // namespace wardex
