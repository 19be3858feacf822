/*
 * Edits the weekly recording schedule held in the shared RemoteConfigStore. A refresh copies the
 * stored strings into the controls and the period table. Adding or deleting a period changes the
 * stored list at once, while the other controls are copied back only on save, after which the base
 * class sends the configuration. The enable box switches the whole dependents list and the stream
 * box then narrows the snapshot fields, so the enable step has to run first where both are
 * applied.
 */
#include "st_timevideo_widget.h"

#include "asciitime.h"
#include "pushbutton.h"
#include "recordconfigdocument.h"
#include "remoteconfigstore.h"
#include "weekperiods.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace {

const char kTooManyPeriods[] = "时段条目不能超过24个";
const char kPeriodConflict[] = "添加失败,请确认时间是否冲突!";
const char kMotionConflict[] =
    "添加失败,原因:<font color=\"red\">告警设置->移动侦测告警设置->移动侦测设防时间</font> 与 "
    "<font color=\"red\">存储设置->定时录像</font> 的时间有冲突!";
const char kSelectOne[] = "请选中一个设备";

// Builds a time field that starts at 00:00:00. The width is at least 100 pixels and grows to the
// style's own minimum, so a larger font does not cut the text.
QDateTimeEdit *makeTimeEdit(QWidget *parent)
{
    auto *edit = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
    edit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    edit->setTime(QTime::fromString(QStringLiteral("00:00:00"), QStringLiteral("hh:mm:ss")));
    edit->setFixedWidth(qMax(100, edit->minimumSizeHint().width()));
    return edit;
}


} // namespace

ST_TimeVideo_Widget::ST_TimeVideo_Widget(QWidget *parent)
    : StoragePage(parent)
{
    buildGroup(tr("Schedule Record"));
    m_enableCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")}, 200);
    m_streamCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Main Stream"), QT_TRANSLATE_NOOP("QWidget", "Sub Stream"),
                               QT_TRANSLATE_NOOP("QWidget", "Snapshot")}, 200);
    m_videoFormatCombo = makeCombo({"AVI"}, 200);
    m_mediaTypeCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Video")}, 200);
    m_snapIntervalEdit = makeEdit(200);
    m_ftpUploadCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")},
                                  200);
    m_emailUploadCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")},
                                    200);
    addRow(0, tr("Schedule Record"), m_enableCombo);
    addRow(1, tr("Video"), m_streamCombo);
    addRow(2, tr("Video Format"), m_videoFormatCombo);
    addRow(3, tr("Media Type"), m_mediaTypeCombo);
    addRow(4, tr("Snap frequency(1-3600)"), m_snapIntervalEdit, tr("Seconds per sheet"));
    addRow(5, tr("Upload To FTP"), m_ftpUploadCombo);
    addRow(6, tr("Send To Email"), m_emailUploadCombo);

    m_dayCombo = new QComboBox(this);
    weekperiods::fillDayChoice(m_dayCombo);
    m_dayCombo->setFixedWidth(100);
    fitComboToItems(m_dayCombo);
    m_startTimeEdit = makeTimeEdit(this);
    m_endTimeEdit = makeTimeEdit(this);
    m_addButton = makeSkinButton(tr("Add"), this);
    m_deleteButton = makeSkinButton(tr("Delete"), this);
    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(new QLabel(tr("Period"), this));
    periodRow->addWidget(m_dayCombo);
    periodRow->addWidget(new QLabel(tr("From"), this));
    periodRow->addWidget(m_startTimeEdit);
    periodRow->addWidget(new QLabel(tr("To"), this));
    periodRow->addWidget(m_endTimeEdit);
    periodRow->addWidget(m_addButton);
    periodRow->addWidget(m_deleteButton);
    periodRow->addStretch();
    m_gridLayout->addLayout(periodRow, 7, 0, 1, 4);

    m_timeModel = new QStandardItemModel(this);
    m_timeTable = new QTableView(this);
    weekperiods::setUpTable(m_timeTable, m_timeModel);
    m_timeTable->setFixedSize(500, 290);
    m_timeTableHeader = m_timeTable->horizontalHeader();
    m_timeTableHeader->setSortIndicator(0, Qt::AscendingOrder);
    m_timeTableHeader->setSortIndicatorShown(true);
    // The first column fits its title and the sort arrow; the two times give
    // up what it takes.
    int widths[] = {70, 120, 150, 150};
    // If the first header needs 85 pixels, grow is 15 and the columns become 85, 120, 143 and 142,
    // which still add up to 490 and fit the 500 wide table. A hint below 70 changes nothing.
    const int grow = qMax(0, m_timeTableHeader->sectionSizeHint(0) - widths[0]);
    widths[0] += grow;
    widths[2] -= grow / 2;
    widths[3] -= grow - grow / 2;
    for (int c = 0; c < 4; ++c)
        m_timeTable->setColumnWidth(c, widths[c]);
    m_gridLayout->addWidget(m_timeTable, 8, 0, 1, 4);
    finishPage();

    connect(m_addButton, &PushButton::clicked, this, &ST_TimeVideo_Widget::onAddTimeBtnClicked);
    connect(m_deleteButton, &PushButton::clicked, this, &ST_TimeVideo_Widget::onDeleteTimeBtnClicked);
    connect(m_saveButton, &PushButton::clicked, this, &ST_TimeVideo_Widget::onSaveBtnClicked);
    connect(m_enableCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ST_TimeVideo_Widget::onClickedComboBoxEnable);
    connect(m_streamCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ST_TimeVideo_Widget::onClickedComboBoxTimeRecordEnable);
    connect(m_timeTable, &QTableView::clicked, this, &ST_TimeVideo_Widget::onTableViewClicked);
}

