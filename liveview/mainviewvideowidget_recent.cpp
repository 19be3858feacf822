// The recently played layout: which pane showed which device or channel on
// which stream, and the layout, written into the device records and their
// database rows, and restored from them at log-in and after a decoder
// failure.

#include "deviceregistry.h"
#include "devinfo.h"
#include "gridlayout.h"
#include "livepane.h"
#include "liveviewaccess.h"
#include "logger.h"
#include "mainviewvideowidget.h"
#include "playeroptions.h"
#include "recentplaycodec.h"
#include "sdkcore.h"

#include <tessaro.h>

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

DeviceRegistry *liveRegistry()
{
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

bool isMultiChannel(const DRV_DEV_INFO *record)
{
    return isNvrDevice(record) || isDualChannelCamera(record);
}

bool sameText(const char *a, const char *b, size_t size)
{
    return strncmp(a, b, size) == 0;
}

// Whether writing `row` would leave the stored row as it is.
bool sameRow(const DeviceDbRow &stored, const DeviceDbRow &row)
{
    return sameText(stored.devId, row.devId, sizeof row.devId) && sameText(stored.name, row.name, sizeof row.name)
        && sameText(stored.serialId, row.serialId, sizeof row.serialId)
        && sameText(stored.groupName, row.groupName, sizeof row.groupName) && stored.kind == row.kind
        && sameText(stored.userName, row.userName, sizeof row.userName)
        && sameText(stored.password, row.password, sizeof row.password)
        && stored.recentPlayCode == row.recentPlayCode
        && sameText(stored.recentPlayText, row.recentPlayText, sizeof row.recentPlayText)
        && stored.devicePort == row.devicePort && stored.videoPort == row.videoPort
        && stored.channelType == row.channelType;
}

// The device rows one save or clear writes. A record may be written several
// times during one pass (an NVR once per playing channel); only its last row
// counts, and only rows that differ from the stored ones are written, all in
// one transaction, so a save that changes nothing writes nothing.
class PendingRows
{
public:
    explicit PendingRows(int expected) { m_entries.reserve(size_t(expected)); }

    // Takes the record's row, with `code` as its layout code.
    void add(const DRV_DEV_INFO *record, int code)
    {
        const auto at = m_index.constFind(record);
        if (at != m_index.constEnd()) {
            m_entries[size_t(*at)].code = code;
            return;
        }
        m_index.insert(record, int(m_entries.size()));
        m_entries.push_back({record, code});
    }

    void store(const DeviceRegistry *reg) const
    {
        if (m_entries.empty())
            return;
        const QByteArray user = reg->user();
        // Rows beyond the buffer count as changed: they are written as before.
        // The buffer is left uninitialised: the read fills the rows it gives.
        int32_t count = int32_t(std::min(reg->deviceCount() + 16, TESSARO_MAX_DEVICES));
        const std::unique_ptr<DeviceDbRow[]> stored(new DeviceDbRow[size_t(count)]);
        if (cms_db_getDevices(user.constData(), stored.get(), &count, 0) != 0)
            count = 0;
        QHash<QByteArray, const DeviceDbRow *> byId;
        byId.reserve(count);
        for (int32_t i = 0; i < count; ++i)
            byId.insert(QByteArray(stored[i].devId), &stored[i]);
        std::vector<DeviceDbRow> changed;
        changed.reserve(m_entries.size());
        DeviceDbRow row;
        for (const Entry &e : m_entries) {
            if (DeviceRegistry::toDeviceDbRow(e.record, &row) != 0)
                continue;
            row.recentPlayCode = e.code;
            const DeviceDbRow *old = byId.value(QByteArray(row.devId));
            if (!old || !sameRow(*old, row))
                changed.push_back(row);
        }
        if (changed.empty())
            return;
        // The row is found by its devId, which a save never changes.
        std::vector<int32_t> results(changed.size(), 0);
        const int32_t rc = cms_db_modifyDevices(user.constData(), changed.data(), changed.data(),
                                                results.data(), int32_t(changed.size()));
        for (size_t i = 0; i < changed.size(); ++i) {
            const int32_t r = rc != 0 ? rc : results[i];
            if (r != 0)
                writeLog(0, "cms_db_modifyDevice return error code=%d,", r);
        }
    }

private:
    // The record as it stands when the rows are stored: a pass changes a
    // record's layout only together with taking its row again.
    struct Entry
    {
        const DRV_DEV_INFO *record;
        int code;
    };
    std::vector<Entry> m_entries;
    QHash<const DRV_DEV_INFO *, int> m_index;
};

// Clears the recently played layout of the records (of one group, or all),
// and takes their rows when `rows` is given.
void clearRecords(DeviceRegistry *reg, const QString &group, PendingRows *rows)
{
    DeviceRegistry::DeviceMap devices;
    reg->getDevices(devices);
    for (DRV_DEV_INFO *record : qAsConst(devices)) {
        if (!group.isEmpty() && QString::fromUtf8(fieldText(record->groupName)) != group)
            continue;
        if (record->channel != 0 && isMultiChannel(record))
            continue;
        record->recentPlayCode = 0;
        std::memset(record->recentPlayText, 0, sizeof record->recentPlayText);
        if (rows)
            rows->add(record, 0);
    }
}

} // namespace

