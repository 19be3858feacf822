// The grid's side of NVR video management: it owns the dialog, opens it for
// an NVR and hands it the NVR's channel answers.
#include "mainviewvideowidget.h"

#include "mainchannelmanagewidget.h"

#include "devinfo.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kNvrNetworkTab = 7;
} // namespace

MainChannelManageWidget *MainviewVideoWidget::channelManager()
{
    if (!m_channelManager)
        m_channelManager = new MainChannelManageWidget(this, this);
    return m_channelManager;
}

void MainviewVideoWidget::openChannelManager(DRV_DEV_INFO *device, bool primaryScreen)
{
    // A pane of a channel: the dialog manages the channel's NVR.
    device = nvrRecordOf(device);
    if (!device || !isNvrDevice(device))
        return;
    // The NVR has the channel-list request and a pause before the dialog
    // opens; the GUI goes on meanwhile.
    MainChannelManageWidget *dialog = channelManager();
    dialog->openAfterListRequest(device, [this, dialog, primaryScreen] {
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
    });
}

void MainviewVideoWidget::runNvrNetworkConfig(DRV_DEV_INFO *nvr, int channel)
{
    // The network tab; the video-management dialog stays open under it.
    openNvrConfig(nvr, channel, kNvrNetworkTab);
    setDialogOpen(true);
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
