/*
 * Computes the drag rectangle and formats the clock text, keeping no state between calls.
 */
#include "panecommands.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>

namespace panecommands {

LocateRect locateRect(const QPoint &press, const QPoint &release, const QSize &pane)
{
    LocateRect r;
    // Both axes put their ends in ascending order and clamp only the release: press x 50 with
    // release x -10 gives left 0 and right 50.
    if (release.x() > press.x()) {
        r.left = press.x();
        r.right = std::min(release.x(), pane.width());
    } else {
        r.left = std::max(release.x(), 0);
        r.right = press.x();
    }
    // Status follows the vertical direction alone; an equal y takes the else branch and leaves no
    // height.
    if (release.y() > press.y()) {
        r.top = press.y();
        r.bottom = std::min(release.y(), pane.height());
        r.status = 1;
    } else {
        r.top = std::max(release.y(), 0);
        r.bottom = press.y();
        r.status = 2;
    }
    return r;
}

QByteArray clockCommand(const QDateTime &local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    char text[256] = {};
    std::snprintf(text, sizeof text, "<REQUEST_PARAM\r\nTime=\"%04d%02d%02d %02d:%02d:%02d\"\r\nTimeZone=\"1200\"\n/>",
                  d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
    return QByteArray(text);
}

} // namespace panecommands
