#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Processes of the system as /proc shows them.
namespace Processes {

// Ids of the processes whose executable file name (the last part of
// /proc/<pid>/exe, or the kernel's short name when the link cannot be read)
// is exactly name (case-sensitive), in ascending order.
QList<qint64> findByName(const QString &name);

// Executable file name of a process, empty when it is gone.
QString executableName(qint64 pid);

// Absolute path of a process's executable, links resolved (/proc/<pid>/exe),
// empty when it is gone or not ours to read.
QString executablePath(qint64 pid);

// Ids of the processes of our user that run exactly the executable at path
// (its links resolved first) and have not ended, in ascending order. A
// program of the same name in another folder never counts.
QList<qint64> findByExecutable(const QString &path);

// Sends the signal, but only when the process still runs the executable at
// path (links resolved) right before it: the id may have been reused since
// it was found. errorCode receives errno, or ESRCH when it runs another
// program.
bool terminateRunning(qint64 pid, const QString &path, int *errorCode = nullptr, int signal = 15);

// Sends SIGTERM (or the given signal). errorCode receives errno on failure.
bool terminate(qint64 pid, int *errorCode = nullptr, int signal = 15);

// Starts program detached from us with the arguments, its working folder
// the program's folder. pid receives its id.
bool startDetached(const QString &program, const QStringList &arguments, qint64 *pid = nullptr);

} // namespace Processes
