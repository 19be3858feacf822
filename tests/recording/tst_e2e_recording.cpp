// Scheduled recording end to end: the record manager's schedule and device
// threads run for real against the SDK core (a devsim camera, or device
// records fed by hand the way the live callbacks feed them), write real
// record files through the device library's writer on temporary volumes
// with scripted free space, and are steered by a fake clock.

#include "devsimlogin.h"
#include "draviktask.h"
#include "failwrites.h"
#include "global.h"
#include "logger.h"
#include "playerdevice.h"
#include "recordmanager.h"
#include "recordtestutil.h"
#include "volumetable.h"

#include <tessaro.h>
#include <testvideo.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <sys/time.h>

#include <ctime>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kWaitMs = 20000;
const QDate kMonday(2026, 3, 2);

// The log lines, read from a UDP port of this test's own.
class LogListener
{
public:
    LogListener()
    {
        m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8 << 20);
        setLogPort(m_socket.localPort());
    }
    ~LogListener() { setLogPort(kLogPort); }
    int count(const QString &text)
    {
        drain();
        return m_lines.filter(text).size();
    }

private:
    void drain()
    {
        while (m_socket.hasPendingDatagrams()) {
            QByteArray line(int(m_socket.pendingDatagramSize()), '\0');
            m_socket.readDatagram(line.data(), line.size());
            m_lines << QString::fromUtf8(line);
        }
    }
    QUdpSocket m_socket;
    QStringList m_lines;
};

// The manager's two clocks. The wall clock stands still until the test sets,
// steps or advances it (or follows a UTC time through the system's zone);
// the steady clock runs on in real time (unless frozen) plus what advance()
// added. A step moves the wall clock alone, as time synchronisation does.
class FakeClock
{
public:
    FakeClock() { m_running.start(); }
    QDateTime now()
    {
        QMutexLocker lock(&m_mutex);
        if (m_throwing)
            throw std::runtime_error("clock gone");
        return m_utc ? RecordManager::localTime(m_utcMs) : m_time;
    }
    qint64 steadyMs()
    {
        QMutexLocker lock(&m_mutex);
        return m_steadyAdded + (m_frozen ? m_frozenAt : m_running.elapsed());
    }
    void set(const QDateTime &time)
    {
        QMutexLocker lock(&m_mutex);
        m_utc = false;
        m_time = time;
    }
    // The wall clock follows this UTC time, converted as the manager's own
    // clock converts it.
    void setUtc(const QDateTime &utc)
    {
        QMutexLocker lock(&m_mutex);
        m_utc = true;
        m_utcMs = utc.toMSecsSinceEpoch();
    }
    void step(int seconds)
    {
        QMutexLocker lock(&m_mutex);
        m_time = m_time.addSecs(seconds);
        m_utcMs += qint64(seconds) * 1000;
    }
    void advance(int seconds)
    {
        step(seconds);
        QMutexLocker lock(&m_mutex);
        m_steadyAdded += qint64(seconds) * 1000;
    }
    // The steady clock stands still (but for advance) until unfrozen.
    void freezeSteady(bool frozen)
    {
        QMutexLocker lock(&m_mutex);
        if (frozen == m_frozen)
            return;
        if (frozen)
            m_frozenAt = m_running.elapsed();
        else
            m_steadyAdded -= m_running.elapsed() - m_frozenAt;
        m_frozen = frozen;
    }
    void setThrowing(bool throwing)
    {
        QMutexLocker lock(&m_mutex);
        m_throwing = throwing;
    }

private:
    QMutex m_mutex;
    QDateTime m_time;
    bool m_utc = false;
    qint64 m_utcMs = 0;
    QElapsedTimer m_running;
    qint64 m_steadyAdded = 1000000; // never 0, as a machine's uptime
    bool m_frozen = false;
    qint64 m_frozenAt = 0;
    bool m_throwing = false;
};

QByteArray readIndex(const QString &folder)
{
    QFile file(folder + QStringLiteral("record.idx"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList recordFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files, QDir::Name);
}

void setOld(const QString &path, int daysAgo)
{
    const time_t when = time(nullptr) - time_t(daysAgo) * 86400;
    const struct timeval times[2] = {{when, 0}, {when, 0}};
    utimes(QFile::encodeName(path).constData(), times);
}

} // namespace

class TestE2eRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cameraRecordsAllDay_data();
    void cameraRecordsAllDay();
    void restartedDeviceStartsNewFile_data();
    void restartedDeviceStartsNewFile();
    void withheldHeaderThenRecords();
    void scheduleRange_data();
    void scheduleRange();
    void scheduleFollowsClockAndDevice();
    void queueLimitsAndMissingHeader();
    void refusedKeyFrameGetsFreshWriter();
    void midnightMovesToNewDayFolder();
    void clockSetAWeekOnMovesToThatDay();
    void pathsByFreeSpaceAndFullPolicy_data();
    void pathsByFreeSpaceAndFullPolicy();
    void coverKeepsTodaysRecordings();
    void driveGoneAndBack();
    void refusedFilesMoveToNextPath();
    void failedWriteEndsFileAndMovesOn();
    void failedIndexWriteKeepsIndex();
    void damagedIndexIsRebuilt_data();
    void damagedIndexIsRebuilt();
    void missingDayFolderIsMadeAgain();
    void refusingFolderWaitsAndComesBack();
    void refusingFolderStopsOnlyItsChannel();
    void refusingVolumeMovesTheScheme();
    void wallClockStepsLeaveIntervalsAlone();
    void smallVolumeStopsBeforeWritesFail();
    void daylightSavingChange_data();
    void daylightSavingChange();
    void exceptionStopsDevices();
    void stopDuringWaitReturnsAtOnce();
    void passDuringStopWaitsForIt();
    void idWithSeparatorsGetsOneFolder();

private:
    // A scheme of one device entry, recording the given Monday range (every
    // day when whole), stored and listed.
    RecordScheme addScheme(const QByteArray &name, const DRV_DEV_INFO *device, const QByteArray &paths = "D",
                           int start = 0, int end = 1440, bool wholeWeek = true);
    // Adds the record as the scheme's next entry and stores the scheme.
    void addEntry(RecordScheme &scheme, const DRV_DEV_INFO *device);
    // A record of a devsim camera, logged in and online.
    DRV_DEV_INFO *addCamera(const QString &id);
    // A channel record of a devsim NVR or dual-lens camera, logged in.
    DRV_DEV_INFO *addChannel(const QString &id, int kind, int channel);
    // A device record registered under its key, online, never logged in:
    // its stream is fed by the test.
    DRV_DEV_INFO *addFedRecord(const QByteArray &devId, int kind = DeviceKindIpc, int channel = 0);
    void setHeader(DRV_DEV_INFO *record, bool audio);
    void clearHeaderCodec(DRV_DEV_INFO *record);
    // Feeds `count` packets of the test loop from loop frame `first`.
    int feed(DRV_DEV_INFO *record, int count, int first = 0, bool audio = false);
    // feed() for a caller that feeds again and again while it waits: nothing
    // while the frames so fed run a minute ahead of the test function's real
    // time, so a writer starved on a loaded machine never finds its queue
    // full (which would start a new file).
    int feedPaced(DRV_DEV_INFO *record, int count, int first = 0, bool audio = false);
    QString dayFolder(char letter, const QString &key, const QDate &day) const;
    // What a wait for the record files of `record` by `scheme` saw: the
    // folder, its minute index, the scheme's and the device's state.
    QString recordingReport(const QString &folder, DRV_DEV_INFO *record, const QByteArray &scheme) const;
    void setFree(char letter, qint64 mib);
    // Starts scheme `name` on `paths` for a fed record of that address and
    // returns a check that feeds a second of frames and tells whether the
    // newest file of its day folder on D holds a whole fragment.
    std::function<bool()> startFedRecording(const QByteArray &address, const QByteArray &name,
                                            const QByteArray &paths, DRV_DEV_INFO **record,
                                            const QDate &day = kMonday);
    // Lets one disk check run and waits until it has logged its free space
    // (or the scheme was told to stop).
    bool spaceCheck(const QByteArray &scheme);
    // Wakes the schedule twice and waits for its passes, so that at least
    // one whole pass ran after the call.
    bool passes(const QByteArray &scheme);
    QList<QPair<QString, int>> stops();

    QTemporaryDir m_db;
    std::unique_ptr<devsim::Simulator> m_sim;
    std::shared_ptr<const devsim::TestVideo> m_video;
    std::unique_ptr<QTemporaryDir> m_volumes;
    std::unique_ptr<LogListener> m_log;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<devsimlogin::LoginWatcher> m_receiver;
    std::unique_ptr<SdkCore> m_core;
    RecordManager *m_manager = nullptr;
    FakeClock m_clock;
    QMutex m_freeMutex;
    QMap<char, qint64> m_free; // MiB; -1: the query fails
    std::function<qint64(char)> m_freeOf; // MiB, in place of m_free when set
    QMutex m_stopMutex;
    QList<QPair<QString, int>> m_stops;
    double m_timeStamp = 0;
    QElapsedTimer m_paceTimer;
    qint64 m_pacedMs = 0;
    int m_user = 0;
};

void TestE2eRecording::initTestCase()
{
    // A zone with daylight saving, for the clock changes.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QVERIFY(m_db.isValid());
    QCOMPARE(cms_db_init(QFile::encodeName(m_db.filePath(QStringLiteral(TESSARO_DB_FILE_NAME))).constData(), 1), 0);
    installRecordManagerForSdk();
    QString error;
    m_sim = devsimlogin::startSimulator(&error, QString(), [](devsim::Scenario &scenario) {
        for (devsim::DeviceSpec &device : scenario.devices) {
            if (device.id == QLatin1String("cam-2"))
                device.audio = false;
            if (device.id == QLatin1String("cam-4")) // streams audio like the others here
                device.capabilities += QLatin1String(",audio_support");
        }
    });
    QVERIFY2(m_sim, qPrintable(error));
    m_video = devsim::TestVideo::get(640, 360);
    QVERIFY(m_video);
}

void TestE2eRecording::cleanupTestCase()
{
    m_sim.reset();
}

