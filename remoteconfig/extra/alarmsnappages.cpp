/*
 * Shows and edits the snapshot settings for three alarm sources, using one page class and a
 * Section table per source. The table's member pointers choose the store fields, and its flags
 * choose the upload rows, the typing limits and the range checks. onRefreshUI moves values from
 * the shared store into the controls, and saveSection moves them back after its checks and then
 * calls save(). The base class leaves the Save button unconnected; each derived page connects it
 * to its own slot, which forwards to saveSection.
 */
#include "alarmsnappages.h"

#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegExpValidator>

namespace {

using S = RemoteConfigStore;

// These limits are repeated as numbers in saveSection; keep the texts and the tests in step.
const char kPreTakeRange[] = "添加失败,原因预拍时长的值必须1-5!";
const char kTotalTakeRange[] = "添加失败,原因拍照时长的值必须1-60!";

// The three flags are, in order, uploads, rangeChecks and validators. Like the store members after
// them they are matched by position, so a swapped pair would compile unnoticed.
const AlarmSnapPage::Section kMotionSnap = {
    QT_TRANSLATE_NOOP("AlarmSnapPage", "Motion Alarm Snap"), QT_TRANSLATE_NOOP("AlarmSnapPage", "Capture Time(1-60)"),
    QT_TRANSLATE_NOOP("AlarmSnapPage", "Second(s)"), true, true, true,
    &S::m_PreTakeTime_rc_mdc, &S::m_TotalTakeTime_rc_mdc, &S::m_LocalStore_rc_mdc, &S::m_RemoteStore_rc_mdc,
    &S::m_FtpUpload_rc_mdc, &S::m_EmailUpload_rc_mdc};

// No validators here: free text can be typed, and the range checks on saving catch what does not
// fit.
const AlarmSnapPage::Section kInputSnap = {
    QT_TRANSLATE_NOOP("AlarmSnapPage", "IO Alarm Snap"), QT_TRANSLATE_NOOP("AlarmSnapPage", "Capture Time(1-60)"),
    QT_TRANSLATE_NOOP("AlarmSnapPage", "Second(s)"), true, true, false,
    &S::m_PreTakeTime_rc_iac, &S::m_TotalTakeTime_rc_iac, &S::m_LocalStore_rc_iac, &S::m_RemoteStore_rc_iac,
    &S::m_FtpUpload_rc_iac, &S::m_EmailUpload_rc_iac};

// Range checks are off so that a capture time of 0, which the caption offers, can be saved. The
// null upload members are never followed because uploads is false.
const AlarmSnapPage::Section kLinkdownSnap = {
    QT_TRANSLATE_NOOP("AlarmSnapPage", "Broken Network Snap"),
    QT_TRANSLATE_NOOP("AlarmSnapPage", "Capture Time(0-60)"),
    QT_TRANSLATE_NOOP("AlarmSnapPage", "Second,0 means that the network automatically stops when it recovers"),
    false, false, false,
    &S::m_PreTakeTime_rc_lc, &S::m_TotalTakeTime_rc_lc, &S::m_LocalStore_rc_lc, &S::m_RemoteStore_rc_lc,
    nullptr, nullptr};

} // namespace

// Holds the section by reference, so the table must live as long as the page.
AlarmSnapPage::AlarmSnapPage(QWidget *parent, const Section &section)
    : StoragePage(parent)
    , m_section(section)
{
    const QString title = tr(section.title);
    buildGroup(title);
    setGroupWidth(550);
    m_enableCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")}, 130);
    m_preTakeTimeEdit = makeEdit(130);
    m_totalTakeTimeEdit = makeEdit(130);
    // The validators only limit typing. A capture time of 75 can be entered, for example, but
    // saveSection refuses it where rangeChecks is set.
    if (section.validators) {
        m_preTakeTimeEdit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[1-5]")), m_preTakeTimeEdit));
        m_totalTakeTimeEdit->setValidator(
            new QRegExpValidator(QRegExp(QStringLiteral("[0-9][0-9]")), m_totalTakeTimeEdit));
    }
    addRow(0, title, m_enableCombo);
    addRow(1, tr("Precapture Time(1-5)"), m_preTakeTimeEdit, tr("Second(s)"));
    addRow(2, tr(section.captureCaption), m_totalTakeTimeEdit, tr(section.captureUnit));
    // The two combos exist only under this flag; code that uses them has to test it first.
    if (section.uploads) {
        m_ftpUploadCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")},
                                      130);
        m_emailUploadCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"),
                                        QT_TRANSLATE_NOOP("QWidget", "Enable")}, 130);
        addRow(3, tr("Upload To FTP"), m_ftpUploadCombo);
        addRow(4, tr("Send To Email"), m_emailUploadCombo);
    }
    // Creates m_saveButton, which the derived constructors connect once this constructor has
    // finished.
    finishPage();
    connect(m_enableCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmSnapPage::onClickedComboBoxEnable);
}

