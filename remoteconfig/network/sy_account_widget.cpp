/*
 * Lists the camera's accounts and adds, deletes or modifies one by sending the complete list
 * again. onRefreshUI parses the UserConfig text into a table for display and into m_userMap, which
 * also holds the passwords and the group and status words as received. The checked radio button
 * selects the mode, a click on the table loads an account into the fields, and saving runs the
 * checks of that mode. userConfigText then writes the list from the map, not from the table.
 * Adding and modifying change the map after the send was accepted, so it stays the base for the
 * next list.
 */
#include "sy_account_widget.h"

#include "answerdocument.h"
#include "configtextbuilder.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kAccountsGet = 203;
constexpr int kAccountsSet = 223;
// The values are the button ids in m_modeGroup and also the positions in the caption and slot
// arrays of initUI, so all three must change together.
enum Mode { AddMode = 0, DeleteMode = 1, ModifyMode = 2 };
// The words used in the configuration text, in the order of the group combo, because groupWord
// picks one by the combo's index. They are translated for display and sent untranslated.
const char *const kGroupWords[] = {"Administrator", "Operator", "Viewer"};
// Index 0 is disabled and 1 enabled, as in the status combo.
const char *const kStatusWords[] = {"Disable", "Enable"};
const QString kAdmin = QStringLiteral("admin");

// QT_TRANSLATE_NOOP marks the texts for translation in the context of RemoteCfg_Widget and leaves
// the source texts in the table.
const RemoteCfg_Widget::SaveTexts kAccountSaveTexts = {
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Error"), QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration failure"),
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Success"), QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration successe")};

// Counts UTF-8 bytes, which the 16-character limit of the fields does not bound: 16 characters of
// three bytes each make 48 bytes.
bool tooLong(const QString &text)
{
    return text.toUtf8().size() > SY_Account_Widget::kMaxFieldBytes;
}
} // namespace

SY_Account_Widget::SY_Account_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

SY_Account_Widget::~SY_Account_Widget() = default;

void SY_Account_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    // The answer comes back through onRefreshUI, which builds the page on its first call.
    requestGet(kAccountsGet);
}

