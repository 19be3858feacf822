#ifndef PAVOLEN_CORE_CLOUDDEVICELIST_H
#define PAVOLEN_CORE_CLOUDDEVICELIST_H

#include "devinfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One device of the platform account's device list.
struct CloudDeviceEntry {
    // Reset to the defaults and filled from the list. For an NVR its
    // channelOnline holds one state character per listed channel.
    std::unique_ptr<DRV_DEV_INFO> record;
    // Number of consecutive "<id>-CH-<n>" entries that formed this device;
    // 0 for a device listed under its plain id.
    int channelCount = 0;
    QByteArray rawId; // the DevId text of the device's first entry
};

// Parses the device list that the platform sends after a platform log-in
// (an XML document whose element children named "Device" describe one device
// or one NVR channel each). Consecutive entries whose DevId share the part
// before "-CH-" form one device: the first entry's record stands for it and
// the run's length is its channel count.
//
// Texts that do not fit their record fields (ids, serials, credentials) are
// not cut: such an entry is left out and named in `errors`. Returns false
// when the text is not a well-formed document; the entries read before the
// fault are still returned.
bool parseCloudDeviceList(const QByteArray &xml, std::vector<CloudDeviceEntry> *entries,
                          QStringList *errors = nullptr);

// The part of a platform id before "-CH-", or the whole id.
QByteArray cloudBaseId(const QByteArray &rawId);

#endif // PAVOLEN_CORE_CLOUDDEVICELIST_H
