/*
 * Shows and edits the recording settings for three alarm sources through one page class driven by
 * a table per source. A Section holds captions and pointers to members of RemoteConfigStore, so
 * the same code reads and writes a different set of store fields for each page. The constructor
 * lays out the rows, onRefreshUI copies the shared store into the controls, and a click on Save
 * runs the checks, then writeSection copies the controls back before save() is called. The
 * network-loss page replaces the save step with its own limits and otherwise shares this path.
 */
#include "alarmrecordpages.h"

#include "pushbutton.h"
#include "recordconfigdocument.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegExpValidator>

namespace {

using S = RemoteConfigStore;

// The literals are UTF-8 and go through QString::fromUtf8 when shown. The limits they name are
// written out again in the save checks, so change both together.
const char kPreRecordRange[] = "添加失败,原因预录时长的值必须1-5!";
const char kRecordRange[] = "添加失败,原因录像时长的值必须10-600!";

// Values are matched to Section by position. The store members from stream to armed share one
// type, so swapping two of them would still compile and quietly save a setting into the wrong
// field.
const AlarmRecordPage::Section kInputSection = {
    QT_TRANSLATE_NOOP("AlarmRecordPage", "IO Alarm Record"), QT_TRANSLATE_NOOP("QWidget", "Main Stream"),
    QT_TRANSLATE_NOOP("AlarmRecordPage", "Second(s)"), true, nullptr,
    &S::m_Stream_rc_iar, &S::m_FileFormat_rc_iar, &S::m_MediaType_rc_iar, &S::m_PreRecordTime_rc_iar,
    &S::m_RecordTime_rc_iar, &S::m_LocalStore_rc_iar, &S::m_RemoteStore_rc_iar, &S::m_FtpUpload_rc_iar,
    &S::m_EmailUpload_rc_iar, &S::m_Enable_ac_ia_ac, &S::m_EnableTimeList_ac_ia_ac,
    "添加失败,原因:<font color=\"red\">告警配置->IO输入告警设置->输入告警设防时间表</font> 与 "
    "<font color=\"red\">存储配置->定时录像</font> 的时间有冲突!"};

// The pattern keeps the pre-record field to a single digit while typing; the accepted range is
// still decided by inputAccepted on saving.
const AlarmRecordPage::Section kMotionSection = {
    QT_TRANSLATE_NOOP("AlarmRecordPage", "Motion Alarm Record"), QT_TRANSLATE_NOOP("QWidget", "Main Strem"),
    QT_TRANSLATE_NOOP("AlarmRecordPage", "Second(s)"), true, "[0-5]",
    &S::m_Stream_rc_mdr, &S::m_FileFormat_rc_mdr, &S::m_MediaType_rc_mdr, &S::m_PreRecordTime_rc_mdr,
    &S::m_RecordTime_rc_mdr, &S::m_LocalStore_rc_mdr, &S::m_RemoteStore_rc_mdr, &S::m_FtpUpload_rc_mdr,
    &S::m_EmailUpload_rc_mdr, &S::m_Enable_ac_mda, &S::m_EnableTimeList_ac_mda,
    "添加失败,原因:<font color=\"red\">告警设置->移动侦测告警设置->移动侦测设防时间</font> 与 "
    "<font color=\"red\">存储设置->定时录像</font> 的时间有冲突!"};

// The null ftp and email members go with uploads being false: refresh and save touch them only
// under that flag. The null armed member makes inputAccepted skip the arming check.
const AlarmRecordPage::Section kLinkdownSection = {
    QT_TRANSLATE_NOOP("AlarmRecordPage", "Broken Network Record"), QT_TRANSLATE_NOOP("QWidget", "Main Stream"),
    QT_TRANSLATE_NOOP("AlarmRecordPage", "Second,0 means that the network automatically stops when it recovers"),
    false, nullptr,
    &S::m_Stream_rc_lr, &S::m_FileFormat_rc_lr, &S::m_MediaType_rc_lr, &S::m_PreRecordTime_rc_lr,
    &S::m_RecordTime_rc_lr, &S::m_LocalStore_rc_lr, &S::m_RemoteStore_rc_lr, nullptr, nullptr, nullptr, nullptr,
    nullptr};

} // namespace

