#ifndef PAVOLEN_PLAYBACK_PLAYBACKPATHS_H
#define PAVOLEN_PLAYBACK_PLAYBACKPATHS_H

// Where the playback windows put what they save: snapshots of a pane, the
// folders of a manually recorded replay. Device addresses, ids and names
// become folder names here, so each is made one safe folder name first.

#include "devinfo.h" // safeFolderName
#include "playerdevice.h"

#include <QDateTime>
#include <QString>

// The capture format of the path settings: 0 JPEG, 1 BMP, 2 raw YUV.
int captureFormatSetting();
// The video folder of the path settings (empty when unset).
QString videoFolderSetting();
// ".jpg", ".bmp", ".yuv" by capture format; empty for other values.
QString captureExtension(int format);

// The remote window's snapshot file of a device:
// <picture folder>/<device>/<yyyyMMdd>/[CH_nn/]<yyyyMMddHHmmss><ext>.
// The device is its serial id without channel under the platform log-in
// (loginType 1), its address otherwise.
QString remoteSnapshotPath(const QString &pictureFolder, const PlayerDevicePtr &device, int loginType, int format,
                           const QDateTime &now);
// The local window's snapshot file: <picture folder>/<address>/[CH_nn/]<name>.
QString localSnapshotPath(const QString &pictureFolder, const PlayerDevicePtr &device, int format,
                          const QDateTime &now);
// The folder a manual recording of a replay goes to:
// <video folder>/<device>/<yyyyMMdd>/[CH_nn/]. The device is its name under
// a LAN log-in; its serial id (an NVR's without channel) under the platform.
QString manualRecordFolder(const QString &videoFolder, const PlayerDevicePtr &device, int loginType,
                           const QDate &today);

#endif