void TestE2eRecording::init()
{
    m_volumes = std::make_unique<QTemporaryDir>();
    QVERIFY(m_volumes->isValid());
    VolumeTable table;
    for (const char letter : {'D', 'E', 'F'}) {
        const QString folder = m_volumes->filePath(QString(QLatin1Char(letter)));
        QVERIFY(QDir().mkpath(folder));
        table.setVolume(QLatin1Char(letter), folder);
    }
    VolumeTable::instance() = table;
    m_free = {{'D', 100}, {'E', 100}, {'F', 100}};
    m_freeOf = nullptr;
    RecordManager::setFreeBytesQuery([this](const QString &path, qint64 &bytes) {
        QMutexLocker lock(&m_freeMutex);
        const char letter = path.isEmpty() ? '\0' : path[0].toLatin1();
        const qint64 value = path.isEmpty() ? -1 : m_freeOf ? m_freeOf(letter) : m_free.value(letter, -1);
        bytes = qMax<qint64>(value, 0) << 20;
        return value >= 0;
    });
    m_stops.clear();
    RecordManager::setStopNotifier([this](const QString &name, int reason) {
        QMutexLocker lock(&m_stopMutex);
        m_stops << qMakePair(name, reason);
    });
    m_paceTimer.start();
    m_pacedMs = 0;
    m_clock.setThrowing(false);
    m_clock.freezeSteady(false);
    m_clock.set(QDateTime(kMonday, QTime(10, 0, 0)));

    m_log = std::make_unique<LogListener>();
    m_owner = std::make_unique<QObject>();
    m_receiver = std::make_unique<devsimlogin::LoginWatcher>();
    SdkCore::setEventReceiver(m_receiver.get());
    m_core = std::make_unique<SdkCore>(m_owner.get());
    g_sdkCore = m_core.get();
    QCOMPARE(m_core->init(0), 0);
    m_manager = RecordManager::fromSdk();
    QVERIFY(m_manager);
    m_manager->setClock([this] { return m_clock.now(); });
    m_manager->setSteadyClock([this] { return m_clock.steadyMs(); });
    QCOMPARE(m_manager->loadSchemes("user" + QByteArray::number(++m_user)), 0);
}

void TestE2eRecording::cleanup()
{
    m_clock.setThrowing(false);
    m_manager->stopAllSchedules();
    m_core->uninit();
    g_sdkCore = nullptr;
    m_core.reset();
    m_manager = nullptr;
    SdkCore::setEventReceiver(nullptr);
    m_receiver.reset();
    m_owner.reset();
    m_log.reset();
    RecordManager::setFreeBytesQuery(nullptr);
    RecordManager::setStopNotifier(nullptr);
    RecordManager::setDeviceStopHook(nullptr);
    VolumeTable::setMountProbe(nullptr);
    VolumeTable::instance() = VolumeTable();
    m_volumes.reset();
}

RecordScheme TestE2eRecording::addScheme(const QByteArray &name, const DRV_DEV_INFO *device, const QByteArray &paths,
                                         int start, int end, bool wholeWeek)
{
    RecordScheme scheme;
    if (m_manager->addScheme(QString::fromUtf8(name)) != 0 || m_manager->getScheme(name, &scheme) != 0)
        return scheme;
    scheme.iStoragePathCount = paths.size();
    for (int i = 0; i < paths.size(); ++i)
        qsnprintf(scheme.storagePath[i], sizeof scheme.storagePath[i], "%c:\\", paths[i]);
    for (int d = 0; d < 7; ++d) {
        const bool used = wholeWeek || d == 0;
        scheme.days[d].iCount = used && end > start ? 1 : 0;
        scheme.days[d].ranges[0].start = int16_t(start);
        scheme.days[d].ranges[0].end = int16_t(end);
    }
    if (device) {
        scheme.iDevCount = 1;
        std::memcpy(scheme.devices[0].serialId, device->serialId, sizeof scheme.devices[0].serialId);
        scheme.devices[0].kind = device->kind;
        scheme.devices[0].channel = device->channel;
        scheme.devices[0].streamType = 0;
    }
    m_manager->updateScheme(&scheme);
    m_manager->saveScheme(scheme);
    return scheme;
}

void TestE2eRecording::addEntry(RecordScheme &scheme, const DRV_DEV_INFO *device)
{
    RecordSchemeDevice &entry = scheme.devices[scheme.iDevCount++];
    std::memcpy(entry.serialId, device->serialId, sizeof entry.serialId);
    entry.kind = device->kind;
    entry.channel = device->channel;
    m_manager->updateScheme(&scheme);
    m_manager->saveScheme(scheme);
}

DRV_DEV_INFO *TestE2eRecording::addCamera(const QString &id)
{
    std::unique_ptr<DRV_DEV_INFO> fresh = devsimlogin::newRecord(*m_sim, id, DeviceKindIpc);
    setFieldText(fresh->serialId, "SN-" + id.toLatin1());
    DRV_DEV_INFO *cam = devsimlogin::addToRegistry(*m_core, std::move(fresh));
    if (!cam || !devsimlogin::login(*m_core, cam, *m_receiver, kWaitMs))
        return nullptr;
    cam->online = 1;
    return cam;
}

DRV_DEV_INFO *TestE2eRecording::addChannel(const QString &id, int kind, int channel)
{
    std::unique_ptr<DRV_DEV_INFO> fresh = devsimlogin::newRecord(*m_sim, id, kind);
    setFieldText(fresh->serialId, "SN-" + id.toLatin1());
    fresh->channel = channel;
    if (kind == DeviceKindIpc)
        fresh->feature |= 1; // dual lens
    const QString key = channelKey(QString::fromLatin1(fieldText(fresh->devId)), channel);
    if (m_core->registry()->addDevice(key, fresh.get()) != 0)
        return nullptr;
    DRV_DEV_INFO *record = fresh.release();
    if (!devsimlogin::login(*m_core, record, *m_receiver, kWaitMs))
        return nullptr;
    record->online = 1;
    return record;
}

QString TestE2eRecording::recordingReport(const QString &folder, DRV_DEV_INFO *record, const QByteArray &scheme) const
{
    RecordScheme s;
    std::memset(&s, 0, sizeof s);
    const bool known = m_manager->getScheme(scheme, &s) == 0;
    const QByteArray index = readIndex(folder);
    return QStringList{waitreport::folder(folder),
                       QStringLiteral("minute index: %1 marks, %2 recorded").arg(index.size()).arg(index.count('A')),
                       QStringLiteral("scheme %1: %2, running %3, device recording %4, queued frames %5")
                           .arg(QString::fromUtf8(scheme), known ? QStringLiteral("stored") : QStringLiteral("unknown"))
                           .arg(known && m_manager->isScheduleRunning(s))
                           .arg(m_manager->isDeviceRecording(record))
                           .arg(m_manager->queuedFrames(record)),
                       devsimlogin::deviceState(record)}
        .join(QLatin1Char('\n'));
}

DRV_DEV_INFO *TestE2eRecording::addFedRecord(const QByteArray &devId, int kind, int channel)
{
    auto *record = new DRV_DEV_INFO;
    record->reset();
    record->kind = kind;
    record->channel = channel;
    setFieldText(record->devId, devId);
    setFieldText(record->serialId, "SN-" + devId);
    record->online = 1;
    QString key = QString::fromLatin1(devId);
    if (channel > 0)
        key += QStringLiteral("-CH-%1").arg(channel);
    if (m_core->registry()->addDevice(key, record) != 0) {
        delete record;
        return nullptr;
    }
    return record;
}

void TestE2eRecording::setHeader(DRV_DEV_INFO *record, bool audio)
{
    const QX_StreamHeader header = rectest::header(*m_video, audio);
    DevStreamSlot &slot = record->streams[0];
    QMutexLocker lock(&slot.mutex);
    std::memcpy(slot.header, &header, sizeof header);
}

void TestE2eRecording::clearHeaderCodec(DRV_DEV_INFO *record)
{
    DevStreamSlot &slot = record->streams[0];
    QMutexLocker lock(&slot.mutex);
    slot.header[36] = 0;
}

int TestE2eRecording::feed(DRV_DEV_INFO *record, int count, int first, bool audio)
{
    const auto &packets = m_video->packets();
    const auto tone = devsim::TestAudio::get(40);
    int taken = 0;
    for (int i = 0; i < count; ++i) {
        const auto &p = packets[size_t((first + i) % int(packets.size()))];
        RecordFrameInfo info;
        info.frameType = p.key ? 1 : 0;
        info.timeStamp = m_timeStamp += 40;
        if (m_manager->inputRecordFrame(record, 0, p.data.data(), int(p.data.size()), info) == 0)
            ++taken;
        if (audio) {
            const auto &a = tone->packets()[size_t(i) % tone->packets().size()];
            info.frameType = 0;
            m_manager->inputRecordFrame(record, 1, a.data(), int(a.size()), info);
        }
    }
    return taken;
}

int TestE2eRecording::feedPaced(DRV_DEV_INFO *record, int count, int first, bool audio)
{
    if (m_pacedMs > m_paceTimer.elapsed() + 60000)
        return 0;
    m_pacedMs += qint64(count) * 1000 / m_video->fps();
    return feed(record, count, first, audio);
}

QString TestE2eRecording::dayFolder(char letter, const QString &key, const QDate &day) const
{
    return m_volumes->filePath(QStringLiteral("%1/record/%2/%3/")
                                   .arg(QString(QLatin1Char(letter)), key, day.toString(QStringLiteral("yyyyMMdd"))));
}

std::function<bool()> TestE2eRecording::startFedRecording(const QByteArray &address, const QByteArray &name,
                                                          const QByteArray &paths, DRV_DEV_INFO **record,
                                                          const QDate &day)
{
    *record = addFedRecord(address);
    if (!*record)
        return [] { return false; };
    setHeader(*record, false);
    // Files of an hour of stream time: the check feeds faster than real time.
    RecordScheme scheme = addScheme(name, *record, paths);
    scheme.iTimeFile = 60;
    m_manager->updateScheme(&scheme);
    if (m_manager->startRecordSchedule(name) != 0)
        return [] { return false; };
    const QString folder = dayFolder('D', QString::fromLatin1(address), day);
    auto first = std::make_shared<int>(0);
    DRV_DEV_INFO *fed = *record;
    return [this, folder, first, fed] {
        *first += feedPaced(fed, 25, *first);
        const QStringList files = recordFiles(folder);
        return !files.isEmpty() && QFileInfo(folder + files.last()).size() > 8192;
    };
}

void TestE2eRecording::setFree(char letter, qint64 mib)
{
    QMutexLocker lock(&m_freeMutex);
    m_free[letter] = mib;
}

bool TestE2eRecording::spaceCheck(const QByteArray &scheme)
{
    const int before = m_log->count(QStringLiteral("disk space, path="));
    m_clock.advance(11);
    RecordScheme s;
    m_manager->getScheme(scheme, &s);
    m_manager->applyRecordSchedule(s);
    return QTest::qWaitFor(
        [&] { return m_log->count(QStringLiteral("disk space, path=")) > before || !stops().isEmpty(); }, kWaitMs);
}

bool TestE2eRecording::passes(const QByteArray &scheme)
{
    const QString pass = QStringLiteral("recordSchedule, dev count=");
    RecordScheme s;
    m_manager->getScheme(scheme, &s);
    for (int i = 0; i < 2; ++i) {
        const int before = m_log->count(pass);
        m_manager->applyRecordSchedule(s);
        if (!QTest::qWaitFor([&] { return m_log->count(pass) > before; }, kWaitMs))
            return false;
    }
    return true;
}

QList<QPair<QString, int>> TestE2eRecording::stops()
{
    QMutexLocker lock(&m_stopMutex);
    return m_stops;
}

void TestE2eRecording::cameraRecordsAllDay_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("recordAudio");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("audioTrack");
    QTest::newRow("with audio") << QStringLiteral("cam-1") << 1 << QStringLiteral("100000-av-0.mp4") << true;
    QTest::newRow("video only") << QStringLiteral("cam-1") << 0 << QStringLiteral("100000-vv-0.mp4") << false;
    QTest::newRow("camera without audio") << QStringLiteral("cam-2") << 1 << QStringLiteral("100000-vv-0.mp4")
                                          << false;
}

