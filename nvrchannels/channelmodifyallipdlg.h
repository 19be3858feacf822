#ifndef PAVOLEN_NVRCHANNELS_CHANNELMODIFYALLIPDLG_H
#define PAVOLEN_NVRCHANNELS_CHANNELMODIFYALLIPDLG_H

// Gives every camera ticked in the search view a consecutive address from
// a start address, with one netmask and gateway; the video-management
// dialog numbers them and sends command 3810.

#include "channelmodifyipdlg.h"

class ChannelModifyAllIPDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit ChannelModifyAllIPDlg(MainChannelManageWidget *manager);

    void setNvr(DRV_DEV_INFO *nvr);
    bool checkAddress(const QString &text) { return m_form.checkAddress(text); }
    const AddressDialogForm &form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();

private:
    MainChannelManageWidget *m_manager = nullptr;
    DRV_DEV_INFO *m_nvr = nullptr;
    AddressDialogForm m_form;
};

#endif
