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

// Removes the answer sockets that ended clients left behind (killed or
// crashed, they could not remove their own): those whose process is gone,
// and those on which nothing listens any more (the id taken by another
// process since). The client applies the same rule when it starts.
void removeStaleSockets(const std::string &folder);

// 16 lowercase hex digits naming an install folder: FNV-1a (64 bits) of the
// bytes of its canonical path (the client computes the same).
std::string installTag(const std::string &installFolder);
// Wardex-<tag>.lock: locked by the running Wardex of that install folder,
// which writes its id into it. One Wardex per install, not per user: a
// second install's Wardex has a lock of its own.
std::string lockFilePath(const std::string &folder, const std::string &installFolder);

enum class LockResult { Taken, Held, Failed };
// Takes the single-instance lock of the install in the runtime folder
// (flock, so a killed Wardex blocks nothing) and writes our id into the
// file. fd receives the open file, which keeps the lock until the process
// ends.
LockResult takeInstanceLock(const std::string &folder, const std::string &installFolder, int &fd);

} // namespace wardex