// A camera of devsim in an all-day scheme on D: its day folder fills with a
// playable file and a minute index; a stop ends every thread and closes the
// writer and the stream.
void TestE2eRecording::cameraRecordsAllDay()
{
    QFETCH(QString, camera);
    QFETCH(int, recordAudio);
    QFETCH(QString, fileName);
    QFETCH(bool, audioTrack);
    DRV_DEV_INFO *cam = addCamera(camera);
    QVERIFY(cam);

    RecordScheme scheme = addScheme("Gate", cam);
    scheme.iRecordAudio = recordAudio;
    QCOMPARE(m_manager->updateScheme(&scheme), 0);
    QCOMPARE(m_manager->startRecordSchedule("Gate"), 0);

    const QString folder = dayFolder('D', QString::fromLatin1(fieldText(cam->devId)), kMonday);
    const QString file = folder + fileName;
    // A whole fragment (one key frame to the next) has reached the file.
    QTRY_VERIFY2_WITH_TIMEOUT(readIndex(folder).size() == 1440 && QFileInfo(file).size() > 8192,
                              qPrintable(recordingReport(folder, cam, "Gate")), kWaitMs);
    QCOMPARE(recordFiles(folder), QStringList{fileName});
    const QByteArray index = readIndex(folder);
    QCOMPARE(index.count('A'), 1);
    QCOMPARE(index.at(600), 'A'); // 10:00
    QVERIFY(cam->streams[0].scheduleRecording);

    QCOMPARE(m_manager->stopRecordSchedule("Gate"), 0);
    QVERIFY(!m_manager->isScheduleRunning(scheme));
    QVERIFY(!m_manager->isDeviceRecording(cam));
    QCOMPARE(int(cam->streams[0].scheduleRecording), 0);
    QCOMPARE(cam->streams[0].recordWriter, int64_t(0));
    QCOMPARE(cam->streams[0].handle, int64_t(0));

    const rectest::Probe probe = rectest::probe(file);
    QVERIFY(probe.opened);
    QCOMPARE(probe.video, AV_CODEC_ID_H264);
    QCOMPARE(probe.width, 640);
    QCOMPARE(probe.height, 360);
    QCOMPARE(probe.audio != AV_CODEC_ID_NONE, audioTrack);
    const rectest::ReadResult read = rectest::readAll(file, m_video->frameCount());
    QVERIFY(read.firstIsKey);
    QVERIFY(read.decoded > 0);
    QCOMPARE(read.audio > 0, audioTrack);
    m_core->logout(cam);
}

void TestE2eRecording::restartedDeviceStartsNewFile_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channel");
    QTest::newRow("camera") << QStringLiteral("cam-1") << int(DeviceKindIpc) << 0;
    QTest::newRow("second lens") << QStringLiteral("cam-3") << int(DeviceKindIpc) << 2;
    QTest::newRow("NVR channel") << QStringLiteral("nvr-1") << int(DeviceKindNvr) << 3;
}

// A device restarted in the middle of a file: that file ends at the outage
// and the stream that comes back starts a new one. Each file holds rising
// times at the stream's own frame spacing, spans no outage and stays within
// its minute and one group of pictures, as FFmpeg reads it.
void TestE2eRecording::restartedDeviceStartsNewFile()
{
    QFETCH(QString, device);
    QFETCH(int, kind);
    QFETCH(int, channel);
    DRV_DEV_INFO *record = channel > 0 ? addChannel(device, kind, channel) : addCamera(device);
    QVERIFY(record);
    addScheme("Restart", record);
    QCOMPARE(m_manager->startRecordSchedule("Restart"), 0);
    const QString folder = dayFolder('D', RecordManager::deviceFolderName(record), kMonday);
    const auto wholeFragments = [&](int files) {
        const QStringList names = recordFiles(folder);
        return names.size() == files && QFileInfo(folder + names.last()).size() > 16384;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(wholeFragments(1), qPrintable(recordingReport(folder, record, "Restart")), kWaitMs);

    m_sim->restartDevice(device, 1500);
    QTRY_VERIFY2_WITH_TIMEOUT(wholeFragments(2), qPrintable(recordingReport(folder, record, "Restart")), 3 * kWaitMs);
    QCOMPARE(m_manager->stopRecordSchedule("Restart"), 0);

    const int frameMs = 1000 / m_video->fps();
    for (const QString &name : recordFiles(folder)) {
        const rectest::Probe probe = rectest::probe(folder + name);
        QVERIFY2(probe.opened && probe.errors == 0, qPrintable(name));
        QVERIFY2(probe.videoPackets > 0 && probe.timesRise, qPrintable(name));
        // Frames the simulator skipped under load leave gaps of a few frames,
        // never one of the outage.
        QVERIFY2(probe.longestVideoStepMs < 10 * frameMs, qPrintable(QString::number(probe.longestVideoStepMs)));
        QVERIFY2(probe.seconds <= 60 + 1, qPrintable(QString::number(probe.seconds)));
    }
    m_core->logout(record);
}

// A camera that opens the stream but sends no header: nothing is written and
// "media param invalid" comes at most once a minute; once the header comes,
// the recording starts at the first key frame with both tracks.
void TestE2eRecording::withheldHeaderThenRecords()
{
    m_sim->withholdStreamHeader(QStringLiteral("cam-4"), true);
    DRV_DEV_INFO *cam = addCamera(QStringLiteral("cam-4"));
    QVERIFY(cam);
    addScheme("Late", cam);
    QCOMPARE(m_manager->startRecordSchedule("Late"), 0);
    const QString invalid = testAddress(QStringLiteral("media param invalid, streamType=0, schName=Late, dev=127.0.0.14-0"));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->status(QStringLiteral("cam-4")).streams, 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(int(cam->streams[0].scheduleRecording), 1, kWaitMs);
    m_clock.advance(61);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(invalid), 1, kWaitMs);
    m_clock.advance(61);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(invalid), 2, kWaitMs);
    const QString folder = dayFolder('D', testAddress(QStringLiteral("127.0.0.14")), kMonday);
    QVERIFY(recordFiles(folder).isEmpty());
    QCOMPARE(m_log->count(testAddress(QStringLiteral("start record stream, dev=127.0.0.14-0"))), 0);

    m_sim->withholdStreamHeader(QStringLiteral("cam-4"), false);
    QTRY_VERIFY2_WITH_TIMEOUT(readIndex(folder).size() == 1440 && recordFiles(folder).size() == 1
                                  && QFileInfo(folder + recordFiles(folder).constFirst()).size() > 8192,
                              qPrintable(recordingReport(folder, cam, "Late")), kWaitMs);
    QCOMPARE(m_manager->stopRecordSchedule("Late"), 0);
    const QString file = folder + recordFiles(folder).constFirst();
    QVERIFY(file.endsWith(QLatin1String("-av-0.mp4")));
    const rectest::Probe probe = rectest::probe(file);
    QCOMPARE(probe.video, AV_CODEC_ID_H264);
    QVERIFY(probe.audio != AV_CODEC_ID_NONE);
    const rectest::ReadResult read = rectest::readAll(file, m_video->frameCount());
    QVERIFY(read.firstIsKey);
    QVERIFY(read.decoded > 0);
    QCOMPARE(m_log->count(invalid), 2);
    m_core->logout(cam);
}

void TestE2eRecording::scheduleRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("records");
    QTest::newRow("work day, before") << 480 << 1080 << QTime(7, 59, 59) << false;
    QTest::newRow("work day, first minute") << 480 << 1080 << QTime(8, 0, 0) << true;
    QTest::newRow("work day, last second") << 480 << 1080 << QTime(17, 59, 59) << true;
    QTest::newRow("work day, 18:00") << 480 << 1080 << QTime(18, 0, 0) << true;
    QTest::newRow("work day, 18:00:59") << 480 << 1080 << QTime(18, 0, 59) << true;
    QTest::newRow("work day, 18:01") << 480 << 1080 << QTime(18, 1, 0) << false;
    QTest::newRow("whole day, midnight") << 0 << 1440 << QTime(0, 0, 0) << true;
    QTest::newRow("whole day, last second") << 0 << 1440 << QTime(23, 59, 59) << true;
    QTest::newRow("no range") << 0 << 0 << QTime(12, 0, 0) << false;
}

// The first pass decides by the Monday row: start <= minute <= end.
void TestE2eRecording::scheduleRange()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QTime, time);
    QFETCH(bool, records);
    m_clock.set(QDateTime(kMonday, time));
    DRV_DEV_INFO *record = addFedRecord("127.0.0.21");
    QVERIFY(record);
    addScheme("Week", record, "D", start, end, false);
    QCOMPARE(m_manager->startRecordSchedule("Week"), 0);
    if (records) {
        QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(m_log->count(QStringLiteral("current time not in schedule time, schName=Week")) > 0,
                                 kWaitMs);
        QVERIFY(!m_manager->isDeviceRecording(record));
    }
}