void MainviewVideoWidget::ClearRecentlyPlayStatus(int mode, const QString &group)
{
    DeviceRegistry *reg = liveRegistry();
    if (!reg || m_heldForRecovery)
        return;
    PendingRows rows(reg->deviceCount());
    clearRecords(reg, group, mode == 1 ? &rows : nullptr);
    rows.store(reg);
}

int MainviewVideoWidget::SaveRecentlyPlayStatus()
{
    DeviceRegistry *reg = liveRegistry();
    if (!reg)
        return -1;
    const bool platform = reg->loginType() == 1;
    if (platform)
        qDebug() << "SaveRecentlyPlayStatus_Cloud start...";
    PendingRows rows(reg->deviceCount() + kPaneSlots);
    if (!m_heldForRecovery)
        clearRecords(reg, QString(), &rows);
    const int layout = m_savedSplitCount > 0 ? m_savedSplitCount : m_layoutNumber;
    int slotCount = kPaneSlots;
    if (platform)
        slotCount = m_savedSplitCount == 0 ? m_paneCount : (m_savedSplitCount == 3 ? 2 : m_savedSplitCount);
    for (int i = 0; i < slotCount && i < kPaneSlots; ++i) {
        LivePane *p = m_panes[size_t(i)];
        DRV_DEV_INFO *r = p->isPlaying() ? p->device() : nullptr;
        if (!r)
            continue;
        const int s = p->stream();
        DRV_DEV_INFO *stored = r;
        int code = r->recentPlayCode;
        if (isMultiChannel(r)) {
            const QString key = platform ? deviceIdWithoutChannel(r->devId) : QString::fromUtf8(fieldText(r->devId));
            DRV_DEV_INFO *d = nullptr;
            reg->findDevice(key, &d);
            if (!d)
                continue;
            d->recentPlayCode = layout;
            setFieldText(d->recentPlayText,
                         RecentPlayCodec::appendChannelEntry(fieldText(d->recentPlayText), r->channel, i, s));
            stored = d;
            code = layout;
        } else {
            setFieldText(r->recentPlayText, QByteArray::number(layout));
            const bool singleLens = (r->feature & 1) == 0
                && (r->kind == DeviceKindIpc || (platform && r->kind == DeviceKindPlatformCamera));
            if (singleLens)
                code = RecentPlayCodec::singleCode(i, s);
        }
        rows.add(stored, code);
        stored->recentPlayCode = code;
    }
    rows.store(reg);
    saveViewState();
    if (platform)
        qDebug() << "SaveRecentlyPlayStatus_Cloud end...";
    return 0;
}

int MainviewVideoWidget::SaveRecentlyPlayStatus_Cloud()
{
    return SaveRecentlyPlayStatus();
}

int MainviewVideoWidget::RecoverRecentlyPlayStatus()
{
    return RecoverRecentlyPlayStatus_Cloud(0);
}

int MainviewVideoWidget::RecoverRecentlyPlayStatus_Cloud(int force)
{
    DeviceRegistry *reg = liveRegistry();
    if (!reg)
        return -1;
    const bool platform = reg->loginType() == 1;
    DeviceRegistry::DeviceMap devices;
    reg->getDevices(devices);
    bool layoutSet = false;
    auto setLayout = [&](int n) {
        if (!layoutSet && setSplitCount(n) == 0) {
            updatePaneOverlays();
            layoutSet = true;
        }
    };
    auto open = [&](int slot, DRV_DEV_INFO *record, int stream) {
        const bool visible = m_singlePane ? slot == m_selectedPane
                                          : slot < GridLayout::visibleCount(m_layoutNumber, reg->loginType());
        LivePane *p = pane(slot);
        if (!p || (!visible && !(platform && force == 1)))
            return;
        if (p->isPlaying())
            p->stopPreview();
        p->startPreview(record, stream);
    };
    for (DRV_DEV_INFO *record : qAsConst(devices)) {
        if (isMultiChannel(record)) {
            if (record->channel != 0)
                continue;
            if (record->recentPlayCode > 0)
                setLayout(record->recentPlayCode);
            for (const RecentPlayCodec::ChannelEntry &e :
                 RecentPlayCodec::channelEntries(fieldText(record->recentPlayText))) {
                DRV_DEV_INFO *ch = nullptr;
                reg->findBySerialAndChannel(record->serialId, e.channel, &ch);
                if (ch && (!platform || mayPreview(ch)))
                    open(e.slot, ch, e.stream);
            }
            continue;
        }
        if (platform && !mayPreview(record))
            continue;
        int slot = 0, stream = 0;
        if (!RecentPlayCodec::decodeSingleCode(record->recentPlayCode, &slot, &stream))
            continue;
        setLayout(fieldText(record->recentPlayText).toInt());
        open(slot, record, stream);
    }
    return 0;
}
