#ifndef PAVOLEN_NVRCONFIG_QETHERNETCLOUDPWSET_H
#define PAVOLEN_NVRCONFIG_QETHERNETCLOUDPWSET_H

// The NVR's cloud password: read with get 2515 (the only reader of that
// answer, which also keeps the password in the window for the system
// information page), written with set 2535. The password fields never
// show what the NVR reports: they are for a new password only.

#include "dropshadowwidget.h"

class QLabel;
class QLineEdit;
class QNvrWebMessageBox;
class QPushButton;
class QSysCnfEthernetSetting;

class QEthernetCloudPwSet : public DropShadowWidget
{
    Q_OBJECT
public:
    static constexpr int kGet = 2515;
    static constexpr int kSet = 2535;

    explicit QEthernetCloudPwSet(QSysCnfEthernetSetting *page);

    void parseCloudConfig(const char *text);
    void setTipText(const QString &text);
    // The rule's message for the two texts, empty when they pass.
    static QString checkPasswords(const QString &password, const QString &confirm);
    // Letters and digits only, with both kinds in it.
    static bool isLettersAndDigits(const QString &text);

public slots:
    void onOKBtnClicked();
    void onCloseBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSysCnfEthernetSetting *m_page;
    QNvrWebMessageBox *m_messageBox = nullptr;
    QLabel *m_labelPassword = nullptr;
    QLineEdit *m_lineEditPassword = nullptr;
    QLabel *m_labelPasswordComfirm = nullptr;
    QLineEdit *m_lineEditPasswordComfirm = nullptr;
    QLabel *m_labelTip = nullptr;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnClose = nullptr;
};

#endif
