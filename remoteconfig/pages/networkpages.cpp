#include "networkpages.h"

#include "remoteconfighelper.h"

namespace {
constexpr int kRestartNetwork = 1027;
}

void NetworkUnbuiltPage::restartNetwork()
{
    RemoteConfigHelper::instance().getNetDVRSystemControl(m_loginHandle, kRestartNetwork, 0, "", m_channel);
}

NW_NetWorkStatus_Widget::NW_NetWorkStatus_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{SystemControl, 1026}})
{
}

NW_Ptz_Widget::NW_Ptz_Widget(QWidget *parent)
    : NetworkUnbuiltPage(parent, {{Get, 315}})
{
}

// No password field yet: the stored password stays as it is.
void NW_Ptz_Widget::copyPasswordTo(std::string *)
{
}

NW_Meida_Widget::NW_Meida_Widget(QWidget *parent, DeviceCapability *)
    : NetworkUnbuiltPage(parent, {{Get, 600}})
{
}

NW_GB28181_Widget::NW_GB28181_Widget(QWidget *parent)
    : NetworkUnbuiltPage(parent, {{Get, 316, nullptr, true}})
{
}
