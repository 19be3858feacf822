/*
 * Accepts framed TCP connections, logs accounts in and serves their device lists, device commands,
 * talk, live streams and replays. A connection takes nothing but a login until its account pointer
 * is set; after that each request gets a reply under its own sequence number, and results with
 * content follow as separate platform messages. Accepted watches and replays are kept per
 * connection and produce media when the server's periodic service pass reaches them. The server
 * holds what the connections share: login overrides, given names, talk settings, the stalled state
 * and the counters. Both classes loop over copies of the connection list wherever a call may
 * change it.
 */
#include "platformserver.h"

#include "device.h"
#include "lumeno.h"
#include "simcore.h"
#include "stdtext.h"

#include <QHostAddress>

#include <algorithm>
#include <cstring>

namespace devsim {

namespace wire = dravik::wire;

namespace {

constexpr int kFirstFrameTimeoutMs = 10000;
constexpr int kMaxConnections = 256;
// Above this many unsent bytes a pump is told that its connection is backed up. The comparison is
// strict, so exactly 2097152 pending bytes still pass.
constexpr qint64 kStreamBacklogBytes = 2 * 1024 * 1024;

// Platform result codes.
constexpr int kUserPassword = -105;
constexpr int kUserNotFound = -122;
constexpr int kNotFindDevice = -103;
constexpr int kNoAuthority = -12;
constexpr int kNoSuchChannel = -24;
constexpr int kNotSupported = -20;

// Platform message types.
constexpr quint32 kMsgSystemInfo = 1012;
constexpr quint32 kMsgCapability = 1020;
constexpr quint32 kMsgNetworkMode = 1112;
constexpr quint32 kMsgDeviceList = 8195;
constexpr quint32 kMsgStreamAnswer = 8196;
constexpr quint32 kMsgPtzAnswer = 8197;
constexpr quint32 kMsgTalkOpened = 8198;
constexpr quint32 kMsgTalkClosed = 8199;
constexpr quint32 kMsgDeviceOnline = 8202;
constexpr quint32 kMsgDeviceOffline = 8205;
constexpr quint32 kMsgComboInfo = 8243;
constexpr quint32 kMsgSharePermissions = 8261;

// Named in a stream answer only when the watch was accepted; a refused one carries 0 instead.
constexpr int kAudioCodecG711 = 256;

// Only the value is escaped. The name goes out as it stands, so callers must pass a literal that
// is valid as a tag.
QByteArray element(const char *name, const QString &value)
{
    return QByteArray("<") + name + '>' + DeviceConfig::xmlEscape(value) + "</" + name + '>';
}

} // namespace

// ---------------------------------------------------------------- connection

PlatformConnection::PlatformConnection(QTcpSocket *socket, PlatformServer *server)
    : FramedConnection(socket, server), m_server(server)
{
    // One shot guards the time between connecting and logging in. The handler looks at m_account
    // again, so an expiry after a login does nothing.
    m_firstFrameTimer.setSingleShot(true);
    connect(&m_firstFrameTimer, &QTimer::timeout, this, [this] {
        if (!m_account)
            drop();
    });
    m_firstFrameTimer.start(kFirstFrameTimeoutMs);
}

// Sent without a sequence number, unlike replies, because a message may also come unasked, as the
// online and offline notices do.
void PlatformConnection::sendMessage(quint32 type, const QByteArray &payload)
{
    wire::PlatformMessage m;
    m.msgType = type;
    m.payload = toStd(payload);
    send(m);
}

// Returns false for a frame that cannot be decoded or has no place at this point. That includes a
// second login: once m_account is set, PlatformLogin falls to the default branch.
bool PlatformConnection::handleFrame(const wire::FrameView &frame)
{
    const auto type = static_cast<wire::MsgType>(frame.header.type);
    // This gate is what lets the request handlers dereference m_account without testing it. A new
    // message type belongs below it unless it has to work before login.
    if (!m_account)
        return type == wire::MsgType::PlatformLogin && handleLogin(frame);
    switch (type) {
    case wire::MsgType::PlatformRequest: {
        wire::PlatformRequest request;
        if (!wire::decodeFrame(frame, request))
            return false;
        handleRequest(frame.header.seq, request);
        return true;
    }
    case wire::MsgType::PlatformTalkData: {
        wire::PlatformTalkData talk;
        if (!wire::decodeFrame(frame, talk))
            return false;
        m_server->talk().record(QString::fromStdString(talk.devId), talk.sequence, talk.timeMs, talk.data);
        return true;
    }
    case wire::MsgType::PlatformLogout: {
        wire::PlatformLogout logout;
        if (!wire::decodeFrame(frame, logout))
            return false;
        // The watches go before the close, so that no further live media is queued for them while
        // the connection finishes sending.
        m_watches.clear();
        closeGracefully();
        return true;
    }
    default:
        return false;
    }
}

// Returns false only when the frame cannot be decoded. A refused login is a normal outcome: the
// client gets the result code, then the connection closes.
bool PlatformConnection::handleLogin(const wire::FrameView &frame)
{
    wire::PlatformLogin login;
    if (!wire::decodeFrame(frame, login))
        return false;
    // Stopped for a refused login too, since that path closes the connection itself.
    m_firstFrameTimer.stop();
    const PlatformAccount *account = nullptr;
    wire::PlatformLoginReply reply;
    reply.result = m_server->checkLogin(QString::fromStdString(login.user),
                                        QString::fromStdString(login.password), &account);
    if (reply.result == 0 && account) {
        // The pointer refers to an element of the scenario's account list, so that list must not
        // be changed or replaced while connections are open.
        m_account = account;
        reply.accountName = toStd(account->user);
        // Both values derive from the user name alone, so repeated logins in one run get the same
        // ones. A remainder of 42 is padded to six digits and gives U000042; the key is padded to
        // eight hex digits.
        reply.accountId = toStd(QStringLiteral("U%1").arg(qHash(account->user) % 1000000, 6, 10, QLatin1Char('0')));
        reply.accountKey = toStd(QStringLiteral("K%1").arg(qHash(account->user + QLatin1String("#key")), 8, 16, QLatin1Char('0')));
    }
    // The reply must be queued before the close, or the client would never learn why it was
    // refused.
    send(reply, frame.header.seq);
    if (reply.result != 0)
        closeGracefully();
    return true;
}

// Takes the scenario id, not the cloud id the client uses. It is false for everything before
// login.
bool PlatformConnection::canSee(const QString &deviceId) const
{
    return m_account && (m_account->owned.contains(deviceId) || m_account->shared.contains(deviceId));
}

// "ABC-CH-3" gives device ABC and channel 2; a plain "ABC" gives channel 0. "ABC-CH-0" and
// "ABC-CH-x" give null. The upper end of the channel range is not tested here, so a caller that
// indexes by channel has to do it, as addWatch does. Null stands for an unknown device as well as
// for one the account may not see.
Device *PlatformConnection::resolve(const QString &devId, int *channel) const
{
    QString base = devId;
    *channel = 0;
    const int ch = devId.indexOf(QLatin1String("-CH-"));
    if (ch >= 0) {
        bool ok = false;
        const int n = devId.mid(ch + 4).toInt(&ok);
        if (!ok || n < 1)
            return nullptr;
        base = devId.left(ch);
        *channel = n - 1;
    }
    // Found by cloud id but checked by scenario id, because the account's lists hold scenario ids.
    Device *device = m_server->core()->deviceByCloudId(base);
    if (!device || !canSee(device->spec().id))
        return nullptr;
    return device;
}

// Each branch sends its own reply and returns. Where there is a message as well, the reply goes
// first, so the client can match the request before the content arrives.
void PlatformConnection::handleRequest(uint32_t seq, const wire::PlatformRequest &request)
{
    // Counted before any dispatch, so record requests and unsupported ones show up in the status
    // too.
    m_server->countRequest(request.op);
    // Must come before the switch: the disk query shares DvrSystemControl with the ordinary
    // commands and would otherwise go to the device configuration.
    if (handleRecordRequest(seq, request))
        return;
    wire::PlatformReply reply;
    reply.op = request.op;
    const QString devId = QString::fromStdString(request.devId);
    int channel = 0;
    switch (static_cast<wire::PlatformOp>(request.op)) {
    case wire::PlatformOp::DeviceList:
        send(reply, seq);
        sendMessage(kMsgDeviceList, m_server->deviceList(*m_account));
        if (m_account->shareNotice)
            sendMessage(kMsgSharePermissions, m_server->sharePermissions(*m_account));
        return;
    case wire::PlatformOp::AddWatch:
        // The reply only confirms receipt. Whether the watch was accepted is told by the stream
        // answer that addWatch sends.
        send(reply, seq);
        addWatch(request);
        return;
    case wire::PlatformOp::DelWatch:
        // Compares the id exactly as the client sent it, so deleting "ABC" leaves a watch on
        // "ABC-CH-1" running. Finding nothing to delete still counts as success.
        m_watches.erase(std::remove_if(m_watches.begin(), m_watches.end(),
                                       [&](const std::unique_ptr<Watch> &w) { return w->devId == devId; }),
                        m_watches.end());
        send(reply, seq);
        return;
    case wire::PlatformOp::ChannelSystemControl:
    case wire::PlatformOp::DvrSystemControl: {
        Device *device = resolve(devId, &channel);
        if (!device || !device->isUp()) {
            // A visible device that is down and a device the account cannot see are told apart
            // here.
            reply.result = device ? kNotFindDevice : kNoAuthority;
            send(reply, seq);
            return;
        }
        // Only the channel form carries a channel, in request.b; the device form passes -1.
        const bool perChannel = request.op == int(wire::PlatformOp::ChannelSystemControl);
        const int command = request.a;
        QByteArray text;
        if (command == int(kMsgNetworkMode)) {
            // The text is fixed and the result stays 0. The configuration still handles the
            // command, but its answer is not used.
            text = "<RESPONSE_PARAM NetWorkMode=\"1\" />";
            device->config().handle(CommandKind::SystemControl, command, perChannel ? request.b : -1,
                                    QByteArray::fromStdString(request.text));
        } else {
            const CommandAnswer answer = device->config().handle(
                CommandKind::SystemControl, command, perChannel ? request.b : -1,
                QByteArray::fromStdString(request.text));
            reply.result = answer.result;
            text = answer.text;
            // An NVR's system information reaches the platform in its own form.
            if (command == int(kMsgSystemInfo) && device->spec().kind == DeviceKind::Nvr && answer.result == 0)
                text = device->config().platformSystemInfo();
        }
        // A failed command ends with this reply; no message follows it.
        send(reply, seq);
        if (reply.result != 0)
            return;
        // Capability and network-mode notices name the device before the document.
        if (command == int(kMsgCapability) || command == int(kMsgNetworkMode))
            text = element("DevId", devId) + text;
        // The message type is the command number itself, so a client recognises the answer by the
        // command it sent.
        sendMessage(quint32(command), text);
        return;
    }
    case wire::PlatformOp::ModifyDeviceName: {
        Device *device = resolve(devId, &channel);
        const QString name = QString::fromStdString(request.text);
        // The missing device is tested first, then the name. The limit counts UTF-8 bytes, not
        // characters: 127 two-byte letters make 254 bytes and pass, 128 make 256 and give -2.
        reply.result = !device ? kNoAuthority : (name.isEmpty() || name.toUtf8().size() > 255) ? -2 : 0;
        // Stored under the id as sent. For an NVR, "ABC-CH-1" renames one channel, while "ABC"
        // changes the group name shown with all its channels.
        if (reply.result == 0)
            m_server->rename(devId, name); // the next device list carries it
        send(reply, seq);
        return;
    }
    case wire::PlatformOp::QueryComboInfo: {
        // Here the id is the serial number, not the cloud id, so resolve cannot be used.
        Device *device = m_server->core()->deviceBySerial(devId);
        if (!device || !canSee(device->spec().id)) {
            reply.result = kNotFindDevice;
            send(reply, seq);
            return;
        }
        send(reply, seq);
        const std::string payload = wire::buildComboInfo(request.devId, toStd(m_server->comboInfo(device->spec().id)));
        sendMessage(kMsgComboInfo, QByteArray(payload.data(), int(payload.size())));
        return;
    }
    case wire::PlatformOp::PtzText:
    case wire::PlatformOp::PtzCommand: {
        Device *device = resolve(devId, &channel);
        reply.result = device ? 0 : kNoAuthority;
        send(reply, seq);
        // A text is kept with the channel it was sent for (-1: none).
        if (device && request.op == int(wire::PlatformOp::PtzText))
            device->config().record(CommandKind::Ptz, 0, request.b, QByteArray::fromStdString(request.text), 0);
        // The reply text, its zero and the id of the device that sends it; none while held back.
        const QByteArray answer = device ? device->ptzAnswer(QByteArray::fromStdString(request.text)) : QByteArray();
        // The test is for null, not for empty: an empty answer is still sent, with its zero and
        // the device id. A request without a device has a null answer and gets the reply alone.
        // For "ABC-CH-2" the id sent is "ABC".
        if (!answer.isNull())
            sendMessage(kMsgPtzAnswer, answer + '\0' + devId.section(QStringLiteral("-CH-"), 0, 0).toUtf8());
        return;
    }
    case wire::PlatformOp::StartSpeak:
    case wire::PlatformOp::StopSpeak: {
        Device *device = resolve(devId, &channel);
        const bool start = request.op == int(wire::PlatformOp::StartSpeak);
        reply.result = device ? 0 : kNoAuthority;
        send(reply, seq);
        TalkModel &talk = m_server->talk();
        // Counted before the result matters, so refused and silent requests are included.
        ++(start ? talk.status.starts : talk.status.stops);
        const TalkReply how = start ? talk.startReply : talk.stopReply;
        if (how == TalkReply::Silent)
            return;
        const PlatformTalkAnswer &a = start ? talk.startAnswer : talk.stopAnswer;
        // The order sets the precedence: a refusal from resolve wins, then a configured failure
        // gives -1, and only then does the configured answer's own result count.
        const int result = reply.result != 0 ? reply.result : how == TalkReply::Fail ? -1 : a.result;
        const std::string payload = wire::buildTalkAnswer(request.devId, result, a.codec.toStdString(), a.sampleRate,
                                                          a.bits, a.channels);
        sendMessage(start ? kMsgTalkOpened : kMsgTalkClosed, QByteArray(payload.data(), int(payload.size())));
        return;
    }
    }
    // Reached only by operations that have no case above.
    reply.result = kNotSupported;
    send(reply, seq);
}

// Decides the result first, sends a stream answer in every case, and creates the watch only if the
// result is 0. The first check that fails sets the code, so a device that is down is reported
// before a wrong stream or channel.
void PlatformConnection::addWatch(const wire::PlatformRequest &request)
{
    const QString devId = QString::fromStdString(request.devId);
    int channel = 0;
    Device *device = resolve(devId, &channel);
    int result = 0;
    if (!device)
        result = kNoAuthority;
    else if (!device->isUp())
        result = kNotFindDevice;
    else if (request.a != 0 && request.a != 1)
        result = kNoSuchChannel;
    else if (channel >= device->spec().streamChannelCount())
        result = kNoSuchChannel;

    SimCore *core = m_server->core();
    // Any value other than 1 picks stream 0, so a refused request with an odd stream number still
    // has a header to fill.
    auto video = core->video(request.a == 1 ? 1 : 0);
    auto audio = core->audio();
    PlayerVideoHeader vh;
    // Cleared in full because both headers are sent even when there is no video or audio to fill
    // them from.
    std::memset(&vh, 0, sizeof vh);
    PlayerAudioHeader ah;
    std::memset(&ah, 0, sizeof ah);
    if (video)
        video->fillPlayerHeader(&vh);
    if (audio)
        audio->fillPlayerHeader(&ah);
    // Has to follow fillPlayerHeader, which may write this field too.
    vh.zero = request.a == 1 ? 1 : 0; // the first value names the stream
    // Tested last and only on success, so that an earlier refusal keeps its own code.
    if (result == 0 && (!video || !audio))
        result = kNotSupported;
    const std::string answer = wire::buildStreamAnswer(
        request.devId, result, result == 0 ? kAudioCodecG711 : 0,
        reinterpret_cast<const uint8_t *>(&vh), reinterpret_cast<const uint8_t *>(&ah));
    // Sent before the watch exists, so the headers reach the client ahead of the first media
    // packet.
    sendMessage(kMsgStreamAnswer, QByteArray(answer.data(), int(answer.size())));
    if (result != 0)
        return;
    // A repeated request for the same id replaces the old watch. This happens only after success,
    // so a refused request leaves the running watch alone.
    m_watches.erase(std::remove_if(m_watches.begin(), m_watches.end(),
                                   [&](const std::unique_ptr<Watch> &w) { return w->devId == devId; }),
                    m_watches.end());
    auto watch = std::make_unique<Watch>();
    watch->devId = devId;
    watch->deviceId = device->spec().id;
    watch->channel = channel;
    watch->streamIndex = request.a;
    watch->pump = std::make_unique<MediaPump>(video, audio, core->nowMs());
    m_watches.push_back(std::move(watch));
    // Serviced at once rather than at the next periodic pass. This call also serves the
    // connection's other watches and its replays.
    serviceWatches(core->nowMs());
}

// Runs the replays first, then gives each watch's pump one turn. A muted connection returns early,
// so its pumps are not called at all.
void PlatformConnection::serviceWatches(qint64 nowMs)
{
    if (!isOpen() || isMuted())
        return;
    serviceReplays(nowMs);
    // isOpen is asked again before each watch, so the pass ends once the connection has closed.
    for (size_t i = 0; i < m_watches.size() && isOpen(); ++i) {
        Watch *w = m_watches[i].get();
        const std::string devId = toStd(w->devId);
        // The pump gets two callbacks: one tells it whether the connection is backed up, the other
        // sends a packet and hands the outcome of the send back.
        w->pump->service(
            nowMs, [this] { return pendingBytes() > kStreamBacklogBytes; },
            [&](const MediaPump::Packet &p) {
                wire::PlatformMedia media;
                media.devId = devId;
                media.dataType = p.video ? 0 : 1;
                media.frameType = p.key ? 1 : 0;
                media.timeStampMs = p.timeStampMs;
                media.channel = w->channel;
                media.data = p.data;
                media.size = uint32_t(p.size);
                return send(media);
            });
    }
}

// Ends watches on the device itself and on its channels. The "-CH-" is part of the prefix so that
// ending "AB1" does not also end a watch on "AB12".
void PlatformConnection::endWatches(const QString &cloudId)
{
    m_watches.erase(std::remove_if(m_watches.begin(), m_watches.end(),
                                   [&](const std::unique_ptr<Watch> &w) {
                                       return w->devId == cloudId
                                              || w->devId.startsWith(cloudId + QLatin1String("-CH-"));
                                   }),
                    m_watches.end());
}

// ---------------------------------------------------------------- server

PlatformServer::PlatformServer(SimCore *core)
    : QObject(core), m_core(core)
{
}

// On failure returns false and writes the reason to error, which must not be null.
bool PlatformServer::listen(bool ephemeral, QString *error)
{
    const PlatformSpec &spec = m_core->scenario().platform;
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &PlatformServer::onNewConnection);
    // Port 0 lets the system choose a free port, which is why the endpoint below takes its port
    // from the socket and not from the scenario.
    const quint16 port = ephemeral ? 0 : spec.port;
    if (!m_server->listen(QHostAddress(spec.address), port)) {
        *error = QStringLiteral("platform cannot listen on %1:%2: %3")
                     .arg(spec.address).arg(port).arg(m_server->errorString());
        return false;
    }
    m_endpoint = {spec.address, m_server->serverPort()};
    return true;
}

