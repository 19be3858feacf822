#include "mediapages.h"

MD_PicCapture_Widget::MD_PicCapture_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Get, 500}})
{
}

MD_AudioCollect_Widget::MD_AudioCollect_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Get, 500}})
{
}

MD_AudioCode_Widget::MD_AudioCode_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Get, 500}})
{
}

MD_MediaStatus_Widget::MD_MediaStatus_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Get, 500}})
{
}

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

MD_VideoCollect_Widget::MD_VideoCollect_Widget(QWidget *parent, DeviceCapability *)
    : UnbuiltPage(parent, {{Get, 501}})
{
}

HW_Audio_Board_Input_Widget::HW_Audio_Board_Input_Widget(QWidget *parent)
    : UnbuiltPage(parent, {{Hardware, 1201}})
{
}
