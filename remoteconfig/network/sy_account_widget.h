#ifndef PAVOLEN_REMOTECONFIG_NETWORK_SY_ACCOUNT_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_SY_ACCOUNT_WIDGET_H

#include "remotecfg_widget.h"

#include <QMap>
#include <QModelIndex>

#include <memory>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class QTableView;

// One account of a camera as its answer 203 gives it: the device's own
// words for group ("Administrator", "Operator", "Viewer") and status
// ("Enable", "Disable"), kept as received.
struct DeviceUserRecord
{
    QString userName;
    QString password;
    QString group;
    QString status;
};

// "Account manage ": the camera's user accounts, listed from answer 203 and
// added, deleted or modified by sending the whole list with set 223 (after
// which the dialog asks for 203 again).
class SY_Account_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit SY_Account_Widget(QWidget *parent);
    ~SY_Account_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;

    // The longest user name or password a record holds, in UTF-8 bytes.
    static constexpr int kMaxFieldBytes = 31;

    const DeviceUserRecord *findUser(const QString &name) const;
    QString cellText(int row, int column) const;

public slots:
    void onRefreshUI(const char *text, int code);

private slots:
    void on_DevtableView_Clicked(QModelIndex index);
    void onRadioSyAddBtnClicked();
    void onRadioSyDelBtnClicked();
    void onRadioSyEditBtnClicked();
    void onSaveBtnClicked();

private:
    void initUI();
    void addUser();
    void deleteUser();
    void modifyUser();
    // The set 223 text: every listed account but `skip`, then `extra`.
    QByteArray userConfigText(const QString &skip = QString(), const DeviceUserRecord *extra = nullptr) const;
    int64_t sendAccounts(const QByteArray &text);
    void showError(const QString &text);
    QString groupWord() const;
    QString statusWord() const;

    bool m_uiBuilt = false;
    QMap<QString, std::shared_ptr<DeviceUserRecord>> m_userMap;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QButtonGroup *m_modeGroup = nullptr;
    QLineEdit *m_editUser = nullptr;
    QLineEdit *m_editPassword = nullptr;
    QLineEdit *m_editConfirm = nullptr;
    QComboBox *m_comboGroup = nullptr;
    QComboBox *m_comboStatus = nullptr;
};

#endif
