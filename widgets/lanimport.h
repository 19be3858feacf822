#ifndef PAVOLEN_WIDGETS_LANIMPORT_H
#define PAVOLEN_WIDGETS_LANIMPORT_H

// Turns the results of a finished LAN search into device records, and sorts
// out the devices that lie in another network segment than the computer or
// whose address another found device already uses.

#include "lansearchentry.h"

#include <netadapters.h>

#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

struct DRV_DEV_INFO;

struct LanImport
{
    std::unique_ptr<DRV_DEV_INFO[]> records; // as many as there were results; `count` filled
    int count = 0;
    QList<LanSearchEntry> entries;           // the entry of each filled record, in record order
    QList<LanSearchEntry> otherSegment;
    QList<LanSearchEntry> conflicts;
    QList<int> skipped;                      // search indexes that could not be read or used
    QList<LanSearchEntry> notAddresses;      // results whose address is no IPv4 address
};

// Reads result j into *out; 0 = read.
using LanResultReader = std::function<int(int index, QX_LanSearchResult *out)>;
// Gives the name and group of a device already known by its search entry
// (the device page's table); unset: the address and "Default".
using LanExistingDevice = std::function<void(const LanSearchEntry &entry, QByteArray *name, QByteArray *group)>;

// 1 done; -1 no result (found < 1); -2 no usable local interface. The
// records get user "admin" and `password`. A result whose texts do not fit
// the record (texts without their terminator) or whose address is no IPv4
// address (also listed in `notAddresses`) is skipped and named in
// `skipped`; the import goes on with the rest.
int importLanResults(int found, const LanResultReader &read, const std::vector<NetAdapterInfo> &interfaces,
                     const QByteArray &password, const LanExistingDevice &existing, LanImport *out);

// A text a device sent, fit to be shown: at most 64 characters, printable
// ASCII, anything else (markup too) as '?'.
QString shownDeviceText(const QByteArray &text);

// The work list of the first re-addressing dialog: every other-segment
// entry, then each conflict entry whose record no other-segment entry has.
QList<LanSearchEntry> readdressWorkList(const QList<LanSearchEntry> &otherSegment,
                                        const QList<LanSearchEntry> &conflicts);

#endif
