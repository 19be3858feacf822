// Commands of the tasks and the record lists built from day answers.

#include "draviktask.h"

#include "dravikimpl.h"
#include "global.h"
#include "recordquery.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>

namespace {

// A minute map has one letter per minute. Both callers of addMinuteMap check for at least this
// length first, since its loop reads that many characters without a test of its own.
constexpr int kMinutesPerDay = 1440;

// Type and filter are separate numberings: 'J' has type 8 but is switched by filter entry 5. A new
// letter needs both.
struct LetterType
{
    int type;      // -1: no recording
    int filter;    // index into recordTypeFilter
    int32_t colour;
};

// Only 'C' means no recording. An unknown letter is treated like 'A', so it shows as a recording
// rather than as a gap.
LetterType letterType(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'A': return {0, 0, 0x0000FF};
    case 'B': return {1, 1, 0x00FF00};
    case 'C': return {-1, -1, 0};
    case 'D': return {3, 2, 0xFF0000};
    case 'J': return {8, 5, 0xFF00FF};
    case 'E': case 'F': case 'G': return {7, 6, 0xFFFF00};
    case 'I': return {6, 7, 0x800000};
    case 'H': return {9, 8, 0x008080};
    case 'K': return {10, 9, 0x808000};
    case 'M': return {11, 10, 0xF08080};
    default: return {0, 0, 0x0000FF};
    }
}

bool wanted(const PlayerDevice &d, const LetterType &t)
{
    // The type test must come first: 'C' carries filter -1, which would index in front of the
    // array.
    return t.type >= 0 && d.recordTypeFilter[t.filter] != 0;
}

QDateTime midnight(const QString &day)
{
    return QDateTime(QDate::fromString(day, QStringLiteral("yyyyMMdd")), QTime(0, 0));
}

// The records of a minute map on the target's current day list.
void addMinuteMap(const PlayerDevicePtr &target, const QString &day, const QString &map)
{
    // The list is emptied before the day is checked, so an unreadable day leaves the target
    // without records.
    target->clearDayRecords();
    const QDateTime start = midnight(day);
    if (!start.isValid())
        return;
    int64_t t = start.toMSecsSinceEpoch();
    // Starting from 'C' means a map that begins without recording opens nothing, while one that
    // begins with another letter opens a record at midnight.
    QChar previous = QLatin1Char('C');
    ArchiveRecordPtr open;
    // Ends the open record at the current t, which is the first minute after its run, and hands it
    // to the target. It does nothing when no record is open.
    auto close = [&]() {
        if (!open)
            return;
        open->setSpan(open->startTime(), t - open->startTime());
        target->addRecord(open);
        open.reset();
    };
    // Each run of equal letters becomes one record. With "CCAAAC", the change at i = 2 opens a
    // record 120000 ms after midnight, and the change at i = 5 closes it with a span of 180000 ms.
    for (int i = 0; i < kMinutesPerDay; ++i, t += 60000) {
        const QChar c = map.at(i);
        if (c == previous)
            continue;
        previous = c;
        // The old run is closed before the new letter is filtered, so a record also ends where an
        // unwanted type begins.
        close();
        const LetterType type = letterType(c);
        if (!wanted(*target, type))
            continue;
        open = std::make_shared<ArchiveRecord>();
        open->setSpan(t, 0);
        open->deviceId = target->serialId;
        // Types above 9 run on past the digits in character order: 8 gives '8', 10 gives ':' and
        // 11 gives ';'.
        open->typeCode = QChar(QLatin1Char('0').unicode() + type.type);
        open->colour = type.colour;
    }
    // A run that lasts to the end of the map meets no further change and is closed here, with t
    // now 1440 minutes after the start.
    close();
}

