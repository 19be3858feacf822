/*
 * Passes calls on to the widgets inside the live-view page, looking the widget up afresh on each
 * call instead of keeping it. Tree calls go through deviceTree(), grid and console calls through
 * m_page, a QPointer that turns null when the page is destroyed; without its target a call does
 * nothing or returns a neutral value. Until setPage() has been given a page, only effects on the
 * device records and on the flags kept here remain. The patrol flags belong together:
 * togglePatrol() inverts the console's flag, so a caller that needs a fixed outcome has to set
 * that flag first.
 */
#include "liveviewbridge.h"

#include "cnvrconfig.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "mainview.h"
#include "mainviewconsoleform.h"
#include "mainviewdevicelist.h"
#include "mainviewvideowidget.h"
#include "mainviewptzwidget.h"
#include "playbackpages.h"
#include "sdkcore.h"

#include <QXmlStreamReader>

// Calling this again with the same page does not connect its tree a second time, which would run
// both playback updates twice per state change. Since m_stateSource is a QPointer, it is null once
// its tree is gone, and a new tree that happens to get the same address is still connected. A null
// page just detaches the bridge.
void LiveViewBridge::setPage(MainView *page)
{
    m_page = page;
    MainviewDeviceList *tree = deviceTree();
    if (!tree || m_stateSource == tree)
        return;
    // The tree is both sender and context of the connection below, so Qt drops the connection when
    // the tree is destroyed.
    m_stateSource = tree;
    // Previews and manual recordings start and stop in the panes; the
    // playback pages' trees show them too.
    QObject::connect(tree, &MainviewDeviceList::deviceStateChanged, tree,
                     [](DRV_DEV_INFO *record) {
                         CDeviceVideoPlayback::updateDeviceState(record);
                         CLocalVideoPlayback::updateDeviceState(record);
                     });
}

MainView *LiveViewBridge::page() const
{
    return m_page;
}

void LiveViewBridge::updateDeviceItem(DRV_DEV_INFO *record)
{
    if (m_page && record)
        m_page->updateDeviceItem(record);
}

void LiveViewBridge::updatePaneByDeviceId(const char *devId)
{
    if (m_page && devId)
        m_page->updatePaneByDeviceId(devId);
}

void LiveViewBridge::setDeviceComboInfo(DRV_DEV_INFO *record, int32_t tstcard, int32_t remind, int32_t comboType)
{
    if (!record)
        return;
    if (m_page) {
        // The page stores the values and repaints the panes that show them.
        m_page->setDeviceComboInfo(record, tstcard, remind, comboType);
        return;
    }
    record->tstcard = tstcard;
    record->remind = remind;
    record->comboType = comboType;
}

// With a page the whole change is left to the page. Without one the record and, for a dual-channel
// camera, the records of its lenses are written here.
void LiveViewBridge::setNetWorkMode(DRV_DEV_INFO *record, int32_t mode)
{
    if (!record)
        return;
    if (m_page) {
        m_page->setNetWorkMode(record, mode);
        return;
    }
    record->netWorkMode = mode;
    // The record itself already has its mode at this point; a missing core or registry only means
    // that the lens records cannot be looked up.
    if (!isDualChannelCamera(record) || !g_sdkCore || !g_sdkCore->registry())
        return;
    // Channels count from 1: with channelCount 2 the keys asked for are channelKey(record, 1) and
    // channelKey(record, 2).
    for (int j = 1; j <= record->channelCount; ++j) {
        // Set to null anew for each channel, so a lookup that leaves it unset is skipped instead
        // of writing to the previous channel's record again.
        DRV_DEV_INFO *lens = nullptr;
        g_sdkCore->registry()->findDevice(channelKey(record, j), &lens);
        if (lens)
            lens->netWorkMode = mode;
    }
}

void LiveViewBridge::stopAllPreview()
{
    if (m_page)
        m_page->stopAllPreview();
}

void LiveViewBridge::saveAndStopAllPreview()
{
    if (m_page)
        m_page->saveAndStopAllPreview();
}

void LiveViewBridge::funcEventCallBack(PlayerEventMsg *message)
{
    if (m_page)
        m_page->funcEventCallBack(message);
}

void LiveViewBridge::setFullScreen(bool on)
{
    if (m_page)
        m_page->setFullScreen(on);
}

void LiveViewBridge::addGroupItem(const QString &group)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->addGroupItem(group);
}

void LiveViewBridge::onPtzAbilities(DRV_DEV_INFO *record)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->onPtzAbilities(record);
}

