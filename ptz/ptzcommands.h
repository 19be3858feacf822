#ifndef PAVOLEN_PTZ_PTZCOMMANDS_H
#define PAVOLEN_PTZ_PTZCOMMANDS_H

// The PTZ command texts, one builder per command. Every sender of a PTZ
// command takes its text from here. Whitespace (tabs, spaces, CR and LF) is
// part of each command and must stay as it is. A text is formatted into a
// zeroed 256-byte buffer, so a text never exceeds 255 bytes. Preset and
// guard names are XML-escaped before they go in (digit names are unchanged).

#include <QByteArray>

namespace PtzCommands {

enum Direction { Up, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown };
enum Lens { FocusFar, FocusNear, IrisOpen, IrisClose };

constexpr int kAdvancedCount = 40;

QByteArray direction(Direction direction, int speed);
QByteArray autoPan(int speed);
QByteArray stop();
// The Exposure+ (plus) and Exposure- buttons: zoom by device kind (a LAN NVR
// swaps tele and wide); other kinds give an empty text.
QByteArray zoomButton(bool plus, int deviceKind);
QByteArray lens(Lens command);
// The command word of advanced index 0..39; null outside.
const char *advancedWord(int index);
// The advanced command text; empty outside 0..39.
QByteArray advanced(int index);

QByteArray getPresetList();
QByteArray getLocusList();
QByteArray getOrbitList();
QByteArray getLocateCfg();
QByteArray setLocateCfg(int status, int timeNow);
QByteArray manualLocate(int status, int leftTopX, int leftTopY, int rightDownX, int rightDownY, int width, int height);

QByteArray startLocus(int locusId);
QByteArray stopLocus();
QByteArray setLocus(int locusId, int locusType);
QByteArray recordLocus(int locusId);
QByteArray stopRecordLocus(int locusId);

// overwrite: the form used when a preset of that name exists already.
QByteArray setPreset(const QByteArray &name, bool overwrite);
QByteArray callPreset(const QByteArray &name);
QByteArray callPreset(int number);
// The form sent straight to every camera ("call a preset on every device").
QByteArray callPresetOnEveryDevice(const QByteArray &name);
QByteArray clearPreset(const QByteArray &name);
QByteArray clearPreset(int number);

QByteArray getWatchGuard();
QByteArray setWatchGuard(const QByteArray &name);
QByteArray callWatchGuard();
QByteArray deleteWatchGuard();

QByteArray autoOrbit(int orbitId, int orbitType);
QByteArray stopOrbit();
QByteArray addOrbit(int orbitId, int orbitType, int presetId, int seconds);
QByteArray clearOrbit(int orbitId, int orbitType, int presetIndex);

// &, <, >, " and ' as entities; everything else unchanged.
QByteArray xmlEscape(const QByteArray &text);

} // namespace PtzCommands

#endif // PAVOLEN_PTZ_PTZCOMMANDS_H