void SY_Account_Widget::initUI()
{
    QGroupBox *group = pagekit::makeRoomyGroup(tr("Account Manage"), this, 550, 400);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);

    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels({tr("Username"), tr("User Group"), tr("User status")});
    for (int c = 0; c < 3; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_table = new QTableView(group);
    m_table->setObjectName(QStringLiteral("m_table"));
    m_table->setModel(m_model);
    m_table->setFixedWidth(320);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells cannot be edited in place. Changes go through the fields below, where the checks of
    // the chosen mode apply.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    m_table->horizontalHeader()->setSectionsClickable(true);
    // 320 wide, or wider where the titles or the group and status words
    // need it.
    // The delegate's text margins and the grid line.
    const int cellMargin = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1) + 1;
    // Measures the translated words, since their width depends on the language and font in use.
    const auto widestWord = [this, cellMargin](const auto &words) {
        int widest = 0;
        for (const char *word : words)
            widest = qMax(widest, m_table->fontMetrics().horizontalAdvance(tr(word)) + cellMargin);
        return widest;
    };
    // The user name column has no fixed words to measure, so its 0 leaves the title and the least
    // width of 100 to decide.
    const int cellWidths[] = {0, widestWord(kGroupWords), widestWord(kStatusWords)};
    int columns = 0;
    for (int c = 0; c < 3; ++c) {
        m_table->setColumnWidth(c, std::max({100, headerTitleWidth(m_table->horizontalHeader(), c), cellWidths[c]}));
        columns += m_table->columnWidth(c);
    }
    // With three columns of 100 and a frame of 1 this gives 300 + 2 + 20 = 322, so the table
    // becomes a little wider than 320. Wider columns push it further.
    m_table->setFixedWidth(qMax(320, columns + 2 * m_table->frameWidth() + 20));
    connect(m_table, &QTableView::clicked, this, &SY_Account_Widget::on_DevtableView_Clicked);
    auto *tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(20, 10, 30, 0);
    tableRow->addWidget(m_table);
    tableRow->addStretch();
    groupLayout->addLayout(tableRow);

    m_modeGroup = new QButtonGroup(this);
    auto *modeRow = new QHBoxLayout;
    modeRow->setContentsMargins(20, 0, 30, 0);
    const QStringList modes = {tr("Add User"), tr("Delete User"), tr("Modify User")};
    // Indexed by the mode's id, like the captions above it.
    void (SY_Account_Widget::*const modeSlots[])() = {&SY_Account_Widget::onRadioSyAddBtnClicked,
                                                  &SY_Account_Widget::onRadioSyDelBtnClicked,
                                                  &SY_Account_Widget::onRadioSyEditBtnClicked};
    for (int id = 0; id < 3; ++id) {
        auto *radio = new QRadioButton(modes.at(id), group);
        radio->setObjectName(QStringLiteral("m_radioMode%1").arg(id));
        m_modeGroup->addButton(radio, id);
        // clicked is emitted for the user's clicks and not for setChecked, so preselecting a mode
        // in code does not run its slot.
        connect(radio, &QRadioButton::clicked, this, modeSlots[id]);
        modeRow->addWidget(radio);
        modeRow->addWidget(new QLabel(group));
    }
    m_modeGroup->button(AddMode)->setChecked(true);
    modeRow->addStretch();
    groupLayout->addLayout(modeRow);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(20, 0, 20, 0);
    grid->setAlignment(Qt::AlignTop);
    auto lineEdit = [group](const char *name, bool password) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(name));
        // Limits characters. The byte limit is checked separately when saving.
        edit->setMaxLength(16);
        edit->setFixedWidth(200);
        if (password)
            edit->setEchoMode(QLineEdit::Password);
        return edit;
    };
    m_editUser = lineEdit("m_editUser", false);
    m_editPassword = lineEdit("m_editPassword", true);
    m_editConfirm = lineEdit("m_editConfirm", true);
    m_comboGroup = makeCombo(group, {tr("Administrator"), tr("Operator"), tr("Viewer")}, 200);
    m_comboGroup->setObjectName(QStringLiteral("m_comboGroup"));
    m_comboStatus = makeCombo(group, {tr("Disable"), tr("Enable")}, 200);
    m_comboStatus->setObjectName(QStringLiteral("m_comboStatus"));
    const QStringList labels = {tr("Username"), tr("Password"), tr("Confirm Password"), tr("User Group"),
                                tr("User Status")};
    // In the order of the labels, as both are paired by row number. The focus order follows the
    // creation of the widgets and not this array.
    QWidget *const controls[] = {m_editUser, m_editPassword, m_editConfirm, m_comboGroup, m_comboStatus};
    for (int row = 0; row < 5; ++row) {
        grid->addWidget(new QLabel(labels.at(row), group), row, 0);
        grid->addWidget(controls[row], row, 1);
    }
    groupLayout->addLayout(grid);
    groupLayout->addStretch(1);

    PushButton *save = makeSkinButton(tr("Save"), this, "m_btnSave");
    connect(save, &QPushButton::clicked, this, &SY_Account_Widget::onSaveBtnClicked);
    makePageColumn(this, {group, save});
}

// Replaces the whole list with the accounts in the text. The table and m_userMap are emptied
// together, so an account from an earlier answer cannot survive in one of them. Records obtained
// from findUser before this call are no longer valid.
void SY_Account_Widget::onRefreshUI(const char *text, int code)
{
    if (!m_uiBuilt) {
        initUI();
        m_uiBuilt = true;
    }
    m_model->removeRows(0, m_model->rowCount());
    m_userMap.clear();
    // For this code the text is not parsed and the page keeps an empty list.
    if (code == kAccountsGet)
        return;
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "UserConfig", &doc);
    // A null root has no first child, so a text without a usable root leaves the list empty
    // instead of failing.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("Account"))
            continue;
        auto record = std::make_shared<DeviceUserRecord>();
        record->userName = e.attribute(QStringLiteral("Username"));
        record->password = e.attribute(QStringLiteral("Password"));
        record->group = e.attribute(QStringLiteral("Group"));
        record->status = e.attribute(QStringLiteral("Status"));
        // Stays empty for a group outside the three known words. The record still keeps the
        // received word, so it goes back unchanged when another account is saved.
        QString groupText;
        for (const char *word : kGroupWords) {
            if (record->group == QLatin1String(word))
                groupText = tr(word);
        }
        // Any status but "Enable", a missing one included, is displayed as disabled. The record
        // holds the text as received.
        const QString statusText = record->status == QLatin1String("Enable") ? tr("Enable") : tr("Disable");
        m_model->appendRow({new QStandardItem(record->userName), new QStandardItem(groupText),
                            new QStandardItem(statusText)});
        // If a name occurs twice, the table shows both rows while the map keeps the later record,
        // which is then the one used for editing and saving.
        m_userMap.insert(record->userName, record);
    }
}