// The listener closes first, so that no new connection arrives while the existing ones are
// dropped. It is null if listen was never called.
void PlatformServer::shutDown()
{
    if (m_server)
        m_server->close();
    dropConnections();
}

void PlatformServer::onNewConnection()
{
    acceptPending(m_server, this, m_connections, true, kMaxConnections, m_stalled, m_status.droppedForBadInput);
}

// An override for the user is looked at first, then the scenario's accounts. On 0 account is set;
// on any other result it is left untouched.
int PlatformServer::checkLogin(const QString &user, const QString &password, const PlatformAccount **account)
{
    auto it = m_loginOverrides.find(user);
    if (it != m_loginOverrides.end()) {
        // Copied out because the erase below invalidates the iterator.
        const int result = it->result;
        // With times 2 the first login leaves 1 and the second reaches 0 and removes the override.
        // A negative count is never reduced. An override with result 0 is used up the same way but
        // leaves the decision to the accounts.
        if (it->times > 0 && --it->times == 0)
            m_loginOverrides.erase(it);
        if (result != 0) {
            ++m_status.refusedLogins;
            return result;
        }
    }
    // The first account with this user name decides; a later one with the same name is never
    // tried.
    for (const PlatformAccount &a : m_core->scenario().platform.accounts) {
        if (a.user != user)
            continue;
        if (a.password != password) {
            ++m_status.refusedLogins;
            return kUserPassword;
        }
        // The account's own refusal shows only after the right password; a wrong one gives
        // kUserPassword first.
        if (a.loginResult != 0) {
            ++m_status.refusedLogins;
            return a.loginResult;
        }
        *account = &a;
        ++m_status.logins;
        return 0;
    }
    ++m_status.refusedLogins;
    return kUserNotFound;
}

