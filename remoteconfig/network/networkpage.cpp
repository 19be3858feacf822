#include "networkpage.h"

#include "remoteconfighelper.h"

namespace {
constexpr int kRestartNetworkCommand = 1027;
}

int NetworkPage::setDeviceInfo(DeviceCapability *capability)
{
    return keepDeviceInfo(capability);
}

void NetworkPage::restartNetwork()
{
    requestSystemControl(kRestartNetworkCommand, "");
}

int64_t NetworkPage::sendSet(int command, const QByteArray &text)
{
    return sendSetOn(command, m_channel, text);
}

int64_t NetworkPage::sendSetOn(int command, int channel, const QByteArray &text)
{
    // The call returns the camera's verdict: the box says it either way,
    // and the dialog restarts the network only after an accepted set.
    return saveConfigOn(command, channel, text);
}
