#ifndef PAVOLEN_PLAYBACK_REPLAYCAPTURE_H
#define PAVOLEN_PLAYBACK_REPLAYCAPTURE_H

// Saving what a replay shows: a pane's frame written as a picture (or its
// raw bytes), and the manual recording of a device's replay into local
// files by the device library.

#include "playerdevice.h"

#include <QPoint>
#include <QString>

class QMenu;
class QNvrWebMessageBox;
class QObject;

// Writes a frame a pane delivered for `path`. A ".yuv" path gets the frame's
// bytes unchanged; any other path a picture in the format of its extension,
// converted from the packed rows the pane hands over: two planes
// (frameFormat 0: Y then interleaved U,V) or three (Y, V, U; the decoder's
// line sizes come along but the rows carry no padding). False when the
// frame is short of its size or the file cannot be written.
bool saveCapturedFrame(const QString &path, int width, int height, const int *lineSizes, int frameFormat,
                       const char *data, int size);

// Starts recording the device's running replay into `folder` (the library
// names the files). 0 and the device's manual-record flag set, or the
// library's refusal.
int startReplayRecording(const PlayerDevicePtr &device, const QString &folder);
// Ends a manual recording: -1 when none runs, else the library's result
// (the flag is cleared either way).
int stopReplayRecording(const PlayerDevicePtr &device);

// Shows in `box` what became of a captured frame: "Save path:<path>", or
// that the picture could not be saved.
void showCaptureResult(QNvrWebMessageBox *box, const QString &path, bool saved);

// The context menu of a playing pane: the display-mode entry the cell's
// mode calls for (4: "Full screen display", else "Standard display"),
// "Capture" and, with `browse`, "Browse the catalog"; the entries call the
// window's slots of the same names (onActFullMode, onActStandardMode,
// onActCapture, onOpenDirectory).
void execPaneMenu(QObject *window, int displayMode, bool browse, const QPoint &globalPos);

#endif
