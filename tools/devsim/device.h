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
#include <QTcpServer>
#include <QTimer>

#include <memory>

namespace devsim {

class SimCore;
class Device;

// The 1360-byte stream header of the test loop.
std::vector<uint8_t> buildStreamHeader(const TestVideo &video, const TestAudio &audio);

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
    bool isMediaHeld() const { return m_mediaHeld; }
    void restart(int downMs);
    void bringUp();
    void injectEvent(int code, const QByteArray &data, int channel, bool onStreams = false);
    void setAnswer(int command, int result, const QByteArray &text, int times);
    void clearAnswers() { m_answers.clear(); }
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
    PtzModel &ptz(int channel) { return m_ptz[channel]; }
    QByteArray ptzAnswer(const QByteArray &text);

private:
    void onNewConnection();
    void goDown();

    DeviceSpec m_spec;
    bool m_refuseModify = false;
    SimCore *m_core;
    DeviceConfig m_config;
    QMap<int, PtzModel> m_ptz;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    bool m_up = false;
    bool m_refuse = false;
    int m_refuseResult = -10;
    bool m_stalled = false;
    bool m_mediaHeld = false;
    QList<DeviceConnection *> m_connections;
    QHash<int, Override> m_answers;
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
