#ifndef PAVOLEN_DEVICELAYER_PLAYERDEVICE_H
#define PAVOLEN_DEVICELAYER_PLAYERDEVICE_H

// One device, NVR channel or lens of the player-device layer. The registry
// (Global) builds it from a device record and owns it through a shared
// pointer; an NVR or dual-lens device holds its channel objects. It carries
// the connection data and SDK handles, the replay renderers, the recordings
// found per day, configuration texts and the state of a remote or local
// replay. Its thread paces the replay of a local record file.
//
// Threads: everything runs on the GUI thread except run() (the pacing
// thread) and the stream fields the SDK and decode threads read and write
// (atomics below) and updateReplayPosition (decode thread).

#include "archiverecord.h"
#include "recordquery.h"
#include "replayrender.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>
#include <memory>

#include <lumeno.h>

struct PlayerConnInfo
{
    QByteArray serial;
    QByteArray user;
    QByteArray password;
    QByteArray extra1;
    QByteArray extra2;
    QByteArray address;
    int32_t mediaPort = 554;
    int32_t devicePort = 8091;
    int32_t extraInt = 0;
    uint8_t channelMark[3] = {0, 0, 0};
};

// The 1884-byte information record of an open local file (and of platform
// message 8218): device id at 0, path at 32, the first 848 bytes of the
// stream header at 1036.
struct StreamInfoRecord
{
    char devId[32];
    char path[1004];
    uint8_t header[848];
};
static_assert(sizeof(StreamInfoRecord) == 1884, "StreamInfoRecord size");

class PlayerDevice : public QThread, public std::enable_shared_from_this<PlayerDevice>
{
    Q_OBJECT
public:
    PlayerDevice();
    ~PlayerDevice() override;

    // ---- Identity and connection ----
    QString serialId;
    QString name;
    QString groupName;
    PlayerConnInfo connInfo;
    std::atomic<uint8_t> online{0};
    std::atomic<uint8_t> allowed{1};
    std::atomic<uint8_t> livePlaying{0};
    std::atomic<uint8_t> replayPlaying{0};
    std::atomic<uint8_t> replayStarted{0};
    std::atomic<uint8_t> frameShown{0};
    std::atomic<uint8_t> uiSynced{0};
    // The live view shows the device / records it (either stream); copied
    // from its device record by the playback pages.
    uint8_t previewFlag = 0;
    uint8_t recordFlag = 0;
    uint8_t loginBorrowed = 0;
    int32_t type = 0; // 0 LAN camera, 1 LAN NVR, 2 platform camera, 3 platform NVR
    std::atomic<int64_t> loginHandle{0};
    std::atomic<int64_t> playHandle{-1};
    std::atomic<int64_t> livePort{-1};
    std::atomic<int64_t> replayPort{-1};
    int32_t playState = -1;
    std::atomic<int32_t> speed{0};
    int32_t frameMode = 0;
    int32_t audioId = -1;
    int32_t streamIndex = 1;
    int32_t watchExtra = 0;
    int32_t isBinder = 0;
    QString sharePermissions;
    int32_t netWorkMode = -1;
    int32_t tstcard = 1;
    int32_t comboType = 0;
    int64_t feature = 0;
    int32_t devSubType = 0;
    int32_t remind = 0;
    int64_t comboQueryTime = 0;
    ReplayZoomInfo zoomInfo;
    std::atomic<double> lastFrameTime{0};
    double replayBase = 0;
    std::atomic<uint8_t> finishNotified{0};
    std::atomic<ReplayRender *> openglRender{nullptr};
    std::atomic<ReplayRender *> d3dRender{nullptr};
    QString userName;
    QString password;
    std::atomic<int32_t> streamFlags{0};
    PlayerVideoHeader videoHeader{};
    PlayerAudioHeader audioHeader{};
    int32_t replayStream = -1;
    QString replayStartText;
    int32_t replayError = 0;
    char channelStates[129];
    QString queryDate;
    RecordQuery *recordQuery = nullptr;
    int32_t channelIndex = -1;
    QString channelName;
    std::atomic<uint8_t> localPlayback{0};
    QString localFilePath;
    std::atomic<int64_t> localFileHandle{0};
    std::atomic<uint8_t> stopFlag{0};
    int32_t frameKey = 0;
    int32_t frameIsVideo = 0;
    int64_t frameGap = 0;
    int64_t frameTime = 0;
    std::atomic<int32_t> localControl{7};
    int64_t frameClock = 0; // monotonic ms at which the current frame's pacing began
    std::atomic<int32_t> traceCount{0};
    uint8_t recordTypeFilter[11];
    // A manual recording of the replay runs (the remote playback window).
    std::atomic<uint8_t> manualRecording{0};
    PlayerAudioHeader audioFormat{};
    StreamInfoRecord streamInfo{};
    // What the playback windows' hidden query lists chose before a search:
    // the source (1 the device's own recordings, 0 local record files) and
    // the indexes of the media and stream lists. The local day scan filters
    // by the last two: media 0 only "av" files, 1 only "vv", other values
    // all; stream n > 0 only files of stream n-1. (streamIndex above is the
    // live stream, hence the longer name of the query's stream.)
    int32_t recordSource = 1;
    int32_t mediaTypeIndex = 10;
    int32_t queryStreamIndex = 0;

