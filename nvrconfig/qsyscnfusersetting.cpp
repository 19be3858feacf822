/*
 * Lists the NVR's user accounts and lets the user add, edit or delete them. m_users is the list
 * that counts: parseUserConfig fills it from an answer, the add, update and delete methods change
 * it, and refreshTable then redraws the table from it. The buttons work the other way, with
 * selectedUser turning the chosen row back into a record by its user name. Two dialogs, made once
 * with the page, take over the entry of account details and of rights.
 */
#include "qsyscnfusersetting.h"

#include "devinfo.h"
#include "nvranswer.h"
#include "nvrform.h"
#include "qadduserdlg.h"
#include "qauthorityuserdlg.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

QSysCnfUserSetting::QSysCnfUserSetting(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    // Column 1 holds the user name, which selectedUser reads back to find the record; moving the
    // column means changing it there too.
    m_TableWidget = new QTableWidget(0, 4, this);
    m_TableWidget->setObjectName(QStringLiteral("m_TableWidget"));
    m_TableWidget->setHorizontalHeaderLabels({tr("Serial Number"), tr("User Name"), tr("Status"), tr("Usable")});
    QFont headerFont = m_TableWidget->horizontalHeader()->font();
    headerFont.setBold(true);
    m_TableWidget->horizontalHeader()->setFont(headerFont);
    m_TableWidget->horizontalHeader()->setDefaultSectionSize(94);
    // 116 plus three columns of 94 makes 398, just inside the 400 pixel wide table.
    m_TableWidget->setColumnWidth(0, 116);
    m_TableWidget->verticalHeader()->setVisible(false);
    m_TableWidget->verticalHeader()->setDefaultSectionSize(20);
    m_TableWidget->setShowGrid(true);
    m_TableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_TableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // The name cell serves as the key to the record, so an edit in place would break the lookup.
    m_TableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_TableWidget->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));
    m_btnAddUser = NvrForm::button(this, "m_btnAddUser", tr("Add"));
    m_btnDeleteUser = NvrForm::button(this, "m_btnDeleteUser", tr("Delete"));
    m_btnEditUser = NvrForm::button(this, "m_btnEditUser", tr("Edit"));
    m_btnSetAuthority = NvrForm::button(this, "m_btnSetAuthority", tr("Authority"));
    connect(m_btnAddUser, &QPushButton::clicked, this, &QSysCnfUserSetting::onAddUserBtnClicked);
    connect(m_btnDeleteUser, &QPushButton::clicked, this, &QSysCnfUserSetting::onDeleteUserBtnClicked);
    connect(m_btnEditUser, &QPushButton::clicked, this, &QSysCnfUserSetting::onEditUserBtnClicked);
    connect(m_btnSetAuthority, &QPushButton::clicked, this, &QSysCnfUserSetting::onSetAuthorityBtnClicked);
    connect(m_TableWidget, &QTableWidget::itemClicked, this, &QSysCnfUserSetting::TableItemClicked);
    m_addUserDlg = new QAddUserDlg(this, QAddUserDlg::ModeAdd);
    m_authorityDlg = new QAuthorityUserDlg(this);
    // The rights dialog is reached through the page's slot only.
    m_btnSetAuthority->hide();
}

void QSysCnfUserSetting::layoutUi()
{
    m_TableWidget->setGeometry(140, 40, 400, 300);
    m_btnAddUser->setGeometry(140, 350, 75, 23);
    m_btnDeleteUser->setGeometry(303, 350, 75, 23);
    m_btnEditUser->setGeometry(466, 350, 75, 23);
    m_btnSetAuthority->setGeometry(574, 350, 75, 23);
}

void QSysCnfUserSetting::requestData(DRV_DEV_INFO *)
{
    getConfig(kGet);
}

// Undoes what TableItemClicked may have switched off on an earlier visit.
void QSysCnfUserSetting::pageShown(DRV_DEV_INFO *, int)
{
    setButtonsEnabled(true);
}

