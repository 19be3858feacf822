#pragma once

#include <QString>

// An install is the folder that holds the program. Two installs of one user
// (two copies of the client in two folders) run side by side: their single
// instance, their watchdog and its lock, and their autostart entry are
// named by the folder, so neither sees the other's.
namespace InstallFolder {

// The folder with every link resolved; the cleaned absolute path when it
// does not exist.
QString canonical(const QString &folder);

// The folder of the running program, canonical.
QString ofThisProgram();

// 16 lowercase hex digits that name the folder: FNV-1a (64 bits) of the
// canonical path's bytes. Wardex computes the same from its working folder
// (the programs share no code), so both find the same lock.
QString tag(const QString &folder);

} // namespace InstallFolder
