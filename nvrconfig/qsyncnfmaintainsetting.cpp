/*
 * Shows the NVR's timed reboot in a combo and a time field, writes it back, and starts the two
 * resets. requestData sends the read command; its answer comes in through onAnswer, and
 * parseMaintainConfig moves it into the widgets, which are the page's own copy of the state. The
 * save builds its text from those widgets again, so parseMaintainConfig and buildSaveText have to
 * agree on how combo indexes and day numbers match. The resets leave the widgets alone: they ask
 * through confirm and then call the device library.
 */
#include "qsyncnfmaintainsetting.h"

#include "asciitime.h"
#include "cnvrconfig.h"
#include "devinfo.h"
#include "nvranswer.h"
#include "nvrform.h"
#include "qnvrwebmessagebox.h"
#include "textroom.h"

#include <dravik.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

QSynCnfMaintainSetting::QSynCnfMaintainSetting(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    m_labelSystemManage = NvrForm::heading(this, "m_labelSystemManage", tr("System Manage"));
    m_SplitLine1 = new QLabel(this);
    m_labelSetTimeReboot = NvrForm::rowLabel(this, "m_labelSetTimeReboot", tr("Reboot Setup"));
    m_cbxSetTimeReboot = NvrForm::combo(this, "m_cbxSetTimeReboot",
                                        {tr("Everyday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"),
                                         tr("Friday"), tr("Saturday"), tr("Sunday"), tr("Close")});
    // Until an answer arrives the page shows the reboot as off, at 00:00.
    m_cbxSetTimeReboot->setCurrentIndex(kClose);
    m_timeEditHourMinute = new QTimeEdit(QTime(0, 0), this);
    m_timeEditHourMinute->setObjectName(QStringLiteral("m_timeEditHourMinute"));
    // Always the form the NVR reads, whatever the locale.
    m_timeEditHourMinute->setDisplayFormat(QStringLiteral("HH:mm"));
    m_labelHourMinute = NvrForm::label(this, "m_labelHourMinute", tr("HH:MM"));
    m_btnSave = NvrForm::button(this, "m_btnSave", tr("Apply"));
    m_SplitLine2 = new QLabel(this);
    m_btnSimpleRecovery = NvrForm::button(this, "m_btnSimpleRecovery", tr("Simple Recovery"));
    m_labelSimpleRecovery = NvrForm::label(
        this, "m_labelSimpleRecovery",
        tr("Recover system configuration except Network settings and cloud password settings"));
    m_btnFullRecovery = NvrForm::button(this, "m_btnFullRecovery", tr("Full Recovery"));
    m_labelFullRecovery = NvrForm::label(this, "m_labelFullRecovery",
                                         tr("Completely restore all system configuration to factory settings"));
    connect(m_btnSave, &QPushButton::clicked, this, &QSynCnfMaintainSetting::onSaveBtnClicked);
    connect(m_btnSimpleRecovery, &QPushButton::clicked, this, &QSynCnfMaintainSetting::onBtnSimpleRecoveryClicked);
    connect(m_btnFullRecovery, &QPushButton::clicked, this, &QSynCnfMaintainSetting::onBtnFullRecoveryClicked);
}

void QSynCnfMaintainSetting::layoutUi()
{
    m_labelSystemManage->setGeometry(50, 50, 200, 22);
    m_SplitLine1->setGeometry(40, 77, 650, 1);
    styleSeparator(m_SplitLine1);
    placeText(m_labelSetTimeReboot, QRect(80, 97, 96, 22));
    m_cbxSetTimeReboot->setGeometry(191, 97, 180, 22);
    m_timeEditHourMinute->setGeometry(386, 97, 75, 23);
    placeText(m_labelHourMinute, QRect(466, 97, 96, 22));
    m_btnSave->setGeometry(592, 97, 75, 23);
    m_SplitLine2->setGeometry(40, 139, 650, 1);
    styleSeparator(m_SplitLine2);
    m_btnSimpleRecovery->setGeometry(55, 159, 130, 23);
    m_labelSimpleRecovery->setGeometry(195, 159, 560, 23);
    m_btnFullRecovery->setGeometry(55, 192, 130, 23);
    m_labelFullRecovery->setGeometry(195, 192, 560, 23);
}

void QSynCnfMaintainSetting::requestData(DRV_DEV_INFO *)
{
    systemControl(kGet);
}

// The command number is not looked at, because answerCommands lists kGet alone.
void QSynCnfMaintainSetting::onAnswer(int, const char *text)
{
    parseMaintainConfig(text);
}

