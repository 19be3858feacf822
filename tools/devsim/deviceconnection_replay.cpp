// Replay and download connections of a simulated device.
#include "device.h"

#include "dravik_wire_replay.h"
#include "simcore.h"
#include "stdtext.h"

#include <QDateTime>


namespace devsim {

namespace wire = dravik::wire;

namespace {
// Serves replay and download connections. The opening frame is checked in handleReplayOpen, which
// answers, sends the stream header and hands the connection a ReplayPump; serviceReplay then draws
// packets from the pump until it runs dry, and handleReplayFrame passes the client's control
// commands to it. A connection counts as a replay once its opening has been accepted, and the
// device's limits rest on that. A null m_replay means that the stream is over, and the later steps
// test for it.
constexpr int kNoVideo = -15;
constexpr int kNoAuthority = -12;
constexpr int kAuth = -10;
constexpr int kNoSuchChannel = -24;
constexpr int kEndOfData = -16;
constexpr qint64 kBacklogBytes = 2 * 1024 * 1024;
constexpr int kReplayStream = 1;  // replays play the sub-stream loop

} // namespace

// Replays and downloads are counted apart because each has its own limit. A connection still being
// opened is not included, as its role is set after the limit checks.
int Device::replayCount(bool downloads) const
{
    int n = 0;
    for (const DeviceConnection *c : m_connections)
        n += c->role() == DeviceConnection::Role::Replay && c->isDownload() == downloads ? 1 : 0;
    return n;
}

void Device::breakReplays()
{
    // The loop walks a copy, so a connection that leaves m_connections while it is dropped does
    // not upset the iteration.
    const auto connections = m_connections;
    for (DeviceConnection *c : connections)
        if (c->role() == DeviceConnection::Role::Replay)
            c->drop();
}

bool DeviceConnection::handleReplayOpen(const wire::FrameView &frame)
{
    wire::ReplayOpen open;
    if (!wire::decodeFrame(frame, open))
        return false;
    m_firstFrameTimer.stop();
    DeviceRecordings &rec = m_device->recordings();
    const bool download = open.kind == int(wire::ReplayKind::Download);
    // Sends the reason under the request's sequence number before closing. It returns true because
    // a refused opening is still a handled frame.
    auto refuse = [&](int result) {
        wire::ReplayReply reply;
        reply.result = result;
        send(reply, frame.header.seq);
        closeGracefully();
        return true;
    };
    int loginResult = 0;
    const QString user = QString::fromStdString(open.user);
    // A known session is enough by itself; the user and password are checked only when it is 0 or
    // unknown.
    const bool authorised = (open.session != 0 && m_device->knowsSession(open.session))
                            || m_device->checkLogin(user, QString::fromStdString(open.password), &loginResult, false);
    if (!authorised)
        return refuse(kAuth);
    if (rec.refusedUsers.contains(user))
        return refuse(kNoAuthority);
    if (!rec.hasSource(open.channel1, open.lens))
        return refuse(kNoSuchChannel);
    // The count leaves out this connection, so with a limit of 2 the third download is refused. A
    // negative limit means no limit, and 0 refuses them all.
    if (download && rec.maxDownloads >= 0 && m_device->replayCount(true) >= rec.maxDownloads)
        return refuse(rec.downloadLimitResult);
    if (!download && rec.maxReplays >= 0 && m_device->replayCount(false) >= rec.maxReplays)
        return refuse(rec.replayLimitResult);
    const QDateTime start = QDateTime::fromString(QString::fromStdString(open.start), QStringLiteral("yyyyMMddHHmmss"));
    const QDateTime end = QDateTime::fromString(QString::fromStdString(open.end), QStringLiteral("yyyyMMddHHmmss"));
    // A replay may come without a usable end, but a download needs one later than its start.
    if (!start.isValid() || (download && (!end.isValid() || end <= start)))
        return refuse(-2);

    SimCore *core = m_device->core();
    auto video = core->video(kReplayStream);
    auto audio = core->audio();
    if (!video || !audio)
        return refuse(-20);
    // A download spans one day at most: it ends at the span's end or midnight.
    const qint64 endMs = download ? (end.date() == start.date() ? end.time().msecsSinceStartOfDay()
                                                                : 24LL * 3600 * 1000)
                                  : -1;
    const int mask = download ? -1 : open.mask;
    auto pump = std::make_unique<ReplayPump>(video, audio, &rec, open.channel1, open.lens, start.date(),
                                             start.time().msecsSinceStartOfDay(), mask, endMs, core->nowMs());
    // Tested before the counters and the connection's state change, so an opening without data
    // leaves no trace in them.
    if (!pump->hasData())
        return refuse(kNoVideo);

    (download ? rec.downloadsOpened : rec.replaysOpened)++;
    m_role = Role::Replay;
    m_download = download;
    m_replayChannel1 = open.channel1;
    m_replayLens = open.lens;
    // A lens number takes precedence; otherwise the 1-based channel becomes 0-based, so channel 3
    // gives 2. A channel of 0 stays at 0 and does not turn negative.
    m_channel = open.lens >= 0 ? open.lens : qMax(0, open.channel1 - 1);
    m_replay = std::move(pump);
    // The client gets the accepting reply first, then the stream header, then media.
    send(wire::ReplayReply{}, frame.header.seq);
    const std::vector<uint8_t> header = buildStreamHeader(*video, audio.get());
    wire::StreamHeaderMsg headerMsg;
    // The message points into the local vector, which must therefore outlive the send.
    headerMsg.data = header.data();
    headerMsg.size = uint32_t(header.size());
    send(headerMsg);
    // Starts the stream at once instead of waiting for the next service round.
    serviceReplay(core->nowMs());
    return true;
}

bool DeviceConnection::handleReplayFrame(const wire::FrameView &frame)
{
    if (frame.header.type == uint16_t(wire::MsgType::StreamClose)) {
        closeGracefully();
        return true;
    }
    if (frame.header.type == uint16_t(wire::MsgType::KeepAliveAck))
        return true;
    wire::ReplayControl c;
    if (!wire::decodeFrame(frame, c))
        return false;
    // Recorded before it is acted on, so that Stop and commands arriving after the end of the
    // stream show up too.
    ReplayControlRecord record;
    record.channel1 = m_replayChannel1;
    record.lens = m_replayLens;
    record.command = c.command;
    record.value = c.value;
    record.frameMode = c.frameMode;
    record.position = c.position;
    m_device->recordings().controls.append(record);
    if (c.command == int(wire::ReplayCommand::Stop)) {
        // Without its pump, a later serviceReplay returns at once and sends no more media or end
        // message.
        m_replay.reset();
        closeGracefully();
        return true;
    }
    if (m_replay)
        m_replay->control(c.command, c.value, c.frameMode, c.position, m_device->core()->nowMs());
    return true;
}

void DeviceConnection::serviceReplay(qint64 nowMs)
{
    if (!m_replay || !isOpen() || isMuted())
        return;
    // Copied on each round, so switching the stall on or off also reaches downloads already
    // running.
    if (m_download)
        m_replay->setStalled(m_device->recordings().downloadsStalled);
    const bool more = m_replay->service(
        nowMs, [this] { return pendingBytes() > kBacklogBytes; },
        [this](const ReplayPump::Packet &p) {
            wire::Media media;
            media.dataType = p.video ? 0 : 1;
            media.frameType = p.key ? 1 : 0;
            media.timeStampMs = p.timeStampMs;
            media.channel = m_channel;
            media.data = p.data;
            media.size = uint32_t(p.size);
            return send(media);
        });
    if (!more) {
        // Dropping the pump first makes sure that the end is announced once.
        m_replay.reset();
        wire::ReplayEnd end;
        end.result = kEndOfData;
        send(end);
        closeGracefully();
    }
}

} // namespace devsim
