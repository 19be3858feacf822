#ifndef PAVOLEN_NVRCONFIG_QSYSCNFUSERSETTING_H
#define PAVOLEN_NVRCONFIG_QSYSCNFUSERSETTING_H

// The User page: the NVR's accounts (get 2510), deleting one (set 2530,
// operation 2), and the add / edit dialog and the rights dialog. The list
// is the last answer's, kept up to date by the page's own successful
// changes.

#include "nvrconfigpage.h"
#include "nvruserrecord.h"

#include <QList>

class QAddUserDlg;
class QAuthorityUserDlg;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class QSysCnfUserSetting : public NvrConfigPage
{
    Q_OBJECT
public:
    static constexpr int kGet = 2510;
    static constexpr int kSet = 2530;
    static constexpr int kDefaultMaxUsers = 16;

    QSysCnfUserSetting(int pageId, CNVRConfig *window);

    void layoutUi() override;
    void requestData(DRV_DEV_INFO *device) override;
    void pageShown(DRV_DEV_INFO *device, int channel) override;
    QVector<int> answerCommands() const override { return {kGet}; }
    void onAnswer(int command, const char *text) override;
    // Another NVR is bound: this one's accounts are not offered for it.
    void forgetAnswers() override;

    void setButtonsEnabled(bool enabled);
    void parseUserConfig(const char *text);
    void addUser(const NvrUserRecord &record);
    void updateUser(const NvrUserRecord &record);
    bool deleteUser(const NvrUserRecord &record);
    void refreshTable();

    const QList<NvrUserRecord> &users() const { return m_users; }
    // The record of an account by exact name; null when not listed.
    const NvrUserRecord *findUser(const QString &name) const;
    int maxUserNum() const { return m_maxUserNum; }
    DRV_DEV_INFO *boundDevice() const { return device(); }
    // The account with which this client is logged in to the NVR.
    bool isOwnAccount(const QString &name) const;
    QAddUserDlg *addUserDialog() const { return m_addUserDlg; }
    QAuthorityUserDlg *authorityDialog() const { return m_authorityDlg; }

private slots:
    void onAddUserBtnClicked();
    void onDeleteUserBtnClicked();
    void onEditUserBtnClicked();
    void onSetAuthorityBtnClicked();
    void TableItemClicked(QTableWidgetItem *item);

private:
    // The account of the selected row; shows the hint and returns null when
    // none is selected.
    const NvrUserRecord *selectedUser();
    QString loginStateText(const NvrUserRecord &record) const;

    QTableWidget *m_TableWidget = nullptr;
    QPushButton *m_btnAddUser = nullptr;
    QPushButton *m_btnDeleteUser = nullptr;
    QPushButton *m_btnEditUser = nullptr;
    QPushButton *m_btnSetAuthority = nullptr;
    QAddUserDlg *m_addUserDlg = nullptr;
    QAuthorityUserDlg *m_authorityDlg = nullptr;
    QList<NvrUserRecord> m_users;
    int m_maxUserNum = kDefaultMaxUsers;
};

#endif