// The map keeps ownership, so the pointer must not be held across a refresh. The lookup matches
// the name exactly, including case.
const DeviceUserRecord *SY_Account_Widget::findUser(const QString &name) const
{
    const auto it = m_userMap.constFind(name);
    return it == m_userMap.constEnd() ? nullptr : it->get();
}

// Gives the displayed, translated text. It is empty before the page is built or when the cell does
// not exist.
QString SY_Account_Widget::cellText(int row, int column) const
{
    return m_model ? m_model->index(row, column).data().toString() : QString();
}

// Copies the chosen account into the fields for the delete and modify modes. The password comes
// from the record, because the table has no column for it.
void SY_Account_Widget::on_DevtableView_Clicked(QModelIndex index)
{
    // While a user is being added, a click must not overwrite what has been typed.
    if (!index.isValid() || m_modeGroup->checkedId() == AddMode)
        return;
    const QString name = cellText(index.row(), 0);
    m_editUser->setText(name);
    const DeviceUserRecord *record = findUser(name);
    if (!record)
        return;
    m_editPassword->setText(record->password);
    m_editConfirm->setText(record->password);
    // The cell and the combo items are translated from the same words, so an exact match works in
    // any language. An unknown group has an empty cell, gives -1 and leaves the combo at its
    // earlier choice.
    const int groupIndex = m_comboGroup->findText(cellText(index.row(), 1));
    if (groupIndex >= 0)
        m_comboGroup->setCurrentIndex(groupIndex);
    const int statusIndex = m_comboStatus->findText(cellText(index.row(), 2));
    if (statusIndex >= 0)
        m_comboStatus->setCurrentIndex(statusIndex);
}

// The other two modes disable some or all of the fields, so they are enabled again here. Emptying
// them keeps an account picked earlier from being taken for the new one, and the combos go back to
// "Administrator" and "Disable".
void SY_Account_Widget::onRadioSyAddBtnClicked()
{
    for (QWidget *w : {static_cast<QWidget *>(m_editUser), static_cast<QWidget *>(m_editPassword),
                       static_cast<QWidget *>(m_editConfirm), static_cast<QWidget *>(m_comboGroup),
                       static_cast<QWidget *>(m_comboStatus)})
        w->setEnabled(true);
    m_editUser->clear();
    m_editPassword->clear();
    m_editConfirm->clear();
    m_comboGroup->setCurrentIndex(0);
    m_comboStatus->setCurrentIndex(0);
}

// Disables the fields without clearing them: deleteUser still reads the name that a click on the
// table put there.
void SY_Account_Widget::onRadioSyDelBtnClicked()
{
    for (QWidget *w : {static_cast<QWidget *>(m_editUser), static_cast<QWidget *>(m_editPassword),
                       static_cast<QWidget *>(m_editConfirm), static_cast<QWidget *>(m_comboGroup),
                       static_cast<QWidget *>(m_comboStatus)})
        w->setEnabled(false);
}

// The name is the key by which modifyUser finds the account, so it can be chosen from the table
// but not typed.
void SY_Account_Widget::onRadioSyEditBtnClicked()
{
    m_editUser->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(m_editPassword), static_cast<QWidget *>(m_editConfirm),
                       static_cast<QWidget *>(m_comboGroup), static_cast<QWidget *>(m_comboStatus)})
        w->setEnabled(true);
}

void SY_Account_Widget::onSaveBtnClicked()
{
    // The radio buttons do not exist before the first refresh has built the page.
    if (!m_uiBuilt)
        return;
    switch (m_modeGroup->checkedId()) {
    case AddMode: addUser(); break;
    case DeleteMode: deleteUser(); break;
    case ModifyMode: modifyUser(); break;
    default: break;
    }
}

void SY_Account_Widget::showError(const QString &text)
{
    showNotice(this, tr("Error"), text);
}

// Maps the combo's position to the word the camera expects, never to the translated label. Without
// a selection the index is -1 and the result is empty.
QString SY_Account_Widget::groupWord() const
{
    const int i = m_comboGroup->currentIndex();
    return i >= 0 && i < 3 ? QLatin1String(kGroupWords[i]) : QString();
}

// Any position but 1 gives "Disable", so a combo without a selection does not enable an account.
QString SY_Account_Widget::statusWord() const
{
    return QLatin1String(kStatusWords[m_comboStatus->currentIndex() == 1 ? 1 : 0]);
}