// A camera gives one entry, an NVR one per channel and none for itself, so an NVR without channels
// is missing from the list. Ids unknown to the core are skipped.
QByteArray PlatformServer::deviceList(const PlatformAccount &account) const
{
    QByteArray xml = "<DeviceList>\n";
    auto add = [&](const QString &id, bool binder) {
        const Device *device = m_core->device(id);
        if (!device)
            return;
        const DeviceSpec &spec = device->spec();
        // value(0) yields a default account when the device has none, instead of failing on an
        // empty list.
        const Account login = spec.accounts.value(0);
        const bool up = device->isUp();
        auto entry = [&](const QString &devId, const QString &name, const QString &group, bool online) {
            xml += "<Device>";
            xml += element("DevId", devId);
            xml += element("DevSN", spec.serial);
            xml += element("DevName", name);
            xml += element("DevGroupName", group);
            xml += element("IsBinder", binder ? QStringLiteral("1") : QStringLiteral("0"));
            xml += element("NvrOnLine", spec.kind == DeviceKind::Nvr && up ? QStringLiteral("1") : QStringLiteral("0"));
            xml += element("OnLine", online ? QStringLiteral("1") : QStringLiteral("0"));
            xml += element("LoginName", login.user);
            xml += element("LoginPassword", login.password);
            xml += element("DevType", QString::number(spec.devType));
            xml += element("DevSubType", QString::number(spec.devSubType));
            xml += element("feature", spec.dualLens ? QStringLiteral("1") : QStringLiteral("0"));
            xml += "</Device>\n";
        };
        if (spec.kind == DeviceKind::Nvr) {
            // Taken from the device's current configuration, not from the scenario's
            // specification.
            const QList<ChannelSpec> &channels = device->config().channels();
            for (int i = 0; i < channels.size(); ++i) {
                const ChannelSpec &c = channels.at(i);
                const QString channelId = spec.cloudId + QStringLiteral("-CH-%1").arg(i + 1);
                // A channel counts as online only if the NVR is up, the channel is marked online
                // and it has an address. Given names replace the scenario's for both the channel
                // and the group.
                entry(channelId, m_names.value(channelId, c.name), m_names.value(spec.cloudId, spec.name),
                      up && c.online && !c.ipAddress.isEmpty());
            }
        } else {
            entry(spec.cloudId, m_names.value(spec.cloudId, spec.name), QStringLiteral("Default"), up);
        }
    };
    for (const QString &id : account.owned)
        add(id, true);
    for (const QString &id : account.shared)
        add(id, false);
    xml += "</DeviceList>\n";
    return xml;
}

