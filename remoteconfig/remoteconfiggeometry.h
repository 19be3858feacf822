#ifndef PAVOLEN_REMOTECONFIG_REMOTECONFIGGEOMETRY_H
#define PAVOLEN_REMOTECONFIG_REMOTECONFIGGEOMETRY_H

#include <QRect>
#include <QtGlobal>

// Where the configuration dialog opens, from the available geometry of the
// screen under the cursor: two thirds of a narrow screen, 100 pixels down;
// 1024 x 720 centred on a screen 1920 or more wide. A screen too small for
// the dialog gives an empty size, never a negative one.
inline QRect remoteConfigGeometry(const QRect &available)
{
    const int w = available.width();
    const int h = available.height();
    if (w >= 1920)
        return QRect(available.left() + (w - 1024) / 2, (h - 800) / 2, 1024, 720);
    return QRect(available.left() + w / 6, 100, qMax(0, 4 * w / 6), qMax(0, h - 200));
}

#endif
