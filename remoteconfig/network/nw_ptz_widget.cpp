/*
 * Edits the camera's cloud login and sends it back as one P2PConfig text. A refresh loads the
 * combos and password fields from RemoteConfigStore, the combo slots keep m_enable and m_syncTime
 * in step with user choices, and saving reads the combos again, checks the password and sends.
 * Signal blockers separate values set by code from choices of the user, because switching the
 * login off clears the password fields. The hint label has two uses: the password rule in the
 * page's colour, or the reason for a refusal in red.
 */
#include "nw_ptz_widget.h"

#include "configtextbuilder.h"
#include "pagekit.h"
#include "pushbutton.h"
#include "remoteconfigsetting.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kCloudGet = 315;
constexpr int kCloudSet = 335;
// Both limits are compared with the UTF-8 length in checkCloudPassword. The upper one also caps
// the two line edits, there counted in characters.
constexpr int kMinCloudPassword = 8;
constexpr int kMaxCloudPassword = 16;
const char *const kCloudUser = "admin";
} // namespace

NW_Ptz_Widget::NW_Ptz_Widget(QWidget *parent)
    : NetworkPage(parent)
{
}

NW_Ptz_Widget::~NW_Ptz_Widget() = default;

void NW_Ptz_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kCloudGet);
}

QString NW_Ptz_Widget::hintText() const
{
    return m_hint ? m_hint->text() : QString();
}

// Calls the class's own tr so that the text is looked up in the page's translation context, which
// a free function does not have by itself.
static QString cloudPasswordRule()
{
    return NW_Ptz_Widget::tr("The length is 8-16 characters,\nMust contain numbers, letters\n(can not use special symbols)");
}

void NW_Ptz_Widget::buildPage()
{
    // Reads the capability without a null check, so the device info must be set before the page is
    // built. onRefreshUI returns early without it.
    m_passwordSupported = m_deviceCap->CLOUD_PASSWORD;
    const QStringList offOn = {tr("Disable"), tr("Enable")};

    QGroupBox *cloud = pagekit::makeRoomyGroup(tr("Cloudhost Config"), this, 550, 120);
    auto *grid = new QGridLayout(cloud);
    grid->setContentsMargins(20, 0, 100, 0);
    m_comboLogin = makeCombo(cloud, offOn, 200);
    m_comboLogin->setObjectName(QStringLiteral("m_comboLogin"));
    m_comboSync = makeCombo(cloud, offOn, 200);
    m_comboSync->setObjectName(QStringLiteral("m_comboSync"));
    grid->addWidget(new QLabel(tr("Login Cloudhost"), cloud), 1, 0);
    grid->addWidget(m_comboLogin, 1, 1);
    grid->addWidget(new QLabel(tr("Syn. Time"), cloud), 2, 0);
    grid->addWidget(m_comboSync, 2, 1);
    watchControl(m_comboLogin);
    watchControl(m_comboSync);
    // Connected after makeCombo has filled the lists, so the index change caused by filling does
    // not reach the slots.
    connect(m_comboLogin, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NW_Ptz_Widget::onClickedComboBoxLoginCloudMng);
    connect(m_comboSync, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NW_Ptz_Widget::onClickedComboBoxSyncTime);

    m_passwordGroup = pagekit::makeRoomyGroup(tr("CloudPassword Config"), this, 550, 80);
    auto *passwordGrid = new QGridLayout(m_passwordGroup);
    // The rows start below the group's title, not across it.
    passwordGrid->setContentsMargins(30, m_passwordGroup->fontMetrics().height(), 0, 0);
    passwordGrid->setColumnStretch(0, 1);
    passwordGrid->setColumnStretch(1, 3);
    passwordGrid->setColumnStretch(2, 4);
    auto passwordEdit = [this](const char *name) {
        auto *edit = new QLineEdit(m_passwordGroup);
        edit->setObjectName(QLatin1String(name));
        edit->setEchoMode(QLineEdit::Password);
        // QLineEdit applies this limit to setText as well, so a stored password of more than 16
        // characters is cut when a refresh loads it.
        edit->setMaxLength(kMaxCloudPassword);
        watchControl(edit);
        return edit;
    };
    m_labelPassword = new QLabel(tr("Password"), m_passwordGroup);
    m_labelConfirm = new QLabel(tr("Password Confim"), m_passwordGroup);
    m_editPassword = passwordEdit("m_editPassword");
    m_editConfirm = passwordEdit("m_editConfirm");
    m_hint = new QLabel(m_passwordGroup);
    m_hint->setObjectName(QStringLiteral("m_hint"));
    passwordGrid->addWidget(m_labelPassword, 1, 0);
    passwordGrid->addWidget(m_editPassword, 1, 1);
    passwordGrid->addWidget(m_labelConfirm, 2, 0);
    passwordGrid->addWidget(m_editConfirm, 2, 1);
    passwordGrid->addWidget(m_hint, 1, 2, 2, 1);

    PushButton *save = makeSkinButton(tr("Save"), this, "m_btnSave");
    connect(save, &QPushButton::clicked, this, &NW_Ptz_Widget::onSaveBtnClicked);
    // The password widgets are created even on cameras without a cloud password and merely left
    // out of the column. Refreshes and slots can therefore use them without null checks.
    if (!m_passwordSupported)
        m_passwordGroup->hide();
    makePageColumn(this, {cloud, m_passwordSupported ? m_passwordGroup : nullptr, save});
}

