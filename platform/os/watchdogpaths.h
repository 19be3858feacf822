#pragma once

#include <QString>

// Where the watchdog Wardex and the client meet: Wardex's lock file and the
// client's answer socket lie in the runtime folder. Wardex finds the folder by
// the same rule, written on its side (the programs share no code):
// $XDG_RUNTIME_DIR when it names a folder, else wardex-<uid> in the temporary
// folder ($TMPDIR, else /tmp); trailing slashes are dropped.
namespace WatchdogPaths {

QString runtimeFolder();

// The runtime folder, ready for use: the fallback under the temporary folder
// is made with mode 0700 and must be a real folder (no link) owned by us; a
// looser mode is tightened. False with a reason when it cannot be used.
bool prepareRuntimeFolder(QString *folder, QString *error = nullptr);

// wardex-ping-<pid>: the socket on which the client with that id answers.
QString pingSocketPath(const QString &folder, qint64 pid);
// Removes the answer sockets that ended clients left behind (killed or
// crashed, they could not remove their own): those whose process is gone,
// and those on which nothing listens any more (the id taken by another
// process since). Wardex applies the same rule.
void removeStaleSockets(const QString &folder);
// Wardex-<install tag>.lock: locked by the running Wardex of that install
// folder, which writes its id into it (see InstallFolder::tag).
QString lockFilePath(const QString &folder, const QString &installFolder);

} // namespace WatchdogPaths
