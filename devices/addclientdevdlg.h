#ifndef PAVOLEN_DEVICES_ADDCLIENTDEVDLG_H
#define PAVOLEN_DEVICES_ADDCLIENTDEVDLG_H

#include "dropshadowwidget.h"

#include "devinfo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class DeviceManageWidget;

// Adds one device to the client's list by hand: checks the fields, stores
// the device, shows it on the device page and hands it to the main window.
class AddClientDevDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit AddClientDevDlg(DeviceManageWidget *parent);

    // 0 stored and handed on; -1 the dialog stays open with a message.
    int saveDevice();
    static DeviceKind kindFromText(const char *text);

    QLineEdit *m_DevNamelineEdit = nullptr;
    QLineEdit *m_IPlineEdit = nullptr;
    QLineEdit *m_VideoPortlineEdit = nullptr;
    QComboBox *m_DevTypeCmbBox = nullptr;
    QLabel *m_lblChannelType = nullptr;
    QComboBox *m_ChannelTypeCmbBox = nullptr;
    QComboBox *m_GroupCmbBox = nullptr;
    QLineEdit *m_UserNamelineEdit = nullptr;
    QLineEdit *m_PassWdlineEdit = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_OKBtn = nullptr;
    QPushButton *m_CancelBtn = nullptr;
    QPushButton *m_btnClose = nullptr;

public slots:
    void onbtnOkClicked();
    void onbtnCancleClicked();
    void onbtnCloseclicked();
    void onCbxChannelTypeCurrentIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupForm();
    void initFields();
    void loadGroups();

    DeviceManageWidget *m_page = nullptr;
};

#endif
