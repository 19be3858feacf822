// The local playback window's search: the day scan of the selected device
// for the calendar's day (its result starts the replay and fills the time
// line) and the month scan that marks the calendar's days.

#include "localvideoreplaywnd.h"

#include "asciitime.h"
#include "devicetree.h"
#include "global.h"
#include "mycalendar.h"
#include "qnvrwebmessagebox.h"
#include "timeline.h"

#include <QComboBox>
#include <QDateTime>
#include <QPushButton>

namespace {

// queryDate is written in this format and parsed back with the same one here and in
// onRenderChecked, so it cannot change in one place only.
const QString kDayFormat = QStringLiteral("yyyyMMdd");
// Key of the stored month flags. It equals the first six characters of a day text, which
// onLocalMonthScanned relies on.
const QString kMonthFormat = QStringLiteral("yyyyMM");

} // namespace

void LocalVideoReplayWnd::onBtnQueryClicked(bool)
{
    if (m_selectedId.isEmpty() || !m_openedDevice) {
        m_msgBox->setTitle(tr("prompt"));
        m_msgBox->setText(tr("Please select the device to operate"));
        m_msgBox->show();
        return;
    }
    // Stays disabled until onLocalDayScanned, or queryRecords for a kind without records, enables
    // it.
    m_calendar->setEnabled(false);
    onBtnStopClicked(false);
    m_timeLine->clear();
    onUpdatePlayButtons();
    // Zero makes onLocalDayScanned begin with the day's first record; opening a device from the
    // tree keeps the old cursor and so the time of day.
    m_timeCursor = 0;
    queryRecords();
}

void LocalVideoReplayWnd::queryRecords()
{
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(m_selectedId);
    if (!d)
        return;
    const QDate day = m_calendar->selectedDate();
    // stopReplay may have set this to -1; onLocalDayScanned starts the replay in the pane named
    // here.
    d->audioId = m_selectedPane;
    d->recordSource = m_cbxSource->currentData().toInt();
    d->queryDate = asciitime::text(day, kDayFormat);
    d->mediaTypeIndex = m_cbxMediaType->currentIndex();
    d->queryStreamIndex = m_cbxStream->currentIndex();
    // LAN cameras (their lenses too) and LAN NVR channels. Other kinds (DVS,
    // decoders) record nothing here: their day is empty at once, as a scan
    // without records would leave it, and the tree takes clicks again.
    if (d->type != 0 && d->type != 1) {
        m_deviceTree->setEnabled(true);
        m_calendar->setEnabled(true);
        clearPane(d->audioId);
        if (d->audioId == m_selectedPane)
            m_timeLine->clear();
        return;
    }
    d->mediaTypeIndex = 10;
    d->queryStreamIndex = 0;
    d->queryLocalDayRecords();
    queryMonthMarks(day.year(), day.month());
}

void LocalVideoReplayWnd::queryMonthMarks(int year, int month)
{
    const QDate first(year, month, 1);
    const QString day = asciitime::text(first, kDayFormat);
    const QString key = asciitime::text(first, kMonthFormat);
    if (!m_selectedDevice)
        return;
    // Clears the marks first, so a month not yet scanned does not show those of another.
    m_calendar->setRecordDays(QString(), QString());
    const QString flags = m_selectedDevice->configValue(key);
    if (flags.isEmpty()) {
        m_selectedDevice->queryMonthDays(day);
        return;
    }
    const QDate today = QDate::currentDate();
    if (today.year() != year || today.month() != month)
        return; // drawn from the stored value by the calendar slots
    // The flags hold one character per day, day 15 at index 14. A missing or '0' entry for today
    // may be out of date, since today can still gain records, so the month is scanned again.
    if (flags.size() < today.day() || flags.at(today.day() - 1) == QLatin1Char('0'))
        m_selectedDevice->queryMonthDays(day);
    else
        m_calendar->setRecordDays(key, flags);
}

void LocalVideoReplayWnd::onCalendarClicked(QDate dt)
{
    if (!m_selectedDevice)
        return;
    const QString key = asciitime::text(dt, kMonthFormat);
    const QString flags = m_selectedDevice->configValue(key);
    if (auto *query = findChild<QPushButton *>(QStringLiteral("btn_query")))
        emit query->clicked(false);
    // Set after the search, because a search can clear the marks through queryMonthMarks.
    m_calendar->setRecordDays(key, flags);
}

void LocalVideoReplayWnd::onCalendarCurrentPageChanged(int year, int month)
{
    if (!m_selectedDevice)
        return;
    // Gives the same text as kMonthFormat: 2024 and 3 become 202403.
    const QString key = QString::asprintf("%04d%02d", year, month);
    const QString flags = m_selectedDevice->configValue(key);
    if (!flags.isEmpty())
        m_calendar->setRecordDays(key, flags);
    else
        queryMonthMarks(year, month);
}

