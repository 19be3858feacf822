#ifndef PAVOLEN_NVRCHANNELS_ADDCHANNELDEVDLG_H
#define PAVOLEN_NVRCHANNELS_ADDCHANNELDEVDLG_H

// Attaches one camera (or RTSP source) to a free channel of the NVR by its
// typed address and login; the video-management dialog refuses duplicates
// and sends the add command.

#include "channelloginform.h"
#include "dropshadowwidget.h"

class MainChannelManageWidget;

class AddChannelDevDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit AddChannelDevDlg(MainChannelManageWidget *manager);

    void setChannel(int channel, bool rtspAllowed);
    int channel() const { return m_channel; }
    const ChannelLoginForm &form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void ProtocolCmbBoxValueChanged();
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();

private:
    void resetFields();

    MainChannelManageWidget *m_manager = nullptr;
    int m_channel = 0;
    ChannelLoginForm m_form;
};

#endif