void QSysCnfUserSetting::onAnswer(int, const char *text)
{
    parseUserConfig(text);
}

// Drops what belonged to the earlier answer, including the open dialogs. The user limit has to be
// reset here, because parseUserConfig keeps the old one when an answer names none.
void QSysCnfUserSetting::forgetAnswers()
{
    NvrConfigPage::forgetAnswers();
    m_users.clear();
    m_maxUserNum = kDefaultMaxUsers;
    refreshTable();
    m_addUserDlg->onCancelBtnClicked();
    m_authorityDlg->hide();
}

void QSysCnfUserSetting::setButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {m_btnAddUser, m_btnDeleteUser, m_btnEditUser, m_btnSetAuthority})
        b->setEnabled(enabled);
}

// True for the account this client is logged in with. An empty name never matches, even if the
// log-in name is empty too; upper and lower case count as different.
bool QSysCnfUserSetting::isOwnAccount(const QString &name) const
{
    DRV_DEV_INFO *d = device();
    return d && !name.isEmpty() && name == QString::fromUtf8(fieldText(d->userName));
}

QString QSysCnfUserSetting::loginStateText(const NvrUserRecord &record) const
{
    // Tested before the reported state, so the client's own account reads "Locate" whatever
    // LoginStat says.
    if (isOwnAccount(record.Username))
        return tr("Locate");
    if (record.LoginStat == QLatin1String("3"))
        return tr("Remote");
    if (record.LoginStat == QLatin1String("4"))
        return tr("NVR Locate");
    return QString();
}

// Replaces the whole list. Without a device the old list stays; with one it is emptied before the
// text is read, so an unreadable answer ends in an empty table and no mark.
void QSysCnfUserSetting::parseUserConfig(const char *text)
{
    if (!device())
        return;
    m_users.clear();
    NvrElement root;
    if (NvrAnswer::readRoot(text, &root)) {
        const int max = NvrAnswer::leadingInt(NvrAnswer::value(root.attributes, "MaxUserNum"));
        // A missing or zero limit keeps the present one.
        if (max > 0)
            m_maxUserNum = max;
        for (const NvrElement &account : qAsConst(root.children)) {
            if (account.hasChildren)
                continue;
            NvrUserRecord r;
            bool hidden = false;
            for (const NvrAttribute &a : account.attributes) {
                // The value "Default" in any attribute keeps the account out of the list, whatever
                // was read before it. The raw value is compared, before fieldValue converts it.
                if (a.value == "Default") {
                    hidden = true;
                    break;
                }
                const QString v = NvrUserRecord::fieldValue(a.value);
                if (a.name == "Username")
                    r.Username = v;
                else if (a.name == "LoginStat")
                    r.LoginStat = v;
                else if (a.name == "Password")
                    r.Password = v;
                else if (a.name == "Status")
                    r.Status = v;
                else if (a.name == "Email")
                    r.Email = v;
                else if (a.name == "LocalAuthority")
                    r.LocalAuthority = v;
                else if (a.name == "RemoteAuthority")
                    r.RemoteAuthority = v;
            }
            if (!hidden)
                m_users.append(r);
        }
        markAnswered();
    }
    refreshTable();
}

void QSysCnfUserSetting::refreshTable()
{
    // Removing the rows deletes their items and the selection with them, so no item pointer may be
    // kept across a refresh. Afterwards row i shows m_users[i].
    m_TableWidget->setRowCount(0);
    for (int i = 0; i < m_users.size(); ++i) {
        const NvrUserRecord &r = m_users.at(i);
        m_TableWidget->insertRow(i);
        m_TableWidget->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        m_TableWidget->setItem(i, 1, new QTableWidgetItem(r.Username));
        m_TableWidget->setItem(i, 2, new QTableWidgetItem(loginStateText(r)));
        m_TableWidget->setItem(i, 3, new QTableWidgetItem(r.Status == QLatin1String("1") ? tr("Enable")
                                                                                          : tr("Disable")));
    }
}