void addSlices(const PlayerDevicePtr &target, const QString &day, const QString &slices)
{
    target->clearDayRecords();
    for (const QString &slice : slices.split(QLatin1Char(','))) {
        if (slice.isEmpty())
            continue;
        // The last character of a slice is its type letter, as in "083000-091500-A".
        const QChar letter = slice.back();
        const LetterType type = letterType(letter);
        if (!wanted(*target, type))
            continue;
        int64_t start = 0;
        int64_t duration = 0;
        // A slice that cannot be read is left out by itself; the others still become records.
        if (DravikTask::parseTimeSlice(day, slice, &start, &duration) != 0)
            continue;
        auto r = std::make_shared<ArchiveRecord>();
        r->setSpan(start, duration);
        r->deviceId = target->serialId;
        // The letter itself is stored here, whereas addMinuteMap stores a character counted up
        // from '0'.
        r->typeCode = letter;
        r->colour = type.colour;
        target->addRecord(r);
    }
}

// The device or channel a LAN day answer belongs to.
PlayerDevicePtr answerTarget(int64_t handle, const QDomElement &root)
{
    const PlayerDevicePtr d = DravikImpl::instance()->deviceByLoginHandle(handle);
    if (!d)
        return {};
    // A type 0 device without the feature bit is its own target, and the channel number in the
    // answer is ignored.
    if (d->type == 0 && !(d->feature & 1))
        return Global::instance()->findDevice(d->serialId);
    const int n = root.attribute(QStringLiteral("ChannelId")).toInt();
    // With the feature bit set the answer counts channels from 0 but the keys from 1, so ChannelId
    // 0 leads to "-CH-1". Without the bit the number is used as it stands. A missing attribute
    // reads as 0.
    const int k = (d->feature & 1) ? n + 1 : n;
    return Global::instance()->findDevice(d->serialId + QStringLiteral("-CH-") + QString::number(k));
}

// The document belongs to the caller so that it outlives the returned element. A null element
// tells the caller to refuse the answer.
QDomElement answerRoot(const QString &text, QDomDocument *doc)
{
    doc->setContent(text);
    const QDomElement root = doc->documentElement();
    return root.tagName() == QLatin1String("RESPONSE_PARAM") ? root : QDomElement();
}

} // namespace

int DravikTask::onCommand(int64_t command, const QString &devId, int64_t flag, int64_t, const QString &text)
{
    if (m_stopped)
        return 0;
    // Command 1 refreshes groups, devices and recording settings. Command 2 scans local
    // recordings: flag 0 takes the day from the device's queryDate, another flag the month of the
    // day in text. The result of a scan is not passed on.
    if (command == 1) {
        auto impl = DravikImpl::instance();
        impl->onDeviceGroupChanged();
        impl->onDeviceListChanged();
        impl->onRecordConfigChanged();
    } else if (command == 2 && flag == 0) {
        if (const PlayerDevicePtr d = Global::instance()->findLocalDevice(devId))
            scanLocalDay(devId, d->queryDate);
    } else if (command == 2) {
        scanLocalMonth(devId, text);
    }
    return 0;
}

// For "083000-091500-A" the start is 08:30 of the day and the duration 2700000 ms. The two outputs
// are written only on success.
int DravikTask::parseTimeSlice(const QString &day, const QString &slice, int64_t *startMs, int64_t *durationMs)
{
    if (day.isEmpty() || slice.isEmpty())
        return -1;
    const QStringList parts = slice.split(QLatin1Char('-'));
    if (parts.size() < 3)
        return -1;
    const QDate date = QDate::fromString(day, QStringLiteral("yyyyMMdd"));
    const QTime from = QTime::fromString(parts.at(0), QStringLiteral("HHmmss"));
    // QTime cannot hold 24:00, so "240000" becomes 00:00 of the following day; "230000-240000-A"
    // thus lasts 3600000 ms.
    const QTime to = parts.at(1) == QLatin1String("240000") ? QTime(0, 0)
                                                             : QTime::fromString(parts.at(1), QStringLiteral("HHmmss"));
    // An invalid day or time makes no record.
    if (!date.isValid() || !from.isValid() || !to.isValid())
        return -1;
    const QDateTime start(date, from);
    const QDateTime end(parts.at(1) == QLatin1String("240000") ? date.addDays(1) : date, to);
    *startMs = start.toMSecsSinceEpoch();
    *durationMs = end.toMSecsSinceEpoch() - *startMs;
    return 0;
}

