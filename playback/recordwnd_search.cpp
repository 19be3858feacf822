// The record search of the remote playback window: an NVR's disk check,
// the day's recordings on the time line, the month's record days on the
// calendar, and the replay of the chosen recording.

#include "recordwnd.h"

#include "asciitime.h"
#include "dravikimpl.h"
#include "global.h"
#include "mycalendar.h"
#include "timeline.h"

#include <QComboBox>
#include <QDomDocument>
#include <QPushButton>

#include <cstring>

namespace {

// The root element of an answer text, null when it does not parse.
QDomElement answerRoot(const QString &text)
{
    QDomDocument doc;
    if (text.isEmpty() || !doc.setContent(text))
        return QDomElement();
    return doc.documentElement();
}

// The one character after the last DiskNum=" as a number (a non-digit: 0);
// -1 when the text has none.
int diskCount(const QString &text)
{
    // DiskNum="2" gives 2 and DiskNum="12" gives 1. The callers only ask whether the count is
    // below, at or above 0.
    const QString key = QStringLiteral("DiskNum=\"");
    const int at = text.lastIndexOf(key);
    if (at < 0)
        return -1;
    const int next = at + key.size();
    const QChar c = next < text.size() ? text.at(next) : QChar();
    return c.isDigit() ? c.digitValue() : 0;
}

// Year 2024 and month 3 give 202403, the same form as the yyyyMM text in onCalendarClicked, so
// both reach the same cached entry.
QString monthKey(int year, int month)
{
    return QString::asprintf("%04d%02d", year, month);
}

} // namespace

// The ability text is read from the parent, so a device without one does not have the ability.
bool RecordWnd::hasEngineerAbility(const PlayerDevicePtr &dev)
{
    const PlayerDevicePtr parent = dev ? dev->parentDevice() : PlayerDevicePtr();
    return parent && parent->abilityText().contains(QLatin1String("Engineer_V1"));
}

// The parameters are stored first because startRecordSearch reads the date back from the device.
// An NVR channel goes through the disk check, and its reply starts the search; other devices
// search at once.
void RecordWnd::runSearchForSelected()
{
    storeQueryParams();
    const PlayerDevicePtr dev = m_selectedDevice;
    if (dev && dev->isNvrChannel() && (Global::instance()->loginType == 0 || hasEngineerAbility(dev)))
        startDiskCheck();
    else
        startRecordSearch(m_selectedId);
}

void RecordWnd::onBtnQueryClicked(bool)
{
    if (m_selectedId.isEmpty() || !m_selectedDevice) {
        showMessage(tr("prompt"), tr("Please select the device to operate"));
        return;
    }
    if (!isDeviceUsable(m_selectedDevice))
        return;
    // The old replay ends before the new search. This also sets the device's audioId to -1, which
    // storeQueryParams puts right again.
    resetPlayState(m_selectedDevice);
    m_timeLine->clear();
    onUpdatePlayButtons();
    // With the cursor at 0, playDayRecords begins at the day's first record rather than at the
    // time of day last played.
    m_timeCursor = 0;
    runSearchForSelected();
}

void RecordWnd::storeQueryParams()
{
    const PlayerDevicePtr dev = Global::instance()->findDevice(m_selectedId);
    if (!isDeviceUsable(dev))
        return;
    // Ties the answer to the selected pane. playDayRecords ignores a device whose audioId is below
    // 0.
    dev->audioId = m_selectedPane;
    dev->recordSource = m_cbxSource->currentData().toInt();
    dev->queryDate = asciitime::text(m_calendar->selectedDate(), QStringLiteral("yyyyMMdd"));
    dev->mediaTypeIndex = m_cbxMediaType->currentIndex();
    dev->queryStreamIndex = m_cbxStream->currentIndex();
}

