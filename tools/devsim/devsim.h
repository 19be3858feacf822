// devsim: simulated Harlux cameras, NVRs and the cloud platform on loopback.
//
// Tests start it in-process:
//
//     devsim::Scenario scenario;
//     devsim::Scenario::fromFile(devsim::defaultScenarioPath(), &scenario, &error);
//     devsim::Simulator sim(scenario);
//     QVERIFY2(sim.start(&error), qPrintable(error));
//     ... drive the client library against sim.endpoint("cam-1") ...
//     sim.stop();   // also done by the destructor; joins the I/O thread
//
// Everything network-facing runs on the simulator's own I/O thread. The
// control calls below may be made from any other thread; each waits until
// the I/O thread has carried it out, so its effect is in place on return.
//
// What it serves (wire protocol: platform/dravik/PROTOCOL.md):
//  - each LAN device on its own loopback address and device port (cameras,
//    video servers and decoders 8091, NVRs 555, or the scenario's port):
//    log-in with per-device accounts, events (NVRs send 50 and 51 after
//    log-in), gets / sets / system controls answered from the fixture
//    documents, reboot and factory reset, PTZ and talk, and live streams
//    (1360-byte header, then the H.264 test loop and G.711 audio in real
//    time; main stream 640x360, sub stream 320x180);
//  - the discovery service (UDP, default 127.0.0.1:18093): one reply per
//    device to each search request;
//  - the platform (default 127.0.0.2:18080): accounts, the device list 8195,
//    share permissions 8261 after it, watched streams (8196 then media),
//    capability / system notices, data plan 8243, PTZ 8197, talk 8198/8199,
//    online 8202 / offline 8205 when a device goes up or down.
// Every frame from a client is checked by the shared codec: an oversized,
// truncated or garbage frame drops that one connection.
#pragma once

#include "deviceconfig.h"
#include "recordings.h"
#include "scenario.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace devsim {

class SimCore;

struct Endpoint
{
    QString address;
    quint16 port = 0;
};

// What a device sees at the moment.
struct DeviceStatus
{
    bool up = false;            // listening and accepting
    int sessions = 0;           // logged-in connections
    int streams = 0;            // running live streams
    int logins = 0;             // accepted log-ins so far
    int refusedLogins = 0;      // refused log-ins so far
    int droppedForBadInput = 0; // connections dropped on a bad frame
    int timeSyncs = 0;          // time-sync messages received
    qint64 talkBytes = 0;       // talk audio received
    int audioUploads = 0;       // alarm sounds accepted
    QByteArray lastAudioUpload; // the last accepted alarm sound (raw PCM)
    int lastTimeSyncEnabled = -1;   // values of the last time-sync message
    int lastTimeSyncMaxError = -1;
    int lastTimeSyncInterval = -1;
    quint64 videoFramesSent = 0;
    int keyFrameRequests = 0;   // key frames asked for on a session
};

// One stream request a device received (the password is not kept).
struct StreamRequest
{
    QString target;
    int streamCode = 0;
    int channel = -1;
    int mediaPort = 0;
    QString user;
    bool withSession = false;   // carried a live log-in session
    int result = 0;             // the device's StreamReply result
};

// One address change a device was asked for through the discovery service.
struct ModifyRequest
{
    QString deviceId;           // the search id (serial) it named
    QString ip;
    QString netmask;
    QString gateway;
    int dhcp = 0;
    int fullNetcomState = 0;
    int result = 0;             // what devsim answered
};

// Files a device received or handed out (firmware packages, configuration).
struct FileTransferStatus
{
    int firmwareUploads = 0;    // complete packages received
    QByteArray lastFirmware;
    QString lastFirmwareName;
    int configUploads = 0;      // complete configuration files received
    QByteArray lastConfig;
    int lastConfigKind = 0;     // 2 plain (.xml), 3 compressed (.tgz)
    int lastConfigLock = -1;    // lock byte of a compressed upload, -1 none
    int configDownloads = 0;
    qint64 bytesReceived = 0;   // upload bytes taken so far
};

// How a device treats file transfers: Refuse answers every chunk with a
// failure, Stall stops answering once it holds stallAfterBytes of a file.
enum class TransferFault { None, Refuse, Stall };

struct PlatformStatus
{
    int sessions = 0;
    int watches = 0;
    int logins = 0;
    int refusedLogins = 0;
    int droppedForBadInput = 0;
    QList<int> requestOps;      // platform request ops received, in order
};

// ---- talk
// One talk packet received: by a LAN device, or by the platform for a
// device id.
struct TalkPacketRecord
{
    int length = 0;
    int sequence = 0;
    quint32 timeMs = 0;
    QString devId;              // platform packets: the device id named
    QByteArray data;            // the encoded audio
};

// How talk requests are answered. Open: event 6 (platform 8198 with the
// answer's result) for a start, event 8 (8199) for a stop. Fail: event 7
// for a start, 9 for a stop (platform: the answer with result -1). Silent:
// no answer at all.
enum class TalkReply { Open, Fail, Silent };

