#pragma once

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QString>

#include <cstdint>

class QObject;
class QWidget;

// Operating-system helpers of the client.

// Start with the desktop session: an autostart entry of this install that
// runs this executable. deleteAutoStart removes it. False (and logged) when
// the entry could not be written or removed.
bool setAutoStart();
bool deleteAutoStart();
// The entry's file (tests point it elsewhere); empty restores the default.
void setAutoStartFile(const QString &desktopFile);
QString autoStartFile();

// The watchdog Wardex. The program calls enableWatchdog in main: it answers
// Wardex's ping from the GUI thread from then on, and only then do
// startWatchdog() and killWatchdog() act, so test programs never start or
// end a watchdog.
void enableWatchdog(QObject *owner);
// Stops answering Wardex and removes the answer socket: called when the
// client ends by itself to start again (Change user), so that Wardex asks
// the new copy instead of this one while it ends.
void stopAnsweringWatchdog();
// Starts the watchdog <folder>/Wardex with this executable's file name as
// its one argument. A missing watchdog file is logged and nothing starts.
bool startWatchdog();
bool startWatchdog(const QString &folder, const QString &clientFileName);
// Ends the watchdog of this install: every process of our user that runs
// <folder>/Wardex, the program in the folder itself (as Wardex knows its
// client by its executable), never one of another folder or by name. Writes
// the id to standard output and returns it, 0 when none runs.
qint64 killWatchdog();
qint64 killWatchdogIn(const QString &installFolder);

// Free space of the folder's volume in whole GiB (rounded down); a drive
// letter path ("D:/" or a backslash form) resolves through the volume table.
bool diskFreeGB(const QString &folder, uint64_t &gigabytes);
// True when the folder exists or was created with all missing parents.
bool makePath(const char *path);

// The build date as yyyy-MM-dd. buildDateTextFrom reads a compiler date text
// ("Aug 26 2024"; an unknown month leaves that text in the buffer).
void buildDateText(char *buffer, int length);
void buildDateTextFrom(const char *compilerDate, char *buffer, int length);

// GBK forms of texts for the device SDK and NVR channel names.
QByteArray utf8ToGbk(const char *utf8);
QString toGbkHex(const QString &text);
// Decodes hex digit pairs into a zero-terminated text of at most size - 1
// characters (a decoded zero ends it). -1 for a missing or empty text, a
// character that is not a hex digit, or no room; 0 otherwise.
int hexToBytes(const char *hex, char *out, int size);

// Screens.
int screenIndexAt(const QPoint &point);
void moveToCursorScreen(QWidget *widget);
void setLabelStyle(QWidget *widget, const QColor &colour, int pixelSize);