QByteArray PlatformServer::sharePermissions(const PlatformAccount &account) const
{
    QByteArray xml = "<SharePermissions>\n";
    for (const QString &id : account.owned + account.shared) {
        const Device *device = m_core->device(id);
        if (!device)
            continue;
        const DeviceSpec &spec = device->spec();
        // The count is the NVR's channels, 2 for a dual-lens camera and 0 for any other. A count
        // of 3 gives the list "1,2,3"; 0 gives an empty list.
        const int count = spec.kind == DeviceKind::Nvr ? spec.channels.size() : (spec.dualLens ? 2 : 0);
        QStringList channels;
        for (int i = 1; i <= count; ++i)
            channels << QString::number(i);
        xml += "<ls>";
        xml += element("DevID", spec.cloudId);
        // A permission set for this device takes the place of the account's general one.
        xml += element("SharePermissions", account.devicePermissions.value(id, account.sharePermissions));
        xml += element("DevTypeID", QString::number(spec.devType));
        xml += element("ChannelPermissions", channels.join(QLatin1Char(',')));
        xml += element("DevChannelCount", QString::number(count));
        xml += "</ls>\n";
    }
    xml += "</SharePermissions>\n";
    return xml;
}

// Looked up by scenario id; a device without a document of its own gets the fixed default.
QByteArray PlatformServer::comboInfo(const QString &deviceId) const
{
    const auto it = m_combo.constFind(deviceId);
    if (it != m_combo.constEnd())
        return *it;
    return "<ComboInfo><flow><tstcard>1</tstcard><remind>0</remind><comboType>2</comboType></flow></ComboInfo>";
}

