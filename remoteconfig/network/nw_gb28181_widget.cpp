/*
 * Edits the camera's registration with a GB28181 platform. The get and the set both go to channel
 * -1, and onRefreshUI fills the fields from RemoteConfigStore. The enable box steers the rest: it
 * switches the other fields on and off and picks what a save sends. With the box off the save
 * sends a short text that only disables the function; with it on, validate has to pass before
 * fullText is sent. The controls are null until buildPage has run, so the save tests isBuilt
 * first.
 */
#include "nw_gb28181_widget.h"

#include "addresschecks.h"
#include "answerdocument.h"
#include "configtextbuilder.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"
#include "qctmipaddressedit.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
constexpr int kGbGet = 316;
constexpr int kGbSet = 336;
constexpr int kDeviceItself = -1;
// validate demands exactly this length, while buildPage caps both ID fields at a literal 20. A
// larger value here needs those caps raised too, or no ID could pass.
constexpr int kSipIdLength = 20;
constexpr int kFieldWidth = 220;   // a 20-digit SIP ID shows whole
} // namespace

NW_GB28181_Widget::NW_GB28181_Widget(QWidget *parent)
    : NetworkPage(parent)
{
}

NW_GB28181_Widget::~NW_GB28181_Widget() = default;

void NW_GB28181_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    // requestGetOn takes no handle as an argument, so the handle is stored before the call.
    m_loginHandle = loginHandle;
    requestGetOn(kGbGet, kDeviceItself);
}