void RecordWnd::startDiskCheck()
{
    const PlayerDevicePtr dev = Global::instance()->findDevice(m_selectedId);
    if (!dev)
        return;
    // Remembers which device asked, since the reply handlers look the id up again through
    // takePendingDiskCheck.
    m_pendingDiskChecks.append(m_selectedId);
    dev->queryDeviceConfig();
}

// Takes out the oldest waiting id that begins with serialId, so a reply that names the NVR finds
// the channel that asked. The result is empty when none matches.
QString RecordWnd::takePendingDiskCheck(const QString &serialId)
{
    for (int i = 0; i < m_pendingDiskChecks.size(); ++i) {
        if (m_pendingDiskChecks.at(i).startsWith(serialId))
            return m_pendingDiskChecks.takeAt(i);
    }
    return QString();
}

// A reply that names no disk count is ignored. With disks the waiting search goes on; without them
// the play state is reset and the user is told.
void RecordWnd::onDiskCheckReply(const PlayerDevicePtr &nvr, const QByteArray &text)
{
    const QString latin = QString::fromLatin1(text);
    if (answerRoot(latin).tagName() != QLatin1String("RESPONSE_PARAM"))
        return;
    const int disks = diskCount(latin);
    if (disks < 0)
        return;
    if (disks > 0) {
        startRecordSearch(takePendingDiskCheck(nvr->serialId));
        return;
    }
    resetPlayState(nvr);
    if (nvr == m_selectedDevice)
        onUpdatePlayButtons();
    showMessage(tr("prompt"), tr("The device is not connected to a hard disk"));
}

// Here the device id is the text of the DevId root element, while the disk count is looked for in
// the raw text.
void RecordWnd::onPlatformDiskCheckReply(const QString &text)
{
    const QDomElement root = answerRoot(text);
    if (root.isNull())
        return;
    QString id;
    if (root.tagName() == QLatin1String("DevId"))
        id = root.text();
    if (id.isEmpty())
        return;
    const int disks = diskCount(text);
    if (disks < 0)
        return;
    if (disks > 0)
        startRecordSearch(takePendingDiskCheck(id));
    else
        showMessage(tr("prompt"), tr("The device is not connected to a hard disk"));
}

// Searches the date stored on the device, not the one now shown in the calendar. The month's marks
// are asked for only when that date is valid.
void RecordWnd::startRecordSearch(const QString &id)
{
    const PlayerDevicePtr dev = Global::instance()->findDevice(id);
    if (!isDeviceUsable(dev))
        return;
    const QDate day = QDate::fromString(dev->queryDate, QStringLiteral("yyyyMMdd"));
    dev->queryDayRecords();
    if (day.isValid())
        queryMonthMarks(dev, day.year(), day.month());
}

// Takes the month's record days from the cache or asks the device for them. An answer arrives
// later in onMonthReply or onPlatformMonthReply, which fill the cache.
void RecordWnd::queryMonthMarks(const PlayerDevicePtr &dev, int year, int month)
{
    if (!isDeviceUsable(dev))
        return;
    const QString key = monthKey(year, month);
    if (!dev->isLoggedIn())
        dev->login();
    const bool selected = dev == m_selectedDevice;
    // Clears the marks first, so the days of another device or month do not stay on show while an
    // answer is awaited.
    if (selected)
        m_calendar->setRecordDays(QString(), QString());
    // One character per day, day 1 at index 0: on the 15th, index 14 is looked at, and a '0' there
    // asks again.
    const QString cached = dev->configValue(key);
    if (cached.isEmpty()) {
        dev->queryMonthDays(key);
        return;
    }
    const QDate today = QDate::currentDate();
    if (today.year() != year || today.month() != month)
        return;
    // Recordings may have appeared today since the month was asked.
    if (today.day() - 1 < cached.size() && cached.at(today.day() - 1) == QLatin1Char('0'))
        dev->queryMonthDays(key);
    else if (selected)
        m_calendar->setRecordDays(key, cached);
}