// The casts give the list a single element type, which the mixed widget classes would not deduce.
void NW_Ptz_Widget::setPasswordWidgetsEnabled(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(m_passwordGroup), static_cast<QWidget *>(m_labelPassword),
                       static_cast<QWidget *>(m_labelConfirm), static_cast<QWidget *>(m_editPassword),
                       static_cast<QWidget *>(m_editConfirm), static_cast<QWidget *>(m_hint)})
        w->setEnabled(enabled);
}

void NW_Ptz_Widget::onRefreshUI()
{
    if (!m_deviceCap)
        return;
    refreshPage([this] {
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        // Without the blocker, setting index 0 would run the login slot in the middle of the
        // refresh. m_enable and the enabled state are therefore set by hand below.
        const QSignalBlocker block(m_comboLogin);
        // Just "0" means off. Other texts, an empty one included, load as enabled together with
        // the stored passwords.
        if (s.m_Enable_p2pc == "0") {
            m_comboLogin->setCurrentIndex(0);
            m_editPassword->clear();
            m_editConfirm->clear();
            m_enable = QStringLiteral("0");
        } else {
            m_comboLogin->setCurrentIndex(1);
            m_editPassword->setText(QString::fromStdString(s.m_Passwd_p2pc));
            m_editConfirm->setText(QString::fromStdString(s.m_PasswdConfirm_p2pc));
            m_enable = QStringLiteral("1");
        }
        showRule();
        setPasswordWidgetsEnabled(m_enable == QLatin1String("1"));
        m_comboSync->setCurrentIndex(s.m_SyncTime_p2pc == "0" ? 0 : 1);
    });
    // Opened from the network status page to switch the cloud login on.
    RemoteConfigSetting *dialog = pagekit::owningDialog(this);
    if (dialog && dialog->openCloudPending) {
        // Cleared first, so that later refreshes follow the store again. The combo is changed
        // after the refresh, which would put it back to the stored value, and with signals on, so
        // the slot also enables the password fields. Nothing is sent until the user saves.
        dialog->openCloudPending = false;
        m_comboLogin->setCurrentIndex(1);
    }
}

// Drops the red style left by a refused save before it writes the rule.
void NW_Ptz_Widget::showRule()
{
    m_hint->setStyleSheet(QString());
    m_hint->setText(cloudPasswordRule());
}

