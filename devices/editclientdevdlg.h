#ifndef PAVOLEN_DEVICES_EDITCLIENTDEVDLG_H
#define PAVOLEN_DEVICES_EDITCLIENTDEVDLG_H

#include "devicedialogframe.h"
#include "dropshadowwidget.h"

class QComboBox;
class QLineEdit;
struct DRV_DEV_INFO;

// Changes one device of the client's list: name, address, video port,
// group and log-in. Works on the caller's temporary copy of the record; the
// copy takes the new values only when the database stored them.
class EditClientDevDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit EditClientDevDlg(QWidget *parent);

    void setDevice(DRV_DEV_INFO *record);
    // 0 stored (the dialog may close), -1 the dialog stays open with a text.
    int saveDevice();

    QLineEdit *m_DevNamelineEdit = nullptr;
    QLineEdit *m_IPlineEdit = nullptr;
    QLineEdit *m_VideoPortlineEdit = nullptr;
    QComboBox *m_GroupCmbBox = nullptr;
    QLineEdit *m_UserNamelineEdit = nullptr;
    QLineEdit *m_PassWdlineEdit = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_OKBtn = nullptr;
    QPushButton *m_CancelBtn = nullptr;
    QPushButton *m_btnClose = nullptr;

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadGroups();

    DeviceDialogFrame m_frame;
    DRV_DEV_INFO *m_record = nullptr;
};

#endif
