// Events of a pane's stream that the main window hands to the grid: 24 the
// device delivers the stream again, 76 a stream-status text such as
//   <X><MESSAGE_HEADER Msg_flag="-8"/></X>
// whose flag says why the device refuses the stream.

#include "mainviewvideowidget.h"

#include "devinfo.h"
#include "livepane.h"
#include "logger.h"
#include "pavolenevent.h"
#include "talkformat.h"

namespace {

constexpr int kStreamResumed = 24;
constexpr int kStreamStatus = 76;

// Whether the pane's record shares a stream handle with the event's device.
bool sharesStream(const DRV_DEV_INFO *shown, const DRV_DEV_INFO *device, bool nonZero)
{
    for (int n : {kMainStream, kSubStream}) {
        const int64_t h = shown->streams[n].handle;
        if ((!nonZero || h != 0) && h == device->streams[n].handle)
            return true;
    }
    return false;
}

} // namespace

bool MainviewVideoWidget::onStreamEvent(DRV_DEV_INFO *device, DeviceEventMsg *msg)
{
    if (!msg || (msg->type != kStreamResumed && msg->type != kStreamStatus))
        return false;
    if (!device)
        return true;

    if (msg->type == kStreamResumed) {
        for (int i = 0; i < m_paneCount; ++i) {
            LivePane *p = m_panes[size_t(i)];
            const DRV_DEV_INFO *shown = p->device();
            if (shown && shown->loginHandle == device->loginHandle && sharesStream(shown, device, true)) {
                p->resumeDisplay();
                break;
            }
        }
        return true;
    }

    const char *text = msg->text();
    bool hasFlag = false;
    QString flagText;
    if (!text || !readStreamStatus(QByteArray(text), &hasFlag, &flagText)) {
        writeLog(0, "stream status of handle %lld: not a readable status text", static_cast<long long>(msg->handle));
        return true;
    }
    // A header without a flag is passed from pane to pane of the stream and
    // changes none of them.
    if (!hasFlag)
        return true;
    bool ok = false;
    const int flag = flagText.trimmed().toInt(&ok);
    if (!ok) {
        writeLog(0, "stream status of handle %lld: Msg_flag \"%s\" is not a number", static_cast<long long>(msg->handle),
                 qPrintable(flagText.left(32)));
        return true;
    }
    for (int i = 0; i < m_paneCount; ++i) {
        LivePane *p = m_panes[size_t(i)];
        const DRV_DEV_INFO *shown = p->device();
        if (shown && sharesStream(shown, device, false)
            && (msg->handle == shown->streams[kMainStream].handle || msg->handle == shown->streams[kSubStream].handle)) {
            p->setStreamStatus(flag);
            break;
        }
    }
    return true;
}