void RecordWnd::onCalendarClicked(const QDate &date)
{
    if (!isDeviceUsable(m_selectedDevice))
        return;
    const QString key = asciitime::text(date, QStringLiteral("yyyyMM"));
    const QString cached = m_selectedDevice->configValue(key);
    // Emits the button's own signal, so a click on a date runs the same handlers as a press on the
    // query button.
    if (QPushButton *query = button("btn_query"))
        emit query->clicked(false);
    // Set after the query, because a search that starts at once clears the marks in
    // queryMonthMarks.
    m_calendar->setRecordDays(cached.isEmpty() ? QString() : key, cached);
}

void RecordWnd::onCalendarCurrentPageChanged(int year, int month)
{
    if (!m_selectedDevice)
        return;
    // A cached month is shown directly; only a month with no entry goes to the device.
    const QString key = monthKey(year, month);
    const QString cached = m_selectedDevice->configValue(key);
    if (!cached.isEmpty())
        m_calendar->setRecordDays(key, cached);
    else
        queryMonthMarks(m_selectedDevice, year, month);
}

void RecordWnd::onCbxSourceIndexChanged(int index)
{
    const int source = m_cbxSource->itemData(index).toInt();
    const PlayerDevicePtr dev = Global::instance()->findDevice(m_selectedId);
    if (!dev)
        return;
    // The three filters open only for a device that is no NVR channel and a source other than 0.
    const bool on = !(dev->isNvrChannel() || source == 0);
    for (QComboBox *c : {m_cbxRecordType, m_cbxMediaType, m_cbxStream})
        c->setEnabled(on);
}

// Finds the device an answer is about, as one connection may answer for several channels. The
// result can be null, and callers must check it.
PlayerDevicePtr RecordWnd::answerTarget(const PlayerDevicePtr &dev, int channelId) const
{
    if (!dev)
        return {};
    const bool dual = dev->feature & 1;
    // A lens that logged in on its own answers for itself.
    if ((dev->type == 0 && !dual) || dev->hasParent())
        return dev;
    // Dual devices use the channel id as it is, others count from 1: ChannelId 3 becomes channel 3
    // on a dual device and channel 2 on the rest.
    return dev->channel(dual ? channelId : channelId - 1);
}

void RecordWnd::onMonthReply(const PlayerDevicePtr &dev, const QByteArray &text)
{
    const QDomElement root = answerRoot(QString::fromLatin1(text));
    if (root.tagName() != QLatin1String("RESPONSE_PARAM"))
        return;
    const QString month = root.attribute(QStringLiteral("Time"));
    const QString days = root.attribute(QStringLiteral("RecordData"));
    if (month.isEmpty() || days.isEmpty())
        return;
    const PlayerDevicePtr target = answerTarget(dev, root.attribute(QStringLiteral("ChannelId")).toInt());
    if (!target)
        return;
    // Stored even when the device is not selected, so its calendar page can later open from the
    // cache.
    target->setConfigValue(month, days);
    if (target == m_selectedDevice)
        m_calendar->setRecordDays(month, days);
}

// Bytes 0 to 31 hold the device id, bytes 32 to 35 are skipped and the text starts at 36. The text
// 202403:0101 gives the key 202403 and the days 0101.
void RecordWnd::onPlatformMonthReply(const QByteArray &message)
{
    if (message.size() < 36 || message.at(0) == '\0')
        return;
    const QString id = payloadText(message, 0, 32);
    const QString text = payloadText(message, 36, message.size() - 36);
    const int colon = text.indexOf(QLatin1Char(':'));
    const QString key = colon < 0 ? text : text.left(colon);
    const QString days = colon < 0 ? text : text.mid(colon + 1);
    const PlayerDevicePtr dev = Global::instance()->findDevice(id);
    if (key.isEmpty() || days.isEmpty() || !dev)
        return;
    dev->setConfigValue(key, days);
    if (dev == m_selectedDevice)
        m_calendar->setRecordDays(key, days);
}

