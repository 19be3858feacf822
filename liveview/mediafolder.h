#ifndef PAVOLEN_LIVEVIEW_MEDIAFOLDER_H
#define PAVOLEN_LIVEVIEW_MEDIAFOLDER_H

#include <QDate>
#include <QString>

struct DRV_DEV_INFO;

// Where a live pane's manual recordings and snapshots go:
//   <base>/<devId>/<yyyyMMdd>/            a camera
//   <base>/<devId>/<yyyyMMdd>/CH_nn/      an NVR channel or a dual-lens lens
// The device id (without a platform channel suffix) is made one safe folder
// name, and the result is checked to stay inside the base folder.
namespace mediafolder {

// The base folder: the path setting when set, else the application
// folder's "Video" (recordings) or "picture" (snapshots).
QString baseFolder(bool pictures);
// The device id as one folder name: no separators, drive colons or control
// characters, and never empty, "." or "..".
QString safeComponent(const QString &name);
// The record's folder under base for that day, ending in '/'; empty when
// the record is null or the result would leave base.
QString folderFor(const QString &base, const DRV_DEV_INFO *record, const QDate &day);

} // namespace mediafolder

#endif // PAVOLEN_LIVEVIEW_MEDIAFOLDER_H
