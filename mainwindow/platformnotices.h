#ifndef PAVOLEN_MAINWINDOW_PLATFORMNOTICES_H
#define PAVOLEN_MAINWINDOW_PLATFORMNOTICES_H

// Readers of the platform's notices (share permissions 8261, data plan 8243,
// capability 1020 and network mode 1112) and the schedule of the data-plan
// query. Bounded: a notice shorter than a fixed offset reads as absent.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdint>

class QDomElement;
struct DRV_DEV_INFO;
struct PlatformMsg;

namespace PlatformNotices {

// The text of the first child element of that name; empty when absent.
QByteArray childText(const QDomElement &parent, const char *name);

// One "ls" entry of the share-permission notice.
struct SharePermission
{
    QByteArray devId;
    QByteArray permissions;        // at most 127 bytes
    QByteArray devTypeId;
    QStringList channelPermissions; // split at ',', empty parts kept
    int channelCount = 0;
};
// False when the text has no document element.
bool parseSharePermissions(const QByteArray &text, QList<SharePermission> *entries);
// Whether channel j (1-based) of a multi-channel device gets the permissions.
bool channelShared(const SharePermission &entry, int channel);

// The data-plan notice: DevSN text at offset 0, XML at offset 296.
constexpr int kComboXmlOffset = 296;
struct ComboInfo
{
    QByteArray devSn;
    int32_t tstcard = 0;
    int32_t remind = 0;
    int32_t comboType = 0;
};
// False when the payload is too short to hold the XML part, or the XML has
// no "flow" element.
bool parseComboInfo(const PlatformMsg &msg, ComboInfo *info);

// The notices 1020 and 1112: a DevId element, then RESPONSE_PARAM. False
// when the id is empty or the RESPONSE_PARAM element is missing.
bool parseDevIdNotice(const QByteArray &text, QByteArray *devId, const char *attribute, QByteArray *value,
                      bool *hasValue = nullptr);

// How long to wait between two data-plan queries of a 4G camera, in
// milliseconds; -1 = never (online with a remind code that needs none).
int64_t comboQueryInterval(bool online, int32_t remind);
// Whether a record takes part in the data-plan query at all.
bool wantsComboQuery(const DRV_DEV_INFO *record);
// Whether it is due at nowMs.
bool comboQueryDue(const DRV_DEV_INFO *record, int64_t nowMs);

} // namespace PlatformNotices

#endif
