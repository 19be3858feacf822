/*
 * Walks the search results once, copying each usable one into the next free record and noting in
 * side lists what was left out or needs a new address. importLanResults() fills a LanImport whose
 * lists refer to records by index; readdressWorkList() then merges two of those lists without
 * naming a record twice. shownDeviceText() stands apart and makes device text fit for display.
 */
#include "lanimport.h"

#include "addressentryvalidator.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "netutils.h"

#include <cstring>

namespace {

// A fixed-width text of the search result: up to its NUL or its width.
template <size_t N>
QByteArray resultText(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N)));
}

} // namespace

int importLanResults(int found, const LanResultReader &read, const std::vector<NetAdapterInfo> &interfaces,
                     const QByteArray &password, const LanExistingDevice &existing, LanImport *out)
{
    // Both early returns come before *out is touched, so a failed call leaves the lists of an
    // earlier import in place.
    if (found < 1)
        return -1;
    if (interfaces.empty())
        return -2;
    // Sized for the case that every result is usable, so the array never has to grow while it is
    // being filled.
    out->records.reset(new DRV_DEV_INFO[size_t(found)]);
    out->count = 0;
    out->entries.clear();
    out->otherSegment.clear();
    out->conflicts.clear();
    out->skipped.clear();
    out->notAddresses.clear();
    DRV_DEV_INFO *records = out->records.get();

    for (int j = 0; j < found; ++j) {
        LanSearchEntry entry;
        if (read(j, &entry.result) != 0) {
            out->skipped.append(j);
            continue;
        }
        const QX_LanSearchResult &r = entry.result;
        const QByteArray address = resultText(r.net.ip);
        const QByteArray netmask = resultText(r.net.netmask);
        const QByteArray serial = resultText(r.deviceId);
        const QByteArray type = resultText(r.deviceType);
        // The slot is claimed only by the ++count at the end of the loop, so a refused result
        // leaves it for the next one. With results 0, 1, 2 and 1 refused, result 2 goes to record
        // 1 and `skipped` holds 1.
        DRV_DEV_INFO &record = records[out->count];
        record.reset();
        // A text that fills its whole field has no end: the result is not
        // one the client can address, so it is left out rather than cut.
        if (address.isEmpty() || !setFieldText(record.devId, address) || !setFieldText(record.serialId, serial)) {
            writeLog(1, "LAN search result %d left out: address or id does not fit", j);
            record.reset();
            out->skipped.append(j);
            continue;
        }
        // The device can never be reached there: it is not added.
        if (!AddressEntryValidator::isAddress(QString::fromLatin1(address))) {
            writeLog(1, "LAN search result %d left out: its address is no IPv4 address", j);
            record.reset();
            out->skipped.append(j);
            out->notAddresses.append(entry);
            continue;
        }
        // Set before the entry is copied into the lists below, because the copies carry this
        // record index and readdressWorkList() compares by it.
        entry.index = out->count;
        out->entries.append(entry);
        if (!isInLocalSubnet(QString::fromLatin1(address), QString::fromLatin1(netmask), interfaces))
            out->otherSegment.append(entry);
        // Only the records before this one are passed, so of two devices sharing an address the
        // later one is listed. An entry can be in both lists.
        if (isAddressUsedByOther(record.devId, record.serialId, records, out->count))
            out->conflicts.append(entry);

        record.dbId = 0;
        record.kind = deviceKindFromSearchType(type.constData());
        setFieldText(record.userName, "admin");
        setFieldText(record.password, password);
        // The length is that of the target, so r.net must be at least as large as netInfo.
        std::memcpy(record.netInfo, &r.net, sizeof record.netInfo);
        if (!isNvrKind(record.kind)) {
            record.feature = r.feature;
            // The lowest bit decides: feature 3 gives two channels, feature 4 gives one.
            record.channelCount = (r.feature & 1) ? 2 : 1;
            record.devicePort = 8091;
        } else {
            record.devicePort = 555;
        }
        // Defaults that the callback may overwrite; a replacement too long for its field falls
        // back to them below instead of costing the device.
        QByteArray name = address;
        QByteArray group = "Default";
        if (existing)
            existing(entry, &name, &group);
        if (!setFieldText(record.name, name))
            setFieldText(record.name, address);
        if (!setFieldText(record.groupName, group))
            setFieldText(record.groupName, "Default");
        ++out->count;
    }
    return 1;
}

// Works byte by byte: "<b>A" becomes "?b?A", and a multi-byte character gives one '?' for each of
// its bytes.
QString shownDeviceText(const QByteArray &text)
{
    QString shown;
    for (const char c : text.left(64))
        shown += (c >= ' ' && c <= '~' && c != '<' && c != '>' && c != '&') ? QLatin1Char(c) : QLatin1Char('?');
    return shown;
}

QList<LanSearchEntry> readdressWorkList(const QList<LanSearchEntry> &otherSegment,
                                        const QList<LanSearchEntry> &conflicts)
{
    QList<LanSearchEntry> work = otherSegment;
    for (const LanSearchEntry &c : conflicts) {
        bool listed = false;
        // Matches by record index: other-segment records 1 and 4 with conflicts 2 and 4 give 1, 4,
        // 2.
        for (const LanSearchEntry &o : otherSegment)
            listed = listed || o.index == c.index;
        if (!listed)
            work.append(c);
    }
    return work;
}