// A work-day range starts at 08:00 and ends at 18:01; a device offline at
// the start has its stream asked for once it comes online.
void TestE2eRecording::scheduleFollowsClockAndDevice()
{
    m_clock.set(QDateTime(kMonday, QTime(7, 59, 50)));
    DRV_DEV_INFO *record = addFedRecord("127.0.0.22");
    QVERIFY(record);
    record->online = 0;
    const RecordScheme scheme = addScheme("Work", record, "D", 480, 1080);
    QCOMPARE(m_manager->startRecordSchedule("Work"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_log->count(QStringLiteral("current time not in schedule time, schName=Work")) > 0,
                             kWaitMs);
    QVERIFY(!m_manager->isDeviceRecording(record));

    m_clock.set(QDateTime(kMonday, QTime(8, 0, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("dev is offline, status=0, schName=Work, dev=127.0.0.22-0")),
                              1, kWaitMs);
    QCOMPARE(int(record->streams[0].scheduleRecording), 0);
    record->online = 1;
    QTRY_COMPARE_WITH_TIMEOUT(int(record->streams[0].scheduleRecording), 1, kWaitMs);
    QCOMPARE(m_log->count(QStringLiteral("dev is online, status=1, schName=Work, dev=127.0.0.22-0")), 1);

    m_clock.set(QDateTime(kMonday, QTime(18, 0, 30)));
    m_manager->applyRecordSchedule(scheme);
    QTRY_VERIFY_WITH_TIMEOUT(m_log->count(QStringLiteral("recordSchedule, dev count=1, schName=Work")) > 0, kWaitMs);
    const int passes = m_log->count(QStringLiteral("recordSchedule, dev count=1, schName=Work"));
    m_manager->applyRecordSchedule(scheme);
    QTRY_VERIFY_WITH_TIMEOUT(m_log->count(QStringLiteral("recordSchedule, dev count=1, schName=Work")) > passes,
                             kWaitMs);
    QVERIFY(m_manager->isDeviceRecording(record)); // minute 1080 still records
    m_clock.set(QDateTime(kMonday, QTime(18, 1, 0)));
    m_manager->applyRecordSchedule(scheme);
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isDeviceRecording(record), kWaitMs);
    // The device's thread clears the stream's flag as it winds down.
    QTRY_COMPARE_WITH_TIMEOUT(int(record->streams[0].scheduleRecording), 0, kWaitMs);
    QVERIFY(m_manager->isScheduleRunning(scheme));
}

// Without a stream header nothing is drained ("media param invalid" once a
// minute); the queue takes at most 75 frames, keeps spares for other
// packets, and after a refusal takes nothing but a key frame.
void TestE2eRecording::queueLimitsAndMissingHeader()
{
    DRV_DEV_INFO *record = addFedRecord("127.0.0.23");
    QVERIFY(record);
    addScheme("Queue", record);
    QCOMPARE(m_manager->startRecordSchedule("Queue"), 0);
    const QString invalid = QStringLiteral("media param invalid, streamType=0, schName=Queue, dev=127.0.0.23-0");
    // The stream request and the missing header share one notice a minute.
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("start record, streamType=0, schName=Queue")), 1, kWaitMs);
    m_clock.advance(61);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(invalid), 1, kWaitMs);
    m_clock.advance(61);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(invalid), 2, kWaitMs);

    // With a header the queue drains and its frames become spares.
    setHeader(record, false);
    const QString folder = dayFolder('D', QStringLiteral("127.0.0.23"), kMonday);
    QCOMPARE(feed(record, 30), 30);
    QTRY_COMPARE_WITH_TIMEOUT(readIndex(folder).size(), 1440, kWaitMs);

    // Hold the drain: the thread now stops at the missing header.
    m_clock.advance(61);
    clearHeaderCodec(record);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(invalid), 3, kWaitMs);

    const auto &key = m_video->packets()[0];
    QVERIFY(key.key);
    RecordFrameInfo keyInfo;
    keyInfo.frameType = 1;
    for (int i = 0; i < 76; ++i)
        QCOMPARE(m_manager->inputRecordFrame(record, 0, key.data.data(), int(key.data.size()), keyInfo), 0);
    // 76 queued: an other packet still takes a spare, a key frame is refused.
    QCOMPARE(feed(record, 1, 1), 1);
    QCOMPARE(m_manager->inputRecordFrame(record, 0, key.data.data(), int(key.data.size()), keyInfo), -1);
    QCOMPARE(m_log->count(QStringLiteral("127.0.0.23-0, buffer is full, lost frame, count=1, max_buffer=75")), 1);
    QCOMPARE(feed(record, 1, 2), 0);

    setHeader(record, false);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_log->count(QStringLiteral("127.0.0.23-0, buffer is full, lost frame, valid_count_p=77, max_buffer=75")), 1,
        kWaitMs);
    QCOMPARE(feed(record, 1, 3), 0);
    QCOMPARE(m_manager->inputRecordFrame(record, 0, key.data.data(), int(key.data.size()), keyInfo), 0);
    QCOMPARE(feed(record, 1, 1), 1);
}

// A key frame the writer refuses goes to a fresh writer ("fail 2"); an
// other frame is lost.
void TestE2eRecording::refusedKeyFrameGetsFreshWriter()
{
    DRV_DEV_INFO *record = addFedRecord("127.0.0.24");
    QVERIFY(record);
    setHeader(record, false);
    addScheme("Retry", record);
    QCOMPARE(m_manager->startRecordSchedule("Retry"), 0);
    const QString folder = dayFolder('D', QStringLiteral("127.0.0.24"), kMonday);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("start record stream, dev=127.0.0.24-0")), 1, kWaitMs);
    QCOMPARE(feed(record, 25), 25);
    QTRY_COMPARE_WITH_TIMEOUT(readIndex(folder).size(), 1440, kWaitMs);
    // The writer's thread names the file at its first key frame: before the clock moves on.
    QTRY_VERIFY2_WITH_TIMEOUT(recordFiles(folder).size() == 1, qPrintable(recordingReport(folder, record, "Retry")),
                              kWaitMs);

    // Held at a missing header, the thread leaves the writer alone while
    // the writer goes away under it.
    m_clock.advance(61);
    clearHeaderCodec(record);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("media param invalid")), 1, kWaitMs);
    const int64_t writer = record->streams[0].recordWriter;
    QVERIFY(writer != 0);
    QX_Loc_StopRecordStream(writer);
    setHeader(record, false);
    QCOMPARE(feed(record, 1, 1), 1);
    QCOMPARE(feed(record, 1, 0), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("QX_Loc_InputRecordStream fail 2, ip=127.0.0.24-1, ret=0")),
                              1, kWaitMs);
    QVERIFY(m_log->count(QStringLiteral("QX_Loc_InputRecordStream fail, ip=127.0.0.24-1")) >= 2);
    QVERIFY(record->streams[0].recordWriter != writer);
    QCOMPARE(feed(record, 50, 1), 50);
    // The frames are the recording thread's to write: the new file is there
    // once it has taken them, which a busy machine makes wait.
    QTRY_VERIFY2_WITH_TIMEOUT(recordFiles(folder).size() == 2, qPrintable(recordingReport(folder, record, "Retry")),
                              kWaitMs);
    QCOMPARE(m_manager->stopRecordSchedule("Retry"), 0);
    QCOMPARE(recordFiles(folder), QStringList({QStringLiteral("100000-vv-0.mp4"), QStringLiteral("100101-vv-0.mp4")}));
    const rectest::ReadResult second = rectest::readAll(folder + QStringLiteral("100101-vv-0.mp4"), m_video->frameCount());
    QVERIFY(second.firstIsKey);
    QVERIFY(second.decoded > 0);
}

// Across midnight the recording moves into the new day's folder at its
// next key frame, with an index of its own; a restart on the same day keeps
// the marks already made.
void TestE2eRecording::midnightMovesToNewDayFolder()
{
    m_clock.set(QDateTime(kMonday, QTime(23, 59, 50)));
    DRV_DEV_INFO *record = addFedRecord("127.0.0.31", DeviceKindNvr, 3);
    QVERIFY(record);
    setHeader(record, true);
    addScheme("Night", record);
    QCOMPARE(m_manager->startRecordSchedule("Night"), 0);
    const QString key = QStringLiteral("127.0.0.31-CH-3");
    const QString monday = dayFolder('D', key, kMonday);
    const QString tuesday = dayFolder('D', key, kMonday.addDays(1));
    const QString opened = QStringLiteral("start record stream, dev=127.0.0.31-3");
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(opened), 1, kWaitMs);
    QCOMPARE(feed(record, 25, 0, true), 25);
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->queuedFrames(record), 0, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(readIndex(monday).lastIndexOf('A'), 1439, kWaitMs);
    // The writer's thread names the file at its first key frame: before the clock moves on.
    QTRY_VERIFY2_WITH_TIMEOUT(recordFiles(monday).size() == 1, qPrintable(recordingReport(monday, record, "Night")),
                              kWaitMs);

    m_clock.set(QDateTime(kMonday.addDays(1), QTime(0, 0, 10)));
    // Frames up to the next key frame still go to Monday's file.
    QCOMPARE(feed(record, 24, 1, true), 24);
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->queuedFrames(record), 0, kWaitMs);
    QCOMPARE(feed(record, 25, 0, true), 25);
    QTRY_COMPARE_WITH_TIMEOUT(readIndex(tuesday).size(), 1440, kWaitMs);
    QByteArray index = readIndex(tuesday);
    QCOMPARE(index.at(0), 'A');
    QCOMPARE(index.count('A'), 1);
    QCOMPARE(readIndex(monday).count('A'), 1);
    QCOMPARE(recordFiles(monday), QStringList{QStringLiteral("235950-av-0.mp4")});
    QTRY_VERIFY2_WITH_TIMEOUT(recordFiles(tuesday) == QStringList{QStringLiteral("000010-av-0.mp4")},
                              qPrintable(recordingReport(tuesday, record, "Night")), kWaitMs);
    QCOMPARE(m_log->count(QStringLiteral("recordSchedule: switch time, schName=Night")), 1);

    QCOMPARE(m_manager->stopRecordSchedule("Night"), 0);
    m_clock.set(QDateTime(kMonday.addDays(1), QTime(0, 5, 0)));
    QCOMPARE(m_manager->startRecordSchedule("Night"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(opened), 3, kWaitMs);
    QCOMPARE(feed(record, 25, 0, true), 25);
    QTRY_COMPARE_WITH_TIMEOUT(readIndex(tuesday).at(5), 'A', kWaitMs);
    index = readIndex(tuesday);
    QCOMPARE(index.at(0), 'A');
    QCOMPARE(index.count('A'), 2);
    QCOMPARE(m_manager->stopRecordSchedule("Night"), 0);
    const rectest::ReadResult read = rectest::readAll(monday + QStringLiteral("235950-av-0.mp4"));
    QCOMPARE(read.video, 25 + 24);
    QVERIFY(read.audio > 0);
}

// The clock set a week on (the same weekday): the recording moves into
// that day's folder at its next key frame and marks that day's index.
void TestE2eRecording::clockSetAWeekOnMovesToThatDay()
{
    DRV_DEV_INFO *record = nullptr;
    const auto filed = startFedRecording("127.0.0.32", "Week", "D", &record);
    QVERIFY(record);
    const QString monday = dayFolder('D', QStringLiteral("127.0.0.32"), kMonday);
    const QString later = dayFolder('D', QStringLiteral("127.0.0.32"), kMonday.addDays(7));
    QVERIFY2(QTest::qWaitFor(filed, kWaitMs), qPrintable(recordingReport(monday, record, "Week")));
    m_clock.step(7 * 86400 + 60);
    QVERIFY2(QTest::qWaitFor([&] { return filed() && readIndex(later).count('A') == 1; }, kWaitMs),
             qPrintable(recordingReport(later, record, "Week")));
    QCOMPARE(readIndex(later).at(601), 'A');
    QCOMPARE(recordFiles(later), QStringList{QStringLiteral("100100-vv-0.mp4")});
    QCOMPARE(readIndex(monday).count('A'), 1);
    QCOMPARE(m_log->count(QStringLiteral("recordSchedule: switch time, schName=Week")), 1);
}

void TestE2eRecording::pathsByFreeSpaceAndFullPolicy_data()
{
    QTest::addColumn<int>("policy");
    QTest::newRow("delete old days") << 0;
    QTest::newRow("stop") << 1;
}