    // The ability text (searched for "replay_support_sec"); the SDK
    // threads read it too.
    QString abilityText() const;
    void setAbilityText(const QString &text);

    QString deviceKey() const;
    QString displayName() const;
    // "<serialId>-CH-<n+1>".
    static QString channelKey(const QString &deviceId, int n);
    PlayerDevicePtr channel(int n) const;
    // The device of a channel or lens; null for a device, and once the
    // device let its channels go (or is gone: a channel never keeps its
    // device alive). The SDK threads read it while the GUI thread detaches
    // channels, so it is handed out as a copy.
    PlayerDevicePtr parentDevice() const;
    bool hasParent() const { return bool(parentDevice()); }
    void setParentDevice(const PlayerDevicePtr &device);
    QList<QPair<QString, PlayerDevicePtr>> channels() const;
    void addChannel(const PlayerDevicePtr &child);
    void clearChannels();

    bool isDualChannelCamera() const;
    bool isDualChannelChannel() const;
    bool isNvr() const;
    bool isNvrChannel() const;
    bool isLoggedIn() const;

    // The renderer of the current render choice (null without one).
    ReplayRender *activeRender() const;

    int64_t login();
    int queryDeviceConfig();
    QString configValue(const QString &key) const;
    void setConfigValue(const QString &key, const QString &value);
    void setChannelName(const QString &text) { channelName = text; }
    void setStreamInfo(const StreamInfoRecord &record) { streamInfo = record; }
    void capturePicture(const QString &path);
    int startRealPlay(int n);
    int stopRealPlay();
    int startReplay(int stream, const QString &timeText);
    int replayAt(int stream, const QString &timeText);
    int restartReplay();
    int stopReplay();
    int controlReplay(int code, int64_t value);
    int playLocalFile(int n, const QString &path);
    void stopLocalReplay();
    // The number of the local file playing, counted per file opened. An end
    // notice carries it: one that arrives after another file opened (the
    // decoder and the reader can both tell a file's end) names an old file.
    bool isPlayingLocalFile(int64_t number) const { return number == m_localFileNumber.load(); }
    void setAudioMuted(bool muted);
    void setAudioFormat(const PlayerAudioHeader *header);
    void stopAudio();
    void updateReplayPosition(int64_t timeMs);
    void updateChannelStates();
    void closeAll();

    // The position of the last shown frame as one time, ms since the epoch:
    // the replayed day's midnight (device replays) or the current record's
    // start (files) plus lastFrameTime. 0 while nothing was shown.
    int64_t replayPositionMs() const;

    // ---- Day record lists (an empty day means queryDate) ----
    void addRecord(const ArchiveRecordPtr &record, const QString &day = QString());
    void clearDayRecords(const QString &day = QString());
    QList<ArchiveRecordPtr> dayRecords(const QString &day = QString()) const;
    QStringList recordDays() const;
    void setCurrentRecord(const ArchiveRecordPtr &record, int index);
    ArchiveRecordPtr currentRecord() const;
    int currentIndex() const;
    bool nextRecord();
    bool isReplayAtEnd() const;
    int queryDayRecords();
    int queryLocalDayRecords();
    int queryMonthDays(const QString &day);
    int searchRecordFiles(const QString &start, const QString &end, const QString &typeText, int a, int b);

    // Wakes the pacing thread after a change of localControl or stopFlag.
    void wakePacing();
    // The pacing thread waits for a wake-up (paused, stepping, file end).
    bool isPacingWaiting() const;
    // Video frames the pacing thread has handed on.
    std::atomic<int> pacedFrames{0};
    // Milliseconds to keep a frame: the gap left since `clock`, divided by a
    // positive speed, multiplied by the size of a negative one.
    static int64_t pacingDelay(int64_t gap, int64_t clock, int64_t now, int speed);
    // The renderer choice of the settings (0 OpenGL, else Direct3D); read
    // from the settings on first use.
    static void setRenderChoice(int choice);
    static int renderChoice();

protected:
    void run() override;

private:
    void renderStop(bool stopped);
    void postLocalEnd();
    bool waitForWake();
    void sleepPacing(int64_t ms);

    std::atomic<int64_t> m_localFileNumber{0};
    mutable QMutex m_recordMutex;
    QMap<QString, QList<ArchiveRecordPtr>> m_recordsByDay;
    ArchiveRecordPtr m_currentRecord;
    int m_currentIndex = -1;
    mutable QMutex m_abilityMutex;
    QString m_abilities; // guarded by m_abilityMutex
    mutable QMutex m_channelMutex;
    QList<QPair<QString, PlayerDevicePtr>> m_channels;
    mutable QMutex m_parentMutex;
    std::weak_ptr<PlayerDevice> m_parent; // guarded by m_parentMutex
    QMap<QString, QString> m_configValues;
    mutable QMutex m_pacingMutex;
    QWaitCondition m_pacingWake;
    int m_wakeups = 0;      // guarded by m_pacingMutex
    bool m_waiting = false; // guarded by m_pacingMutex
};

#endif