void LiveViewBridge::addDeviceItem(DRV_DEV_INFO *record)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->addDeviceItem(record);
}

void LiveViewBridge::removeDeviceItem(DRV_DEV_INFO *record)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->removeDeviceItem(record);
}

void LiveViewBridge::updateDeviceItemName(DRV_DEV_INFO *record)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->updateDeviceItemName(record);
}

void LiveViewBridge::onRecordScheduleStateChanged(const QString &schName, bool running)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->onRecordScheduleStateChanged(schName, running);
}

void LiveViewBridge::addNvrChannelItems(DRV_DEV_INFO *record)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->addNvrChannelItems(record);
}

void LiveViewBridge::updateNvrChannelItems(DRV_DEV_INFO *record)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->updateNvrChannelItems(record);
}

// The answer 0 also stands for a missing tree, so it does not prove that the device has no
// channels.
int LiveViewBridge::getChannelItemCount(DRV_DEV_INFO *record) const
{
    const MainviewDeviceList *tree = deviceTree();
    return tree ? tree->getChannelItemCount(record) : 0;
}

// constData() of a null QByteArray points to an empty string, not to null, so null is passed on
// explicitly and the tree can tell "no text" from an empty text. The pointer reaches into text and
// is good for the duration of the call.
void LiveViewBridge::updateNvrChannelsFromList(int64_t loginHandle, const QByteArray &text)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->updateNvrChannelsFromList(loginHandle, text.isNull() ? nullptr : text.constData());
}

void LiveViewBridge::onDevicesDeleted(DRV_DEV_INFO *records, int count)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->onDevicesDeleted(records, count);
}

// The list is replaced, not appended to; without a tree the caller gets it back empty.
void LiveViewBridge::getAllDevices(QList<DRV_DEV_INFO *> &out) const
{
    const MainviewDeviceList *tree = deviceTree();
    out = tree ? tree->getAllDevices() : QList<DRV_DEV_INFO *>();
}

void LiveViewBridge::playDefaultGroup()
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->playDefaultGroup();
}

void LiveViewBridge::sortDefaultGroup()
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->sortDefaultGroup();
}

// The value is kept even without a tree, so treeEnabled() reports what was last asked for and not
// the state of a widget.
void LiveViewBridge::setTreeEnabled(bool enabled)
{
    m_treeEnabled = enabled;
    if (MainviewDeviceList *tree = deviceTree())
        tree->setTreeEnabled(enabled);
}

// lastHint() changes only when a tree took the hint: after a false return it still names the
// previous one.
bool LiveViewBridge::showHint(const QString &text)
{
    MainviewDeviceList *tree = deviceTree();
    if (!tree)
        return false;
    m_lastHint = text;
    tree->showHint(text);
    return true;
}

void LiveViewBridge::endRemoteConfigWait(int64_t loginHandle)
{
    if (MainviewDeviceList *tree = deviceTree())
        tree->endRemoteConfigWait(loginHandle);
}

void LiveViewBridge::stopDevicePreview(DRV_DEV_INFO *record)
{
    if (MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr)
        grid->stopDevicePreview(record);
}

void LiveViewBridge::onTalkbackStatus(DRV_DEV_INFO *record, DeviceEventMsg *message)
{
    if (m_page && m_page->videoWidget())
        m_page->videoWidget()->onTalkbackStatus(record, message);
}

void LiveViewBridge::onTalkbackNotify(PlatformMsg *message)
{
    if (m_page && m_page->videoWidget())
        m_page->videoWidget()->onTalkbackNotify(message);
}

void LiveViewBridge::resetPatrolPosition()
{
    if (MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr)
        grid->resetPatrolPosition();
}

// The grid takes a QVector, so the list is copied; the records behind the pointers are shared, not
// copied.
void LiveViewBridge::patrolNext(const QList<DRV_DEV_INFO *> &devices)
{
    QVector<DRV_DEV_INFO *> list(devices.cbegin(), devices.cend());
    if (MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr)
        grid->patrolNext(list);
}

// The grid's own state wins while there is a grid. m_patrolRunning is merely what togglePatrol()
// last decided and can differ from it.
bool LiveViewBridge::isPatrolRunning() const
{
    const MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr;
    return grid ? grid->isPatrolRunning() : m_patrolRunning;
}

