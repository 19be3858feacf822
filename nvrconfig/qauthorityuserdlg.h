#ifndef PAVOLEN_NVRCONFIG_QAUTHORITYUSERDLG_H
#define PAVOLEN_NVRCONFIG_QAUTHORITYUSERDLG_H

// The rights of one NVR account: nine at the NVR's own console and ten
// remote ones, one check box each, sent with the account as set 2530,
// operation 3. The dialog keeps the account's name and finds the page's
// record again when it reads or writes it, so a list the page rebuilt
// meanwhile never leaves it pointing at a stale record.

#include "dropshadowwidget.h"

#include <QVector>

class QCheckBox;
class QLabel;
class QNvrWebMessageBox;
class QPushButton;
class QSysCnfUserSetting;
struct NvrUserRecord;

class QAuthorityUserDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit QAuthorityUserDlg(QSysCnfUserSetting *page);

    void setUserRecord(const QString &userName);
    QString userName() const { return m_userName; }
    void showUserAuthority();
    void clearChecks();
    bool sendAuthority(const NvrUserRecord &record);
    // The rights texts of the boxes, in position order.
    QString localAuthority() const;
    QString remoteAuthority() const;

private slots:
    void onCloseBtnClicked();
    void onOKBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showMessage(const QString &text);

    QSysCnfUserSetting *m_page;
    QString m_userName;
    QNvrWebMessageBox *m_messageBox = nullptr;
    QLabel *m_labelLocalAuth = nullptr;
    QLabel *m_labelRemoteAuth = nullptr;
    QVector<QCheckBox *> m_localBoxes;
    QVector<QCheckBox *> m_remoteBoxes;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnClose = nullptr;
};

#endif