void LocalVideoReplayWnd::onCbxSourceIndexChanged(int index)
{
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(m_selectedId);
    if (!d)
        return;
    const int source = m_cbxSource->itemData(index).toInt();
    // An NVR channel or source 0 locks the filters and source 1 opens them; other sources leave
    // them unchanged.
    if (d->isNvrChannel() || source == 0) {
        for (QComboBox *combo : {m_cbxRecordType, m_cbxMediaType, m_cbxStream})
            combo->setEnabled(false);
    } else if (source == 1) {
        for (QComboBox *combo : {m_cbxRecordType, m_cbxMediaType, m_cbxStream})
            combo->setEnabled(true);
    }
}

// Repeats the selected device's day scan without stopping what plays. The id in m_searchedAgain
// tells onLocalDayScanned to refresh the time line only, so it is inserted before the scan starts.
void LocalVideoReplayWnd::searchAgain()
{
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(m_selectedId);
    if (!d || d != m_selectedDevice || (d->type != 0 && d->type != 1))
        return;
    const QDate day = QDate::fromString(d->queryDate, kDayFormat);
    if (!day.isValid())
        return;
    m_searchedAgain.insert(d->serialId);
    d->mediaTypeIndex = 10;
    d->queryStreamIndex = 0;
    d->queryLocalDayRecords();
    // Only this month gains marks; another month's stay as the calendar shows them.
    const QDate today = QDate::currentDate();
    if (day.year() == today.year() && day.month() == today.month())
        queryMonthMarks(day.year(), day.month());
}

void LocalVideoReplayWnd::onLocalDayScanned(const QString &devId)
{
    m_deviceTree->setEnabled(true);
    m_calendar->setEnabled(true);
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(devId);
    if (!d)
        return;
    // remove takes the id out as it tests for it, so the next scan is handled as a normal search.
    if (m_searchedAgain.remove(devId)) {
        // The time line takes the day's new list; what plays goes on.
        if (d == m_selectedDevice) {
            showDayOnTimeLine(d);
            // The time line was cleared and refilled, so an active replay's cursor is set again.
            if (d->playState >= 0 && d->playState != 7)
                m_timeLine->setCurrentTime(m_timeCursor);
        }
        return;
    }
    const QList<ArchiveRecordPtr> list = d->dayRecords();
    // Read before startReplay, which sets audioId to -1 when the file cannot be played.
    const int pane = d->audioId;
    if (list.isEmpty()) {
        clearPane(pane);
    } else {
        if (m_timeCursor < 1) {
            m_timeCursor = list.first()->startTime();
            d->setCurrentRecord(list.first(), 0);
        }
        const QDate day = QDateTime::fromMSecsSinceEpoch(list.first()->startTime()).date();
        const QTime timeOfDay = QDateTime::fromMSecsSinceEpoch(m_timeCursor).time();
        // Carries the cursor's time of day over to the searched day: a cursor at 14:30 on the 3rd
        // and a list for the 7th give 14:30 on the 7th. With records from 10:00 to 11:00 and 15:00
        // to 16:00, the first loop finds none and the second picks the 15:00 record, which plays
        // from its own start.
        const int64_t t = QDateTime(day, timeOfDay).toMSecsSinceEpoch();
        // The record holding t; else the first one after it; else the first.
        // A record of an earlier search (another day) is never kept.
        int chosen = -1;
        for (int i = 0; i < list.size() && chosen < 0; ++i) {
            if (list.at(i)->contains(t))
                chosen = i;
        }
        // Finds the nearest later record only if the list is sorted by start time.
        for (int i = 0; i < list.size() && chosen < 0; ++i) {
            if (list.at(i)->startTime() >= t)
                chosen = i;
        }
        if (chosen < 0)
            chosen = 0;
        d->setCurrentRecord(list.at(chosen), chosen);
        const ArchiveRecordPtr record = list.at(chosen);
        startReplay(pane, record, record->contains(t) ? t : record->startTime());
    }
    if (pane == m_selectedPane)
        showDayOnTimeLine(d);
}

void LocalVideoReplayWnd::showDayOnTimeLine(const PlayerDevicePtr &device)
{
    m_timeLine->clear();
    m_timeLine->setRecords(device->dayRecords());
    const QDate day = QDate::fromString(device->queryDate, kDayFormat);
    // The date is passed as local midnight in milliseconds; with an invalid queryDate only the
    // records are set.
    if (day.isValid())
        m_timeLine->setDate(QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch());
}

void LocalVideoReplayWnd::onLocalMonthScanned(const QString &devId, const QString &day)
{
    const PlayerDevicePtr d = Global::instance()->findLocalDevice(devId);
    if (!d)
        return;
    // A day such as 20240307 gives the month key 202403.
    const QString key = day.left(6);
    m_calendar->setRecordDays(key, d->configValue(key));
}
