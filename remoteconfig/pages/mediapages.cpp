#include "mediapages.h"

MD_FillLight_Widget::MD_FillLight_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Get, 1300}})
{
}

// An IoT light answers the extended call instead.
void MD_FillLight_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    if (deviceInfo() && deviceInfo()->iot_light_control) {
        beginRequests(loginHandle);
        sendRequest({ConfigEx, 1520});
        return;
    }
    UnbuiltPage::getRemoteConfigCmd(loginHandle);
}

HW_Audio_Board_Input_Widget::HW_Audio_Board_Input_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Hardware, 1201}})
{
}