struct TalkStatus
{
    int starts = 0;
    int stops = 0;
    QList<TalkPacketRecord> packets; // the first 4096 received
};

// The platform's 8198 / 8199 answer to a talk request.
struct PlatformTalkAnswer
{
    int result = 0;
    QByteArray codec = "G711A";
    int sampleRate = 8000;
    int bits = 16;
    int channels = 1;
};

class Simulator
{
public:
    explicit Simulator(const Scenario &scenario);
    ~Simulator();
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    // Loads the fixtures, binds every device, the discovery service and the
    // platform, and starts the I/O thread. Fails with a clear message (for
    // instance a port below 1024 without the right to bind it).
    bool start(QString *error = nullptr);
    // Closes every connection and listener and joins the I/O thread.
    void stop();
    bool isRunning() const;

    const Scenario &scenario() const { return m_scenario; }
    // Bound endpoints (the real port when the scenario asked for port 0).
    Endpoint endpoint(const QString &deviceId) const;
    Endpoint discoveryEndpoint() const;
    Endpoint platformEndpoint() const;
    // One line per served endpoint, for the program's start-up output.
    QStringList describe() const;

    // ---- LAN devices (deviceId = the scenario's id)
    // Refuse further log-ins with `result` (-10: credentials refused).
    void setRefuseLogins(const QString &deviceId, bool refuse, int result = -10);
    // Closes every connection of the device at once (sessions and streams).
    void dropConnections(const QString &deviceId);
    // A stalled device reads and discards its input and sends nothing.
    void setStalled(const QString &deviceId, bool stalled);
    // A device that holds its media opens streams and sends their header but
    // no packet until released (tests of what a pane shows before its first
    // picture).
    void holdMedia(const QString &deviceId, bool hold);
    // A device that withholds the stream header answers stream requests but
    // sends neither the header nor media until released; then each open
    // stream gets its header and the media from a key frame on.
    void withholdStreamHeader(const QString &deviceId, bool withhold);
    // Stream requests are recorded but not answered until released (the
    // client's open call waits meanwhile); then each gets its reply.
    void holdStreamReplies(const QString &deviceId, bool hold);
    // Drops every connection and stops listening; after downMs it listens
    // again (downMs < 0: until bringUp()). The platform reports the device
    // offline meanwhile.
    void restartDevice(const QString &deviceId, int downMs = 1000);
    void bringUp(const QString &deviceId);
    // The device takes another loopback address, as a DHCP server or another
    // tool may give it: it drops its connections and listens there, and
    // searches report it there. False (the device stays) when it cannot
    // listen on it.
    bool moveDevice(const QString &deviceId, const QString &address);
    // Sends an event to every logged-in session of the device.
    void injectEvent(const QString &deviceId, int code, const QByteArray &data, int channel = -1);
    // Sends a stream notice (24 resumed, 76 status) on every live stream of
    // the device; the client hands it on with the stream handle.
    void injectStreamEvent(const QString &deviceId, int code, const QByteArray &data);
    // Every live stream the device opens from now on gets this stream
    // notice right after its header (76 with a status text says why the
    // device refuses the stream, e.g. too many previews); the text may be
    // malformed. code 0 ends it.
    void setStreamOpenNotice(const QString &deviceId, int code, const QByteArray &data);
    // Answers the next `times` requests of `command` (-1: all) with this
    // result and text, whatever the fixtures say; the text may be malformed.
    // A set answered with a negative result is recorded and changes nothing.
    void setAnswer(const QString &deviceId, int command, int result, const QByteArray &text,
                   int times = -1);
    void clearAnswers(const QString &deviceId);
    // Holds the device's answers to `command` back (the request is still
    // carried out and recorded); releasing sends the held ones in order.
    void holdAnswers(const QString &deviceId, int command, bool hold);
    // Sends this raw frame on every logged-in session (bad-input tests of
    // the client library).
    void sendRaw(const QString &deviceId, const QByteArray &bytes, bool streamsToo = false);
    // NVR channel state (1-based channel); logged-in sessions get event 51.
    void setChannelOnline(const QString &deviceId, int channel, bool online);

    // Every text the device received (gets, sets, system controls), in order.
    QList<ReceivedText> received(const QString &deviceId) const;
    void clearReceived(const QString &deviceId);
    // Every stream request the device received, in order.
    QList<StreamRequest> streamRequests(const QString &deviceId) const;
    void clearStreamRequests(const QString &deviceId);
    // The device's current answer document for a command code.
    QByteArray document(const QString &deviceId, int code) const;
    DeviceStatus status(const QString &deviceId) const;

    // ---- NVR channel management (simulator_nvrchannels.cpp)
    // The cameras the NVR's LAN search finds, with the addresses they have
    // now, and the NVR's channels as its channel list reports them.
    QList<LanCameraSpec> lanCameras(const QString &deviceId) const;
    QList<ChannelSpec> nvrChannels(const QString &deviceId) const;

