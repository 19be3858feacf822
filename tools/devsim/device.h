// One simulated LAN device: its listener, its log-in and stream connections,
// its configuration and the test controls that act on it. Lives on the
// simulator's I/O thread.
#pragma once

#include "devsim.h"
#include "framedconnection.h"
#include "mediapump.h"
#include "ptzmodel.h"
#include "recordings.h"
#include "replaypump.h"
#include "talkmodel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QTcpServer>
#include <QTimer>

#include <functional>
#include <memory>

namespace devsim {

class SimCore;
class Device;

// The 1360-byte stream header of the test loop (no audio part without audio).
std::vector<uint8_t> buildStreamHeader(const TestVideo &video, const TestAudio *audio);

class DeviceConnection : public FramedConnection
{
    Q_OBJECT
public:
    enum class Role { New, Session, Stream, Replay };

    DeviceConnection(QTcpSocket *socket, Device *device);

    Role role() const { return m_role; }
    quint64 session() const { return m_session; }
    // Sends the media due now (stream connections).
    void serviceStream(qint64 nowMs);
    void requestKeyFrame(int streamIndex, int channel);
    int streamIndex() const { return m_streamIndex; }
    int streamChannel() const { return m_channel; }
    quint64 videoSent() const { return m_pump ? m_pump->videoSent() : 0; }
    // Replays and downloads (deviceconnection_replay.cpp).
    bool isDownload() const { return m_download; }

protected:
    bool handleFrame(const dravik::wire::FrameView &frame) override;

private:
    bool handleLogin(const dravik::wire::FrameView &frame);
    bool handleStreamOpen(const dravik::wire::FrameView &frame);
    // Sends the stream reply and header and starts the media pump; false
    // while the device holds stream replies or withholds headers.
    bool startMedia(qint64 nowMs);
    bool handleSessionFrame(const dravik::wire::FrameView &frame);
    void handleRequest(uint32_t seq, const dravik::wire::Request &request);
    void handleFileRequest(uint32_t seq, const dravik::wire::Request &request);  // devicefiles.cpp
    void sendUpgradeVerdict();
    void sendEvent(int code, const QByteArray &data, int channel = -1);
    bool handleReplayOpen(const dravik::wire::FrameView &frame);
    bool handleReplayFrame(const dravik::wire::FrameView &frame);
    void serviceReplay(qint64 nowMs);

    Device *m_device;
    Role m_role = Role::New;
    quint64 m_session = 0;
    int m_streamIndex = 0;
    int m_channel = -1;       // 0-based stream channel (NVR channel or lens)
    std::unique_ptr<MediaPump> m_pump;
    uint32_t m_replySeq = 0;  // the stream request's, answered by startMedia
    bool m_replyPending = false;
    QTimer m_firstFrameTimer;
    QString m_user;           // the log-in's account
    std::unique_ptr<ReplayPump> m_replay;
    bool m_download = false;
    int m_replayChannel1 = 0;
    int m_replayLens = -1;
};

class Device : public QObject
{
    Q_OBJECT
public:
    Device(const DeviceSpec &spec, SimCore *core);

    bool load(const QString &fixtureDir, QString *error);
    bool listen(bool ephemeral, QString *error);
    void shutDown();

    const DeviceSpec &spec() const { return m_spec; }
    SimCore *core() const { return m_core; }
    DeviceConfig &config() { return m_config; }
    const DeviceConfig &config() const { return m_config; }
    Endpoint endpoint() const { return {m_spec.address, m_port}; }
    bool isUp() const { return m_up; }
    QString deviceType() const;

