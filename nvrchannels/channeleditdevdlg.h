#ifndef PAVOLEN_NVRCHANNELS_CHANNELEDITDEVDLG_H
#define PAVOLEN_NVRCHANNELS_CHANNELEDITDEVDLG_H

// Changes how the NVR logs in to the camera of one channel (user, password,
// protocol, port, RTSP streams) by sending the channel again; the address
// stays and is shown in the title.

#include "channelloginform.h"
#include "dropshadowwidget.h"
#include "nvrchannelrecords.h"

class MainChannelManageWidget;
struct DRV_DEV_INFO;

class ChannelEditDevDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit ChannelEditDevDlg(MainChannelManageWidget *manager);

    void setChannel(const NvrCameraInfo *camera, DRV_DEV_INFO *nvr, int channel);
    const ChannelLoginForm &form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();
    void ProtocolCmbBoxValueChanged();

private:
    MainChannelManageWidget *m_manager = nullptr;
    int m_channel = 0;
    DRV_DEV_INFO *m_nvr = nullptr;
    NvrCameraInfo m_camera{};
    ChannelLoginForm m_form;
};

#endif