// Attributes are taken in the order of the text, and Day counts only after an Enable of 1 has been
// read; before that, enable is still -1 and the day is passed over. A value that cannot be used
// leaves its widget as it was.
void QSynCnfMaintainSetting::parseMaintainConfig(const char *text)
{
    NvrElement root;
    // A root with child elements is turned down as well. Leaving here skips markAnswered.
    if (!device() || !NvrAnswer::readRoot(text, &root) || root.hasChildren)
        return;
    int enable = -1;
    for (const NvrAttribute &a : qAsConst(root.attributes)) {
        if (a.name == "Enable") {
            enable = NvrAnswer::leadingInt(a.value);
            if (enable == 0)
                m_cbxSetTimeReboot->setCurrentIndex(kClose);
        } else if (a.name == "Day" && enable == 1) {
            // Day 8 selects index 0, day 3 selects index 3 (Wednesday), and both 0 and 7 select
            // index 7 (Sunday).
            const int day = NvrAnswer::leadingInt(a.value);
            if (day == 8)
                m_cbxSetTimeReboot->setCurrentIndex(kEveryday);
            else if (day == 0 || day == 7)
                m_cbxSetTimeReboot->setCurrentIndex(kSunday);
            else if (day >= 1 && day <= 6)
                m_cbxSetTimeReboot->setCurrentIndex(day);
        } else if (a.name == "Time") {
            // "08:30:15" gives 8 and 30, and the seconds are dropped. value() yields an empty
            // array when there is no colon, so a short text cannot index past the list. An hour
            // such as 25 makes the time invalid and the field keeps its value.
            const QList<QByteArray> parts = a.value.left(63).split(':');
            const QTime t(NvrAnswer::leadingInt(parts.value(0)), NvrAnswer::leadingInt(parts.value(1)), 0);
            if (t.isValid())
                m_timeEditHourMinute->setTime(t);
        }
    }
    markAnswered();
}

QByteArray QSynCnfMaintainSetting::buildSaveText() const
{
    const int index = m_cbxSetTimeReboot->currentIndex();
    const int enable = index == kClose ? 0 : 1;
    // Index 0 is sent as 8, index 4 as 4, and index 7 (Sunday) as 0. Off is sent as 0 too, so
    // Enable alone tells it from Sunday.
    const int day = index == kEveryday ? 8 : (index >= 1 && index <= 6) ? index : 0;
    return NvrText::Builder("REQUEST_PARAM")
        .add("Enable", enable)
        .add("Day", day)
        .add("Time", asciitime::text(m_timeEditHourMinute->time(), QStringLiteral("HH:mm")))
        .closed();
}

void QSynCnfMaintainSetting::onSaveBtnClicked()
{
    DRV_DEV_INFO *d = deviceToSave();
    if (!d)
        return;
    const QByteArray text = buildSaveText();
    // text is a named local so that its bytes stay alive through the call. A negative result is
    // the failure case.
    const int result = QX_Loc_DVRSystemControl(d->loginHandle, kSet, 0, text.constData(), -1);
    showHint(result < 0 ? tr("Config fail") : tr("Config success"));
}

// Blocks in a modal box until the operator answers; a nonzero result from exec counts as yes.
bool QSynCnfMaintainSetting::confirm(const QString &question) const
{
    QNvrWebMessageBox box(window());
    box.setTitle(tr("Hint"));
    box.setCancelVisible(true);
    box.setText(question);
    return box.exec() != 0;
}

void QSynCnfMaintainSetting::onBtnSimpleRecoveryClicked()
{
    // The device is looked up first, so the question is not shown when there is none to reset.
    DRV_DEV_INFO *d = loggedInDevice();
    if (!d || !confirm(tr("Restore the NVR's settings except the network and the cloud password?")))
        return;
    const int result = QX_Loc_DVRSystemControl(d->loginHandle, kSimpleRecovery, 0, "", -1);
    showHint(result < 0 ? tr("Recovery failed") : tr("Recovery succeeded"));
}

void QSynCnfMaintainSetting::onBtnFullRecoveryClicked()
{
    DRV_DEV_INFO *d = loggedInDevice();
    if (!d || !confirm(tr("Restore all of the NVR's settings to the factory settings?")))
        return;
    // The full reset has a library call of its own and takes no command number or parameter text.
    const int result = QX_Loc_RestoreDefault(d->loginHandle);
    showHint(result < 0 ? tr("Recovery failed") : tr("Recovery succeeded"));
}
