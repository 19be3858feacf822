#ifndef PAVOLEN_NVRCHANNELS_CHANNELMODIFYIPDLG_H
#define PAVOLEN_NVRCHANNELS_CHANNELMODIFYIPDLG_H

// Gives one camera that the NVR found a new address, through the NVR
// (command 3809); the NVR's answer is applied by the video-management
// dialog.

#include "dropshadowwidget.h"
#include "nvrchannelrecords.h"

class MainChannelManageWidget;
class QLabel;
class QLineEdit;
class QPushButton;
struct DRV_DEV_INFO;

// The edits both address dialogs share, at their form geometry.
struct AddressDialogForm
{
    QLabel *title = nullptr;
    QPushButton *close = nullptr;
    QLineEdit *address = nullptr;
    QLineEdit *netmask = nullptr;
    QLineEdit *gateway = nullptr;
    QLabel *hint = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;

    void build(QWidget *dialog, const char *addressName, int width);
    // Exact IPv4 match; otherwise "Input is not legal" in the hint.
    bool checkAddress(const QString &text);
};

class ChannelModifyIPDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit ChannelModifyIPDlg(MainChannelManageWidget *manager);

    void setCamera(const NvrCameraInfo *camera, DRV_DEV_INFO *nvr);
    bool checkAddress(const QString &text) { return m_form.checkAddress(text); }
    const AddressDialogForm &form() const { return m_form; }
    QLineEdit *userEdit() const { return m_UserNamelineEdit; }
    QLineEdit *passwordEdit() const { return m_PassWdlineEdit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();

private:
    MainChannelManageWidget *m_manager = nullptr;
    DRV_DEV_INFO *m_nvr = nullptr;
    NvrCameraInfo m_camera{};
    AddressDialogForm m_form;
    QLineEdit *m_UserNamelineEdit = nullptr;
    QLineEdit *m_PassWdlineEdit = nullptr;
};

#endif
