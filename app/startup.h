#pragma once

#include <QString>

// Exit codes of start-up besides 0 and the restart request (777).
enum StartupExitCode {
    // The database file beside the program is not one of ours, damaged or
    // from a newer program: it is left untouched and the client ends.
    kExitUnusableDatabase = 3,
};

// Loads the local settings from the program's folder and hands the settings
// that the lower layers need (AllowLanDevices) to them. Returns 0, or
// kExitUnusableDatabase after logging why.
int loadStartupSettings(const QString &folder);
