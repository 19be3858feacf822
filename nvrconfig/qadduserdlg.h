#ifndef PAVOLEN_NVRCONFIG_QADDUSERDLG_H
#define PAVOLEN_NVRCONFIG_QADDUSERDLG_H

// Adds an account to the NVR or edits one (set 2530, operation 1 or 3),
// after checking the input and the password rule; on the NVR's acceptance
// the user page's list follows. In edit mode the name is fixed, empty
// password fields keep the account's password, and the account's rights
// go back unchanged.

#include "dropshadowwidget.h"
#include "nvruserrecord.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QNvrWebMessageBox;
class QPushButton;
class QSysCnfUserSetting;
struct DRV_DEV_INFO;

class QAddUserDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    enum Mode { ModeAdd = 1, ModeEdit = 3 };

    QAddUserDlg(QSysCnfUserSetting *page, int mode);

    void setUserInfo(const NvrUserRecord &record, DRV_DEV_INFO *device);
    void setMode(int mode);
    int mode() const { return m_mode; }
    void setMaxUserNum(int n);
    void clearInputs();
    // 0 when the password keeps the rule: 8 characters or more (-1), two
    // of upper-case, lower-case and digits (-2), not a known weak one (-3).
    static int checkPassword(const QString &password);
    static bool isValidEmail(const QString &email);
    bool sendUserConfig(const NvrUserRecord &record);

public slots:
    void onOKBtnClicked();
    void onCancelBtnClicked();
    void onbtnCloseclicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showMessage(const QString &text);

    QSysCnfUserSetting *m_page;
    int m_mode;
    int m_maxUserNum = 16;
    DRV_DEV_INFO *m_device = nullptr;
    NvrUserRecord m_edited; // the account being edited (rights and state)
    QNvrWebMessageBox *m_messageBox = nullptr;
    QLabel *m_labelUserName = nullptr;
    QLineEdit *m_lineEditUserName = nullptr;
    QLabel *m_labelPassword = nullptr;
    QLineEdit *m_lineEditPassword = nullptr;
    QLabel *m_labelPswConfim = nullptr;
    QLineEdit *m_lineEditPswConfim = nullptr;
    QLabel *m_labelEmail = nullptr;
    QLineEdit *m_lineEditEmail = nullptr;
    QLabel *m_labelUsable = nullptr;
    QComboBox *m_cbxUsable = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnClose = nullptr;
};

#endif
