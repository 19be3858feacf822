#ifndef PAVOLEN_MAINWINDOW_LOGINSESSION_H
#define PAVOLEN_MAINWINDOW_LOGINSESSION_H

#include <QByteArray>

// Who is logged in. Written by the log-in dialog on the GUI thread (the
// platform retry thread writes loggedInPassword before it reports success);
// read by the main window and every page that behaves differently under a
// platform log-in.

// 0 local user, 1 platform account.
extern int loginType;
// UTF-8 user name of the log-in, at most 31 bytes: the key under which the
// database keeps the user's devices, groups and record schedules.
extern char loggedInUser[32];
// Password of the current log-in, UTF-8, at most 63 bytes (lock screen,
// password change). Never logged.
extern char loggedInPassword[64];

// Start with the desktop session (settings item 11), kept by the main
// window; the log-in dialog reads it to tick the automatic-log-in box.
extern bool bootAutomaticFlag;

// Copies text into a fixed buffer, cut to size - 1 bytes without splitting a
// UTF-8 sequence, always terminated, rest zeroed.
void copyCutUtf8(char *buffer, int size, const QByteArray &text);

#endif
