/*
 * Command texts and numeric commands are turned into calls of the device library here. For a text,
 * the device record is checked first, composeCommand() adds the NVR channel, and the log-in type
 * then selects the call. The platform calls address a device by its id, the LAN calls by its
 * log-in handle.
 */
#include "ptzcontroller.h"

#include "devinfo.h"
#include "sdkcore.h"

#include <dravik.h>

#include <cstdio>
#include <cstring>

namespace {

PtzCommandObject *makePtzController()
{
    return new PtzController;
}

int currentLoginType()
{
    // Without a core the type is 0, which leads to the LAN calls.
    return g_sdkCore ? g_sdkCore->loginType() : 0;
}

} // namespace

bool PtzController::composeCommand(const DRV_DEV_INFO *device, const char *xml, char (&buffer)[512])
{
    std::memset(buffer, 0, sizeof buffer);
    int written;
    // Record channels count from 1 and the library's from 0, so channel 3 is sent as channelid 2.
    if (isNvrDevice(device))
        written = std::snprintf(buffer, sizeof buffer, "<channelid>%d</channelid>\n%s", device->channel - 1, xml);
    else
        written = std::snprintf(buffer, sizeof buffer, "%s", xml);
    // snprintf returns the length it needed, so 512 or more means that the text was cut.
    return written >= 0 && size_t(written) < sizeof buffer;
}

int PtzController::ptzControlEx(const DRV_DEV_INFO *device, const char *xml) const
{
    if (!device || !xml)
        return -1;
    if (isDualChannelCamera(device) && device->channel != 2)
        return -2;
    char buffer[512];
    if (!composeCommand(device, xml, buffer))
        return -3;
    const QByteArray devId = fieldText(device->devId);
    if (currentLoginType() != 1)
        return QX_Loc_PTZControlEx(device->loginHandle, buffer);
    if (!isNvrDevice(device) || (!device->iotPtzControl && !device->iotPtz232Support))
        return QX_PTZControlEx(devId.constData(), buffer);
    return QX_PTZChannelControlEx(devId.constData(), buffer, device->channel - 1);
}

int PtzController::ptzControl(const DRV_DEV_INFO *device, int command, int value) const
{
    if (!device)
        return -1;
    if (currentLoginType() == 1)
        return QX_PTZControl(fieldText(device->devId).constData(), command, value);
    return QX_Loc_PTZControl(device->loginHandle, command, value);
}

int PtzController::ptzControlAux(const DRV_DEV_INFO *device, int command, int value) const
{
    if (!device)
        return -1;
    return QX_Loc_PTZControlAux(device->loginHandle, command, value);
}

PtzController *ptzController()
{
    return g_sdkCore ? dynamic_cast<PtzController *>(g_sdkCore->ptz()) : nullptr;
}

void installPtzControllerForSdk()
{
    // Only the function is stored; the controller is created when it is called.
    sdkServiceFactories().ptz = &makePtzController;
}