// Leaves out the enable combo so that it stays usable while the other controls are grey.
QList<QWidget *> AlarmSnapPage::dependents() const
{
    QList<QWidget *> list = {m_preTakeTimeEdit, m_totalTakeTimeEdit};
    if (m_section.uploads)
        list << m_ftpUploadCombo << m_emailUploadCombo;
    return list;
}

void AlarmSnapPage::onClickedComboBoxEnable(int index)
{
    // Setting an index the combo already has emits no signal, which ends the round trip when this
    // runs as a slot.
    m_enableCombo->setCurrentIndex(index == 0 ? 0 : 1);
    setAllEnabled(dependents(), index != 0);
}

void AlarmSnapPage::onRefreshUI()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    const Section &s = m_section;
    m_enableCombo->setEnabled(true);
    setAllEnabled(dependents(), true);
    // Either target being on shows the page as enabled; both must be "0" for Disable.
    const bool off = store.*s.remoteStore == "0" && store.*s.localStore == "0";
    m_enableCombo->setCurrentIndex(off ? 0 : 1);
    // Needed besides the slot, which does not run when the index stays the same.
    setAllEnabled(dependents(), !off);
    m_preTakeTimeEdit->setText(QString::fromStdString(store.*s.preTake));
    m_totalTakeTimeEdit->setText(QString::fromStdString(store.*s.totalTake));
    if (s.uploads) {
        m_ftpUploadCombo->setCurrentIndex(store.*s.ftp == "0" ? 0 : 1);
        m_emailUploadCombo->setCurrentIndex(store.*s.email == "0" ? 0 : 1);
    }
    // Overrides the enabled states set above, so it has to remain the last step.
    if (store.m_LocalEnable_rc == "0") {
        m_enableCombo->setEnabled(false);
        setAllEnabled(dependents(), false);
    }
}

// Shared by the three derived pages. Each check returns before the store is touched, so a refused
// save changes no setting.
void AlarmSnapPage::saveSection()
{
    if (!recordConfigRead())
        return;
    const Section &s = m_section;
    if (s.rangeChecks) {
        // Empty or non-numeric text parses as 0 and is refused with the same notice as a number
        // out of range.
        const int pre = m_preTakeTimeEdit->text().toInt();
        if (pre < 1 || pre > 5) {
            notify(QString::fromUtf8(kPreTakeRange));
            return;
        }
        const int total = m_totalTakeTimeEdit->text().toInt();
        if (total < 1 || total > 60) {
            notify(QString::fromUtf8(kTotalTakeRange));
            return;
        }
    }
    RemoteConfigStore &store = RemoteConfigStore::instance();
    // The combo index becomes the text "1" or "0", the same form onRefreshUI compares against.
    store.*s.localStore = m_enableCombo->currentIndex() == 1 ? "1" : "0";
    store.*s.preTake = m_preTakeTimeEdit->text().toStdString();
    store.*s.totalTake = m_totalTakeTimeEdit->text().toStdString();
    if (s.uploads) {
        store.*s.ftp = std::to_string(m_ftpUploadCombo->currentIndex());
        store.*s.email = std::to_string(m_emailUploadCombo->currentIndex());
    }
    save();
}

ST_MotionAlarmCapture_Widget::ST_MotionAlarmCapture_Widget(QWidget *parent)
    : AlarmSnapPage(parent, kMotionSnap)
{
    // The button already exists here, because the base constructor ran finishPage.
    connect(m_saveButton, &PushButton::clicked, this, &ST_MotionAlarmCapture_Widget::onStoreSetBtnClicked);
}

void ST_MotionAlarmCapture_Widget::onStoreSetBtnClicked()
{
    saveSection();
}

ST_IOAlarmCapture_Widget::ST_IOAlarmCapture_Widget(QWidget *parent)
    : AlarmSnapPage(parent, kInputSnap)
{
    connect(m_saveButton, &PushButton::clicked, this, &ST_IOAlarmCapture_Widget::onSaveBtnClicked);
}

void ST_IOAlarmCapture_Widget::onSaveBtnClicked()
{
    saveSection();
}

ST_OffNetCapture_Widget::ST_OffNetCapture_Widget(QWidget *parent)
    : AlarmSnapPage(parent, kLinkdownSnap)
{
    connect(m_saveButton, &PushButton::clicked, this, &ST_OffNetCapture_Widget::onSaveBtnClicked);
}

void ST_OffNetCapture_Widget::onSaveBtnClicked()
{
    saveSection();
}
