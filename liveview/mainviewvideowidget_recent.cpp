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

namespace {

DeviceRegistry *liveRegistry()
{
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

bool isMultiChannel(const DRV_DEV_INFO *record)
{
    return isNvrDevice(record) || isDualChannelCamera(record);
}

// Stores the record's row, with `code` as the changed row's layout code.
void storeRow(const DRV_DEV_INFO *record, int code)
{
    DeviceRegistry *reg = liveRegistry();
    DeviceDbRow row;
    if (!reg || DeviceRegistry::toDeviceDbRow(record, &row) != 0)
        return;
    DeviceDbRow changed = row;
    changed.recentPlayCode = code;
    const int rc = cms_db_modifyDevice(reg->user().constData(), &row, &changed, 0);
    if (rc != 0)
        writeLog(0, "cms_db_modifyDevice return error code=%d,", rc);
}

} // namespace

void MainviewVideoWidget::ClearRecentlyPlayStatus(int mode, const QString &group)
{
    DeviceRegistry *reg = liveRegistry();
    if (!reg || m_heldForRecovery)
        return;
    DeviceRegistry::DeviceMap devices;
    reg->getDevices(devices);
    for (DRV_DEV_INFO *record : qAsConst(devices)) {
        if (!group.isEmpty() && QString::fromUtf8(fieldText(record->groupName)) != group)
            continue;
        if (record->channel != 0 && isMultiChannel(record))
            continue;
        record->recentPlayCode = 0;
        std::memset(record->recentPlayText, 0, sizeof record->recentPlayText);
        if (mode == 1)
            storeRow(record, 0);
    }
}

int MainviewVideoWidget::SaveRecentlyPlayStatus()
{
    DeviceRegistry *reg = liveRegistry();
    if (!reg)
        return -1;
    const bool platform = reg->loginType() == 1;
    if (platform)
        qDebug() << "SaveRecentlyPlayStatus_Cloud start...";
    ClearRecentlyPlayStatus(1, QString());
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
        storeRow(stored, code);
        stored->recentPlayCode = code;
    }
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