// The page keeps a reference to the section, not a copy, so the section has to outlive the page.
// The tables above qualify because they have static storage.
AlarmRecordPage::AlarmRecordPage(QWidget *parent, const Section &section)
    : StoragePage(parent)
    , m_section(section)
{
    // The tables hold source texts that are only marked for translation; the lookup happens here,
    // at run time. The main stream item is marked under QWidget instead, because makeCombo
    // translates in that context.
    const QString title = tr(section.title);
    // This creates the group box and grid that setGroupWidth and addRow work on, so it has to come
    // first.
    buildGroup(title);
    setGroupWidth(550);
    m_enableCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")}, 130);
    // The item order is part of the stored format: index 0 is saved as "1" and index 1 as "2" by
    // writeSection.
    m_streamCombo = makeCombo({section.mainStreamItem, QT_TRANSLATE_NOOP("QWidget", "Sub Stream")}, 130);
    m_fileFormatCombo = makeCombo({"AVI"}, 130);
    m_mediaTypeCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Video"),
                                  QT_TRANSLATE_NOOP("QWidget", "Video And Audio")}, 130);
    m_preRecordTimeEdit = makeEdit(130);
    m_recordTimeEdit = makeEdit(130);
    // Without a pattern the field takes free text, and the check on saving is what limits it. The
    // validator is a child of the edit and is deleted with it.
    if (section.preRecordPattern)
        m_preRecordTimeEdit->setValidator(
            new QRegExpValidator(QRegExp(QLatin1String(section.preRecordPattern)), m_preRecordTimeEdit));
    addRow(0, title, m_enableCombo);
    addRow(1, tr("Video"), m_streamCombo);
    addRow(2, tr("Video Format"), m_fileFormatCombo);
    addRow(3, tr("Media Type"), m_mediaTypeCombo);
    addRow(4, tr("Precapture Time(1-5)"), m_preRecordTimeEdit, tr("Second(s)"));
    addRow(5, tr("Record Time(10-600)"), m_recordTimeEdit, tr(section.recordUnit));
    // Without upload rows both combos stay null, so dependents, onRefreshUI and writeSection test
    // the same flag before using them.
    if (section.uploads) {
        m_ftpUploadCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")},
                                      130);
        m_emailUploadCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"),
                                        QT_TRANSLATE_NOOP("QWidget", "Enable")}, 130);
        addRow(6, tr("Upload To FTP"), m_ftpUploadCombo);
        addRow(7, tr("Send To Email"), m_emailUploadCombo);
    }
    // The Save button is created here, so connecting it has to wait until after this call.
    finishPage();
    connect(m_enableCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmRecordPage::onClickedComboBoxEnable);
    // The slot is virtual, so this one connection also reaches the override in
    // ST_OffNetVideo_Widget; that class must not connect the button again or a click would save
    // twice.
    connect(m_saveButton, &PushButton::clicked, this, &AlarmRecordPage::onSaveBtnClicked);
}

// The controls that are greyed out while recording is off. The enable combo is left out, otherwise
// the user could not switch recording back on.
QList<QWidget *> AlarmRecordPage::dependents() const
{
    QList<QWidget *> list = {m_streamCombo, m_fileFormatCombo, m_mediaTypeCombo, m_preRecordTimeEdit,
                             m_recordTimeEdit};
    if (m_section.uploads)
        list << m_ftpUploadCombo << m_emailUploadCombo;
    return list;
}

void AlarmRecordPage::onClickedComboBoxEnable(int index)
{
    // When called from the signal the combo already has this index; setting it again emits
    // nothing, so the slot does not call itself endlessly.
    m_enableCombo->setCurrentIndex(index == 0 ? 0 : 1);
    setAllEnabled(dependents(), index != 0);
}

// Copies the section's store fields into the controls. Changing the enable combo may run
// onClickedComboBoxEnable, but an unchanged index emits no signal, so the enabled state is also
// set explicitly.
void AlarmRecordPage::onRefreshUI()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    const Section &s = m_section;
    m_enableCombo->setEnabled(true);
    setAllEnabled(dependents(), true);
    // Recording counts as off only if both targets are "0". With local "0" and remote "1" the page
    // shows Enable.
    const bool off = store.*s.localStore == "0" && store.*s.remoteStore == "0";
    m_enableCombo->setCurrentIndex(off ? 0 : 1);
    setAllEnabled(dependents(), !off);

    m_streamCombo->setCurrentIndex(store.*s.stream == "2" ? 1 : 0);
    if (store.*s.fileFormat == "AVI")
        m_fileFormatCombo->setCurrentIndex(0);
    else if (store.*s.fileFormat == "MP4")
        m_fileFormatCombo->setCurrentIndex(-1);  // not choosable here; a save keeps it
    m_mediaTypeCombo->setCurrentIndex(store.*s.mediaType == "AV" ? 1 : 0);
    m_preRecordTimeEdit->setText(QString::fromStdString(store.*s.preRecord));
    m_recordTimeEdit->setText(QString::fromStdString(store.*s.record));
    if (s.uploads) {
        m_ftpUploadCombo->setCurrentIndex(store.*s.ftp == "0" ? 0 : 1);
        m_emailUploadCombo->setCurrentIndex(store.*s.email == "0" ? 0 : 1);
    }
    // A "0" here locks the whole page, enable combo included. It has to stay last, since the steps
    // above switch controls on again.
    if (store.m_LocalEnable_rc == "0") {
        m_enableCombo->setEnabled(false);
        setAllEnabled(dependents(), false);
    }
}

