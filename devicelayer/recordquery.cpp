#include "recordquery.h"

#include "asciitime.h"
#include "dravikimpl.h"

#include <QDate>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QMutex>

#include <ctime>

namespace {

// Today's first and last second as the request writes them. Hundreds of
// devices are made at a start: the local date and the two texts are worked
// out once per second of the clock, not once per device.
struct DayTexts {
    std::time_t second = -1;
    QDate date;
    QString start;
    QString end;
};

void todayTexts(QString *start, QString *end)
{
    static QMutex mutex;
    static DayTexts cached;
    const std::time_t now = std::time(nullptr);
    QMutexLocker lock(&mutex);
    if (now != cached.second) {
        const QDate today = QDate::currentDate();
        if (today != cached.date || cached.start.isNull()) {
            cached.date = today;
            cached.start = asciitime::text(QDateTime(today, QTime(0, 0, 0)), QStringLiteral("yyyyMMdd HH:mm:ss"));
            cached.end = asciitime::text(QDateTime(today, QTime(23, 59, 59, 999)), QStringLiteral("yyyyMMdd HH:mm:ss"));
        }
        cached.second = now;
    }
    *start = cached.start;
    *end = cached.end;
}

} // namespace

RecordQuery::RecordQuery()
{
    todayTexts(&startTime, &endTime);
}

QByteArray RecordQuery::requestText() const
{
    // Values come from the windows' choices; escaped so that a quote can
    // never end the attribute early.
    auto attr = [](const char *key, const QString &value) {
        return QByteArray(key) + "=\"" + value.toHtmlEscaped().toLocal8Bit() + '"';
    };
    QList<QByteArray> lines;
    lines << "<REQUEST_PARAM" << attr("RecordMode", recordMode) << attr("StartTime", startTime)
          << attr("EndTime", endTime) << attr("MediaType", mediaType)
          << attr("StreamIndex", QString::number(streamIndex)) << attr("MinSize", QString::number(minSize))
          << attr("MaxSize", QString::number(maxSize)) << attr("Page", QString::number(page)) << "/>";
    QByteArray text;
    for (int i = 0; i < lines.size(); ++i) {
        if (i)
            text += '\n';
        text += lines.at(i);
    }
    return text;
}

int RecordQuery::send(const std::shared_ptr<PlayerDevice> &device)
{
    if (!device)
        return -1;
    return DravikImpl::instance()->sendXmlCommand(device, 1021, requestText());
}

int RecordQuery::parseResponse(const char *text)
{
    QDomDocument doc;
    if (text)
        doc.setContent(QString::fromLatin1(text));
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("RESPONSE_PARAM"))
        return -1;
    QDomElement file = root.firstChildElement();
    if (file.isNull())
        return -2;
    const QString count = root.attribute(QStringLiteral("FileCount"));
    for (; !file.isNull(); file = file.nextSiblingElement()) {
        RecordFileInfo info;
        info.fileCount = count;
        info.filePath = file.attribute(QStringLiteral("FilePath"));
        info.fileLength = file.attribute(QStringLiteral("FileLength"));
        const qint64 seconds = file.hasAttribute(QStringLiteral("FileDuration"))
                                   ? file.attribute(QStringLiteral("FileDuration")).toLongLong()
                                   : 1800;
        // Bounded so that a huge value cannot overflow the millisecond field.
        info.duration = int32_t(qBound<qint64>(0, seconds, INT32_MAX / 1000) * 1000);
        results << info;
    }
    return 0;
}
