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

// Sends SIGTERM (or the given signal). errorCode receives errno on failure.
bool terminate(qint64 pid, int *errorCode = nullptr, int signal = 15);

// Starts program detached from us with the arguments, its working folder
// the program's folder. pid receives its id.
bool startDetached(const QString &program, const QStringList &arguments, qint64 *pid = nullptr);

} // namespace Processes