bool AlarmRecordPage::checkTimeConflict(const QString &day, const QString &start, const QString &end,
                                        const QStringList &periods) const
{
    return periodFits(day, start, end, periods);
}

// Stops at the first failed check, so one click gives at most one notice. The arming periods are
// tested before the two number ranges.
bool AlarmRecordPage::inputAccepted()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    const Section &s = m_section;
    // The null test must come first, because the last condition reads the store through that
    // pointer. The periods matter only if both the recording and the arming are switched on.
    if (s.armed && m_enableCombo->currentIndex() == 1 && store.*s.armed == "1") {
        for (const QString &arming : store.*s.armingPeriods) {
            qDebug().noquote() << "arming period" << arming;
            // The first three fields are day, start and end. "a;b;c;d" is checked as a, b, c and
            // the rest is ignored, while "a;b" is too short and is skipped.
            const QStringList f = arming.split(QLatin1Char(';'));
            if (f.size() < 3)
                continue;
            if (!checkTimeConflict(f[0], f[1], f[2], store.m_EnableTimeList_rc_sr)) {
                notify(QString::fromUtf8(s.armingConflict));
                return false;
            }
        }
    }
    // toInt gives 0 for empty or non-numeric text, so such input fails the range test too.
    const int pre = m_preRecordTimeEdit->text().toInt();
    if (pre < 1 || pre > 5) {
        notify(QString::fromUtf8(kPreRecordRange));
        return false;
    }
    // Both ends are allowed: 10 and 600 pass, 9 and 601 are refused.
    const int record = m_recordTimeEdit->text().toInt();
    if (record < 10 || record > 600) {
        notify(QString::fromUtf8(kRecordRange));
        return false;
    }
    return true;
}

// Copies the controls into the shared store without checking them, so callers validate first. The
// times are stored as typed, not as the parsed numbers.
void AlarmRecordPage::writeSection()
{
    RemoteConfigStore &store = RemoteConfigStore::instance();
    const Section &s = m_section;
    store.*s.stream = m_streamCombo->currentIndex() == 1 ? "2" : "1";
    if (m_fileFormatCombo->currentIndex() == 0)
        store.*s.fileFormat = "AVI";
    store.*s.mediaType = m_mediaTypeCombo->currentIndex() == 1 ? "AV" : "VIDEO";
    store.*s.preRecord = m_preRecordTimeEdit->text().toStdString();
    store.*s.record = m_recordTimeEdit->text().toStdString();
    store.*s.localStore = m_enableCombo->currentIndex() == 1 ? "1" : "0";
    if (s.uploads) {
        store.*s.ftp = std::to_string(m_ftpUploadCombo->currentIndex());
        store.*s.email = std::to_string(m_emailUploadCombo->currentIndex());
    }
}

void AlarmRecordPage::onSaveBtnClicked()
{
    // Nothing is written until the configuration has been read and the input accepted, so a
    // refused save leaves the store as it was.
    if (!recordConfigRead() || !inputAccepted())
        return;
    writeSection();
    save();
}

ST_IOAlarmVideo_Widget::ST_IOAlarmVideo_Widget(QWidget *parent)
    : AlarmRecordPage(parent, kInputSection)
{
}

ST_MotionAlarmVideo_Widget::ST_MotionAlarmVideo_Widget(QWidget *parent)
    : AlarmRecordPage(parent, kMotionSection)
{
}

ST_OffNetVideo_Widget::ST_OffNetVideo_Widget(QWidget *parent)
    : AlarmRecordPage(parent, kLinkdownSection)
{
}

// Does not use inputAccepted, whose lower limit of 10 would refuse a record time of 0. While
// enabled, bad values stop the save with a notice; while disabled, they are replaced.
void ST_OffNetVideo_Widget::onSaveBtnClicked()
{
    if (!recordConfigRead())
        return;
    const int pre = m_preRecordTimeEdit->text().toInt();
    const int record = m_recordTimeEdit->text().toInt();
    if (m_enableCombo->currentIndex() == 1) {
        if (pre < 1 || pre > 5) {
            notify(QString::fromUtf8(kPreRecordRange));
            return;
        }
        if (record > 600) {
            notify(QString::fromUtf8(kRecordRange));
            return;
        }
    }
    // Out-of-range values get this far only while the page is disabled. For example, 9 and 700
    // become 1 and 10 in the fields, and writeSection then stores those texts.
    if (pre < 1 || pre > 5)
        m_preRecordTimeEdit->setText(QStringLiteral("1"));
    if (record > 600)
        m_recordTimeEdit->setText(QStringLiteral("10"));
    writeSection();
    save();
}
