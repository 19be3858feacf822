#ifndef PAVOLEN_LIVEVIEW_PANECOMMANDS_H
#define PAVOLEN_LIVEVIEW_PANECOMMANDS_H

// The texts and arithmetic of a live pane's device commands, free of
// widgets: the positioning rectangle of a drag and the clock command.

#include <QByteArray>
#include <QPoint>
#include <QSize>

class QDateTime;

namespace panecommands {

// The rectangle a positioning drag asks the camera to move onto, in pane
// pixels. status 1: released below the press point, 2 otherwise.
struct LocateRect {
    int status = 2;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // A drag with no area (a click, a straight line) names no place.
    bool isEmpty() const { return right <= left || bottom <= top; }
};

// From the press and release points; a release outside the pane is
// clamped to its edges.
LocateRect locateRect(const QPoint &press, const QPoint &release, const QSize &pane);

// The system control 1005 text that sets a device clock to `local`.
QByteArray clockCommand(const QDateTime &local);

} // namespace panecommands

#endif // PAVOLEN_LIVEVIEW_PANECOMMANDS_H