// A patrol that is not running is left alone, so this never starts one. The device list is read
// from the tree again after the stop, which lets devices added since the last start take part.
void LiveViewBridge::restartPatrol()
{
    MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr;
    if (!grid || !grid->isPatrolRunning())
        return;
    grid->stopPatrol();
    QList<DRV_DEV_INFO *> all;
    getAllDevices(all);
    QVector<DRV_DEV_INFO *> list(all.cbegin(), all.cend());
    grid->startPatrol(list);
}

void LiveViewBridge::recoverRecentlyPlayStatus()
{
    if (MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr)
        grid->RecoverRecentlyPlayStatus();
}

void LiveViewBridge::recoverRecentlyPlayStatusCloud(int force)
{
    if (MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr)
        grid->RecoverRecentlyPlayStatus_Cloud(force);
}

void LiveViewBridge::setHeldForRecovery(bool held)
{
    if (MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr)
        grid->setHeldForRecovery(held);
}

// The command number alone selects the handler, and a reply with a number not listed here is
// dropped. As above, null text stays null, and the pointer is valid only during the call.
void LiveViewBridge::onNvrChannelReply(int command, int64_t loginHandle, const QByteArray &text)
{
    MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr;
    const char *reply = text.isNull() ? nullptr : text.constData();
    if (!grid)
        return;
    switch (command) {
    case 3801: grid->onChannelSearchReply(loginHandle, reply); break;
    case 3803: grid->onChannelListReply(loginHandle, reply); break;
    case 3809: grid->onModifyIpReply(loginHandle, reply); break;
    case 3810: grid->onBatchModifyIpReply(loginHandle, reply); break;
    case 2550: grid->onChannelOsdReply(loginHandle, reply); break;
    default: break;
    }
}

// False tells the caller that the answer was not taken: no grid, no window built yet, a hidden
// window or a foreign system-information form. The qobject_cast also gives null for a null
// pointer, so one check covers the missing and the mistyped window.
bool LiveViewBridge::forwardToNvrConfig(const QByteArray &text, int code)
{
    MainviewVideoWidget *grid = m_page ? m_page->videoWidget() : nullptr;
    auto *window = grid ? qobject_cast<CNVRConfig *>(grid->builtNvrConfig()) : nullptr;
    if (!window || !window->isVisible())
        return false;
    // Of the system information (3000) only the NVR's own form goes on.
    if (code == 3000) {
        // The loop skips the XML declaration and comments up to the root element. A text without
        // any element ends the loop at its end or at the parse error, has no matching name and is
        // refused.
        QXmlStreamReader xml(text);
        while (!xml.atEnd() && !xml.isStartElement())
            xml.readNext();
        if (xml.name() != QLatin1String("SystemInfo"))
            return false;
    }
    window->onConfigResponse(text.isNull() ? nullptr : text.constData(), code);
    return true;
}

// Example: with the console flag false, m_patrolRunning and the flag become true, patrolOn is set
// to false, the state before the toggle, and then the button's handler runs. patrolOn has to be
// written before that call, because the handler runs at once.
void LiveViewBridge::togglePatrol()
{
    m_patrolRunning = !m_consolePatrolFlag;
    m_consolePatrolFlag = m_patrolRunning;
    if (MainViewConsoleForm *console = m_page ? m_page->consoleForm() : nullptr) {
        console->patrolOn = !m_patrolRunning;
        console->on_m_btnPatrol_clicked();
    }
}

void LiveViewBridge::switchPatrolOff()
{
    if (!isPatrolRunning())
        return;
    // togglePatrol() inverts the console's flag and does not ask the grid. If the flag were still
    // false while the grid patrols, the toggle would ask for a running patrol; forcing it to true
    // makes the outcome "off".
    setConsolePatrolRunning(true);
    togglePatrol();
}

void LiveViewBridge::toggleDisplayMode()
{
    if (MainViewConsoleForm *console = m_page ? m_page->consoleForm() : nullptr)
        console->on_m_btnDisplayMode_clicked();
}

// The answer needs page, tree and PTZ widget; if one of them is missing it is dropped.
void LiveViewBridge::onPtzResponse(DeviceEventMsg *message, bool forced)
{
    MainviewDeviceList *tree = deviceTree();
    if (tree && tree->ptzWidget())
        tree->ptzWidget()->onPtzResponse(message, forced);
}

// Null without a page, and whatever the page returns otherwise, so callers check the result before
// using it.
MainviewDeviceList *LiveViewBridge::deviceTree() const
{
    return m_page ? m_page->deviceList() : nullptr;
}
