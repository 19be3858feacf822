// Replays, record searches and the disk query of platform devices.
#include "platformserver.h"

#include "device.h"
#include "dravik_wire_replay.h"
#include "simcore.h"
#include "stdtext.h"

#include <QDateTime>

namespace devsim {

namespace wire = dravik::wire;
using wire::PlatformRecordOp;

namespace {
constexpr int kNoAuthority = -12;
constexpr int kNoVideo = -15;
constexpr int kEndOfData = -16;
constexpr int kNoRecord = -10;
constexpr int kDiskQuery = 3500;
constexpr qint64 kBacklogBytes = 2 * 1024 * 1024;

// The length is passed explicitly, so zero bytes inside a binary answer survive.
QByteArray bytes(const std::string &s)
{
    return QByteArray(s.data(), int(s.size()));
}
} // namespace

// Returns false only for requests that are not its own; a refused one was answered here and gives
// true. The reply tells just whether the account may use the device, and any later failure travels
// in the message that belongs to the operation.
bool PlatformConnection::handleRecordRequest(uint32_t seq, const wire::PlatformRequest &request)
{
    const int op = request.op;
    const bool disk = op == int(wire::PlatformOp::DvrSystemControl) && request.a == kDiskQuery;
    // The record operations are recognised as one unbroken range. A new operation outside these
    // two ends would have to be added to this test.
    if (!disk && (op < int(PlatformRecordOp::Replay) || op > int(PlatformRecordOp::StopDownload)))
        return false;
    const QString devId = QString::fromStdString(request.devId);
    int channel = 0;
    Device *device = resolve(devId, &channel);
    wire::PlatformReply reply;
    reply.op = op;
    // A user can be refused recordings on a device that is otherwise visible; both cases look the
    // same to the client.
    if (!device || device->recordings().refusedUsers.contains(m_account->user)) {
        reply.result = kNoAuthority;
        send(reply, seq);
        return true;
    }
    send(reply, seq);
    DeviceRecordings &rec = device->recordings();
    if (disk) {
        // With 2 disks and the id ABC this gives <DevId DiskNum="2">ABC</DevId>.
        sendMessage(quint32(kDiskQuery),
                    QStringLiteral("<DevId DiskNum=\"%1\">%2</DevId>").arg(rec.diskCount).arg(devId).toUtf8());
        return true;
    }
    // "-CH-n": an NVR's channel n, a dual-lens camera's lens n-1.
    const bool suffixed = devId.contains(QLatin1String("-CH-"));
    const bool nvr = device->spec().kind == DeviceKind::Nvr;
    // channel1 counts from 1 with 0 for none, while lens counts from 0 with -1 for none. "X-CH-3"
    // on an NVR gives 3 and -1; "X-CH-2" on a camera gives 0 and 1; a plain id gives 0 and -1.
    const int channel1 = nvr && suffixed ? channel + 1 : 0;
    const int lens = !nvr && suffixed ? channel : -1;
    const QString text = QString::fromStdString(request.text);
    // Used by the two day queries only; the other operations read the text in their own way.
    const QDate day = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));

    switch (PlatformRecordOp(op)) {
    case PlatformRecordOp::DayMinutes:
        sendMessage(wire::kMsgDayMinutes,
                    bytes(wire::buildRecordAnswer(request.devId, 0, toStd(rec.day(channel1, lens, day)))));
        return true;
    case PlatformRecordOp::DaySlices:
        sendMessage(wire::kMsgDaySlices,
                    bytes(wire::buildSliceAnswer(request.devId, toStd(DeviceRecordings::slices(rec.day(channel1, lens, day))))));
        return true;
    case PlatformRecordOp::MonthDays: {
        // The query names a month, so "202405" becomes 20240501 to make a date of it. An
        // unreadable month answers -2 with empty text, a good one "202405:" and the day flags.
        const QDate first = QDate::fromString(text.left(6) + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
        const QString flags = first.isValid() ? text.left(6) + QLatin1Char(':') + rec.monthDays(channel1, lens, first)
                                              : QString();
        sendMessage(wire::kMsgMonthDays, bytes(wire::buildRecordAnswer(request.devId, first.isValid() ? 0 : -2,
                                                                       toStd(flags))));
        return true;
    }
    case PlatformRecordOp::Replay: {
        // Done before the new request is checked, so even a refused replay ends the earlier one. A
        // download under the same id ends as well, since both live in m_replays.
        m_replays.erase(std::remove_if(m_replays.begin(), m_replays.end(),
                                       [&](const std::unique_ptr<Replay> &r) { return r->devId == devId; }),
                        m_replays.end());
        const QDateTime start = QDateTime::fromString(text, QStringLiteral("yyyyMMddHHmmss"));
        SimCore *core = m_server->core();
        auto video = core->video(1);
        auto r = std::make_unique<Replay>();
        r->devId = devId;
        r->deviceId = device->spec().id;
        r->channel = suffixed ? channel : 0;
        // The pump stays null without a valid start or without video, and the result below depends
        // on that. The -1 stands where a download passes the end of its span.
        if (start.isValid() && video)
            r->pump = std::make_unique<ReplayPump>(video, core->audio(), &rec, channel1, lens, start.date(),
                                                   start.time().msecsSinceStartOfDay(), request.a, -1, core->nowMs());
        // A bad time is reported before missing video, and the null test has to come before
        // hasData.
        const int result = !start.isValid() ? -2 : !r->pump || !r->pump->hasData() ? kNoVideo : 0;
        sendMessage(wire::kMsgReplayResult, bytes(wire::buildRecordAnswer(request.devId, result, {})));
        if (result != 0)
            return true;
        ++rec.replaysOpened;
        // video can be dereferenced here because result 0 requires a pump, and the pump requires
        // video.
        const std::vector<uint8_t> header = buildStreamHeader(*video, core->audio().get());
        sendMessage(wire::kMsgReplayHeader, bytes(wire::buildStreamInfo(request.devId, {}, header.data())));
        m_replays.push_back(std::move(r));
        return true;
    }
    case PlatformRecordOp::Download: {
        // text "start-end": the span's frames as fast as the connection
        // takes them, progress 8237 at each whole percent, result 8236.
        const QStringList span = text.split(QLatin1Char('-'));
        // value() gives an empty string for a missing part, so a text without "-" ends as an
        // invalid time and the result -2.
        const QDateTime start = QDateTime::fromString(span.value(0), QStringLiteral("yyyyMMddHHmmss"));
        const QDateTime end = QDateTime::fromString(span.value(1), QStringLiteral("yyyyMMddHHmmss"));
        SimCore *core = m_server->core();
        auto r = std::make_unique<Replay>();
        r->devId = devId;
        r->deviceId = device->spec().id;
        r->channel = suffixed ? channel : 0;
        r->download = true;
        r->spanStartMs = start.time().msecsSinceStartOfDay();
        // Times count from midnight of the start day, so a span into another day is cut at
        // 86400000. From 23:00 to 01:00 it runs from 82800000 to 86400000, which is one hour.
        r->spanEndMs = end.date() == start.date() ? end.time().msecsSinceStartOfDay() : 24LL * 3600 * 1000;
        int result = 0;
        if (!start.isValid() || !end.isValid() || end <= start)
            result = -2;
        else if (rec.maxDownloads == 0)
            result = rec.downloadLimitResult;
        else
            r->pump = std::make_unique<ReplayPump>(core->video(1), core->audio(), &rec, channel1, lens, start.date(),
                                                   r->spanStartMs, -1, r->spanEndMs, core->nowMs());
        // A span without recordings answers kNoRecord, where a replay would answer kNoVideo.
        if (result == 0 && !r->pump->hasData())
            result = kNoRecord;
        // Only a failure sends the download result now; for an accepted download serviceReplays
        // sends it at the end.
        if (result != 0) {
            sendMessage(wire::kMsgDownloadResult, bytes(wire::buildRecordAnswer(request.devId, result, {})));
            return true;
        }
        ++rec.downloadsOpened;
        const std::vector<uint8_t> header = buildStreamHeader(*core->video(1), core->audio().get());
        sendMessage(wire::kMsgReplayHeader, bytes(wire::buildStreamInfo(request.devId, {}, header.data())));
        m_replays.push_back(std::move(r));
        return true;
    }
    case PlatformRecordOp::StopDownload:
        // Matches downloads only, so a replay under the same id goes on. No download result
        // follows.
        m_replays.erase(std::remove_if(m_replays.begin(), m_replays.end(),
                                       [&](const std::unique_ptr<Replay> &r) { return r->devId == devId && r->download; }),
                        m_replays.end());
        return true;
    case PlatformRecordOp::ControlReplay: {
        ReplayControlRecord c;
        c.channel1 = channel1;
        c.lens = lens;
        c.command = request.a;
        c.value = request.b;
        c.position = text.toLongLong();
        // Recorded even if no replay is open under this id. A text that is not a number gives
        // position 0.
        rec.controls.append(c);
        for (auto it = m_replays.begin(); it != m_replays.end(); ++it) {
            if ((*it)->devId != devId)
                continue;
            // Erasing invalidates the iterator, so the loop must break right after it. Only the
            // first entry with this id is controlled.
            if (c.command == int(wire::ReplayCommand::Stop))
                m_replays.erase(it);
            else
                (*it)->pump->control(c.command, c.value, 0, c.position, m_server->core()->nowMs());
            break;
        }
        return true;
    }
    default:
        return true;
    }
}