void NW_GB28181_Widget::buildPage()
{
    QGroupBox *group = makeGreenGroup(tr("GB28181 Setup"), this);
    auto *form = new QFormLayout(group);
    form->setContentsMargins(10, 10, 50, 10);
    form->setSpacing(10);
    // One digit or more, with leading zeros allowed: the IDs are handled as text and measured by
    // their length, so a zero in front counts.
    const QRegularExpression digits(QStringLiteral("[0-9]+$"));
    // The validator only steers typing and the length only bounds it; whether a value is
    // acceptable is decided in validate.
    auto lineEdit = [&](const char *name, int maxLength, bool digitsOnly) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        edit->setMinimumWidth(kFieldWidth);
        if (digitsOnly)
            edit->setValidator(new QRegularExpressionValidator(digits, edit));
        watchControl(edit);
        return edit;
    };
    m_checkEnable = new QCheckBox(tr("Enable"), group);
    m_checkEnable->setObjectName(QStringLiteral("m_checkEnable"));
    // Set before the signal is connected further down, so the slot does not run while the other
    // fields are still null. New fields are enabled by default, which matches the checked box.
    m_checkEnable->setChecked(true);
    watchControl(m_checkEnable);
    form->addRow(tr("28181Enable"), m_checkEnable);
    // Five digits still admit numbers up to 99999, so the port range has to be checked at the
    // save.
    m_editDevPort = lineEdit("m_editDevPort", 5, true);
    form->addRow(tr("Local Port"), m_editDevPort);
    m_editServerId = lineEdit("m_editServerId", 20, true);
    form->addRow(tr("Server ID"), m_editServerId);
    m_editServerName = lineEdit("m_editServerName", 127, true);
    form->addRow(tr("Server Domain"), m_editServerName);
    m_editServerIp = new QCtmIPAddressEdit(group);
    m_editServerIp->setObjectName(QStringLiteral("m_editServerIp"));
    m_editServerIp->setMinimumWidth(kFieldWidth);
    form->addRow(tr("Server IP"), m_editServerIp);
    m_editServerPort = lineEdit("m_editServerPort", 5, true);
    form->addRow(tr("Server Port"), m_editServerPort);
    m_editDevName = lineEdit("m_editDevName", 32, false);
    form->addRow(tr("User Name"), m_editDevName);
    m_editDevId = lineEdit("m_editDevId", 20, true);
    form->addRow(tr("ID"), m_editDevId);
    m_editPassword = lineEdit("m_editPassword", 31, false);
    m_editPassword->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Password"), m_editPassword);
    m_editPasswordAgain = lineEdit("m_editPasswordAgain", 31, false);
    m_editPasswordAgain->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Password Again"), m_editPasswordAgain);
    // The lengths of this field and the next two are just enough for their upper limits in
    // validate: 100000, 3600 and 255.
    m_editExpires = lineEdit("m_editExpires", 6, true);
    form->addRow(tr("Registration Period"), m_editExpires);
    m_editKeepAlive = lineEdit("m_editKeepAlive", 4, true);
    form->addRow(tr("Heartbeat Cycle"), m_editKeepAlive);
    m_editKeepAliveNum = lineEdit("m_editKeepAliveNum", 3, true);
    form->addRow(tr("Max Heartbeat Times"), m_editKeepAliveNum);
    // The order of the entries matters, because the index itself is sent as StreamIdx: 0 for the
    // main stream, 1 for the sub stream.
    m_comboStream = makeCombo(group, {tr("main stream"), tr("sub stream")});
    m_comboStream->setObjectName(QStringLiteral("m_comboStream"));
    m_comboStream->setMinimumWidth(kFieldWidth);
    watchControl(m_comboStream);
    form->addRow(tr("Code Stream Index"), m_comboStream);
    m_editAlarmId = lineEdit("m_editAlarmId", 32, true);
    form->addRow(tr("Alarm ID"), m_editAlarmId);
    connect(m_checkEnable, &QCheckBox::stateChanged, this, &NW_GB28181_Widget::on_28181Enable_stateChanged);

    PushButton *save = makeSkinButton(tr("Save"), this, "m_btnSave");
    connect(save, &QPushButton::clicked, this, &NW_GB28181_Widget::on_btnSave_clicked);
    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(save);
    saveRow->addStretch();
    // Fifteen rows are taller than the dialog on a small screen: the group
    // scrolls there rather than squeezing its rows, and Save stays in sight.
    QWidget *holder = pagekit::makeScrollingHolder(group, this);
    holder->setObjectName(QStringLiteral("m_groupHolder"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(5);
    grid->addWidget(holder, 0, 0);
    grid->addLayout(saveRow, 1, 0);
    // The empty row 2 and column 1 take up the spare space, which keeps the group and the Save
    // button at the top left.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
}

void NW_GB28181_Widget::setFieldsEnabled(bool enabled)
{
    // The casts give the list one element type, which a braced list in a range-for needs. The
    // enable box is left out on purpose of use: disabled, it could not be ticked again.
    for (QWidget *w :
         {static_cast<QWidget *>(m_editDevPort), static_cast<QWidget *>(m_editServerId),
          static_cast<QWidget *>(m_editServerName), static_cast<QWidget *>(m_editServerIp),
          static_cast<QWidget *>(m_editServerPort), static_cast<QWidget *>(m_editDevName),
          static_cast<QWidget *>(m_editDevId), static_cast<QWidget *>(m_editPassword),
          static_cast<QWidget *>(m_editPasswordAgain), static_cast<QWidget *>(m_editExpires),
          static_cast<QWidget *>(m_editKeepAlive), static_cast<QWidget *>(m_editKeepAliveNum),
          static_cast<QWidget *>(m_comboStream), static_cast<QWidget *>(m_editAlarmId)})
        w->setEnabled(enabled);
}

void NW_GB28181_Widget::onRefreshUI()
{
    if (!m_deviceCap)
        return;
    refreshPage([this] {
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        m_checkEnable->setChecked(answerdocument::decimal(s.m_Enable_gb28181) != 0);
        // Called directly because setChecked emits nothing when the state stays the same, for
        // example when the box was already ticked.
        setFieldsEnabled(m_checkEnable->isChecked());
        m_editDevPort->setText(s.m_DevPort_gb28181);
        m_editServerId->setText(s.m_ServerID_gb28181);
        m_editServerName->setText(s.m_ServerName_gb28181);
        m_editServerIp->setText(s.m_ServerIP_gb28181);
        m_editServerPort->setText(s.m_ServerPort_gb28181);
        m_editDevName->setText(s.m_DevName_gb28181);
        m_editDevId->setText(s.m_DevID_gb28181);
        m_editPassword->setText(s.m_Passwd_gb28181);
        // Both fields get the stored password, so a user who leaves it alone passes the equality
        // check in validate.
        m_editPasswordAgain->setText(s.m_Passwd_gb28181);
        m_editExpires->setText(s.m_Expires_gb28181);
        m_editKeepAlive->setText(s.m_KeepAlive_gb28181);
        m_editKeepAliveNum->setText(s.m_KeepAliveNum_gb28181);
        const int stream = answerdocument::decimal(s.m_StreamIdx_gb28181);
        // Any other number leaves the box without a selection instead of showing a stream the
        // camera did not report.
        m_comboStream->setCurrentIndex(stream == 0 || stream == 1 ? stream : -1);
        m_editAlarmId->setText(s.m_AlarmID_gb28181);
    });
}

void NW_GB28181_Widget::on_28181Enable_stateChanged(int iState)
{
    // The state arrives as an int and has three possible values; the last branch takes the partly
    // checked one.
    if (iState == Qt::Checked) {
        setFieldsEnabled(true);
    } else if (iState == Qt::Unchecked) {
        setFieldsEnabled(false);
    } else if (m_checkEnable->isTristate()) {
        m_checkEnable->setTristate(false);
        // Changing the state emits the signal again, so this slot runs nested with Unchecked
        // before the line below repeats the disabling.
        m_checkEnable->setCheckState(Qt::Unchecked);
        setFieldsEnabled(false);
    }
}

// Returns at the first failure, in the order of the fields on the page. The user name, the stream
// and the alarm ID are not checked, so an empty alarm ID passes.
QString NW_GB28181_Widget::validate() const
{
    const auto number = [](const QLineEdit *edit) { return answerdocument::decimal(edit->text()); };
    // Both bounds are allowed: for the local port 1024 is outside, 1025 and 65535 are not.
    const auto outside = [&](const QLineEdit *edit, int min, int max) {
        return number(edit) < min || number(edit) > max;
    };
    if (outside(m_editDevPort, 1025, 65535))
        return tr("Please enter a valid:Local SIP port");
    // The field cannot hold more than 20 characters, so this catches IDs that are too short: 19
    // digits fail.
    if (m_editServerId->text().size() != kSipIdLength)
        return tr("Please enter a valid:SIP Server ID");
    if (m_editServerName->text().isEmpty())
        return tr("Please enter a valid:SIP Server Domain");
    if (!addresschecks::matchesAddressPattern(m_editServerIp->text()))
        return tr("Please enter a valid:SIP Server IP Address");
    if (outside(m_editServerPort, 1, 65535))
        return tr("Please enter a valid:SIP Server port");
    if (m_editDevId->text().size() != kSipIdLength)
        return tr("Please enter a valid:SIP User Auth ID");
    if (m_editPassword->text().isEmpty())
        return tr("Please enter a valid:SIP User Auth Password");
    // The empty case is dealt with above, so two empty fields do not pass as equal passwords.
    if (m_editPassword->text() != m_editPasswordAgain->text())
        return tr("Please enter a valid:Two passwords are different");
    if (outside(m_editExpires, 100, 100000))
        return tr("Please enter a valid:Regist Expires Date");
    if (outside(m_editKeepAlive, 5, 3600))
        return tr("Please enter a valid:Heart beating cycle");
    if (outside(m_editKeepAliveNum, 3, 255))
        return tr("Please enter a valid:Max heartbeat timeout times");
    return QString();
}

QByteArray NW_GB28181_Widget::fullText() const
{
    ConfigTextBuilder text("GB28181", ConfigTextBuilder::CRLF);
    // A constant, since the save calls this method only with the enable box ticked. The text is
    // built from the fields as they stand, without checks, so validate has to come first.
    text.add("Enable", 1)
        .add("DevPort", m_editDevPort->text())
        .add("ServerID", m_editServerId->text())
        .add("ServerName", m_editServerName->text())
        .add("ServerIP", m_editServerIp->text())
        .add("ServerPort", m_editServerPort->text())
        .add("DevName", m_editDevName->text())
        .add("DevID", m_editDevId->text())
        .add("Passwd", m_editPassword->text())
        .add("Expires", m_editExpires->text())
        .add("KeepAlive", m_editKeepAlive->text())
        .add("KeepAliveNum", m_editKeepAliveNum->text())
        .add("StreamIdx", m_comboStream->currentIndex())
        .add("AlarmID", m_editAlarmId->text())
        .addLine(QByteArray());
    return text.text();
}

void NW_GB28181_Widget::on_btnSave_clicked()
{
    if (!isBuilt())
        return;
    // Switching off skips validate and leaves the other settings out of the text, so it works even
    // while fields are empty or wrong.
    if (!m_checkEnable->isChecked()) {
        sendSetOn(kGbSet, kDeviceItself, ConfigTextBuilder("GB28181", ConfigTextBuilder::CRLF)
                                             .add("Enable", 0)
                                             .addLine(QByteArray())
                                             .text());
        return;
    }
    const QString failure = validate();
    if (!failure.isEmpty()) {
        // A failed check ends the save before anything is sent.
        showNotice(this, tr("Error"), failure);
        return;
    }
    sendSetOn(kGbSet, kDeviceItself, fullText());
}
