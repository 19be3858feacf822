// The grid's side of NVR video management: it owns the dialog, opens it for
// an NVR and hands it the NVR's channel answers.
#include "mainviewvideowidget.h"

#include "cnvrconfig.h"

#include "mainchannelmanagewidget.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "nvrchannelseams.h"

#include <dravik.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

MainChannelManageWidget *MainviewVideoWidget::channelManager()
{
    if (!m_channelManager)
        m_channelManager = new MainChannelManageWidget(this, this);
    return m_channelManager;
}

void MainviewVideoWidget::openChannelManager(DRV_DEV_INFO *device, bool primaryScreen)
{
    if (device && device->channel > 0) {
        // A pane of a channel: the dialog manages the channel's NVR.
        DRV_DEV_INFO *nvr = nullptr;
        if (DeviceRegistry *registry = NvrChannelSeams::registry())
            registry->findDevice(deviceKey(device), &nvr);
        device = nvr;
    }
    if (!device || !isNvrDevice(device))
        return;
    MainChannelManageWidget *dialog = channelManager();
    QX_Loc_GetDVRConfig(device->loginHandle, 3803, 0, nullptr, 0, nullptr, -1);
    NvrChannelSeams::wait(100);
    dialog->setDevice(device);
    dialog->startSearch();
    dialog->prepareShow();
    QScreen *screen = primaryScreen ? QGuiApplication::primaryScreen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog->move(frame.topLeft());
    }
    setDialogOpen(true);
    dialog->exec();
}

void MainviewVideoWidget::runNvrNetworkConfig(DRV_DEV_INFO *nvr, int channel)
{
    openNvrConfig(nvr, channel, NvrTabNetwork);
}

// ---- NVR answers for the dialog; -1 for a null text. Answers of the
// search, the address changes and the overlays count only from the NVR the
// dialog manages: another NVR's search must not fill this one's list.

int MainviewVideoWidget::onChannelListReply(int64_t handle, const char *replyText)
{
    if (!replyText)
        return -1;
    if (m_channelManager)
        m_channelManager->parseChannelList(handle, replyText);
    return 0;
}

int MainviewVideoWidget::onChannelSearchReply(int64_t handle, const char *replyText)
{
    if (!replyText)
        return -1;
    if (m_channelManager && m_channelManager->isManagedHandle(handle))
        m_channelManager->parseSearchResult(replyText);
    return 0;
}

int MainviewVideoWidget::onModifyIpReply(int64_t handle, const char *replyText)
{
    if (!replyText)
        return -1;
    if (m_channelManager && m_channelManager->isManagedHandle(handle))
        m_channelManager->onModifyIpResponse(handle, replyText);
    return 0;
}

int MainviewVideoWidget::onBatchModifyIpReply(int64_t handle, const char *replyText)
{
    if (!replyText)
        return -1;
    if (m_channelManager && m_channelManager->isManagedHandle(handle))
        m_channelManager->onBatchModifyIpResponse(replyText);
    return 0;
}

int MainviewVideoWidget::onChannelOsdReply(int64_t handle, const char *replyText)
{
    if (!replyText)
        return -1;
    if (m_channelManager && m_channelManager->isManagedHandle(handle))
        m_channelManager->onOverlayResponse(replyText);
    return 0;
}