    // Test controls.
    void setRefuseLogins(bool refuse, int result);
    void dropConnections();
    void setStalled(bool stalled);
    void setMediaHeld(bool held) { m_mediaHeld = held; }
    void setHeaderWithheld(bool withheld) { m_headerWithheld = withheld; }
    bool isHeaderWithheld() const { return m_headerWithheld; }
    void setStreamRepliesHeld(bool held) { m_repliesHeld = held; }
    bool areStreamRepliesHeld() const { return m_repliesHeld; }
    bool isMediaHeld() const { return m_mediaHeld; }
    void restart(int downMs);
    // A camera takes the version text (tag 1) of an accepted firmware
    // package as its file-system version; other files change nothing.
    void installFirmware(const QByteArray &package);
    void bringUp();
    void injectEvent(int code, const QByteArray &data, int channel, bool onStreams = false);
    void setStreamOpenNotice(int code, const QByteArray &data)
    {
        m_openNoticeCode = code;
        m_openNotice = data;
    }
    int streamOpenNoticeCode() const { return m_openNoticeCode; }
    const QByteArray &streamOpenNotice() const { return m_openNotice; }
    void setAnswer(int command, int result, const QByteArray &text, int times);
    void clearAnswers() { m_answers.clear(); }
    // Answers of a held command wait until it is released (simulator_config.cpp).
    void setAnswersHeld(int command, bool held);
    bool holdsAnswers(int command) const { return m_heldCommands.contains(command); }
    void holdAnswer(int command, std::function<void()> send) { m_heldAnswers.append({command, std::move(send)}); }
    void sendRaw(const QByteArray &bytes, bool streamsToo);
    void setChannelOnline(int channel, bool online);
    bool moveTo(const QString &address, QString *error);
    // The netmask and gateway that the discovery reports from now on.
    void setNetmaskGateway(const QString &netmask, const QString &gateway)
    {
        m_spec.netmask = netmask;
        m_spec.gateway = gateway;
    }
    // A refused address change answers `result` and changes nothing.
    void setRefuseModify(bool refuse) { m_refuseModify = refuse; }
    bool refusesModify() const { return m_refuseModify; }
    // The address its search replies carry; empty: its own.
    void setSearchAddress(const QByteArray &text) { m_searchAddress = text; }
    QByteArray searchAddress() const { return m_searchAddress.isEmpty() ? m_spec.address.toLatin1() : m_searchAddress; }

    DeviceStatus status() const;
    const QList<StreamRequest> &streamRequests() const { return m_streamRequests; }
    void clearStreamRequests() { m_streamRequests.clear(); }
    void recordStreamRequest(const StreamRequest &request);
    void serviceStreams(qint64 nowMs);

    // Used by the connections.
    struct Override
    {
        int result = 0;
        QByteArray text;
        int times = -1;
    };
    bool takeOverride(int command, Override *out);
    bool checkLogin(const QString &user, const QString &password, int *result, bool count = true);
    bool knowsSession(quint64 session) const;
    quint64 newSession();
    bool isStalled() const { return m_stalled; }
    void countTimeSync(int enabled, int maxError, int interval);
    // An uploaded alarm sound: 0 when accepted, else the refusal code.
    int acceptAudioUpload(const QByteArray &pcm);
    void countTalk(qint64 bytes) { m_status.talkBytes += bytes; }
    TalkModel &talk() { return m_talk; }
    // A camera without "audio_support" streams no audio, nor one muted.
    void setStreamAudio(bool on) { m_streamAudio = on; }
    bool hasStreamAudio() const;
    // Firmware and configuration transfers (devicefiles.cpp).
    struct FileState
    {
        FileTransferStatus status;
        QByteArray partial;     // the upload in progress
        int checkMs = 2000;
        int verdict = 0;
        int rebootDownMs = 1500;
        TransferFault fault = TransferFault::None;
        qint64 stallAfter = 0;
    };
    FileState &files() { return m_files; }
    QByteArray configDocument(int kind) const;
    void announceChannelStates();
    void requestKeyFrame(int streamIndex, int channel);
    int streamCount() const;
    DeviceRecordings &recordings() { return *m_recordings; }
    int replayCount(bool downloads) const;
    void breakReplays();
    static constexpr int kMaxStreams = 128;
    // The PTZ state of the device (channel 0) or of an NVR channel, and the
    // reply to one PTZ text (an NVR's channel prefix picks the channel).
    PtzModel &ptz(int channel) { return m_ptz.model(channel); }
    PtzDevice &ptzDevice() { return m_ptz; }
    // Null when a test holds the reply back.
    QByteArray ptzAnswer(const QByteArray &text) { return m_ptz.answer(text); }

private:
    void onNewConnection();
    void goDown();

    DeviceSpec m_spec;
    bool m_refuseModify = false;
    QByteArray m_searchAddress;
    SimCore *m_core;
    DeviceConfig m_config;
    PtzDevice m_ptz;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    bool m_up = false;
    bool m_refuse = false;
    int m_refuseResult = -10;
    bool m_stalled = false;
    bool m_mediaHeld = false;
    int m_openNoticeCode = 0;
    QByteArray m_openNotice;
    bool m_headerWithheld = false;
    bool m_repliesHeld = false;
    QList<DeviceConnection *> m_connections;
    QHash<int, Override> m_answers;
    QSet<int> m_heldCommands;
    QList<QPair<int, std::function<void()>>> m_heldAnswers;
    QList<StreamRequest> m_streamRequests;
    DeviceStatus m_status;
    quint64 m_nextSession = 1;
    QTimer m_upTimer;
    std::unique_ptr<DeviceRecordings> m_recordings;
    FileState m_files;
    TalkModel m_talk;
    bool m_streamAudio = true;
};

} // namespace devsim