void PlatformConnection::downloadProgress(Replay &r, qint64 positionMs)
{
    // At least 1, so that the division below cannot be by zero.
    const qint64 span = qMax<qint64>(1, r.spanEndMs - r.spanStartMs);
    // Multiplied before dividing to keep whole numbers exact: in a span from 82800000 to 86400000,
    // position 84600000 gives 180000000 / 3600000 = 50. Positions outside the span are held to 0
    // and 100.
    const int percent = int(qBound<qint64>(0, (positionMs - r.spanStartMs) * 100 / span, 100));
    // One message per change of the whole percent. lastPercent starts at -1, so 0 percent is
    // reported too.
    if (percent == r.lastPercent)
        return;
    r.lastPercent = percent;
    const QString xml = QStringLiteral("<RESPONSE_PARAM DownloadPos=\"%1\" Timestamp=\"%2\"/>").arg(percent).arg(positionMs);
    sendMessage(wire::kMsgDownloadProgress, bytes(wire::buildRecordAnswer(toStd(r.devId), 0, toStd(xml))));
}

void PlatformConnection::serviceReplays(qint64 nowMs)
{
    // The index moves on only when an entry stays; after an erase the next entry has moved to the
    // same index.
    for (size_t i = 0; i < m_replays.size() && isOpen();) {
        Replay *r = m_replays[i].get();
        const std::string devId = toStd(r->devId);
        const bool more = r->pump->service(
            nowMs, [this] { return pendingBytes() > kBacklogBytes; },
            [&](const ReplayPump::Packet &p) {
                wire::PlatformMedia media;
                media.devId = devId;
                media.dataType = p.video ? 0 : 1;
                media.frameType = p.key ? 1 : 0;
                media.timeStampMs = p.timeStampMs;
                media.channel = r->channel;
                media.data = p.data;
                media.size = uint32_t(p.size);
                return send(media);
            });
        // A finished download reports the end of its span, so the client sees 100 percent before
        // the result message.
        if (r->download)
            downloadProgress(*r, more ? r->pump->position() : r->spanEndMs);
        if (more) {
            ++i;
            continue;
        }
        // A finished download ends with result 0, a replay with kEndOfData.
        if (r->download)
            sendMessage(wire::kMsgDownloadResult, bytes(wire::buildRecordAnswer(devId, 0, {})));
        else
            sendMessage(wire::kMsgReplayResult, bytes(wire::buildRecordAnswer(devId, kEndOfData, {})));
        // Destroys the replay and its pump, so r must not be used after this.
        m_replays.erase(m_replays.begin() + long(i));
    }
}

} // namespace devsim
