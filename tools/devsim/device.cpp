/*
 * Plays the part of network video devices. A Device listens on its address, and the first frame on
 * each DeviceConnection decides whether it becomes a log-in session, a media stream or a replay.
 * Sessions pass requests to the device's config, recordings, PTZ and talk models and get answers
 * and events back; streams send media each time they are serviced. Accounts, counters, forced
 * answers and the switches for holding or refusing things live in Device and act on its
 * connections. Going down closes the server and drops the connections, after which the device can
 * come back on the same port.
 */
#include "device.h"

#include "dravik_wire_replay.h"
#include "lumeno.h"
#include "platformserver.h"
#include "simcore.h"
#include "stdtext.h"

#include <QHostAddress>

#include <cerrno>
#include <cstring>

namespace devsim {

namespace wire = dravik::wire;

namespace {

// How long a connection may stay open without telling what it is for.
constexpr int kFirstFrameTimeoutMs = 10000;
constexpr int kMaxConnections = 256;
constexpr int kRebootDownMs = 1500;
constexpr int kMaxStreamRequests = 10000;
// Once more than these 2,097,152 bytes wait to be sent on a stream, the pump is told that the
// connection is full.
constexpr qint64 kStreamBacklogBytes = 2 * 1024 * 1024;

// Result codes devices answer with.
constexpr int kErrPreviewFull = -7;
constexpr int kErrAuth = -10;
constexpr int kErrNotSupported = -20;
constexpr int kErrNoSuchChannel = -24;

// Marks a stream code that also names an NVR channel: bits 8 to 15 hold the stream and bits 0 to 7
// the channel.
constexpr int kNvrChannelFlag = 0x20000;

// Events.
constexpr int kEvTalkOpened = 6;
constexpr int kEvTalkFailed = 7;
constexpr int kEvTalkClosed = 8;
constexpr int kEvTalkCloseFailed = 9;
constexpr int kEvPtzAnswer = 21;
constexpr int kEvChannelCount = 50;
constexpr int kEvChannelStates = 51;

constexpr int kHardwareReset = 1206;
constexpr int kRebootCommand = 1007;

// Copies by length, so zero bytes inside the text survive.
QByteArray toBytes(const std::string &s)
{
    return QByteArray(s.data(), int(s.size()));
}

} // namespace

// Lays out the fixed-size header by byte offset: video flag at 32, audio flag at 34, video block
// at 36, audio block at 572. Everything not written stays 0, so a null audio leaves its flag and
// block zeroed, which announces a stream without sound.
std::vector<uint8_t> buildStreamHeader(const TestVideo &video, const TestAudio *audio)
{
    std::vector<uint8_t> header(wire::kStreamHeaderSize, 0);
    const int16_t one = 1;
    std::memcpy(header.data() + 32, &one, 2); // hasVideo
    StreamVideoBlock vb;
    // The whole block is copied out, padding included, so it is cleared first to keep stray memory
    // out of the header.
    std::memset(&vb, 0, sizeof vb);
    video.fillVideoBlock(&vb);
    std::memcpy(header.data() + 36, &vb, sizeof vb);
    if (audio) {
        std::memcpy(header.data() + 34, &one, 2); // hasAudio
        StreamAudioBlock ab;
        std::memset(&ab, 0, sizeof ab);
        audio->fillAudioBlock(&ab);
        std::memcpy(header.data() + 572, &ab, sizeof ab);
    }
    return header;
}

// ---------------------------------------------------------------- connection

DeviceConnection::DeviceConnection(QTcpSocket *socket, Device *device)
    : FramedConnection(socket, device), m_device(device)
{
    m_firstFrameTimer.setSingleShot(true);
    // The role is checked because the timer is only meant for connections that have not got one
    // yet.
    connect(&m_firstFrameTimer, &QTimer::timeout, this, [this] {
        if (m_role == Role::New)
            drop();
    });
    m_firstFrameTimer.start(kFirstFrameTimeoutMs);
}

// Frames are accepted by role: a connection gets its role from its first frame and does not change
// it for another. False is returned for a frame that cannot be decoded or does not belong to the
// role.
bool DeviceConnection::handleFrame(const wire::FrameView &frame)
{
    const auto type = static_cast<wire::MsgType>(frame.header.type);
    switch (m_role) {
    case Role::New:
        if (type == wire::MsgType::LoginRequest)
            return handleLogin(frame);
        if (type == wire::MsgType::StreamOpen)
            return handleStreamOpen(frame);
        if (frame.header.type == uint16_t(dravik::wire::ReplayOpen::kType))
            return handleReplayOpen(frame);
        return false;
    case Role::Replay:
        return handleReplayFrame(frame);
    case Role::Session:
        return handleSessionFrame(frame);
    case Role::Stream:
        if (type == wire::MsgType::StreamClose) {
            wire::StreamClose c;
            if (!wire::decodeFrame(frame, c))
                return false;
            closeGracefully();
            return true;
        }
        return false;
    }
    return false;
}

bool DeviceConnection::handleLogin(const wire::FrameView &frame)
{
    wire::LoginRequest request;
    if (!wire::decodeFrame(frame, request))
        return false;
    // Stopped only after the frame has been decoded; a broken frame does not count as a first one.
    m_firstFrameTimer.stop();
    int result = 0;
    const bool ok = m_device->checkLogin(QString::fromStdString(request.user),
                                         QString::fromStdString(request.password), &result);
    wire::LoginReply reply;
    reply.result = result;
    // The session number and the device's details are filled in only for a good log-in. A refused
    // one gets nothing but the result code.
    if (ok) {
        const DeviceSpec &spec = m_device->spec();
        m_role = Role::Session;
        m_user = QString::fromStdString(request.user);
        m_session = m_device->newSession();
        reply.serial = toStd(spec.serial);
        reply.model = toStd(spec.model);
        reply.deviceType = toStd(m_device->deviceType());
        reply.channelCount = spec.streamChannelCount();
        reply.session = m_session;
    }
    // The reply must go out before the events below, so that the client knows its log-in result
    // before it hears about channels.
    send(reply, frame.header.seq);
    if (!ok) {
        // The frame itself was valid, so the answer is true even though the connection ends.
        closeGracefully();
        return true;
    }
    if (m_device->spec().kind == DeviceKind::Nvr) {
        // An NVR tells its channel count and channel states on its own.
        sendEvent(kEvChannelCount, QByteArray::number(m_device->config().channels().size()));
        sendEvent(kEvChannelStates, m_device->config().channelStates());
    }
    return true;
}

// Checks run from log-in to media, and the first that fails decides the result code. Both refused
// and accepted requests end up in the device's list of stream requests.
bool DeviceConnection::handleStreamOpen(const wire::FrameView &frame)
{
    wire::StreamOpen open;
    if (!wire::decodeFrame(frame, open))
        return false;
    m_firstFrameTimer.stop();
    const DeviceSpec &spec = m_device->spec();
    StreamRequest record;
    record.target = QString::fromStdString(open.target);
    record.streamCode = open.streamCode;
    record.channel = open.channel;
    record.mediaPort = open.mediaPort;
    record.user = QString::fromStdString(open.user);
    // Session 0 stands for none given. Any other number counts only while the session connection
    // it belongs to is open.
    record.withSession = open.session != 0 && m_device->knowsSession(open.session);
    // Used as "return refuse(code)": it records the request, replies and closes, and returns true
    // because the frame was well formed.
    auto refuse = [&](int result) {
        record.result = result;
        m_device->recordStreamRequest(record);
        wire::StreamReply reply;
        reply.result = result;
        send(reply, frame.header.seq);
        closeGracefully();
        return true;
    };
    int loginResult = 0;
    // A known session is enough by itself. Otherwise user and password are checked, with counting
    // off, so that opening a stream does not raise the log-in counters.
    const bool authorised = record.withSession
                            || m_device->checkLogin(QString::fromStdString(open.user),
                                                    QString::fromStdString(open.password),
                                                    &loginResult, false);
    if (!authorised)
        return refuse(kErrAuth);
    if (open.kind != 0)
        return refuse(kErrNotSupported);
    // This connection still has the role New and is not in the count, so exactly kMaxStreams
    // streams can run at once.
    if (m_device->streamCount() >= Device::kMaxStreams)
        return refuse(kErrPreviewFull);

    const QString target = QString::fromStdString(open.target);
    // A target is either the bare device address or the address with this prefix. Which of the two
    // is allowed depends on the kind of device below.
    const QString hrx = QStringLiteral("hrx://") + spec.address;
    const bool hrxTarget = target == hrx;
    if (!hrxTarget && target != spec.address)
        return refuse(kErrNoSuchChannel);

    int stream = 0;
    int channel = -1;
    if (spec.kind == DeviceKind::Nvr && (open.streamCode & kNvrChannelFlag)) {
        if (!hrxTarget)
            return refuse(kErrNoSuchChannel);
        // For code 0x20103, shifting by 8 gives 0x201, whose low byte is stream 1; the low byte of
        // the code itself is channel 3.
        stream = (open.streamCode >> 8) & 0xFF;
        channel = open.streamCode & 0xFF;
        const QList<ChannelSpec> &channels = m_device->config().channels();
        // The channel is a zero-based index. A place without a camera address, or one whose camera
        // is offline, is refused just like one beyond the list.
        if (channel >= channels.size() || channels.at(channel).ipAddress.isEmpty()
            || !channels.at(channel).online)
            return refuse(kErrNoSuchChannel);
    } else {
        stream = open.streamCode;
        if (spec.kind == DeviceKind::Camera && !hrxTarget)
            return refuse(kErrNoSuchChannel);
        // A negative channel means that none was asked for. Naming one is accepted only on a
        // dual-lens device and only within its channel count.
        if (open.channel >= 0) {
            if (!spec.dualLens || open.channel >= spec.streamChannelCount())
                return refuse(kErrNoSuchChannel);
            channel = open.channel;
        }
    }
    if (stream != 0 && stream != 1)
        return refuse(kErrNoSuchChannel);

    SimCore *core = m_device->core();
    // Checked before the stream is accepted, because startMedia() uses the video without a further
    // check. Audio is required only if the device has it.
    if (!core->video(stream) || (m_device->spec().audio && !core->audio()))
        return refuse(kErrNotSupported);

    m_device->recordStreamRequest(record);
    // The role, stream index and pending reply must be set before serviceStream(), which ignores
    // connections that are not streams.
    m_role = Role::Stream;
    m_streamIndex = stream;
    m_channel = channel;
    m_replySeq = frame.header.seq;
    m_replyPending = true;
    serviceStream(core->nowMs()); // the reply, the header and the first key frame go out at once
    return true;
}

// Brings a stream up in order: reply, header, optional notice, pump. It returns false while a step
// is held back and picks up there on the next call. If the header is withheld, for instance, the
// reply goes out once and later calls try only the header.
bool DeviceConnection::startMedia(qint64 nowMs)
{
    if (m_pump)
        return true;
    if (m_replyPending) {
        if (m_device->areStreamRepliesHeld())
            return false;
        send(wire::StreamReply{}, m_replySeq);
        m_replyPending = false;
    }
    if (m_device->isHeaderWithheld())
        return false;
    SimCore *core = m_device->core();
    auto video = core->video(m_streamIndex);
    auto audio = m_device->spec().audio ? core->audio() : nullptr;
    // a muted stream or a camera without audio announces none and sends none
    const std::vector<uint8_t> header =
        buildStreamHeader(*video, m_device->hasStreamAudio() ? audio.get() : nullptr);
    wire::StreamHeaderMsg headerMsg;
    headerMsg.data = header.data();
    headerMsg.size = uint32_t(header.size());
    send(headerMsg);
    if (m_device->streamOpenNoticeCode() != 0)
        sendEvent(m_device->streamOpenNoticeCode(), m_device->streamOpenNotice());
    // Created last, since an existing pump is the sign that the reply and header are already out.
    m_pump = std::make_unique<MediaPump>(video, audio, nowMs);
    return true;
}

void DeviceConnection::serviceStream(qint64 nowMs)
{
    if (m_replay)
        return serviceReplay(nowMs);
    // The order matters. A closed or muted connection must not start, and the media hold is
    // checked after startMedia(), so a stream with held media still gets its reply and header.
    if (m_role != Role::Stream || !isOpen() || isMuted() || !startMedia(nowMs) || m_device->isMediaHeld())
        return;
    // The first function tells the pump whether the connection is full, the second sends one
    // packet.
    m_pump->service(
        nowMs, [this] { return pendingBytes() > kStreamBacklogBytes; },
        [this](const MediaPump::Packet &p) {
            // Returns true as a successful send does, so a left-out sound packet does not look
            // like a failure to the pump.
            if (!p.video && !m_device->hasStreamAudio())
                return true;
            wire::Media media;
            media.dataType = p.video ? 0 : 1;
            media.frameType = p.key ? 1 : 0;
            media.timeStampMs = p.timeStampMs;
            media.channel = m_channel;
            media.data = p.data;
            media.size = uint32_t(p.size);
            return send(media);
        });
}

// Has an effect only once the pump runs. A negative channel fits any stream with the right index;
// otherwise the channel must match too.
void DeviceConnection::requestKeyFrame(int streamIndex, int channel)
{
    if (m_pump && streamIndex == m_streamIndex && (channel < 0 || channel == m_channel))
        m_pump->requestKeyFrame();
}

void DeviceConnection::sendEvent(int code, const QByteArray &data, int channel)
{
    wire::Event event;
    event.code = code;
    event.channel = channel;
    event.data = toStd(data);
    send(event);
}

// Only requests are answered. Time sync and talk data are just counted or stored, and a log-out
// ends the connection.
bool DeviceConnection::handleSessionFrame(const wire::FrameView &frame)
{
    switch (static_cast<wire::MsgType>(frame.header.type)) {
    case wire::MsgType::Request: {
        wire::Request request;
        if (!wire::decodeFrame(frame, request))
            return false;
        handleRequest(frame.header.seq, request);
        return true;
    }
    case wire::MsgType::TimeSync: {
        wire::TimeSync sync;
        if (!wire::decodeFrame(frame, sync))
            return false;
        m_device->countTimeSync(sync.enabled, sync.maxErrorSeconds, sync.intervalSeconds);
        return true;
    }
    case wire::MsgType::TalkData: {
        wire::TalkData talk;
        if (!wire::decodeFrame(frame, talk))
            return false;
        m_device->countTalk(qint64(talk.data.size()));
        // The sound goes in with its sequence number and time as sent, in addition to the byte
        // count kept by the device.
        m_device->talk().record(QString(), talk.sequence, talk.timeMs, talk.data);
        return true;
    }
    case wire::MsgType::Logout: {
        wire::Logout logout;
        if (!wire::decodeFrame(frame, logout))
            return false;
        closeGracefully();
        return true;
    }
    default:
        return false;
    }
}

// A request is tried against forced answers first, then the recordings, then the models chosen by
// op. The response repeats op, command and channel and goes out with the request's sequence
// number, by which the client can match it.
void DeviceConnection::handleRequest(uint32_t seq, const wire::Request &request)
{
    wire::Response response;
    response.op = request.op;
    response.command = request.command;
    response.channel = request.channel;
    const QByteArray text = toBytes(request.text);
    const auto op = static_cast<wire::Op>(request.op);

    Device::Override forced;
    // Relies on the order of the Op values from GetConfig to RestoreDefault; a new config op has
    // to lie between them. The range is tested before takeOverride(), so other ops do not use up a
    // forced answer that is limited in number.
    const bool isConfigOp = request.op >= int(wire::Op::GetConfig) && request.op <= int(wire::Op::RestoreDefault);
    if (isConfigOp && m_device->takeOverride(request.command, &forced)) {
        // Recorded like any other request, answered as the test asked; a
        // refused set changes nothing.
        CommandKind kind = op == wire::Op::SetConfig ? CommandKind::Set : CommandKind::SystemControl;
        // A set that is to fail is only recorded. Anything else still takes effect in the config,
        // whose own answer is dropped in favour of the forced one.
        if (kind == CommandKind::Set && forced.result < 0)
            m_device->config().record(kind, request.command, request.channel, text, forced.result);
        else
            m_device->config().handle(kind, request.command, request.channel, text);
        response.result = forced.result;
        response.text = toStd(forced.text);
        send(response, seq);
        return;
    }

    // Record searches and the disk query come from the device's recordings.
    if (op == wire::Op::SystemControl && m_device->recordings().answer(request, &response)) {
        // Refused users get an error and no text, but command 3500 is still answered for them.
        if (m_device->recordings().refusedUsers.contains(m_user) && request.command != 3500) {
            response.result = -12;
            response.text.clear();
        }
        if (request.command == 3500 && m_device->spec().kind == DeviceKind::Nvr)
            response.text = toStd(m_device->config().nvrMedia().withDisks(toBytes(response.text)));
        // The config gets the command too, but its answer is dropped: what goes out is the one
        // from the recordings.
        m_device->config().handle(CommandKind::SystemControl, request.command, request.channel, text);
        send(response, seq);
        return;
    }

    CommandAnswer answer;
    bool reboot = false;
    // Cases that break share the sending code after the switch. The others send their own response
    // and return.
    switch (op) {
    case wire::Op::GetConfig:
        answer = m_device->config().handle(CommandKind::Get, request.command, request.channel, text);
        break;
    case wire::Op::SystemControl:
    case wire::Op::ConfigEx:
        answer = m_device->config().handle(CommandKind::SystemControl, request.command, request.channel, text);
        break;
    case wire::Op::SetConfig:
        answer = m_device->config().handle(CommandKind::Set, request.command, request.channel, text);
        break;
    case wire::Op::HardwareConfig:
        answer = m_device->config().handle(CommandKind::HardwareConfig, request.command, request.channel, text);
        break;
    case wire::Op::Reboot:
        // A reboot becomes a system command with a fixed number and no channel. Whether the device
        // really goes down is decided by the reboot flag in the config's answer.
        answer = m_device->config().handle(CommandKind::SystemControl, kRebootCommand, -1, text);
        break;
    case wire::Op::RestoreDefault:
        answer = m_device->config().handle(CommandKind::HardwareConfig, kHardwareReset, -1, text);
        break;
    case wire::Op::PtzText:
    case wire::Op::PtzCommand:
    case wire::Op::PtzAux:
        if (op == wire::Op::PtzText)
            m_device->config().record(CommandKind::Ptz, 0, request.channel, text, 0);
        // The plain acknowledgement leaves first; the device's real answer follows as an event.
        send(response, seq);
        {
            const QByteArray reply = op == wire::Op::PtzText
                ? m_device->ptzAnswer(text)
                : QByteArray("<RESPONSE_PARAM Result=\"0\" Command=\"") + QByteArray::number(request.command)
                    + "\" Value=\"" + QByteArray::number(request.value) + "\" />";
            // A null answer means that the device keeps silent; an empty one that is not null
            // would still be sent.
            if (!reply.isNull())
                sendEvent(kEvPtzAnswer, reply);
        }
        return;
    case wire::Op::KeyFrame:
        // For this op the command field carries the stream index.
        m_device->requestKeyFrame(request.command, request.channel);
        send(response, seq);
        return;
    case wire::Op::StartSpeak:
    case wire::Op::StopSpeak: {
        // The response says only that the request arrived. Whether talk opened or closed is told
        // by the event after it.
        send(response, seq);
        TalkModel &talk = m_device->talk();
        const bool start = op == wire::Op::StartSpeak;
        ++(start ? talk.status.starts : talk.status.stops);
        // Open and Fail each lead to an event; any other setting sends none, which leaves the
        // client waiting.
        const TalkReply reply = start ? talk.startReply : talk.stopReply;
        if (reply == TalkReply::Open)
            sendEvent(start ? kEvTalkOpened : kEvTalkClosed, start ? talk.openText : QByteArray(), request.channel);
        else if (reply == TalkReply::Fail)
            sendEvent(start ? kEvTalkFailed : kEvTalkCloseFailed, QByteArray(), request.channel);
        return;
    }
    case wire::Op::UploadAudio:
        response.result = m_device->acceptAudioUpload(text);
        send(response, seq);
        return;
    case wire::Op::UploadChunk:
    case wire::Op::UploadEnd:
    case wire::Op::DownloadConfig:
        handleFileRequest(seq, request);
        return;
    default:
        response.result = kErrNotSupported;
        send(response, seq);
        return;
    }
    response.result = answer.result;
    response.text = toStd(answer.text);
    reboot = answer.reboot;
    // A held answer may be released when the connection is long gone, so it keeps a guarded
    // pointer and its own copies of the response and sequence number.
    if (m_device->holdsAnswers(request.command))
        m_device->holdAnswer(request.command, [c = QPointer<DeviceConnection>(this), response, seq] {
            if (c)
                c->send(response, seq);
        });
    else
        send(response, seq);
    // Further answers of the command (an NVR's search results) travel as
    // answers of their own, with no request to match.
    for (const QByteArray &later : qAsConst(answer.laterAnswers)) {
        wire::Response extra = response;
        extra.text = toStd(later);
        send(extra, 0);
    }
    // Comes after the answer, so the session that made the change sees its result before the new
    // channel states.
    if (answer.channelsChanged)
        m_device->announceChannelStates();
    if (reboot) {
        // Let the answer leave before the device goes away.
        QPointer<Device> device(m_device);
        // restart() drops every connection, this one included, so it has to run from the event
        // loop and not while this connection is still handling a frame.
        QTimer::singleShot(100, m_device, [device] {
            if (device)
                device->restart(kRebootDownMs);
        });
    }
}

// ---------------------------------------------------------------- device

bool Device::hasStreamAudio() const
{
    return m_streamAudio && m_spec.audio
           && (m_spec.kind != DeviceKind::Camera || m_spec.capabilities.contains(QLatin1String("audio_support")));
}

// The core is the parent and so deletes the device. The constructor only prepares; listen() opens
// the port.
Device::Device(const DeviceSpec &spec, SimCore *core)
    : QObject(core), m_spec(spec), m_core(core),
      m_recordings(std::make_unique<DeviceRecordings>(spec, core->scenario()))
{
    m_upTimer.setSingleShot(true);
    connect(&m_upTimer, &QTimer::timeout, this, &Device::bringUp);
    m_ptz.setSpec(spec.ptz);
}

bool Device::load(const QString &fixtureDir, QString *error)
{
    // The default cameras must be in the spec before the config is loaded from it. A list given
    // explicitly is left alone, even an empty one.
    if (m_spec.kind == DeviceKind::Nvr && !m_spec.lanCamerasGiven)
        m_spec.lanCameras = defaultLanCameras(m_core->scenario());
    return m_config.load(m_spec, fixtureDir, error);
}

// Prefixes the model by kind, so a camera with model D4 reports IPC-D4. A decoder reports a fixed
// text whatever its model.
QString Device::deviceType() const
{
    switch (m_spec.kind) {
    case DeviceKind::Nvr: return QStringLiteral("NVR-") + m_spec.model;
    case DeviceKind::VideoServer: return QStringLiteral("DVS-") + m_spec.model;
    case DeviceKind::Decoder: return QStringLiteral("KVD-DM365");
    case DeviceKind::Camera: break;
    }
    return QStringLiteral("IPC-") + m_spec.model;
}

bool Device::listen(bool ephemeral, QString *error)
{
    // The server object is made once and used again after each time down, so its signal is
    // connected only once.
    if (!m_server) {
        m_server = new QTcpServer(this);
        m_server->setMaxPendingConnections(64);
        connect(m_server, &QTcpServer::newConnection, this, &Device::onNewConnection);
    }
    // A port used before wins, so clients find the device again after a restart. If the system
    // picked 40001 on the first, ephemeral call, bringUp() listens on 40001 again although it
    // passes false.
    const quint16 port = m_port ? m_port : (ephemeral ? 0 : m_spec.effectivePort());
    if (!m_server->listen(QHostAddress(m_spec.address), port)) {
        QString why = m_server->errorString();
        // Ports below 1024 need special rights on Linux, so this case gets a hint about what to do
        // and not just the system's message.
        if (port != 0 && port < 1024 && m_server->serverError() == QAbstractSocket::SocketAccessError)
            why = QStringLiteral("binding port %1 needs root or CAP_NET_BIND_SERVICE (%2); "
                                 "run as root or give the device another port in the scenario")
                      .arg(port).arg(QString::fromLocal8Bit(std::strerror(EACCES)));
        *error = QStringLiteral("device \"%1\" cannot listen on %2:%3: %4")
                     .arg(m_spec.id, m_spec.address).arg(port).arg(why);
        return false;
    }
    // Read back from the server, because port 0 lets the system choose the number.
    m_port = m_server->serverPort();
    m_up = true;
    return true;
}

void Device::shutDown()
{
    // Without this a pending restart would bring the device up again. Unlike goDown(), nothing is
    // reported to the core.
    m_upTimer.stop();
    if (m_server)
        m_server->close();
    m_up = false;
    // The loop runs over a copy, since drop() may take connections out of the member list.
    const auto connections = m_connections;
    for (DeviceConnection *c : connections)
        c->drop();
}

void Device::onNewConnection()
{
    acceptPending(m_server, this, m_connections, m_up, kMaxConnections, m_stalled, m_status.droppedForBadInput);
}

// Sets result in every case: 0, the forced refusal code or the log-in error. The count flag
// decides only whether the status counters change.
bool Device::checkLogin(const QString &user, const QString &password, int *result, bool count)
{
    // Comes before the accounts, so even a correct password is refused while this is on.
    if (m_refuse) {
        *result = m_refuseResult;
        m_status.refusedLogins += count ? 1 : 0;
        return false;
    }
    // The accounts come through the config, which is handed the list from the spec, and not from
    // the spec alone.
    for (const Account &a : m_config.loginAccounts(m_spec.accounts)) {
        if (a.user == user && a.password == password) {
            *result = 0;
            m_status.logins += count ? 1 : 0;
            return true;
        }
    }
    *result = kErrAuth;
    m_status.refusedLogins += count ? 1 : 0;
    return false;
}

// A session lives only as long as its connection: once that closes, its number no longer opens
// streams.
bool Device::knowsSession(quint64 session) const
{
    for (const DeviceConnection *c : m_connections) {
        if (c->role() == DeviceConnection::Role::Session && c->session() == session && c->isOpen())
            return true;
    }
    return false;
}

quint64 Device::newSession()
{
    // Unpredictable enough that a stream cannot guess another log-in's.
    return (quint64(qHash(m_spec.id)) << 32) ^ (quint64(m_core->nowMs()) << 12) ^ m_nextSession++;
}

// Counts live and replay connections apart: only the Stream role is taken, whether or not the
// connection is still open.
int Device::streamCount() const
{
    int n = 0;
    for (const DeviceConnection *c : m_connections)
        n += c->role() == DeviceConnection::Role::Stream ? 1 : 0;
    return n;
}

// Affects only later checks. Open sessions stay, and a stream that names one of them is still let
// in.
void Device::setRefuseLogins(bool refuse, int result)
{
    m_refuse = refuse;
    m_refuseResult = result;
}

void Device::dropConnections()
{
    const auto connections = m_connections;
    for (DeviceConnection *c : connections)
        c->drop();
}

// The connections stay open but go mute, and serviceStreams() stops too, so to a client the device
// seems to hang and not to be gone.
void Device::setStalled(bool stalled)
{
    m_stalled = stalled;
    for (DeviceConnection *c : qAsConst(m_connections))
        c->setMuted(stalled);
}

void Device::goDown()
{
    if (m_server)
        m_server->close();
    // Remembered before the flag is cleared, so the core hears of the change only when the device
    // was really up.
    const bool wasUp = m_up;
    m_up = false;
    dropConnections();
    if (wasUp)
        m_core->deviceAvailability(this, false);
}

// With 1500 the device comes back after a second and a half. A negative time starts no timer and
// leaves it down.
void Device::restart(int downMs)
{
    goDown();
    if (downMs >= 0)
        m_upTimer.start(downMs);
}

void Device::bringUp()
{
    // This can also be called directly while a restart is waiting, and the timer must not fire a
    // second time.
    m_upTimer.stop();
    if (m_up)
        return;
    QString error;
    if (!listen(false, &error)) {
        // There is no caller to hand the error to when the timer fires, so it is only logged and
        // the device stays down.
        qWarning("devsim: %s", qPrintable(error));
        return;
    }
    m_core->deviceAvailability(this, true);
}

// Moves the device by taking it down, changing the address and listening again on the port it had.
// If that fails it goes back to the old address.
bool Device::moveTo(const QString &address, QString *error)
{
    const QString old = m_spec.address;
    goDown();
    m_spec.address = address;
    if (!listen(false, error)) {
        m_spec.address = old;
        // The caller should learn why the new address failed, so an error from the way back is not
        // put in its place.
        QString ignored;
        listen(false, &ignored);
        // The way back can fail as well, so the real state is reported and not simply true.
        m_core->deviceAvailability(this, m_up);
        return false;
    }
    m_core->deviceAvailability(this, true);
    return true;
}

void Device::requestKeyFrame(int streamIndex, int channel)
{
    // Counts requests and not streams: one is added even if no stream matches.
    ++m_status.keyFrameRequests;
    for (DeviceConnection *c : qAsConst(m_connections))
        c->requestKeyFrame(streamIndex, channel);
}

// Sends one event to all sessions, or to all streams if onStreams is set, but never to both.
void Device::injectEvent(int code, const QByteArray &data, int channel, bool onStreams)
{
    wire::Event event;
    event.code = code;
    event.channel = channel;
    event.data = toStd(data);
    const auto role = onStreams ? DeviceConnection::Role::Stream : DeviceConnection::Role::Session;
    const auto connections = m_connections;
    for (DeviceConnection *c : connections) {
        if (c->role() == role)
            c->send(event);
    }
}

// A new answer replaces the earlier one for the same command. With times at 0 or below it is never
// used up.
void Device::setAnswer(int command, int result, const QByteArray &text, int times)
{
    m_answers.insert(command, Override{result, text, times});
}

bool Device::takeOverride(int command, Override *out)
{
    auto it = m_answers.find(command);
    if (it == m_answers.end())
        return false;
    *out = *it;
    // The answer is copied out before this line may erase it. With times 2, the first use leaves 1
    // and the second reaches 0 and removes the entry.
    if (it->times > 0 && --it->times == 0)
        m_answers.erase(it);
    return true;
}

void Device::sendRaw(const QByteArray &bytes, bool streamsToo)
{
    const auto connections = m_connections;
    for (DeviceConnection *c : connections) {
        // Sessions get the bytes in any case, streams only on request, and connections in other
        // roles never.
        if (c->role() == DeviceConnection::Role::Session
            || (streamsToo && c->role() == DeviceConnection::Role::Stream))
            c->sendRaw(bytes);
    }
}

void Device::setChannelOnline(int channel, bool online)
{
    // Callers count channels from 1 and the config from 0, so channel 3 is index 2. The states are
    // announced only if the config returns true.
    if (m_config.setChannelOnline(channel - 1, online))
        announceChannelStates();
}

void Device::announceChannelStates()
{
    injectEvent(kEvChannelStates, m_config.channelStates(), -1);
}

void Device::recordStreamRequest(const StreamRequest &request)
{
    m_streamRequests.append(request);
    // Drops the oldest request once the limit is passed, so a long run does not grow without end.
    if (m_streamRequests.size() > kMaxStreamRequests)
        m_streamRequests.removeFirst();
}

DeviceStatus Device::status() const
{
    // The counters are copied, while sessions and streams are counted afresh from the connections
    // that are open at this moment.
    DeviceStatus s = m_status;
    s.up = m_up;
    for (const DeviceConnection *c : m_connections) {
        if (!c->isOpen())
            continue;
        if (c->role() == DeviceConnection::Role::Session)
            ++s.sessions;
        else if (c->role() == DeviceConnection::Role::Stream) {
            ++s.streams;
        }
    }
    return s;
}

void Device::serviceStreams(qint64 nowMs)
{
    if (m_stalled)
        return;
    const auto connections = m_connections;
    for (DeviceConnection *c : connections) {
        // Replays are serviced as well, but their frames do not go into the device's video
        // counter.
        if (c->role() == DeviceConnection::Role::Replay) {
            c->serviceStream(nowMs);
        } else if (c->role() == DeviceConnection::Role::Stream) {
            // The connection keeps a running total, so only the growth is added: from 40 to 43
            // adds 3.
            const quint64 before = c->videoSent();
            c->serviceStream(nowMs);
            m_status.videoFramesSent += c->videoSent() - before;
        }
    }
}

} // namespace devsim