ST_TimeVideo_Widget::~ST_TimeVideo_Widget() = default;

// Controls that make sense only while the schedule is on. The enable box and the save button are
// left out, so the user can still switch the schedule back on or save it as disabled.
QList<QWidget *> ST_TimeVideo_Widget::dependents() const
{
    return {m_streamCombo,  m_videoFormatCombo, m_mediaTypeCombo, m_snapIntervalEdit, m_ftpUploadCombo,
            m_emailUploadCombo, m_dayCombo,      m_startTimeEdit,  m_endTimeEdit,      m_addButton,
            m_deleteButton, m_timeTable,        m_timeTableHeader};
}

// Part of dependents, open only while the stream box is at index 2, Snapshot. Code that enables
// dependents must apply this list afterwards, or these fields would stay open for the two video
// streams.
QList<QWidget *> ST_TimeVideo_Widget::snapshotControls() const
{
    return {m_snapIntervalEdit, m_ftpUploadCombo, m_emailUploadCombo};
}

// Adds the audio choice to the media types when the device supports it. The base class has to
// accept the record first; on a non-zero answer the capability pointer is not read.
int ST_TimeVideo_Widget::setDeviceInfo(DeviceCapability *capability)
{
    if (keepDeviceInfo(capability) != 0)
        return -1;
    qDebug("xxxx 0000 is_audio_support ");
    // One device, one item: a host that hands the record over again does
    // not grow the list.
    if (capability->audio_support && m_mediaTypeCombo->count() < 2) {
        qDebug("xxxx 1111 is_audio_support ");
        m_mediaTypeCombo->addItem(QCoreApplication::translate("QWidget", "Video And Audio"));
    }
    return 0;
}

void ST_TimeVideo_Widget::onClickedComboBoxEnable(int index)
{
    if (index == 0) {
        setAllEnabled(dependents(), false);
        return;
    }
    m_enableCombo->setCurrentIndex(1);
    setAllEnabled(dependents(), true);
    setAllEnabled(snapshotControls(), m_streamCombo->currentIndex() == 2);
}

void ST_TimeVideo_Widget::onClickedComboBoxTimeRecordEnable(int index)
{
    setAllEnabled(snapshotControls(), index == 2);
}

void ST_TimeVideo_Widget::onTableViewClicked(QModelIndex)
{
}

// Fills the page from the store in layers: everything is enabled first, then narrowed by the
// schedule state and the stream, and at last by m_LocalEnable_rc.
void ST_TimeVideo_Widget::onRefreshUI()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    m_enableCombo->setEnabled(true);
    setAllEnabled(dependents(), true);

    if (store.m_FileFormat_rc_sr == "AVI")
        m_videoFormatCombo->setCurrentIndex(0);
    else if (store.m_FileFormat_rc_sr == "MP4")
        m_videoFormatCombo->setCurrentIndex(-1);  // a format this page cannot choose; kept on save
    m_mediaTypeCombo->setCurrentIndex(store.m_MediaType_rc_sr == "AV" && m_mediaTypeCombo->count() == 2 ? 1 : 0);
    m_snapIntervalEdit->setText(QString::fromStdString(store.m_JpegInterval_rc_sr));
    m_ftpUploadCombo->setCurrentIndex(store.m_FtpUpload_rc_sr == "0" ? 0 : 1);
    m_emailUploadCombo->setCurrentIndex(store.m_EmailUpload_rc_sr == "0" ? 0 : 1);

    const std::string &stream = store.m_Stream_rc_sr;
    // The stored stream number is one above the list index: 3 selects Snapshot at index 2, 2
    // selects Sub Stream at index 1, and any other text falls back to Main Stream. The save adds
    // the one again.
    const int streamIndex = stream == "3" ? 2 : stream == "2" ? 1 : 0;
    // The schedule counts as off only when both stores are 0; any other value in either one shows
    // it as enabled.
    if (store.m_LocalStore_rc_sr == "0" && store.m_RemoteStore_rc_sr == "0") {
        m_enableCombo->setCurrentIndex(0);
        setAllEnabled(dependents(), false);
        m_streamCombo->setCurrentIndex(streamIndex);
    } else {
        m_enableCombo->setCurrentIndex(1);
        setAllEnabled(dependents(), true);
        m_streamCombo->setCurrentIndex(streamIndex);
        setAllEnabled(snapshotControls(), streamIndex == 2);
    }
    updateTimeTable();
    // Runs last because it overrides the state chosen above: with a 0 here even the enable box is
    // locked.
    if (store.m_LocalEnable_rc == "0") {
        m_enableCombo->setEnabled(false);
        setAllEnabled(dependents(), false);
    }
}