// Save paths are used from the most to the least free; a path below what
// the recording needs (a mebibyte per channel here: a small disk with room
// is not full) moves the devices to the next; with all full, policy 1 stops
// the scheme and policy 0 deletes the oldest day folder before today of each
// device on each path, goes on as soon as a path has room, and stops once
// nothing but today's folders is left, which it never deletes.
void TestE2eRecording::pathsByFreeSpaceAndFullPolicy()
{
    QFETCH(int, policy);
    DRV_DEV_INFO *record = addFedRecord("127.0.0.41");
    QVERIFY(record);
    setHeader(record, false);
    const QString key = QStringLiteral("127.0.0.41");
    const QString outside = m_volumes->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QFile keep(outside + QStringLiteral("/keep.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    for (const char letter : {'D', 'E', 'F'}) {
        for (const QDate &day : {QDate(2026, 1, 1), QDate(2026, 2, 1)}) {
            QVERIFY(QDir().mkpath(dayFolder(letter, key, day)));
            setOld(dayFolder(letter, key, day), 400 - day.month() * 10);
        }
    }
    // Older than every day folder, but a link leading out of the tree.
    const QString link = m_volumes->filePath(QStringLiteral("E/record/127.0.0.41/19990101"));
    QVERIFY(QFile::link(outside, link));
    setFree('D', 50);
    setFree('E', 200);
    setFree('F', 100);
    RecordScheme scheme = addScheme("Full", record, "DEF");
    scheme.iFullPolicy = policy;
    QCOMPARE(m_manager->updateScheme(&scheme), 0);
    QCOMPARE(m_manager->startRecordSchedule("Full"), 0);

    // Ordered by free space and written back.
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->getScheme("Full", &scheme) == 0 && scheme.storagePath[0][0] == 'E', kWaitMs);
    QCOMPARE(QByteArray(scheme.storagePath[1]), QByteArray("F:\\"));
    QCOMPARE(QByteArray(scheme.storagePath[2]), QByteArray("D:\\"));
    const QDate today = kMonday;
    QTRY_VERIFY_WITH_TIMEOUT(feedPaced(record, 25) >= 0 && readIndex(dayFolder('E', key, today)).size() == 1440,
                             kWaitMs);

    // Two mebibytes are room for one channel: nothing moves or goes.
    setFree('E', 2);
    QVERIFY(spaceCheck("Full"));
    QVERIFY(spaceCheck("Full"));
    QCOMPARE(m_log->count(QStringLiteral("space full")), 0);
    QCOMPARE(m_manager->scheduleStatus("Full").path, QStringLiteral("E:\\"));

    setFree('E', 0);
    QVERIFY(spaceCheck("Full"));
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("space full, change path, dest=F:\\")), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(feedPaced(record, 25) >= 0 && readIndex(dayFolder('F', key, today)).size() == 1440,
                             kWaitMs);
    setFree('F', 0);
    QVERIFY(spaceCheck("Full"));
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("space full, change path, dest=D:\\")), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(feedPaced(record, 25) >= 0 && readIndex(dayFolder('D', key, today)).size() == 1440,
                             kWaitMs);

    if (policy == 1) {
        setFree('D', 0);
        QVERIFY(spaceCheck("Full"));
        QTRY_COMPARE_WITH_TIMEOUT(stops().size(), 1, kWaitMs);
        QCOMPARE(stops()[0], qMakePair(QStringLiteral("Full"), int(RecordManager::StopDisksFull)));
        QCOMPARE(int(m_manager->scheduleStatus("Full").state), int(RecordManager::ScheduleState::Stopped));
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isDeviceRecording(record), kWaitMs);
        QVERIFY(m_manager->isScheduleRunning(scheme));
        QVERIFY(QFileInfo::exists(dayFolder('D', key, QDate(2026, 1, 1))));
        return;
    }

    // D has room again once its oldest day is gone.
    {
        QMutexLocker lock(&m_freeMutex);
        const QString oldest = dayFolder('D', key, QDate(2026, 1, 1));
        m_freeOf = [oldest](char letter) { return letter == 'D' && !QFileInfo::exists(oldest) ? 1 : 0; };
    }
    QVERIFY(spaceCheck("Full"));
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("space full, delete old file, path=")), 3, kWaitMs);
    for (const char letter : {'D', 'E', 'F'}) {
        QVERIFY2(!QFileInfo::exists(dayFolder(letter, key, QDate(2026, 1, 1))), QByteArray(1, letter).constData());
        QVERIFY(QFileInfo::exists(dayFolder(letter, key, QDate(2026, 2, 1))));
    }
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
    QCOMPARE(stops().size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
    QCOMPARE(m_manager->scheduleStatus("Full").path, QStringLiteral("D:\\"));

    // Nothing will do: the older days go, today's stay, and the scheme
    // stops for want of space, once.
    {
        QMutexLocker lock(&m_freeMutex);
        m_freeOf = [](char) { return 0; };
    }
    QVERIFY(spaceCheck("Full"));
    QTRY_COMPARE_WITH_TIMEOUT(stops().size(), 1, kWaitMs);
    QCOMPARE(stops()[0], qMakePair(QStringLiteral("Full"), int(RecordManager::StopDisksStayFull)));
    QCOMPARE(m_log->count(QStringLiteral("space full, delete old file, path=")), 6);
    for (const char letter : {'D', 'E', 'F'}) {
        QVERIFY(!QFileInfo::exists(dayFolder(letter, key, QDate(2026, 2, 1))));
        QVERIFY2(!recordFiles(dayFolder(letter, key, today)).isEmpty(),
                 qPrintable(recordingReport(dayFolder(letter, key, today), record, "Full")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isDeviceRecording(record), kWaitMs);
}

// Cover on a disk that holds nothing but today's recordings: they are never
// deleted; the scheme stops with its reason instead of deleting and
// restarting in a loop.
void TestE2eRecording::coverKeepsTodaysRecordings()
{
    DRV_DEV_INFO *record = addFedRecord("127.0.0.42");
    QVERIFY(record);
    setHeader(record, false);
    const QString key = QStringLiteral("127.0.0.42");
    addScheme("Cover", record, "D");
    QCOMPARE(m_manager->startRecordSchedule("Cover"), 0);
    const QString folder = dayFolder('D', key, kMonday);
    QTRY_VERIFY_WITH_TIMEOUT(feedPaced(record, 25) >= 0 && !recordFiles(folder).isEmpty(), kWaitMs);
    // A later day's folder (the clock was set back) is not older either.
    QVERIFY(QDir().mkpath(dayFolder('D', key, kMonday.addDays(3))));
    const QStringList files = recordFiles(folder);
    setFree('D', 0);
    QVERIFY(spaceCheck("Cover"));
    QTRY_COMPARE_WITH_TIMEOUT(stops().size(), 1, kWaitMs);
    QCOMPARE(stops()[0], qMakePair(QStringLiteral("Cover"), int(RecordManager::StopDisksStayFull)));
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isDeviceRecording(record), kWaitMs);
    QCOMPARE(recordFiles(folder).mid(0, files.size()), files);
    QVERIFY(QFileInfo::exists(dayFolder('D', key, kMonday.addDays(3))));
    QCOMPARE(m_log->count(QStringLiteral("space full, delete old file")), 0);
}

// A drive unmounted while it records (its empty folder left on the system
// disk) is gone, not free: the scheme moves to its next path, waits when
// none is there, and records again by itself when a drive comes back.
void TestE2eRecording::driveGoneAndBack()
{
    QMutex mountMutex;
    QSet<QString> unmounted;
    VolumeTable::setMountProbe([&](const QString &folder) {
        QMutexLocker lock(&mountMutex);
        return !unmounted.contains(folder);
    });
    const auto unmount = [&](char letter, bool gone) {
        QMutexLocker lock(&mountMutex);
        const QString folder = VolumeTable::instance().folder(QLatin1Char(letter));
        if (gone)
            unmounted.insert(folder);
        else
            unmounted.remove(folder);
    };
    for (const char letter : {'D', 'E'})
        QVERIFY(VolumeTable::instance().exists(QLatin1Char(letter))); // seen mounted
    DRV_DEV_INFO *record = addFedRecord("127.0.0.43");
    QVERIFY(record);
    setHeader(record, false);
    const QString key = QStringLiteral("127.0.0.43");
    setFree('E', 50);
    addScheme("Usb", record, "DE");
    QCOMPARE(m_manager->startRecordSchedule("Usb"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(feedPaced(record, 25) >= 0 && readIndex(dayFolder('D', key, kMonday)).size() == 1440,
                             kWaitMs);

    // Noticed on the next pass, before any space check is due.
    unmount('D', true);
    RecordScheme s;
    m_manager->getScheme("Usb", &s);
    m_manager->applyRecordSchedule(s);
    QTRY_VERIFY_WITH_TIMEOUT(feedPaced(record, 25) >= 0 && readIndex(dayFolder('E', key, kMonday)).size() == 1440,
                             kWaitMs);
    QCOMPARE(m_manager->scheduleStatus("Usb").path, QStringLiteral("E:\\"));

    unmount('E', true);
    m_manager->applyRecordSchedule(s);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_manager->scheduleStatus("Usb").state),
                              int(RecordManager::ScheduleState::WaitingForDisk), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isDeviceRecording(record), kWaitMs);
    QCOMPARE(m_log->count(QStringLiteral("no save path takes files, waiting, schName=Usb")), 1);
    QVERIFY(stops().isEmpty());

    unmount('D', false);
    m_manager->applyRecordSchedule(s);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_manager->scheduleStatus("Usb").state),
                              int(RecordManager::ScheduleState::Recording), kWaitMs);
    QCOMPARE(m_manager->scheduleStatus("Usb").path, QStringLiteral("D:\\"));
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
    QVERIFY(stops().isEmpty());
    VolumeTable::setMountProbe(nullptr);
}