void PlatformServer::deviceAvailability(Device *device, bool up)
{
    const DeviceSpec &spec = device->spec();
    // Without a cloud id the device has no name on the platform, so there is nothing to announce.
    if (spec.cloudId.isEmpty())
        return;
    const auto connections = m_connections;
    for (PlatformConnection *c : connections) {
        if (!c->canSee(spec.id))
            continue;
        // Ended before the offline notice goes out, so no live media of the device follows it.
        if (!up)
            c->endWatches(spec.cloudId);
        c->sendMessage(up ? kMsgDeviceOnline : kMsgDeviceOffline, spec.cloudId.toUtf8());
    }
}

// An empty account name addresses each logged-in connection. The login test must stay first, since
// account() is null before login.
void PlatformServer::injectMessage(quint32 type, const QByteArray &payload, const QString &account)
{
    const auto connections = m_connections;
    for (PlatformConnection *c : connections) {
        if (c->isLoggedIn() && (account.isEmpty() || c->account()->user == account))
            c->sendMessage(type, payload);
    }
}

// A times of 0 removes the override, a positive value limits it to that many logins, and a
// negative one keeps it until it is removed. Setting a new one replaces the old count.
void PlatformServer::setLoginResult(const QString &user, int result, int times)
{
    if (times == 0)
        m_loginOverrides.remove(user);
    else
        m_loginOverrides.insert(user, LoginOverride{result, times});
}

void PlatformServer::setStalled(bool stalled)
{
    // Kept as well as passed on, because serviceWatches and newly accepted connections need it
    // too.
    m_stalled = stalled;
    for (PlatformConnection *c : qAsConst(m_connections))
        c->setMuted(stalled);
}

void PlatformServer::dropConnections()
{
    // The copy keeps the loop valid if dropping a connection takes it out of m_connections.
    const auto connections = m_connections;
    for (PlatformConnection *c : connections)
        c->drop();
}

// Sessions and watches are counted afresh into a copy, so repeated calls do not add up.
PlatformStatus PlatformServer::status() const
{
    PlatformStatus s = m_status;
    for (const PlatformConnection *c : m_connections) {
        if (c->isOpen() && c->isLoggedIn()) {
            ++s.sessions;
            s.watches += c->watchCount();
        }
    }
    return s;
}

void PlatformServer::serviceWatches(qint64 nowMs)
{
    // A stalled server gives the pumps no turn, whatever the state of each connection.
    if (m_stalled)
        return;
    const auto connections = m_connections;
    for (PlatformConnection *c : connections)
        c->serviceWatches(nowMs);
}

} // namespace devsim