// Writes the list in the order of the map, leaves out the account named skip and puts extra last.
// With "admin" and "guest" in the map, skipping "guest" gives a text with "admin" alone, which is
// how a deletion is expressed.
QByteArray SY_Account_Widget::userConfigText(const QString &skip, const DeviceUserRecord *extra) const
{
    QByteArray text = "<UserConfig>";
    auto append = [&text](const DeviceUserRecord &r) {
        ConfigTextBuilder account("Account", ConfigTextBuilder::CRLF);
        account.add("Username", r.userName).add("Password", r.password).add("Group", r.group).add("Status", r.status);
        text += "\r\n" + account.text();
    };
    for (const auto &record : m_userMap) {
        if (record->userName != skip)
            append(*record);
    }
    // Takes an account that is not in the map yet, so it can be sent before it is stored.
    if (extra)
        append(*extra);
    return text + "\r\n</UserConfig>";
}

// Callers read a negative result as a refusal and anything from 0 up as accepted.
int64_t SY_Account_Widget::sendAccounts(const QByteArray &text)
{
    return saveConfig(kAccountsSet, text, kAccountSaveTexts);
}

// The first failing check ends the attempt with its message, and nothing is sent.
void SY_Account_Widget::addUser()
{
    const QString name = m_editUser->text();
    const QString password = m_editPassword->text();
    const QString confirm = m_editConfirm->text();
    if (name.isEmpty() || password.isEmpty() || confirm.isEmpty())
        return showError(tr("The information added to the user is incomplete, please confirm!"));
    if (password != confirm)
        return showError(tr("The input user password is not consistent, please confirm!"));
    // Names must be unique, since inserting an existing one would replace that account's record in
    // the map.
    if (findUser(name))
        return showError(tr("The added user has already existed, please confirm!"));
    // The confirmation needs no length check of its own, as it equals the password by now.
    if (tooLong(name) || tooLong(password))
        return showError(tr("The user name or password is too long, please confirm!"));
    auto record = std::make_shared<DeviceUserRecord>(DeviceUserRecord{name, password, groupWord(), statusWord()});
    // The new account travels as extra and enters the map after the send was accepted, so a
    // refused one can be entered again without being reported as a duplicate.
    if (sendAccounts(userConfigText(QString(), record.get())) >= 0)
        m_userMap.insert(name, record);
}

void SY_Account_Widget::deleteUser()
{
    const QString name = m_editUser->text();
    if (!findUser(name))
        return showError(tr("Please select the user to delete!"));
    // Just the exact name "admin" is protected from deletion here, whichever group it has.
    if (name == kAdmin)
        return showError(tr("Cannot delete your own user, please confirm!"));
    // There is no separate delete command here: the remaining accounts are sent as the complete
    // list and the missing one is the deletion.
    sendAccounts(userConfigText(name));
}

void SY_Account_Widget::modifyUser()
{
    const QString name = m_editUser->text();
    const QString password = m_editPassword->text();
    const QString confirm = m_editConfirm->text();
    if (name.isEmpty())
        return showError(tr("Please select the user to edit!"));
    if (password.isEmpty() || confirm.isEmpty())
        return showError(tr("The information modifyed to the user is incomplete, please confirm!"));
    if (password != confirm)
        return showError(tr("The input user password is not consistent, please confirm!"));
    const auto it = m_userMap.find(name);
    if (it == m_userMap.end())
        return showError(tr("User does not exist, please confirm!"));
    const QString group = groupWord();
    const QString status = statusWord();
    // For "admin" the group must stay the one held and the status must not be "Disable", which
    // leaves the password to change. If it is held as "Administrator", choosing "Operator" is
    // refused.
    if (name == kAdmin && (group != (*it)->group || status == QLatin1String("Disable")))
        return showError(tr("Can't modify user [User Group] and [User Status], please confirm!"));
    // The name was found in the map and cannot be edited in this mode, so just the password is
    // measured.
    if (tooLong(password))
        return showError(tr("The user name or password is too long, please confirm!"));
    // The list keeps what the device holds until it takes the change: a
    // refused change must not go out again with the next one.
    DeviceUserRecord &record = **it;
    // A full copy, since record refers to the entry inside the map and is about to be overwritten.
    const DeviceUserRecord held = record;
    record.password = password;
    record.group = group;
    record.status = status;
    // Built while the map's record carries the new values, because userConfigText reads the map.
    // The old values return before the send, so the map does not show the change while its outcome
    // is open.
    const QByteArray text = userConfigText();
    record = held;
    if (sendAccounts(text) >= 0) {
        // The same three values that went into the text; the user name never changes, so the map's
        // key stays right.
        record.password = password;
        record.group = group;
        record.status = status;
    }
}