// A channel whose files are refused (a read-only folder, a failing disk)
// moves its scheme to the next path; with no other path it waits, and the
// refused path is tried again a minute later.
void TestE2eRecording::refusedFilesMoveToNextPath()
{
    DRV_DEV_INFO *record = addFedRecord("127.0.0.44");
    QVERIFY(record);
    setHeader(record, false);
    setFree('E', 50);
    addScheme("Refused", record, "DE");
    QCOMPARE(m_manager->startRecordSchedule("Refused"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->scheduleStatus("Refused").path, QStringLiteral("D:\\"), kWaitMs);

    m_manager->reportChannel(record, RecordManager::ChannelReport::CannotWrite);
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->scheduleStatus("Refused").path, QStringLiteral("E:\\"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
    QCOMPARE(m_log->count(QStringLiteral("save path refuses files, path=D:\\")), 1);
    // A fresh recording on E has written nothing wrong yet.
    RecordScheme s;
    m_manager->getScheme("Refused", &s);
    QCOMPARE(int(m_manager->entryState(s, 0)), int(RecordManager::EntryState::Recording));

    m_manager->reportChannel(record, RecordManager::ChannelReport::WritesNothing);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_manager->scheduleStatus("Refused").state),
                              int(RecordManager::ScheduleState::WaitingForDisk), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isDeviceRecording(record), kWaitMs);
    QVERIFY(stops().isEmpty());
    m_clock.advance(61);
    m_manager->applyRecordSchedule(s);
    QTRY_COMPARE_WITH_TIMEOUT(int(m_manager->scheduleStatus("Refused").state),
                              int(RecordManager::ScheduleState::Recording), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
}

// A disk that stops taking bytes mid-file (the file-size limit fails the
// write as a full disk does): the file ends at its last whole fragment and
// decodes without an error, no empty file is left, the failure reaches the
// log, and the scheme goes on on its next path.
void TestE2eRecording::failedWriteEndsFileAndMovesOn()
{
    DRV_DEV_INFO *record = addFedRecord("127.0.0.45");
    QVERIFY(record);
    setHeader(record, true);
    setFree('E', 50);
    addScheme("Full", record, "DE");
    const QString onD = dayFolder('D', QStringLiteral("127.0.0.45"), kMonday);

    rectest::FileSizeLimit limit(400 * 1024);
    QVERIFY(limit.ok());
    QCOMPARE(m_manager->startRecordSchedule("Full"), 0);
    int first = 0;
    // Fed no faster than the recording takes the frames: a full queue drops
    // frames, and a gap of seconds in the stream ends a file.
    const bool moved = QTest::qWaitFor(
        [&] {
            if (m_manager->queuedFrames(record) < 25)
                first += feedPaced(record, 25, first, true);
            return m_manager->scheduleStatus("Full").path == QStringLiteral("E:\\");
        },
        kWaitMs);
    limit.lift();
    QVERIFY2(moved, qPrintable(recordingReport(onD, record, "Full")));
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
    QVERIFY(m_log->count(QStringLiteral("record file cannot be written, schName=Full")) >= 1);
    QVERIFY(m_log->count(QStringLiteral("device library: record file")) >= 1);
    QCOMPARE(m_log->count(QStringLiteral("save path refuses files, path=D:\\")), 1);
    QCOMPARE(m_manager->stopRecordSchedule("Full"), 0);

    const QStringList files = recordFiles(onD);
    QVERIFY2(files.size() == 1, qPrintable(recordingReport(onD, record, "Full")));
    const rectest::Probe probe = rectest::probe(onD + files.first());
    QVERIFY2(probe.opened && probe.errors == 0 && probe.videoPackets > 0, qPrintable(files.first()));
    QVERIFY(QFileInfo(onD + files.first()).size() <= 400 * 1024);
}

// The day index written while its folder fails writes (a failing disk):
// the index on the disk stays whole as it was, the failure reaches the log
// and is reported as a failed record write is, and the scheme goes on on
// its next path.
void TestE2eRecording::failedIndexWriteKeepsIndex()
{
    DRV_DEV_INFO *record = addFedRecord("127.0.0.48");
    QVERIFY(record);
    setHeader(record, false);
    setFree('E', 50);
    addScheme("Index", record, "DE");
    QCOMPARE(m_manager->startRecordSchedule("Index"), 0);
    const QString folder = dayFolder('D', QStringLiteral("127.0.0.48"), kMonday);
    const QString file = folder + QStringLiteral("100000-vv-0.mp4");
    // Two groups of pictures: the first one whole in the file, the second
    // one open, so the writer waits for the next key frame.
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->queuedFrames(record) >= 0, kWaitMs);
    QCOMPARE(feed(record, 50), 50);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return readIndex(folder).count('A') == 1
                         && QX_Loc_GetRecordTimeFromFile(QFile::encodeName(file).constData()) == 1;
                 },
                 kWaitMs),
             qPrintable(recordingReport(folder, record, "Index")));
    const QByteArray before = readIndex(folder);
    QCOMPARE(before.size(), 1440);
    {
        // In a new minute a few more frames of the open group: the index
        // is written for them before anything else reaches the folder.
        FailWrites failing(qPrintable(folder));
        m_clock.advance(60);
        feed(record, 5, 51);
        QVERIFY2(QTest::qWaitFor([&] { return m_log->count(QStringLiteral("record index cannot be written")) >= 1; },
                                 kWaitMs),
                 qPrintable(recordingReport(folder, record, "Index")));
        QVERIFY(failwrites_count() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_manager->scheduleStatus("Index").path, QStringLiteral("E:\\"), kWaitMs);
    }
    QCOMPARE(readIndex(folder), before);
    QVERIFY(m_log->count(QStringLiteral("reportChannel, cannot write, schName=Index")) >= 1);
    QCOMPARE(m_log->count(QStringLiteral("save path refuses files, path=D:\\")), 1);
    // The file ends at its whole group of pictures and plays.
    QCOMPARE(recordFiles(folder), QStringList{QStringLiteral("100000-vv-0.mp4")});
    const rectest::Probe probe = rectest::probe(file);
    QVERIFY2(probe.opened && probe.errors == 0 && probe.videoPackets == 25,
             qPrintable(QStringLiteral("%1: %2 errors, %3 frames").arg(file).arg(probe.errors).arg(probe.videoPackets)));
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
}

void TestE2eRecording::damagedIndexIsRebuilt_data()
{
    QTest::addColumn<QByteArray>("index"); // null: no index
    QTest::addColumn<bool>("restart");     // rebuilt by the next recording, else by the next log-in
    QByteArray lost(1440, 'C');
    lost[600] = 'A';
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("damaged") << QByteArray(700, '\xff') << false;
    QTest::newRow("lost minutes") << lost << false;
    QTest::newRow("empty, recording again") << QByteArray("") << true;
}

// A day index that is missing, empty, damaged or lacks minutes is never
// taken as it stands: the next scan of the day (the log-in's, or the next
// recording's) rebuilds it from the day's files, the cut file among them
// gets its end, and local playback lists every file of the day as recorded.
void TestE2eRecording::damagedIndexIsRebuilt()
{
    QFETCH(QByteArray, index);
    QFETCH(bool, restart);
    DRV_DEV_INFO *record = addFedRecord("127.0.0.49");
    QVERIFY(record);
    setHeader(record, false);
    addScheme("Rebuild", record, "D");
    const QString folder = dayFolder('D', QStringLiteral("127.0.0.49"), kMonday);
    // Four seconds of stream in one file: three groups of pictures whole on
    // the disk, the fourth written at the stop.
    const auto record4s = [&](const QString &file) {
        QTRY_VERIFY_WITH_TIMEOUT(m_manager->queuedFrames(record) >= 0, kWaitMs);
        for (int first = 0; first < 100; first += 25) {
            QCOMPARE(feed(record, 25, first), 25);
            QTRY_COMPARE_WITH_TIMEOUT(m_manager->queuedFrames(record), 0, kWaitMs);
        }
        QVERIFY2(QTest::qWaitFor(
                     [&] { return QX_Loc_GetRecordTimeFromFile(QFile::encodeName(folder + file).constData()) == 3; },
                     kWaitMs),
                 qPrintable(recordingReport(folder, record, "Rebuild")));
    };
    QCOMPARE(m_manager->startRecordSchedule("Rebuild"), 0);
    record4s(QStringLiteral("100000-vv-0.mp4"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_manager->stopRecordSchedule("Rebuild"), 0);
    QStringList files = recordFiles(folder);
    QCOMPARE(files.size(), 1);
    // Two earlier recordings of the day: one whole, one cut by a crash
    // inside its last fragment (no end, no length in its header).
    const QString recorded = folder + files.first();
    QVERIFY(QFile::copy(recorded, folder + QStringLiteral("083000-vv-0.mp4")));
    QFile source(recorded);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QFile cut(folder + QStringLiteral("091500-vv-0.mp4"));
    QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(bytes.left(bytes.size() - 300)) > 0);
    cut.close();
    QVERIFY(QFile::remove(folder + QStringLiteral("record.idx")));
    if (!index.isNull()) {
        QFile idx(folder + QStringLiteral("record.idx"));
        QVERIFY(idx.open(QIODevice::WriteOnly) && idx.write(index) == index.size());
    }
    files = recordFiles(folder);

    if (restart) {
        m_clock.set(QDateTime(kMonday, QTime(10, 5, 0)));
        QCOMPARE(m_manager->startRecordSchedule("Rebuild"), 0);
        record4s(QStringLiteral("100500-vv-0.mp4"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_manager->stopRecordSchedule("Rebuild"), 0);
    } else {
        QCOMPARE(m_manager->loadSchemes("user" + QByteArray::number(m_user)), 0);
    }
    QVERIFY2(QTest::qWaitFor([&] {
                 const QByteArray now = readIndex(folder);
                 return now.size() == 1440 && now.at(510) == 'A' && now.at(555) == 'A' && now.at(600) == 'A';
             }, kWaitMs),
             qPrintable(recordingReport(folder, record, "Rebuild")));
    const QByteArray rebuilt = readIndex(folder);
    QCOMPARE(rebuilt.count('A') + rebuilt.count('C'), 1440);
    QCOMPARE(rebuilt.count('A'), restart ? 4 : 3);
    // The cut file got its end (the fragment index, found through mfro in
    // its last bytes) and the length in its header.
    const QString cutPath = folder + QStringLiteral("091500-vv-0.mp4");
    QTRY_VERIFY_WITH_TIMEOUT(readIndex(folder).size() == 1440 && [&] {
        QFile f(cutPath);
        return f.open(QIODevice::ReadOnly) && f.size() > 16 && f.seek(f.size() - 12) && f.read(4) == "mfro";
    }(), kWaitMs);
    const rectest::Probe probe = rectest::probe(cutPath);
    QVERIFY(probe.opened && probe.errors == 0);
    QVERIFY2(qAbs(probe.formatSeconds - probe.seconds) <= 0.1, qPrintable(QString::number(probe.formatSeconds)));
    files = recordFiles(folder);

    // Local playback lists every file of the day, each a recording.
    Global::instance()->resetForTest();
    auto device = std::make_shared<PlayerDevice>();
    device->serialId = QStringLiteral("SN-127.0.0.49");
    device->connInfo.address = "127.0.0.49";
    device->localPlayback = 1;
    device->loginBorrowed = 1;
    device->mediaTypeIndex = 10;
    Global::instance()->addLocalDevice(device, false);
    QCOMPARE(Global::instance()->taskB->scanLocalDay(device->serialId, QStringLiteral("20260302")), 0);
    QStringList listed;
    for (const ArchiveRecordPtr &r : device->dayRecords(QStringLiteral("20260302")))
        listed << QFileInfo(r->filePath).fileName() + QLatin1Char(':') + r->typeCode;
    QStringList expected;
    for (const QString &name : files)
        expected << name + QStringLiteral(":0");
    QCOMPARE(listed, expected);
    Global::instance()->resetForTest();
}

// The day folder removed under a running recording, its volume still there:
// the recording makes it again and goes on in a new file.
void TestE2eRecording::missingDayFolderIsMadeAgain()
{
    DRV_DEV_INFO *record = nullptr;
    const auto filed = startFedRecording("127.0.0.46", "Gone", "D", &record);
    QVERIFY(record);
    const QString folder = dayFolder('D', QStringLiteral("127.0.0.46"), kMonday);
    QVERIFY2(QTest::qWaitFor(filed, kWaitMs), qPrintable(recordingReport(folder, record, "Gone")));
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY2(QTest::qWaitFor([&] { return filed() && readIndex(folder).count('A') == 1; }, kWaitMs),
             qPrintable(recordingReport(folder, record, "Gone")));
    QCOMPARE(m_log->count(QStringLiteral("day folder gone, made again")), 1);
    QCOMPARE(int(m_manager->scheduleStatus("Gone").state), int(RecordManager::ScheduleState::Recording));
}

// A day folder that refuses files (here a file stands where it should be):
// the channel is reported, the scheme with no other path waits, and once the
// folder can be made again a minute later it records by itself.
void TestE2eRecording::refusingFolderWaitsAndComesBack()
{
    DRV_DEV_INFO *record = nullptr;
    const auto filed = startFedRecording("127.0.0.47", "Refuse", "D", &record);
    QVERIFY(record);
    const QString folder = dayFolder('D', QStringLiteral("127.0.0.47"), kMonday);
    QVERIFY2(QTest::qWaitFor(filed, kWaitMs), qPrintable(recordingReport(folder, record, "Refuse")));

    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder.chopped(1));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     filed();
                     return m_manager->scheduleStatus("Refuse").state
                         == RecordManager::ScheduleState::WaitingForDisk;
                 },
                 kWaitMs),
             qPrintable(recordingReport(folder, record, "Refuse")));
    QVERIFY(m_log->count(QStringLiteral("day folder refuses files")) >= 1);
    QCOMPARE(m_log->count(QStringLiteral("save path refuses files, path=D:\\")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isDeviceRecording(record), kWaitMs);

    QVERIFY(QFile::remove(folder.chopped(1)));
    m_clock.advance(61);
    RecordScheme s;
    m_manager->getScheme("Refuse", &s);
    m_manager->applyRecordSchedule(s);
    QVERIFY2(QTest::qWaitFor(filed, kWaitMs), qPrintable(recordingReport(folder, record, "Refuse")));
    QCOMPARE(int(m_manager->scheduleStatus("Refuse").state), int(RecordManager::ScheduleState::Recording));
}