// The pointer leads into m_users and holds only until that list changes. With duplicate names the
// first record is found.
const NvrUserRecord *QSysCnfUserSetting::findUser(const QString &name) const
{
    for (const NvrUserRecord &r : m_users) {
        if (r.Username == name)
            return &r;
    }
    return nullptr;
}

void QSysCnfUserSetting::addUser(const NvrUserRecord &record)
{
    m_users.append(record);
    refreshTable();
}

// The name is the key: a record whose name is not in the list changes nothing.
void QSysCnfUserSetting::updateUser(const NvrUserRecord &record)
{
    for (NvrUserRecord &r : m_users) {
        if (r.Username == record.Username) {
            r = record;
            break;
        }
    }
    refreshTable();
}

// Asks the NVR first and touches the list only once it has agreed, so a failed deletion leaves the
// table as it was. Logged-in accounts and the client's own are refused before anything is sent.
bool QSysCnfUserSetting::deleteUser(const NvrUserRecord &record)
{
    if (!loggedInDevice())
        return false;
    if (record.isLoggedIn() || isOwnAccount(record.Username)) {
        showHint(tr("Cannot delete online users!"));
        return false;
    }
    // Copied because record may be an element of m_users, as it is when onDeleteUserBtnClicked
    // calls, and would be gone after removeAt.
    const QString name = record.Username;
    if (setConfig(kSet, NvrUserRecord::deleteText(name)) < 0) {
        showHint(tr("Delete User Fail"));
        return false;
    }
    for (int i = 0; i < m_users.size(); ++i) {
        if (m_users.at(i).Username == name) {
            m_users.removeAt(i);
            break;
        }
    }
    refreshTable();
    return true;
}

// Gives null with a hint when no row is selected, and null without one when the name is not in the
// list. Callers must test the result.
const NvrUserRecord *QSysCnfUserSetting::selectedUser()
{
    const QList<QTableWidgetItem *> items = m_TableWidget->selectedItems();
    if (items.isEmpty()) {
        showHint(tr("Please select a user first!"));
        return nullptr;
    }
    // A selected row yields an item for each of its cells, so the first one is enough to tell the
    // row.
    const QTableWidgetItem *name = m_TableWidget->item(items.first()->row(), 1);
    return name ? findUser(name->text()) : nullptr;
}

void QSysCnfUserSetting::TableItemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    // The first listed account can be edited, but its Delete and Authority buttons are off;
    // clicking another row turns them on again.
    const bool first = item->row() == 0;
    m_btnDeleteUser->setEnabled(!first);
    m_btnSetAuthority->setEnabled(!first);
    m_btnEditUser->setEnabled(true);
}

void QSysCnfUserSetting::onAddUserBtnClicked()
{
    DRV_DEV_INFO *d = device();
    if (!d)
        return;
    // One dialog serves both adding and editing, so record and mode are set at each opening; an
    // empty record starts a new account.
    m_addUserDlg->setUserInfo(NvrUserRecord(), d);
    m_addUserDlg->setMode(QAddUserDlg::ModeAdd);
    m_addUserDlg->setMaxUserNum(m_maxUserNum);
    m_addUserDlg->show();
}

void QSysCnfUserSetting::onEditUserBtnClicked()
{
    const NvrUserRecord *r = selectedUser();
    if (!r || !device())
        return;
    m_addUserDlg->setUserInfo(*r, device());
    m_addUserDlg->setMode(QAddUserDlg::ModeEdit);
    m_addUserDlg->show();
}

void QSysCnfUserSetting::onSetAuthorityBtnClicked()
{
    const NvrUserRecord *r = selectedUser();
    if (!r)
        return;
    // Handed over by name, not as a pointer, so the dialog does not depend on m_users staying
    // unchanged while it is open.
    m_authorityDlg->setUserRecord(r->Username);
    m_authorityDlg->showUserAuthority();
    m_authorityDlg->show();
}

void QSysCnfUserSetting::onDeleteUserBtnClicked()
{
    if (const NvrUserRecord *r = selectedUser())
        deleteUser(*r);
}