void RecordWnd::onDayRecordsReply(const PlayerDevicePtr &dev, const QByteArray &text)
{
    // Enabled before the answer is checked, so an unreadable answer does not leave the calendar
    // locked.
    m_calendar->setEnabled(true);
    const QDomElement root = answerRoot(QString::fromLatin1(text));
    if (root.tagName() != QLatin1String("RESPONSE_PARAM"))
        return;
    const PlayerDevicePtr target = answerTarget(dev, root.attribute(QStringLiteral("ChannelId")).toInt());
    if (!target)
        return;
    // The records are read from the target, not from this text. An empty day only frees the pane.
    if (target->dayRecords().isEmpty())
        clearPane(target->audioId);
    else
        playDayRecords(target);
    showDayOnTimeLine(target);
}

void RecordWnd::onPlatformDayRecords(const QString &devId)
{
    m_calendar->setEnabled(true);
    const PlayerDevicePtr dev = Global::instance()->findDevice(devId);
    if (!dev)
        return;
    // Unlike onDayRecordsReply, an empty day here also marks the replay as ended and tells the
    // user.
    if (dev->dayRecords().isEmpty()) {
        clearPane(dev->audioId);
        dev->replayPlaying = 0;
        Global::instance()->notifyDeviceStatus(dev);
        showMessage(tr("prompt"), tr("No record!"));
    } else {
        playDayRecords(dev);
    }
    showDayOnTimeLine(dev);
}

// Picks the record and time to start from in the day's list, then starts the replay in the
// device's pane.
void RecordWnd::playDayRecords(const PlayerDevicePtr &target)
{
    const QList<ArchiveRecordPtr> list = target->dayRecords();
    // An answer for a device that has left its pane meanwhile plays nowhere.
    if (list.isEmpty() || target->audioId < 0)
        return;
    if (m_timeCursor < 1) {
        m_timeCursor = list.first()->startTime();
        target->setCurrentRecord(list.first(), 0);
    }
    // The new day at the time of day last played.
    const QDate day = QDateTime::fromMSecsSinceEpoch(list.first()->startTime()).date();
    const QTime time = QDateTime::fromMSecsSinceEpoch(m_timeCursor).time();
    // A cursor at 14:30 on 4 March and a list for 5 March give 14:30 on 5 March.
    int64_t at = QDateTime(day, time).toMSecsSinceEpoch();
    bool found = false;
    for (int i = 0; i < list.size() && !found; ++i) {
        if (list.at(i)->contains(at)) {
            target->setCurrentRecord(list.at(i), i);
            found = true;
        }
    }
    // No record holds that time: the kept record when it is of this day,
    // else the first, from its start (a time in no record finds no video).
    if (!found) {
        const ArchiveRecordPtr kept = target->currentRecord();
        const int index = list.indexOf(kept);
        if (index < 0)
            target->setCurrentRecord(list.first(), 0);
        at = target->currentRecord()->startTime();
    }
    startReplay(target->audioId, target->currentRecord(), at);
}

void RecordWnd::showDayOnTimeLine(const PlayerDevicePtr &target)
{
    // The time line shows the selected pane only. Records for other panes stay on their device
    // until selectPane shows them.
    if (target->audioId != m_selectedPane)
        return;
    m_timeLine->clear();
    m_timeLine->setRecords(target->dayRecords());
    const QDate day = QDate::fromString(target->queryDate, QStringLiteral("yyyyMMdd"));
    if (day.isValid())
        m_timeLine->setDate(QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch());
}

void RecordWnd::onRecordFileListReply(const PlayerDevicePtr &dev, int64_t result)
{
    // A result of -2 ends the paging. Otherwise the page number is raised before the next request
    // is sent, and the time line is redrawn after each reply.
    if (result != -2) {
        ++dev->recordQuery->page;
        dev->recordQuery->send(dev);
    }
    showDayOnTimeLine(dev);
}
