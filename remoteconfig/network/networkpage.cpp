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
    return RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, unsigned(command), text.constData(),
                                                            channel);
}
