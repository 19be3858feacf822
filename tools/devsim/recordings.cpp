/*
 * Answers recording searches from day maps that hold one letter per minute, where 'C' marks a
 * minute without recording. The constructor builds one default day from the scenario's segments
 * and the range of dates it applies to; setDay stores maps for single days that take precedence.
 * day() joins the two, and the searches in answer() render its result as a raw map, time slices, a
 * month's flags or a paged file list. source() and key() bring channel and lens into one form, so
 * that setDay and day() meet at the same entry.
 */
#include "recordings.h"

#include "scenario.h"
#include "stdtext.h"

#include <QRegularExpression>
#include <QTime>

namespace devsim {

namespace wire = dravik::wire;

namespace {

constexpr int kFilesPerPage = 20;
// Has to divide the day evenly, since the file search walks whole slots and indexes the map
// without a further bounds check.
constexpr int kFileMinutes = 30;
constexpr int kNoAuthority = -12;

int parseMinute(const QString &hhmm)
{
    const QTime t = QTime::fromString(hhmm, QStringLiteral("HH:mm"));
    // QTime has no 24:00, yet a segment needs it to reach the end of the day, so it is handled
    // apart. Other unreadable times give -1.
    if (hhmm == QLatin1String("24:00"))
        return DeviceRecordings::kMinutes;
    return t.isValid() ? t.hour() * 60 + t.minute() : -1;
}

QByteArray attr(const QByteArray &text, const char *name)
{
    const QRegularExpression re(QStringLiteral("%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    const auto m = re.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// Only the first eight characters count, so a time after the date is ignored; a malformed date
// comes back invalid.
QDate dayOf(const std::string &text)
{
    return QDate::fromString(QString::fromStdString(text).left(8), QStringLiteral("yyyyMMdd"));
}

} // namespace

const QStringList &DeviceRecordings::defaultSegments()
{
    // The later entries lie inside the first one and overwrite part of it, so their order matters.
    // slices() turns this day into five pieces: A, B, A, D, A.
    static const QStringList segments{QStringLiteral("00:00-20:00:A"), QStringLiteral("08:01-08:02:B"),
                                      QStringLiteral("12:00-12:30:D")};
    return segments;
}

QByteArray DeviceRecordings::dayFromSegments(const QStringList &segments, QString *error)
{
    // Minutes start as 'C' and segments are painted in list order, later over earlier. The end is
    // exclusive: "08:01-08:02:B" sets just minute 481.
    QByteArray day(kMinutes, 'C');
    for (const QString &s : segments) {
        const QStringList parts = s.split(QLatin1Char('-'));
        const QStringList tail = parts.size() == 2 ? parts[1].split(QLatin1Char(':')) : QStringList();
        const int from = parts.size() == 2 ? parseMinute(parts[0]) : -1;
        const int to = tail.size() == 3 ? parseMinute(tail[0] + QLatin1Char(':') + tail[1]) : -1;
        const QString letter = tail.size() == 3 ? tail[2] : QString();
        // An end at or before the start is refused, so a recording across midnight needs a segment
        // on each side. The empty array returned here cannot be mistaken for a day, which has
        // kMinutes letters.
        if (from < 0 || to <= from || letter.size() != 1 || letter[0] < QLatin1Char('A') || letter[0] > QLatin1Char('M')) {
            if (error)
                *error = QStringLiteral("bad recording segment \"%1\" (HH:MM-HH:MM:L, letters A to M)").arg(s);
            return QByteArray();
        }
        for (int m = from; m < to; ++m)
            day[m] = letter[0].toLatin1();
    }
    return day;
}

DeviceRecordings::DeviceRecordings(const DeviceSpec &spec, const Scenario &scenario)
    : m_nvr(spec.kind == DeviceKind::Nvr), m_channels(spec.streamChannelCount()), m_dualLens(spec.dualLens)
{
    m_lastDay = QDate::currentDate();
    // The range includes today: 1 day gives today alone, while 0 or less puts the first day after
    // the last, so no date gets the default. Both ends are fixed at construction and do not move
    // at midnight.
    m_firstDay = m_lastDay.addDays(1 - qMax(0, scenario.recordingDays));
    m_defaultDay = dayFromSegments(scenario.recordingSegments.isEmpty() ? defaultSegments()
                                                                          : scenario.recordingSegments);
    // A malformed segment leaves the default day without recordings, keeping the map at full
    // length for the code that indexes it.
    if (m_defaultDay.isEmpty())
        m_defaultDay = QByteArray(kMinutes, 'C');
}

// Gives a bit position, not a mask. 'C' yields -1, which must not be used as a shift count; 'A'
// and letters not listed share bit 0.
int DeviceRecordings::maskBit(char letter)
{
    switch (letter) {
    case 'B': return 3;
    case 'C': return -1;
    case 'D': return 2;
    case 'E': case 'F': case 'G': return 8;
    case 'H': return 7;
    case 'I': return 6;
    case 'J': return 9;
    case 'K': return 10;
    case 'M': return 12;
    default: return 0;
    }
}

// Drops the part that does not tell sources apart: the lens on an NVR, the channel on a camera.
// With two lenses, -1 and 0 both mean lens 0 and so share one stored day.
DeviceRecordings::Source DeviceRecordings::source(int channel1, int lens) const
{
    if (m_nvr)
        return {channel1, -1};
    return {0, m_dualLens ? qMax(0, lens) : -1};
}

bool DeviceRecordings::hasSource(int channel1, int lens) const
{
    if (m_nvr)
        return channel1 >= 1 && channel1 <= m_channels;
    // On a dual-lens camera m_channels serves as the number of lenses, and -1 is accepted because
    // source() maps it to lens 0.
    if (m_dualLens)
        return lens >= -1 && lens < m_channels;
    return true;  // a camera has one source, whatever lens is named
}

quint64 DeviceRecordings::key(int channel1, int lens, const QDate &date)
{
    // The lens takes the low 8 bits, the channel the next 16 and the date the rest. Adding 1 turns
    // lens -1 into 0; without it, -1 would wrap to 255.
    return (quint64(date.toJulianDay()) << 24) | (quint64(quint16(channel1)) << 8) | quint8(lens + 1);
}

QByteArray DeviceRecordings::day(int channel1, int lens, const QDate &date) const
{
    if (!hasSource(channel1, lens) || !date.isValid())
        return QByteArray(kMinutes, 'C');
    const Source s = source(channel1, lens);
    // Stored days are looked up before the range check, so setDay also works for dates outside the
    // default range.
    const auto it = m_days.constFind(key(s.channel1, s.lens, date));
    if (it != m_days.constEnd())
        return *it;
    return date >= m_firstDay && date <= m_lastDay ? m_defaultDay : QByteArray(kMinutes, 'C');
}

void DeviceRecordings::setDay(int channel1, int lens, const QDate &date, const QByteArray &map)
{
    const Source s = source(channel1, lens);
    // Cut or padded with 'C' to exactly kMinutes, because readers index the map by minute and
    // monthDays compares the count of 'C' with that length.
    QByteArray day = map.left(kMinutes);
    day.append(QByteArray(kMinutes - day.size(), 'C'));
    m_days.insert(key(s.channel1, s.lens, date), day);
}

QString DeviceRecordings::slices(const QByteArray &map)
{
    const auto hms = [](int minute) {
        return QStringLiteral("%1%2").arg(minute / 60, 2, 10, QLatin1Char('0')).arg(minute % 60, 2, 10, QLatin1Char('0'))
               + QStringLiteral("00");
    };
    QStringList out;
    for (int m = 0; m < map.size();) {
        int e = m;
        // Each run of equal letters becomes one slice with an exclusive end, so neighbours share a
        // time and a run to the end of the day finishes at "240000".
        while (e < map.size() && map[e] == map[m])
            ++e;
        if (map[m] != 'C')
            out << hms(m) + QLatin1Char('-') + hms(e) + QLatin1Char('-') + QLatin1Char(map[m]);
        m = e;
    }
    return out.join(QLatin1Char(','));
}

QString DeviceRecordings::monthDays(int channel1, int lens, const QDate &first) const
{
    QString days;
    // Expects the first day of a month: the character at index 0 then stands for day 1, and the
    // text is as long as the month.
    for (QDate d = first; d.month() == first.month(); d = d.addDays(1))
        days += day(channel1, lens, d).count('C') == kMinutes ? QLatin1Char('0') : QLatin1Char('1');
    return days;
}

// False means the command is not one of these searches. A search that fails still returns true,
// with the reason in response->result.
bool DeviceRecordings::answer(const wire::Request &request, wire::Response *response) const
{
    const int command = request.command;
    if (command != 3001 && command != 3016 && command != 3017 && command != 1021 && command != 3500)
        return false;
    // Disk count comes before the source check because it does not depend on a channel or lens.
    if (command == 3500) {
        response->text = toStd(QStringLiteral("<RESPONSE_PARAM DiskNum=\"%1\" />").arg(diskCount));
        return true;
    }
    // Searches carry the 1-based channel in `channel` and the lens in `value`.
    const int channel1 = request.channel < 0 ? 0 : request.channel;
    const int lens = request.value;
    // The id echoed in replies: the 1-based channel on an NVR, the lens on a dual-lens camera,
    // otherwise 0.
    const int channelId = m_nvr ? channel1 : (m_dualLens ? qMax(0, lens) : 0);
    const QByteArray text = QByteArray::fromStdString(request.text);
    if (!hasSource(channel1, lens)) {
        response->result = -24;
        return true;
    }
    if (command == 3001 || command == 3017) {
        const QDate date = dayOf(request.text);
        if (!date.isValid()) {
            response->result = -2;
            return true;
        }
        const QByteArray map = day(channel1, lens, date);
        const QString time = date.toString(QStringLiteral("yyyyMMdd"));
        if (command == 3001) {
            response->text = toStd(QStringLiteral("<RESPONSE_PARAM ChannelId=\"%1\" Time=\"%2\" Stream=\"%3\" />")
                                       .arg(channelId).arg(time, QString::fromLatin1(map)));
            return true;
        }
        response->text = toStd(QStringLiteral("<RESPONSE_PARAM ChannelId=\"%1\" Time=\"%2\" TimeSliceInfo=\"%3\" />")
                                   .arg(channelId).arg(time, slices(map)));
        return true;
    }
    if (command == 3016) {
        const QDate first = QDate::fromString(QString::fromStdString(request.text).left(6) + QStringLiteral("01"),
                                              QStringLiteral("yyyyMMdd"));
        if (!first.isValid()) {
            response->result = -2;
            return true;
        }
        response->text = toStd(QStringLiteral("<RESPONSE_PARAM Time=\"%1\" ChannelId=\"%2\" RecordData=\"%3\" />")
                                   .arg(first.toString(QStringLiteral("yyyyMM"))).arg(channelId).arg(monthDays(channel1, lens, first)));
        return true;
    }
    // 1021: the files of a span, 30-minute files, kFilesPerPage a page.
    const QDateTime start = QDateTime::fromString(QString::fromLatin1(attr(text, "StartTime")),
                                                  QStringLiteral("yyyyMMdd HH:mm:ss"));
    const QDateTime end = QDateTime::fromString(QString::fromLatin1(attr(text, "EndTime")),
                                                QStringLiteral("yyyyMMdd HH:mm:ss"));
    // A missing Page reads as 0, the first page.
    const int page = attr(text, "Page").toInt();
    if (!start.isValid() || !end.isValid() || end < start || page < 0) {
        response->result = -2;
        return true;
    }
    QStringList files;
    for (QDate d = start.date(); d <= end.date(); d = d.addDays(1)) {
        const QByteArray map = day(channel1, lens, d);
        for (int slot = 0; slot < kMinutes; slot += kFileMinutes) {
            int first = -1, last = -1;
            for (int m = slot; m < slot + kFileMinutes; ++m) {
                const QDateTime at(d, QTime(m / 60, m % 60));
                // A minute counts if any of its seconds falls in the span. For a start of 10:00:30
                // the limit is 09:59:31, so minute 10:00 is in and 09:59 is out. The minute that
                // contains the end is included.
                if (map[m] == 'C' || at < start.addSecs(-59) || at > end)
                    continue;
                if (first < 0)
                    first = m;
                last = m;
            }
            if (first < 0)
                continue;
            // One file runs from the first to the last matching minute of its slot, whatever the
            // letters between them. Minutes 10:05 to 10:09 give 300 seconds, a length of 19200000
            // and a name starting at 100500.
            const int seconds = (last + 1 - first) * 60;
            files << QStringLiteral("<File FilePath=\"/mnt/record/%1/%2%3%4.mp4\" FileLength=\"%5\" FileDuration=\"%6\" />")
                         .arg(d.toString(QStringLiteral("yyyyMMdd")))
                         .arg(first / 60, 2, 10, QLatin1Char('0')).arg(first % 60, 2, 10, QLatin1Char('0'))
                         .arg(QStringLiteral("00")).arg(qint64(seconds) * 64000).arg(seconds);
        }
    }
    // With 45 files, page 2 holds the last 5 and page 3 is empty. FileCount stays the total over
    // all pages.
    const QStringList pageFiles = files.mid(page * kFilesPerPage, kFilesPerPage);
    response->text = toStd(QStringLiteral("<RESPONSE_PARAM FileCount=\"%1\">%2</RESPONSE_PARAM>")
                               .arg(files.size()).arg(pageFiles.join(QString())));
    // A page without files is sent as an element with no body, replacing the text built above.
    if (pageFiles.isEmpty())
        response->text = toStd(QStringLiteral("<RESPONSE_PARAM FileCount=\"%1\" />").arg(files.size()));
    return true;
}

} // namespace devsim