// Two cameras of one scheme, the day folder of one refusing files (a file
// stands where it should be): only that camera waits, says so, and records
// again by itself once the folder takes files; the other records on in one
// file, without a gap.
void TestE2eRecording::refusingFolderStopsOnlyItsChannel()
{
    DRV_DEV_INFO *refused = addCamera(QStringLiteral("cam-1"));
    DRV_DEV_INFO *other = addCamera(QStringLiteral("cam-2"));
    QVERIFY(refused && other);
    RecordScheme scheme = addScheme("Pair", refused);
    addEntry(scheme, other);
    QCOMPARE(m_manager->startRecordSchedule("Pair"), 0);
    const QString refusedFolder = dayFolder('D', RecordManager::deviceFolderName(refused), kMonday);
    const QString otherFolder = dayFolder('D', RecordManager::deviceFolderName(other), kMonday);
    const auto filed = [](const QString &folder, qint64 bytes) {
        const QStringList names = recordFiles(folder);
        return !names.isEmpty() && QFileInfo(folder + names.last()).size() > bytes;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(filed(refusedFolder, 8192) && filed(otherFolder, 8192),
                              qPrintable(recordingReport(refusedFolder, refused, "Pair") + '\n'
                                         + recordingReport(otherFolder, other, "Pair")),
                              kWaitMs);

    QVERIFY(QDir(refusedFolder).removeRecursively());
    QFile blocker(refusedFolder.chopped(1));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString waits = QStringLiteral("channel cannot write, it waits, the others record on, schName=Pair, dev=")
        + QString::fromLatin1(fieldText(refused->devId));
    QTRY_VERIFY2_WITH_TIMEOUT(m_log->count(waits) == 1 && !m_manager->isDeviceRecording(refused),
                              qPrintable(recordingReport(refusedFolder, refused, "Pair")), kWaitMs);
    QCOMPARE(int(m_manager->entryState(scheme, 0)), int(RecordManager::EntryState::CannotWrite));
    QCOMPARE(int(m_manager->entryState(scheme, 1)), int(RecordManager::EntryState::Recording));
    QCOMPARE(int(m_manager->scheduleStatus("Pair").state), int(RecordManager::ScheduleState::Recording));
    QCOMPARE(m_manager->scheduleStatus("Pair").path, QStringLiteral("D:\\"));
    QCOMPARE(m_log->count(QStringLiteral("save path refuses files")), 0);
    const qint64 grown = QFileInfo(otherFolder + recordFiles(otherFolder).constLast()).size();
    QTRY_VERIFY_WITH_TIMEOUT(filed(otherFolder, grown + 8192), kWaitMs);
    QVERIFY(m_manager->isDeviceRecording(other));

    // Its wait over, the folder taking files again, it records by itself.
    QVERIFY(QFile::remove(blocker.fileName()));
    m_clock.advance(11);
    QVERIFY(passes("Pair"));
    QTRY_VERIFY2_WITH_TIMEOUT(filed(refusedFolder, 8192)
                                  && m_manager->entryState(scheme, 0) == RecordManager::EntryState::Recording,
                              qPrintable(recordingReport(refusedFolder, refused, "Pair")), kWaitMs);
    QCOMPARE(m_log->count(QStringLiteral("channel tried again, schName=Pair")), 1);
    QCOMPARE(m_manager->stopRecordSchedule("Pair"), 0);

    const QStringList others = recordFiles(otherFolder);
    QCOMPARE(others.size(), 1);
    const rectest::Probe probe = rectest::probe(otherFolder + others.first());
    QVERIFY2(probe.opened && probe.errors == 0 && probe.timesRise, qPrintable(others.first()));
    // Frames the simulator skipped under load leave gaps of a few frames.
    QVERIFY2(probe.longestVideoStepMs < 10 * 1000 / m_video->fps(),
             qPrintable(QString::number(probe.longestVideoStepMs)));
    for (const QString &name : recordFiles(refusedFolder)) {
        const rectest::Probe again = rectest::probe(refusedFolder + name);
        QVERIFY2(again.opened && again.errors == 0 && again.videoPackets > 0, qPrintable(name));
    }
    m_core->logout(refused);
    m_core->logout(other);
}

// A save path that takes no file at all (here its record folder cannot be
// made): the first channel to fail moves the whole scheme to its next path,
// and none waits alone on it.
void TestE2eRecording::refusingVolumeMovesTheScheme()
{
    DRV_DEV_INFO *first = addFedRecord("127.0.0.48");
    DRV_DEV_INFO *second = addFedRecord("127.0.0.49");
    QVERIFY(first && second);
    setHeader(first, false);
    setHeader(second, false);
    setFree('E', 50);
    RecordScheme scheme = addScheme("Volume", first, "DE");
    addEntry(scheme, second);
    QCOMPARE(m_manager->startRecordSchedule("Volume"), 0);
    int fed = 0;
    const auto filed = [&](char letter) {
        const int taken = feedPaced(first, 25, fed);
        if (taken > 0)
            feed(second, 25, fed);
        fed += taken;
        for (const char *key : {"127.0.0.48", "127.0.0.49"}) {
            const QString folder = dayFolder(letter, QString::fromLatin1(key), kMonday);
            const QStringList names = recordFiles(folder);
            if (names.isEmpty() || QFileInfo(folder + names.last()).size() <= 8192)
                return false;
        }
        return true;
    };
    QVERIFY2(QTest::qWaitFor([&] { return filed('D'); }, kWaitMs),
             qPrintable(recordingReport(dayFolder('D', QStringLiteral("127.0.0.48"), kMonday), first, "Volume")));

    const QString root = m_volumes->filePath(QStringLiteral("D/record"));
    QVERIFY(QDir(root).removeRecursively());
    QFile blocker(root);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY2(QTest::qWaitFor([&] { return filed('E'); }, kWaitMs),
             qPrintable(recordingReport(dayFolder('E', QStringLiteral("127.0.0.48"), kMonday), first, "Volume")));
    QCOMPARE(m_manager->scheduleStatus("Volume").path, QStringLiteral("E:\\"));
    QCOMPARE(m_log->count(QStringLiteral("save path refuses files, path=D:\\")), 1);
    QCOMPARE(m_log->count(QStringLiteral("it waits, the others record on")), 0);
}

// The wall clock stepped back and forward an hour under a running scheme,
// as time synchronisation steps it: the space check comes after 10 s of the
// steady clock and only then, and a file started in a second already used
// for a name leaves the earlier file whole.
void TestE2eRecording::wallClockStepsLeaveIntervalsAlone()
{
    m_clock.freezeSteady(true);
    DRV_DEV_INFO *record = nullptr;
    const auto filed = startFedRecording("127.0.0.61", "Steps", "D", &record);
    QVERIFY(record);
    const QString folder = dayFolder('D', QStringLiteral("127.0.0.61"), kMonday);
    QVERIFY2(QTest::qWaitFor(filed, kWaitMs), qPrintable(recordingReport(folder, record, "Steps")));
    const QString checks = QStringLiteral("disk space, path=D:\\");
    const int before = m_log->count(checks);

    m_clock.step(-3600);
    QVERIFY(passes("Steps"));
    QCOMPARE(m_log->count(checks), before);
    m_clock.advance(10);
    QVERIFY(passes("Steps"));
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(checks), before + 1, kWaitMs);
    m_clock.step(2 * 3600);
    QVERIFY(passes("Steps"));
    QCOMPARE(m_log->count(checks), before + 1);
    m_clock.advance(10);
    QVERIFY(passes("Steps"));
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(checks), before + 2, kWaitMs);

    // Back at the second the first file was named in: a new writer takes
    // the next free name.
    const QString first = folder + QStringLiteral("100000-vv-0.mp4");
    m_clock.set(QDateTime(kMonday, QTime(10, 0, 0)));
    QVERIFY(m_manager->stopDeviceRecord(record));
    const qint64 firstBytes = QFileInfo(first).size();
    QVERIFY(firstBytes > 8192);
    const QString second = folder + QStringLiteral("100000-vv-0-1.mp4");
    QVERIFY2(QTest::qWaitFor([&] { return filed() && QFileInfo(second).size() > 8192; }, kWaitMs),
             qPrintable(recordingReport(folder, record, "Steps")));
    QCOMPARE(m_manager->stopRecordSchedule("Steps"), 0);
    QCOMPARE(recordFiles(folder),
             QStringList({QStringLiteral("100000-vv-0-1.mp4"), QStringLiteral("100000-vv-0.mp4")}));
    QCOMPARE(QFileInfo(first).size(), firstBytes);
    for (const QString &file : {first, second}) {
        const rectest::Probe probe = rectest::probe(file);
        QVERIFY2(probe.opened && probe.errors == 0 && probe.videoPackets > 0, qPrintable(file));
    }
}

