#pragma once

#include <QString>

#include <functional>

class QWidget;

// Exit codes of start-up besides 0 and the restart request (777).
enum StartupExitCode {
    // The database file beside the program is not one of ours, damaged or
    // from a newer program: it is left untouched and the client ends.
    kExitUnusableDatabase = 3,
};

// Loads the local settings from the program's folder, hands the settings
// that the lower layers need (AllowLanDevices) to them and loads the drive
// letters of pavolen.ini's [Volumes] (default: D in the program's folder,
// created when missing). Returns 0, or
// kExitUnusableDatabase after telling why: the text (naming the file and the
// reason) goes to standard error, to the log and to tellUser when given.
int loadStartupSettings(const QString &folder, const std::function<void(const QString &)> &tellUser = {});

// Runs without anyone at the screen (PAVOLEN_UNATTENDED set, as tests and
// scripts do): start-up notices go to standard error and the log only, no
// box waits for a click.
bool isUnattendedRun();

// Shows the window in front of the others: shown, no longer minimised, raised
// and active. What a second start of the client asks of the running one.
void bringToFront(QWidget *window);
