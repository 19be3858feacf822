// A live pane's PTZ positioning by drag rectangle and its device commands
// (clock, remote configuration).

#include "livepane.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "dragrect.h"
#include "logger.h"
#include "mainviewvideowidget.h"
#include "panecommands.h"
#include "pavolenevent.h"
#include "ptzcommands.h"
#include "ptzcontroller.h"
#include "renderclock.h"
#include "sdkcore.h"

#include <dravik.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QWidget>

namespace {

constexpr int kSetClock = 1005;
constexpr int kNetworkConfig = 300;

bool locateOn(const DRV_DEV_INFO *record)
{
    return record && record->locateStatus == 1;
}

} // namespace

// ---- Positioning by drag rectangle ----

bool LivePane::locatePressed(QMouseEvent *event)
{
    if (!locateOn(m_device) || event->button() != Qt::LeftButton)
        return false;
    DragRectOverlay *overlay = dragOverlay();
    overlay->setDragRectStart(event);
    overlay->setDragRectEnabled(true);
    m_locateDevice = m_device;
    return true;
}

bool LivePane::locateMoved(QMouseEvent *event)
{
    if (!locateOn(m_device))
        return false;
    dragOverlay()->updateDragRectEnd(event);
    paneWidget()->update();
    return true;
}

bool LivePane::locateReleased(QMouseEvent *event)
{
    // Only the release of a drag this pane started: a right click or a
    // press elsewhere leaves no start point of its own.
    DRV_DEV_INFO *started = m_locateDevice;
    m_locateDevice = nullptr;
    if (!started)
        return false;
    DragRectOverlay *overlay = dragOverlay();
    const QSize size = paneWidget()->size();
    const panecommands::LocateRect r = panecommands::locateRect(overlay->dragRectStart(), event->pos(), size);
    overlay->clearDragRect();
    overlay->setDragRectEnabled(false);
    paneWidget()->update();
    // The pane shows another record now (patrol) or positioning went off.
    if (started != m_device || !locateOn(m_device))
        return false;
    // The drag was a positioning, not a move of the pane's content.
    m_grid->setPaneDragging(false);
    // A click names no area: the camera is left where it is, so selecting
    // a pane never moves it.
    if (r.isEmpty())
        return true;
    if (const PtzController *controller = ptzController()) {
        const QByteArray text
            = PtzCommands::manualLocate(r.status, r.left, r.top, r.right, r.bottom, size.width(), size.height());
        controller->ptzControlEx(m_device, text.constData());
    }
    return true;
}

// ---- Device commands ----

void LivePane::onMenuSysTime()
{
    if (!m_device)
        return;
    DRV_DEV_INFO *target = nullptr;
    if (m_device->kind == DeviceKindIpc)
        target = m_device;
    else if (isNvrDevice(m_device) && g_sdkCore && g_sdkCore->registry())
        g_sdkCore->registry()->findDevice(deviceKey(m_device), &target);
    if (!target || target->loginHandle <= 0)
        return;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(renderclock::nowMs());
    const QByteArray text = panecommands::clockCommand(now);
    QX_Loc_DVRSystemControl(target->loginHandle, kSetClock, 0, text.constData(), -1);
}

void LivePane::onMenuActRemote()
{
    if (!m_device || m_grid->isDialogOpen())
        return;
    if (isNvrDevice(m_device)) {
        // An NVR or one of its channels: the NVR's configuration window.
        m_grid->openNvrConfig(MainviewVideoWidget::nvrRecordOf(m_device), m_device->channel, 0);
        return;
    }
    if (m_device->kind != DeviceKindIpc)
        return;
    const int lens = isDualChannelCamera(m_device) ? m_device->channel - 1 : -1;
    // The main window keeps the lens for the configuration dialog that the
    // device's answer to 300 opens.
    if (QObject *receiver = SdkCore::eventReceiver()) {
        PavolenEvent lensEvent(PE_LensIndex, reinterpret_cast<void *>(intptr_t(lens)), 0);
        QCoreApplication::sendEvent(receiver, &lensEvent);
    }
    // The device's answer opens the dialog: a device that cannot be asked says so.
    if (QX_Loc_GetDVRConfig(m_device->loginHandle, kNetworkConfig, 0, nullptr, 0, nullptr, lens) < 0)
        showHint(QCoreApplication::translate("VideoForm", "The device is offline"));
}