// A small volume filling while the wall clock stands an hour back: the
// space check keeps coming every 10 s of the steady clock, and the scheme
// stops with its reason before a write fails (the volume's end here is the
// file-size limit, where a write fails as on a full disk).
void TestE2eRecording::smallVolumeStopsBeforeWritesFail()
{
    m_clock.freezeSteady(true);
    constexpr qint64 kVolumeBytes = qint64(3) << 20;
    const QString root = m_volumes->filePath(QStringLiteral("D"));
    {
        QMutexLocker lock(&m_freeMutex);
        m_freeOf = [root](char letter) -> qint64 {
            if (letter != 'D')
                return 100;
            qint64 used = 0;
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                used += it.fileInfo().size();
            }
            return qMax<qint64>(0, kVolumeBytes - used) >> 20;
        };
    }
    DRV_DEV_INFO *record = addFedRecord("127.0.0.62");
    QVERIFY(record);
    setHeader(record, false);
    RecordScheme scheme = addScheme("Small", record, "D");
    scheme.iFullPolicy = 1;
    QCOMPARE(m_manager->updateScheme(&scheme), 0);
    QCOMPARE(m_manager->startRecordSchedule("Small"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(int(record->streams[0].scheduleRecording), 1, kWaitMs);
    // Once the scheme is stored: the limit holds for the database file too.
    rectest::FileSizeLimit limit{size_t(kVolumeBytes)};
    QVERIFY(limit.ok());
    m_clock.step(-3600);

    // Ten seconds of frames, then ten seconds on both clocks, until the
    // scheme stops (at most what fills the volume thrice).
    int first = 0;
    const QString folder = dayFolder('D', QStringLiteral("127.0.0.62"), kMonday);
    for (int round = 0; round < 300 && stops().isEmpty(); ++round) {
        for (int second = 0; second < 10; ++second) {
            first += feed(record, 25, first);
            QTRY_COMPARE_WITH_TIMEOUT(m_manager->queuedFrames(record) <= 0, true, kWaitMs);
        }
        QVERIFY2(m_log->count(QStringLiteral("record file cannot be written")) == 0,
                 qPrintable(recordingReport(folder, record, "Small")));
        QVERIFY(spaceCheck("Small"));
    }
    limit.lift();
    QCOMPARE(stops().size(), 1);
    QCOMPARE(stops()[0], qMakePair(QStringLiteral("Small"), int(RecordManager::StopDisksFull)));
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isDeviceRecording(record), kWaitMs);
    QCOMPARE(m_log->count(QStringLiteral("record file cannot be written")), 0);
    QCOMPARE(m_log->count(QStringLiteral("device library: record file")), 0);
    const QStringList files = recordFiles(folder);
    QCOMPARE(files.size(), 1);
    QVERIFY(QFileInfo(folder + files.first()).size() > (qint64(1) << 20));
    const rectest::Probe probe = rectest::probe(folder + files.first());
    QVERIFY2(probe.opened && probe.errors == 0 && probe.timesRise, qPrintable(files.first()));
}

void TestE2eRecording::daylightSavingChange_data()
{
    QTest::addColumn<QDateTime>("before");
    QTest::addColumn<QDateTime>("after");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<int>("firstMinute");
    QTest::addColumn<int>("secondMinute");
    // Berlin: 02:00 CET becomes 03:00 CEST on 29 March 2026, 03:00 CEST
    // becomes 02:00 CET on 25 October.
    QTest::newRow("spring") << QDateTime(QDate(2026, 3, 29), QTime(0, 59, 30), Qt::UTC)
                            << QDateTime(QDate(2026, 3, 29), QTime(1, 0, 10), Qt::UTC) << QDate(2026, 3, 29)
                            << QStringLiteral("015930-vv-0.mp4") << QStringLiteral("030010-vv-0.mp4") << 119 << 180;
    QTest::newRow("autumn") << QDateTime(QDate(2026, 10, 25), QTime(0, 59, 30), Qt::UTC)
                            << QDateTime(QDate(2026, 10, 25), QTime(1, 0, 10), Qt::UTC) << QDate(2026, 10, 25)
                            << QStringLiteral("025930-vv-0.mp4") << QStringLiteral("020010-vv-0.mp4") << 179 << 120;
}

// The manager's own conversion of the system clock across a change of
// daylight saving: the batch after the change marks the minute of the new
// local time and a file opened then is named by it, never an hour off, and
// no minute the day does not have is marked.
void TestE2eRecording::daylightSavingChange()
{
    QFETCH(QDateTime, before);
    QFETCH(QDateTime, after);
    QFETCH(QDate, day);
    QFETCH(QString, firstName);
    QFETCH(QString, secondName);
    QFETCH(int, firstMinute);
    QFETCH(int, secondMinute);
    m_clock.setUtc(before);
    DRV_DEV_INFO *record = nullptr;
    const auto filed = startFedRecording("127.0.0.63", "Summer", "D", &record, day);
    QVERIFY(record);
    const QString folder = dayFolder('D', QStringLiteral("127.0.0.63"), day);
    QVERIFY2(QTest::qWaitFor([&] { return filed() && readIndex(folder).count('A') == 1; }, kWaitMs),
             qPrintable(recordingReport(folder, record, "Summer")));
    QCOMPARE(recordFiles(folder), QStringList{firstName});
    QCOMPARE(readIndex(folder).at(firstMinute), 'A');

    m_clock.setUtc(after);
    QVERIFY2(QTest::qWaitFor([&] { return filed() && readIndex(folder).count('A') == 2; }, kWaitMs),
             qPrintable(recordingReport(folder, record, "Summer")));
    QVERIFY(m_manager->stopDeviceRecord(record));
    QVERIFY2(QTest::qWaitFor([&] { return filed() && recordFiles(folder).contains(secondName); }, kWaitMs),
             qPrintable(recordingReport(folder, record, "Summer")));
    QCOMPARE(m_manager->stopRecordSchedule("Summer"), 0);
    const QByteArray index = readIndex(folder);
    QCOMPARE(index.count('A'), 2);
    QCOMPARE(index.at(firstMinute), 'A');
    QCOMPARE(index.at(secondMinute), 'A');
    QCOMPARE(recordFiles(folder).size(), 2);
    for (const QString &name : recordFiles(folder)) {
        const rectest::Probe probe = rectest::probe(folder + name);
        QVERIFY2(probe.opened && probe.errors == 0 && probe.videoPackets > 0, qPrintable(name));
    }
}

// An exception leaving the schedule thread stops its devices.
void TestE2eRecording::exceptionStopsDevices()
{
    DRV_DEV_INFO *record = addFedRecord("127.0.0.51");
    QVERIFY(record);
    const RecordScheme scheme = addScheme("Throw", record);
    QCOMPARE(m_manager->startRecordSchedule("Throw"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record) && record->streams[0].scheduleRecording, kWaitMs);
    m_clock.setThrowing(true);
    m_manager->applyRecordSchedule(scheme);
    QTRY_COMPARE_WITH_TIMEOUT(m_log->count(QStringLiteral("RecordThreadFunc, exception, msg=clock gone")), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_manager->isDeviceRecording(record), kWaitMs);
    // The device's thread clears the stream's flag as it winds down.
    QTRY_COMPARE_WITH_TIMEOUT(int(record->streams[0].scheduleRecording), 0, kWaitMs);
    QVERIFY(m_manager->isScheduleRunning(scheme));
    m_clock.setThrowing(false);
    QCOMPARE(m_manager->stopRecordSchedule("Throw"), 0);
    QVERIFY(!m_manager->isScheduleRunning(scheme));
}

// A scheme runs once however often it is started, and a stop while its
// thread waits returns as soon as the threads ended.
void TestE2eRecording::stopDuringWaitReturnsAtOnce()
{
    DRV_DEV_INFO *record = addFedRecord("127.0.0.52");
    QVERIFY(record);
    const RecordScheme scheme = addScheme("Wait", record);
    QCOMPARE(m_manager->startRecordSchedule("Wait"), 0);
    QCOMPARE(m_manager->startRecordSchedule("Wait"), 0);
    QCOMPARE(m_log->count(QStringLiteral("startRecordSchedule, job is exists, schName=Wait")), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(record), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_log->count(QStringLiteral("recordSchedule, dev count=1, schName=Wait")) > 0, kWaitMs);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(m_manager->stopRecordSchedule("Wait"), 0);
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!m_manager->isDeviceRecording(record));
    QVERIFY(!m_manager->isScheduleRunning(scheme));
    QCOMPARE(m_log->count(QStringLiteral("recordSchedule, begin, schName=Wait")), 1);
}

// A schedule pass that comes while a stop of one of its channels is under
// way leaves the channel alone (the ending stop closes the stream and the
// writer of whatever records the channel then); once the stop has finished
// the channel records again on a stream of its own.
void TestE2eRecording::passDuringStopWaitsForIt()
{
    DRV_DEV_INFO *cam = addCamera(QStringLiteral("cam-1"));
    QVERIFY(cam);
    const RecordScheme scheme = addScheme("Again", cam);
    QCOMPARE(m_manager->startRecordSchedule("Again"), 0);
    const QString folder = dayFolder('D', QString::fromLatin1(fieldText(cam->devId)), kMonday);
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(folder + QStringLiteral("100000-av-0.mp4")).size() > 8192,
                              qPrintable(recordingReport(folder, cam, "Again")), kWaitMs);

    // The stop is held after it took the channel's job, before it waits for
    // the channel's thread, while two passes of the schedule run.
    const QString pass = QStringLiteral("recordSchedule, dev count=1, schName=Again");
    bool held = false;
    bool startedMeanwhile = true;
    bool passesRan = true;
    RecordManager::setDeviceStopHook([&](DRV_DEV_INFO *record) {
        if (record != cam || held)
            return;
        held = true;
        for (int i = 0; i < 2; ++i) {
            const int before = m_log->count(pass);
            m_manager->applyRecordSchedule(scheme);
            passesRan = QTest::qWaitFor([&] { return m_log->count(pass) > before; }, kWaitMs) && passesRan;
        }
        startedMeanwhile = m_manager->isDeviceRecording(cam);
        m_clock.advance(60); // the next recording writes a file of its own
    });
    QVERIFY(m_manager->stopDeviceRecord(cam));
    RecordManager::setDeviceStopHook(nullptr);
    QVERIFY(passesRan);
    QVERIFY(held);
    QVERIFY(!startedMeanwhile);

    QTRY_VERIFY_WITH_TIMEOUT(m_manager->isDeviceRecording(cam), kWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(folder + QStringLiteral("100100-av-0.mp4")).size() > 8192,
                              qPrintable(recordingReport(folder, cam, "Again")), kWaitMs);
    QVERIFY(cam->streams[0].scheduleRecording);
    QCOMPARE(m_manager->stopRecordSchedule("Again"), 0);
    const rectest::ReadResult read = rectest::readAll(folder + QStringLiteral("100100-av-0.mp4"), m_video->frameCount());
    QVERIFY(read.firstIsKey);
    QVERIFY(read.decoded > 0);
    m_core->logout(cam);
}

// A device id holding ':' and '/' records into one folder of its own, the
// name the local playback scan looks for ("cam_7_b").
void TestE2eRecording::idWithSeparatorsGetsOneFolder()
{
    DRV_DEV_INFO *record = addFedRecord("cam:7/b");
    QVERIFY(record);
    QCOMPARE(RecordManager::deviceFolderName(record), QStringLiteral("cam_7_b"));
    setHeader(record, false);
    addScheme("Odd", record);
    QCOMPARE(m_manager->startRecordSchedule("Odd"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(int(record->streams[0].scheduleRecording), 1, kWaitMs);
    const QString folder = dayFolder('D', QStringLiteral("cam_7_b"), kMonday);
    // Feed until the file has data; a busy writer may refuse some frames meanwhile.
    QVERIFY(QTest::qWaitFor(
        [&] {
            feedPaced(record, 50);
            const QStringList files = recordFiles(folder);
            return files.size() == 1 && QFileInfo(folder + files.constFirst()).size() > 8192;
        },
        kWaitMs));
    QCOMPARE(m_manager->stopRecordSchedule("Odd"), 0);
    QCOMPARE(QDir(m_volumes->filePath(QStringLiteral("D/record"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("cam_7_b")});
}

QTEST_MAIN(TestE2eRecording)
#include "tst_e2e_recording.moc"