int DravikTask::parseDayMinuteMap(int64_t handle, const QString &text)
{
    if (m_stopped)
        return 0;
    if (text.isNull())
        return -1;
    QDomDocument doc;
    const QDomElement root = answerRoot(text, &doc);
    if (root.isNull())
        return -1;
    const QString map = root.attribute(QStringLiteral("Stream"));
    // A short map is refused before the target is looked up, so the records already shown stay in
    // place.
    if (map.size() < kMinutesPerDay)
        return -1;
    const PlayerDevicePtr target = answerTarget(handle, root);
    if (!target)
        return -1;
    addMinuteMap(target, root.attribute(QStringLiteral("Time")), map);
    return 0;
}

int DravikTask::parseDaySlices(int64_t handle, const QString &text)
{
    if (m_stopped)
        return 0;
    if (text.isNull())
        return -1;
    QDomDocument doc;
    const QDomElement root = answerRoot(text, &doc);
    if (root.isNull())
        return -1;
    const PlayerDevicePtr target = answerTarget(handle, root);
    if (!target)
        return -1;
    // An answer without slices is valid: the empty text yields no records and the target's list
    // ends up cleared.
    addSlices(target, root.attribute(QStringLiteral("Time")), root.attribute(QStringLiteral("TimeSliceInfo")));
    return 0;
}

int DravikTask::parseRecordFileList(int64_t handle, const QByteArray &text)
{
    if (m_stopped)
        return 0;
    if (text.isNull())
        return -1;
    RecordQuery query;
    // The parser's own error code is returned unchanged, so a caller may see values other than -1.
    const int ret = query.parseResponse(text.constData());
    if (ret != 0)
        return ret;
    const PlayerDevicePtr d = DravikImpl::instance()->deviceByLoginHandle(handle);
    if (!d)
        return -1;
    // The file names carry only a time of day, so the date comes from the day the device was last
    // asked for.
    const QDate day = QDate::fromString(d->queryDate, QStringLiteral("yyyyMMdd"));
    for (const RecordFileInfo &file : query.results) {
        const int slash = file.filePath.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            continue;
        // A name that does not begin with a time of day places no record.
        const QTime time = QTime::fromString(file.filePath.mid(slash + 1, 6), QStringLiteral("HHmmss"));
        if (!day.isValid() || !time.isValid())
            continue;
        auto r = std::make_shared<ArchiveRecord>();
        r->deviceId = d->serialId;
        r->m_duration = file.duration;
        r->filePath = file.filePath;
        r->m_startTime = QDateTime(day, time).toMSecsSinceEpoch();
        // Records are added to the device of the log-in handle, and the list is not cleared here,
        // unlike in the day answers.
        d->addRecord(r);
    }
    return 0;
}

int DravikTask::parsePlatformMinuteMap(const QByteArray &payload)
{
    if (m_stopped)
        return 0;
    // Device id at 0, result at 32, the map from 36.
    if (payload.isNull() || payload.size() < 36) {
        if (!payload.isNull())
            qWarning("player layer: message 8217 of %d bytes dropped (needs 36)", int(payload.size()));
        return -1;
    }
    // The length is bounded by the 32-byte field, because an id that fills it has no terminator.
    const QString devId = QString::fromUtf8(payload.constData(), int(qstrnlen(payload.constData(), 32)));
    const PlayerDevicePtr target = Global::instance()->findDevice(devId);
    if (!target)
        return -1;
    const char *mapStart = payload.constData() + 36;
    // The map needs no terminator either; its length is limited to the bytes left after the
    // header. A payload of exactly 36 bytes gives an empty map and ends in -2 below.
    const QString map = QString::fromLatin1(mapStart, int(qstrnlen(mapStart, uint(payload.size() - 36))));
    if (map.size() < kMinutesPerDay)
        return -2;
    // The message names no day, so the map is placed on the day stored in the target's queryDate.
    addMinuteMap(target, target->queryDate, map);
    return 0;
}

int DravikTask::parsePlatformSlices(const QString &devId, const QString &slices)
{
    if (m_stopped)
        return 0;
    // Only the id is checked. An empty slice list goes on and clears the target's records.
    if (devId.isNull())
        return -1;
    const PlayerDevicePtr target = Global::instance()->findDevice(devId);
    if (!target)
        return -1;
    addSlices(target, target->queryDate, slices);
    return 0;
}