void ST_TimeVideo_Widget::updateTimeTable()
{
    weekperiods::fillTable(m_timeModel, RemoteConfigStore::instance().m_EnableTimeList_rc_sr);
}

bool ST_TimeVideo_Widget::checkTimeSpan(const QString &day, const QString &start, const QString &end,
                                        QStringList periods) const
{
    return periodFits(day, start, end, periods);
}

// Passes without looking at the periods unless both sides are active: this page's enable box, as
// it stands on screen, and the stored motion detection flag. A collision is reported here, so
// callers just stop on false.
bool ST_TimeVideo_Widget::fitsMotionArming(const QString &day, const QString &start, const QString &end)
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    if (m_enableCombo->currentIndex() != 1 || store.m_Enable_ac_mda != "1")
        return true;
    if (checkTimeSpan(day, start, end, store.m_EnableTimeList_ac_mda))
        return true;
    notify(QString::fromUtf8(kMotionConflict));
    return false;
}

// Three checks, each with its own notice, come before the change: the limit of 24 periods, a clash
// within this list, and a clash with motion arming. The list is a reference, so an accepted period
// is in the store at once.
void ST_TimeVideo_Widget::onAddTimeBtnClicked()
{
    QStringList &periods = RemoteConfigStore::instance().m_EnableTimeList_rc_sr;
    if (periods.size() >= kMaxPeriods) {
        notify(QString::fromUtf8(kTooManyPeriods));
        return;
    }
    const QString day = QString::number(m_dayCombo->currentIndex());
    const QString start = asciitime::editText(m_startTimeEdit);
    const QString end = asciitime::editText(m_endTimeEdit);
    if (!checkTimeSpan(day, start, end, periods)) {
        notify(QString::fromUtf8(kPeriodConflict));
        return;
    }
    if (!fitsMotionArming(day, start, end))
        return;
    // Entries are day index, start and end joined by semicolons, such as 1;08:00:00;12:00:00. The
    // save splits them at the same sign.
    periods.append(day + QLatin1Char(';') + start + QLatin1Char(';') + end);
    updateTimeTable();
}

void ST_TimeVideo_Widget::onDeleteTimeBtnClicked()
{
    if (!weekperiods::removeSelected(m_timeTable, m_timeModel, &RemoteConfigStore::instance().m_EnableTimeList_rc_sr))
        notify(QString::fromUtf8(kSelectOne));
}

// Checks everything before the first write, so a refused save leaves the stored settings
// untouched. The motion check is repeated for the whole list because a period added while the box
// stood at Disable skipped it and may collide once the box is at Enable.
void ST_TimeVideo_Widget::onSaveBtnClicked()
{
    if (!recordConfigRead())
        return;
    RemoteConfigStore &store = RemoteConfigStore::instance();
    for (const QString &entry : store.m_EnableTimeList_rc_sr) {
        const QStringList fields = entry.split(QLatin1Char(';'));
        if (fields.size() >= 3 && !fitsMotionArming(fields[0], fields[1], fields[2]))
            return;
    }
    store.m_LocalStore_rc_sr = m_enableCombo->currentIndex() == 1 ? "1" : "0";
    // An empty selection is -1 and would be written as stream 0, so the stored stream is kept
    // instead.
    if (m_streamCombo->currentIndex() >= 0)
        store.m_Stream_rc_sr = std::to_string(m_streamCombo->currentIndex() + 1);
    if (m_videoFormatCombo->currentIndex() == 0)
        store.m_FileFormat_rc_sr = "AVI";
    store.m_MediaType_rc_sr = m_mediaTypeCombo->currentIndex() == 0 ? "VIDEO" : "AV";
    store.m_JpegInterval_rc_sr = m_snapIntervalEdit->text().toStdString();
    store.m_FtpUpload_rc_sr = std::to_string(m_ftpUploadCombo->currentIndex());
    store.m_EmailUpload_rc_sr = std::to_string(m_emailUploadCombo->currentIndex());
    save();
}