    // ---- PTZ (simulator_ptz.cpp); channel: an NVR's 1-based channel, else 0
    // The next `times` PTZ replies to the command word (-1: all; "GetPresetList",
    // "SetLocateCfg", ...) are `reply` instead, or none at all for a null
    // `reply`; the command still changes the device's PTZ state.
    void setPtzReply(const QString &deviceId, const QByteArray &command, const QByteArray &reply,
                     int times = -1);
    void clearPtzReplies(const QString &deviceId);
    PtzSpec ptzState(const QString &deviceId, int channel = 0) const;

    // ---- recordings, replays and downloads (simulator_recordings.cpp)
    // channel1: an NVR's 1-based channel, else 0; lens: a dual-lens camera's
    // lens, else -1. The day's map holds one letter per minute ('C': none).
    void setRecordingDay(const QString &deviceId, int channel1, int lens, const QDate &day,
                         const QByteArray &minuteMap);
    QByteArray recordingDay(const QString &deviceId, int channel1, int lens, const QDate &day) const;
    // Replays, downloads and record searches of this account answer -12.
    void setRecordsRefused(const QString &deviceId, const QString &user, bool refused);
    // At most `max` replays (downloads) at once (-1: no limit); further ones
    // answer `result` (-14, -8 or -7).
    void setReplayLimit(const QString &deviceId, int max, int result = -14);
    void setDownloadLimit(const QString &deviceId, int max, int result = -8);
    // Running downloads send nothing while stalled.
    void setDownloadsStalled(const QString &deviceId, bool stalled);
    // Breaks every running replay and download (the client sees a lost replay).
    void breakReplays(const QString &deviceId);
    void setDiskCount(const QString &deviceId, int disks);
    // A formatted NVR disk shows as formatting (6) in this many disk-list
    // answers (3500), then as normal and empty (simulator_nvrmedia.cpp).
    void setFormatPolls(const QString &deviceId, int polls);
    // Every replay control command received, in order.
    QList<ReplayControlRecord> replayControls(const QString &deviceId) const;
    int replaysRunning(const QString &deviceId, bool downloads = false) const;

    // ---- talk (simulator_talk.cpp)
    // The text of event 6 that answers a talk start (default
    // "audiotype=1,samplerate=8000,bits=16,channels=1,"); any bytes.
    void setTalkOpenText(const QString &deviceId, const QByteArray &text);
    void setTalkReplies(const QString &deviceId, TalkReply start, TalkReply stop);
    TalkStatus talk(const QString &deviceId) const;
    // A device's streams without audio (the header says so) or with it.
    void setStreamAudio(const QString &deviceId, bool on);
    // The platform's talk answers (8198 for starts, 8199 for stops).
    void setPlatformTalk(const PlatformTalkAnswer &start, const PlatformTalkAnswer &stop,
                         TalkReply startReply = TalkReply::Open, TalkReply stopReply = TalkReply::Open);
    TalkStatus platformTalk() const;

    // ---- discovery
    // The local address of every search request received, in order (empty
    // for a search without one); the client re-sends while a round runs.
    QStringList discoveryRequests() const;
    // Every address change received, in order.
    QList<ModifyRequest> modifyRequests() const;
    void clearDiscoveryRecords();
    // Refuses further address changes and factory restores of the device
    // (result -1).
    void setRefuseModify(const QString &deviceId, bool refuse);
    // The device's search replies carry `text` as its address (a device that
    // answers badly); empty: its own address again.
    void setSearchAddress(const QString &deviceId, const QByteArray &text);
    // The search id of every factory restore received, in order.
    QStringList restoreRequests() const;

    // ---- files (simulator_files.cpp)
    // The device's verdict on an uploaded firmware package, checkMs after the
    // upload: 0 accepts it (answer 1009, then the device restarts and is down
    // for rebootDownMs); a negative result refuses it (answer 1009, an NVR
    // 1022). Default: 2000 ms, 0, 1500 ms.
    void setUpgradeVerdict(const QString &deviceId, int checkMs, int result, int rebootDownMs = 1500);
    void setTransferFault(const QString &deviceId, TransferFault fault, qint64 stallAfterBytes = 0);
    FileTransferStatus files(const QString &deviceId) const;

    // ---- platform
    // Sends a platform message to every session (or to one account's).
    void injectPlatformMessage(quint32 type, const QByteArray &payload,
                               const QString &account = QString());
    // Answers the next `times` platform log-ins of `user` with `result`.
    void setPlatformLoginResult(const QString &user, int result, int times = -1);
    void setPlatformStalled(bool stalled);
    void dropPlatformConnections();
    // The XML text of the data-plan notice (8243) for a device serial.
    void setComboInfo(const QString &deviceId, const QByteArray &xml);
    PlatformStatus platformStatus() const;

private:
    void run(const std::function<void(SimCore &)> &f) const;

    Scenario m_scenario;
    std::unique_ptr<SimCore> m_core;
    class Thread;
    std::unique_ptr<Thread> m_thread;
};

} // namespace devsim
