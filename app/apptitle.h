#pragma once

#include <QString>

// The application title: "Pavolen" unless pavolen.ini beside the executable
// names another in [UI_CONFIG] AppTitle. It is the application name (and so
// part of the single-instance key) and the title of the main windows.
QString appTitle();
void setAppTitle(const QString &title);

// Reads AppTitle from pavolen.ini in the executable's folder (found through
// /proc/self/exe, so it works before the application object exists). A
// missing file, section or key, or an empty value, leaves the title as is.
void readAppTitle();

// The value of AppTitle in [UI_CONFIG] of the ini file, empty when there is
// none. Section and key names are matched without regard to case, blanks
// around the value and one pair of enclosing quotes are dropped, and the
// value is cut to 259 bytes as the classic profile reader does.
QString readAppTitleFrom(const QString &iniPath);

// Folder of the running executable, from /proc/self/exe.
QString executableFolder();