// Any index but 0 counts as on. The blocker keeps the corrected index from calling this slot
// again. Switching off empties both fields, so an old password is not sent along with a disabled
// login; switching on leaves them as they are.
void NW_Ptz_Widget::onClickedComboBoxLoginCloudMng(int index)
{
    const bool on = index != 0;
    {
        const QSignalBlocker block(m_comboLogin);
        m_comboLogin->setCurrentIndex(on ? 1 : 0);
    }
    m_enable = on ? QStringLiteral("1") : QStringLiteral("0");
    if (!on) {
        m_editPassword->clear();
        m_editConfirm->clear();
        showRule();
    }
    setPasswordWidgetsEnabled(on);
}

void NW_Ptz_Widget::onClickedComboBoxSyncTime(int index)
{
    const QSignalBlocker block(m_comboSync);
    m_comboSync->setCurrentIndex(index == 0 ? 0 : 1);
    m_syncTime = index == 0 ? QStringLiteral("0") : QStringLiteral("1");
}

// "abc12345" passes, "12345678" fails for want of a letter and "abc-1234" fails at the dash. An
// empty text fails because neither flag gets set.
bool NW_Ptz_Widget::isLettersAndDigits(const QString &text)
{
    bool letter = false;
    bool digit = false;
    for (const QChar c : text) {
        // Comes first because isDigit and isLetter also accept characters outside ASCII.
        if (c.unicode() > 127)
            return false;
        if (c.isDigit())
            digit = true;
        else if (c.isLetter())
            letter = true;
        else
            return false;
    }
    return letter && digit;
}

// The order decides which message appears: "abc1234" has 7 bytes and gets the length message even
// if the confirmation differs too.
QString NW_Ptz_Widget::checkCloudPassword(const QString &password, const QString &confirm)
{
    if (password.isEmpty() || confirm.isEmpty())
        return tr("Please enter your password");
    for (const QString &text : {password, confirm}) {
        // Counts bytes: eight "é" make 16 bytes and pass here, and the letters and digits check
        // then refuses them.
        const int length = text.toUtf8().size();
        if (length < kMinCloudPassword || length > kMaxCloudPassword)
            return tr("The length is 8-16 characters");
    }
    if (!isLettersAndDigits(password) || !isLettersAndDigits(confirm))
        return tr("Must contain numbers, letters \n(can not use special symbols)");
    if (password.toUtf8() != confirm.toUtf8())
        return tr("The secret of the \ntwo inputs is inconsistent");
    return QString();
}

// Relies on onSaveBtnClicked having set m_enable and m_syncTime from the combos just before. The
// user name and password are added just for cameras that support a cloud password.
QByteArray NW_Ptz_Widget::configText() const
{
    ConfigTextBuilder text("P2PConfig");
    text.add("Enable", m_enable).add("SyncTime", m_syncTime);
    if (m_passwordSupported)
        text.add("User", QLatin1String(kCloudUser)).add("Passwd", m_editPassword->text());
    return text.text();
}

void NW_Ptz_Widget::onSaveBtnClicked()
{
    if (!isBuilt())
        return;
    // Read from the combos again, because the slots run on a change of index and an untouched
    // combo may have left its text unset.
    m_enable = m_comboLogin->currentIndex() != 0 ? QStringLiteral("1") : QStringLiteral("0");
    m_syncTime = m_comboSync->currentIndex() != 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (m_passwordSupported) {
        // A disabled login is saved without a password check. A refusal returns before the store
        // or the camera is touched.
        if (m_enable == QLatin1String("1")) {
            const QString failure = checkCloudPassword(m_editPassword->text(), m_editConfirm->text());
            if (!failure.isEmpty()) {
                // In red: a refusal must not pass for the rule shown before.
                m_hint->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
                m_hint->setText(failure);
                return;
            }
            m_hint->clear();
        }
        // The network status page reads this value to decide whether to offer its "Enable" button.
        RemoteConfigStore::instance().m_Enable_p2pc = m_enable.toStdString();
    }
    sendSet(kCloudSet, configText());
}

// Leaves *target as it was when the page has not been built yet.
void NW_Ptz_Widget::copyPasswordTo(std::string *target)
{
    if (target && m_editPassword)
        *target = m_editPassword->text().toUtf8().toStdString();
}
