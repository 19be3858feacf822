/*
 * Runs live view, device replay and local file replay for one device or channel and keeps its
 * state and record lists. SDK work is handed to DravikImpl, and localPlayback decides whether stop
 * and control calls go to the device or to the file player. A local file plays on the object's own
 * thread: playLocalFile opens it and starts run, which reads and paces frames and parks in
 * waitForWake when paused or out of frames. Many methods call shared_from_this, so the object must
 * be owned by a shared_ptr.
 */
#include "playerdevice.h"

#include "asciitime.h"
#include "dravikimpl.h"
#include "global.h"

#include "sdkservices.h"
#include "steadyclock.h"
#include "systemconfigstore.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include <cstring>

ReplayRender::~ReplayRender() = default;
PlaybackWindowLink::~PlaybackWindowLink() = default;

namespace {

QMutex s_audioMutex;
PlayerAudio s_audio; // guarded by s_audioMutex
std::atomic<int> s_renderChoice{-1};

// The setting is read once and cached, and a failed read caches 0. Later changes take effect
// through setRenderChoice; a negative choice given there makes the next call read the
// configuration again.
int currentRenderChoice()
{
    int choice = s_renderChoice.load();
    if (choice < 0) {
        BasicConfig basic{};
        choice = getSysConfig(CfgBasic, &basic) == 0 ? basic[BasicVideoOutput] : 0;
        s_renderChoice = choice;
    }
    return choice;
}

} // namespace

void setPlayerAudio(const PlayerAudio &audio)
{
    QMutexLocker lock(&s_audioMutex);
    s_audio = audio;
}

PlayerAudio playerAudio()
{
    // The copy lets callers use the callback and the output without holding the lock.
    QMutexLocker lock(&s_audioMutex);
    return s_audio;
}

void PlayerDevice::setRenderChoice(int choice)
{
    s_renderChoice = choice;
}

int PlayerDevice::renderChoice()
{
    return currentRenderChoice();
}

PlayerDevice::PlayerDevice()
{
    // 128 channels start as '0', followed by a terminator; updateChannelStates walks this text.
    std::memset(channelStates, '0', 128);
    channelStates[128] = 0;
    std::memset(recordTypeFilter, 1, sizeof recordTypeFilter);
    userName = QStringLiteral("admin");
    password = SystemConfigStore::instance().defaultDevicePassword();
    recordQuery = new RecordQuery;
}

PlayerDevice::~PlayerDevice()
{
    openglRender = nullptr;
    d3dRender = nullptr;
    {
        // Setting the flag under the mutex keeps the thread from testing it, missing the wake-up
        // and then sleeping on. wait() must come before recordQuery and the other members go,
        // since run may still use the object.
        QMutexLocker lock(&m_pacingMutex);
        stopFlag = 1;
        m_pacingWake.wakeAll();
    }
    wait();
    delete recordQuery;
}

QString PlayerDevice::abilityText() const
{
    QMutexLocker lock(&m_abilityMutex);
    return m_abilities;
}

void PlayerDevice::setAbilityText(const QString &text)
{
    QMutexLocker lock(&m_abilityMutex);
    m_abilities = text;
}

QString PlayerDevice::channelKey(const QString &deviceId, int n)
{
    // n counts from 0 and the key from 1: "SN1" with n 0 gives "SN1-CH-1". deviceKey has the same
    // form but starts from the address, so it does not fit the registries of devices that have a
    // serial.
    return deviceId + QStringLiteral("-CH-") + QString::number(n + 1);
}

QString PlayerDevice::deviceKey() const
{
    const QString address = QString::fromUtf8(connInfo.address);
    if (isNvrChannel() || isDualChannelChannel())
        return QStringLiteral("%1-CH-%2").arg(address).arg(channelIndex + 1);
    return address;
}

QString PlayerDevice::displayName() const
{
    // An unnamed channel with index 2 is shown as "CH_03".
    if (hasParent())
        return channelName.isEmpty() ? QString::asprintf("CH_%02d", channelIndex + 1) : channelName;
    return name.isEmpty() ? QString::fromUtf8(connInfo.address) : name;
}

PlayerDevicePtr PlayerDevice::channel(int n) const
{
    // The search goes by key, not by list position, as channels may be added in any order. Stored
    // keys come from the children's serialId, so changing this device's serialId later makes its
    // channels impossible to find.
    const QString id = channelKey(serialId, n);
    QMutexLocker lock(&m_channelMutex);
    for (const auto &entry : m_channels) {
        if (entry.first == id)
            return entry.second;
    }
    return {};
}

PlayerDevicePtr PlayerDevice::parentDevice() const
{
    QMutexLocker lock(&m_parentMutex);
    // The parent is held weakly; otherwise parent and channel would keep each other alive. The
    // result is null once the parent is gone.
    return m_parent.lock();
}

void PlayerDevice::setParentDevice(const PlayerDevicePtr &device)
{
    QMutexLocker lock(&m_parentMutex);
    m_parent = device;
}

QList<QPair<QString, PlayerDevicePtr>> PlayerDevice::channels() const
{
    QMutexLocker lock(&m_channelMutex);
    return m_channels;
}

void PlayerDevice::addChannel(const PlayerDevicePtr &child)
{
    if (!child)
        return;
    QMutexLocker lock(&m_channelMutex);
    for (const auto &entry : m_channels) {
        // The first child under a key stays, and a second one with the same serialId is dropped
        // without telling the caller.
        if (entry.first == child->serialId)
            return;
    }
    child->setParentDevice(shared_from_this());
    m_channels.append(qMakePair(child->serialId, child));
}

void PlayerDevice::clearChannels()
{
    QList<QPair<QString, PlayerDevicePtr>> old;
    {
        // The list is swapped out under the lock and released after it. Dropping the last
        // reference runs a channel's destructor, which waits for its thread, and that should not
        // happen with the mutex held.
        QMutexLocker lock(&m_channelMutex);
        old.swap(m_channels);
    }
    for (const auto &entry : old)
        entry.second->setParentDevice(PlayerDevicePtr());
}

bool PlayerDevice::isDualChannelCamera() const
{
    // Bit 0 of feature decides: 5 qualifies, 4 does not. This test and isDualChannelChannel differ
    // only in the parent, so a channel object counts as a channel only after addChannel has set
    // its parent.
    return !hasParent() && (type == 0 || type == 2) && (feature & 1);
}

bool PlayerDevice::isDualChannelChannel() const
{
    return hasParent() && (type == 0 || type == 2) && (feature & 1);
}

bool PlayerDevice::isNvr() const
{
    return !hasParent() && (type == 1 || type == 3);
}

bool PlayerDevice::isNvrChannel() const
{
    return hasParent() && (type == 1 || type == 3);
}

bool PlayerDevice::isLoggedIn() const
{
    return Global::instance()->loginType == 1 || loginHandle != 0;
}

ReplayRender *PlayerDevice::activeRender() const
{
    // The result is null while no render is attached, so callers test it.
    return currentRenderChoice() == 0 ? openglRender.load() : d3dRender.load();
}

void PlayerDevice::renderStop(bool stopped)
{
    if (ReplayRender *r = activeRender())
        r->setStop(stopped);
}

int64_t PlayerDevice::login()
{
    if (loginHandle != 0)
        return loginHandle;
    return DravikImpl::instance()->login(shared_from_this());
}

int PlayerDevice::queryDeviceConfig()
{
    return DravikImpl::instance()->queryDeviceConfig(shared_from_this());
}

QString PlayerDevice::configValue(const QString &key) const
{
    QMutexLocker lock(&m_recordMutex);
    return m_configValues.value(key);
}

void PlayerDevice::setConfigValue(const QString &key, const QString &value)
{
    // An empty value does not erase the key; the value known before stays.
    if (value.isEmpty())
        return;
    QMutexLocker lock(&m_recordMutex);
    m_configValues.insert(key, value);
}

void PlayerDevice::capturePicture(const QString &path)
{
    if (ReplayRender *r = activeRender())
        r->capturePicture(path);
}

int PlayerDevice::startRealPlay(int n)
{
    renderStop(false);
    streamIndex = n;
    const int64_t ret = DravikImpl::instance()->startRealPlay(shared_from_this());
    // A positive result is a handle and becomes 0, a 0 becomes -1, and negative codes pass
    // through: 7 gives 0, -3 stays -3.
    return ret > 0 ? 0 : int(ret == 0 ? -1 : ret);
}

int PlayerDevice::stopRealPlay()
{
    const int ret = DravikImpl::instance()->stopRealPlay(shared_from_this());
    renderStop(true);
    return ret;
}

int PlayerDevice::startReplay(int stream, const QString &timeText)
{
    finishNotified = 0;
    // The start text is stored before the request because replayPositionMs takes the day from it.
    // replayAt, by contrast, sets neither this text nor lastFrameTime.
    replayStream = stream;
    replayStartText = timeText;
    lastFrameTime = 0;
    renderStop(false);
    const int ret = DravikImpl::instance()->replayByTime(shared_from_this(), timeText);
    Global::instance()->notifyDeviceStatus(shared_from_this());
    return ret;
}

int PlayerDevice::replayAt(int, const QString &timeText)
{
    finishNotified = 0;
    renderStop(false);
    const int ret = DravikImpl::instance()->replayByTime(shared_from_this(), timeText);
    Global::instance()->notifyDeviceStatus(shared_from_this());
    return ret;
}

int64_t PlayerDevice::replayPositionMs() const
{
    const double position = lastFrameTime.load();
    if (position <= 0)
        return 0;
    if (localPlayback) {
        // Here the position is an offset into the record: a start of 1000000 and a position of
        // 5000 give 1005000. Without a current record, replayBase stands in for the start.
        const ArchiveRecordPtr r = currentRecord();
        return r ? r->startTime() + int64_t(position) : int64_t(replayBase + position);
    }
    // Device replays count from the midnight of the replayed day.
    const QDate day = QDate::fromString(replayStartText.left(8), QStringLiteral("yyyyMMdd"));
    if (!day.isValid())
        return 0;
    // A position of 3600000 is one hour after local midnight of that day.
    return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch() + int64_t(position);
}

int PlayerDevice::restartReplay()
{
    auto impl = DravikImpl::instance();
    impl->stopReplay(shared_from_this());
    // Position 0 means there is none to resume from, and the earlier start text is used again.
    // After 3600000 ms counted from midnight, the new text ends in "010000".
    if (const int64_t at = replayPositionMs())
        replayStartText = asciitime::text(QDateTime::fromMSecsSinceEpoch(at), QStringLiteral("yyyyMMddHHmmss"));
    return impl->replayByTime(shared_from_this(), replayStartText);
}

int PlayerDevice::stopReplay()
{
    if (localPlayback) {
        stopLocalReplay();
        return 0;
    }
    if (ReplayRender *r = activeRender()) {
        r->setPause(false);
        r->setStop(true);
    }
    stopAudio();
    return DravikImpl::instance()->stopReplay(shared_from_this());
}

int PlayerDevice::controlReplay(int code, int64_t value)
{
    // The digits of value become the start text, so the first eight must read as yyyyMMdd for
    // replayPositionMs to find the day.
    if (code == 5 && type == 1 && !localPlayback)
        replayStartText = QString::number(value);
    ReplayRender *r = activeRender();
    const PlayerAudio audio = playerAudio();
    if (r)
        r->setTimeoutCheck(code != 6);
    if (audio.setPause)
        audio.setPause(code == 6);
    if (localPlayback) {
        {
            QMutexLocker lock(&m_pacingMutex);
            localControl = code;
            // A stored wake-up left over from before would let waitForWake return at once, and the
            // thread would not park.
            if (code == 1)
                m_wakeups = 0;
        }
        if ((code == 3 || code == 4) && replayPort >= 0)
            LM_SetPlayMode(int(replayPort), speed != 0 ? 1 : 0);
        if (code == 5)
            return DravikImpl::instance()->seekRecordFile(shared_from_this(), value);
        // After code 6 localControl stays 6, so each call lets the thread read up to the next
        // video frame and park again. After code 2 the woken thread goes on with normal pacing.
        if (code == 2 || code == 6)
            wakePacing();
        return 0;
    }
    return DravikImpl::instance()->controlReplay(shared_from_this(), code, value);
}

int PlayerDevice::playLocalFile(int, const QString &path)
{
    // Only one file at a time: the thread ends before another opens.
    if (isRunning() || localFileHandle != 0)
        stopLocalReplay();
    renderStop(false);
    // Notices of the file before are old from here on; this one is told its
    // end once, as every record is.
    ++m_localFileNumber;
    finishNotified = 0;
    // The file is opened before the thread starts, because run reads from it at once. On failure
    // no thread is started and the code goes back to the caller.
    const int ret = DravikImpl::instance()->openRecordFile(shared_from_this(), path);
    if (ret != 0)
        return ret;
    if (replayPort >= 0)
        LM_SetPlayMode(int(replayPort), speed != 0 ? 1 : 0);
    Global::instance()->notifyLocalDeviceStatus(shared_from_this());
    {
        QMutexLocker lock(&m_pacingMutex);
        m_wakeups = 0;
    }
    start(QThread::InheritPriority);
    return 0;
}

void PlayerDevice::stopLocalReplay()
{
    renderStop(true);
    {
        // The wake-up ends both waitForWake and sleepPacing, so the wait below does not last a
        // whole frame gap. The playback thread must not call this, since it cannot wait for
        // itself.
        QMutexLocker lock(&m_pacingMutex);
        stopFlag = 1;
        m_pacingWake.wakeAll();
    }
    // The thread ends before the file closes: it never reads a closed file.
    wait();
    // Either a file handle or a port alone is enough reason to close, so one left without the
    // other is released too.
    if (localFileHandle != 0 || replayPort >= 0)
        DravikImpl::instance()->closeRecordFile(shared_from_this());
    frameClock = 0;
}

void PlayerDevice::wakePacing()
{
    QMutexLocker lock(&m_pacingMutex);
    // Wake-ups are counted, so one given while the thread is busy is kept for its next
    // waitForWake.
    ++m_wakeups;
    m_pacingWake.wakeAll();
}

void PlayerDevice::setAudioMuted(bool muted)
{
    const PlayerAudio audio = playerAudio();
    if (audio.setPause)
        audio.setPause(muted);
}

void PlayerDevice::setAudioFormat(const PlayerAudioHeader *header)
{
    if (!header)
        return;
    audioFormat = *header;
    const PlayerAudio audio = playerAudio();
    // The header is kept even without a sample rate, but the output hears of it only with one. It
    // gets the format before the request to start.
    if (header->sampleRate != 0 && audio.output) {
        audio.output->setAudioFormat(header->sampleRate, header->sampleBits, header->channels);
        audio.output->requestStartPlay(audioId);
    }
}

void PlayerDevice::stopAudio()
{
    if (AudioOutput *out = playerAudio().output)
        out->stopPlay(audioId);
}

void PlayerDevice::postLocalEnd()
{
    // The file number lets the receiver tell a late notice about an earlier file from one about
    // the current file.
    Global::instance()->postLocalCommand(3, serialId.toUtf8().constData(), 0, m_localFileNumber.load(), nullptr);
}

void PlayerDevice::updateReplayPosition(int64_t timeMs)
{
    if (timeMs <= 0)
        return;
    lastFrameTime = double(timeMs);
    if (!localPlayback || !(type == 0 || type == 2))
        return;
    const ArchiveRecordPtr r = currentRecord();
    if (!r)
        return;
    const int64_t remaining = r->duration() - timeMs;
    // With a duration of 60000, positions up to 57000 clear the flag, so seeking back from the end
    // arms the notice again.
    if (remaining > 2999) {
        finishNotified = 0;
    } else if (remaining > 0) {
        if (!finishNotified.exchange(1))
            qDebug("name=%s, replay about finish, diff=%lld", qPrintable(displayName()),
                   static_cast<long long>(remaining));
    } else if (playState == 0 && !finishNotified.exchange(1)) {
        postLocalEnd();
    }
}

void PlayerDevice::updateChannelStates()
{
    // Character i belongs to channel i: "102" makes channel 0 online and allowed, channel 1
    // offline and channel 2 not allowed. '2' leaves online as it was, and '0' leaves allowed.
    // Channels not created yet are skipped.
    for (int i = 0; i < 128 && channelStates[i]; ++i) {
        const PlayerDevicePtr c = channel(i);
        if (!c)
            continue;
        switch (channelStates[i]) {
        case '0': c->online = 0; break;
        case '1': c->online = 1; c->allowed = 1; break;
        case '2': c->allowed = 0; break;
        default: break;
        }
    }
}

void PlayerDevice::closeAll()
{
    // The ids are collected before clearChannels empties the list, because forgetChannels needs
    // them. The channels are detached here, not closed.
    const auto list = channels();
    QStringList ids;
    for (const auto &entry : list)
        ids << entry.first;
    Global::instance()->forgetChannels(ids, localPlayback);
    clearChannels();
    auto impl = DravikImpl::instance();
    const PlayerDevicePtr self = shared_from_this();
    impl->stopRealPlay(self);
    renderStop(true);
    if (!localPlayback) {
        if (ReplayRender *r = activeRender()) {
            r->setPause(false);
            r->setStop(true);
        }
        stopAudio();
        impl->stopReplay(self);
    }
    stopLocalReplay();
    // The streams are stopped before the session ends, and a borrowed session is left to its
    // owner. The renders are cleared last, as the stop calls above still reach them through
    // activeRender.
    if (loginHandle != 0 && !loginBorrowed)
        impl->logout(self);
    openglRender = nullptr;
    d3dRender = nullptr;
}

// ---- Day record lists ----

void PlayerDevice::addRecord(const ArchiveRecordPtr &record, const QString &day)
{
    if (!record)
        return;
    QMutexLocker lock(&m_recordMutex);
    QList<ArchiveRecordPtr> &list = m_recordsByDay[day.isEmpty() ? queryDate : day];
    // Keeps the day's list in order of start time, which nextRecord and isReplayAtEnd depend on.
    // With starts 10, 20 and 20, a new 20 goes in at index 1, ahead of its equals.
    int i = 0;
    while (i < list.size() && list.at(i)->startTime() < record->startTime())
        ++i;
    list.insert(i, record);
}

void PlayerDevice::clearDayRecords(const QString &day)
{
    QMutexLocker lock(&m_recordMutex);
    m_recordsByDay.remove(day.isEmpty() ? queryDate : day);
}

QList<ArchiveRecordPtr> PlayerDevice::dayRecords(const QString &day) const
{
    QMutexLocker lock(&m_recordMutex);
    return m_recordsByDay.value(day.isEmpty() ? queryDate : day);
}

QStringList PlayerDevice::recordDays() const
{
    QMutexLocker lock(&m_recordMutex);
    return m_recordsByDay.keys();
}

void PlayerDevice::setCurrentRecord(const ArchiveRecordPtr &record, int index)
{
    QMutexLocker lock(&m_recordMutex);
    m_currentRecord = record;
    m_currentIndex = index;
}

ArchiveRecordPtr PlayerDevice::currentRecord() const
{
    QMutexLocker lock(&m_recordMutex);
    return m_currentRecord;
}

int PlayerDevice::currentIndex() const
{
    QMutexLocker lock(&m_recordMutex);
    return m_currentIndex;
}

bool PlayerDevice::nextRecord()
{
    QMutexLocker lock(&m_recordMutex);
    const QList<ArchiveRecordPtr> list = m_recordsByDay.value(queryDate);
    // Index -1 steps to the first record. At the last record the method returns false and leaves
    // the current record and position as they are.
    if (m_currentIndex + 1 < 0 || m_currentIndex + 1 >= list.size())
        return false;
    ++m_currentIndex;
    m_currentRecord = list.at(m_currentIndex);
    lastFrameTime = 0;
    return true;
}

bool PlayerDevice::isReplayAtEnd() const
{
    ArchiveRecordPtr current;
    ArchiveRecordPtr last;
    {
        // The lock ends with this block because replayPositionMs can take m_recordMutex again
        // through currentRecord.
        QMutexLocker lock(&m_recordMutex);
        const QList<ArchiveRecordPtr> list = m_recordsByDay.value(queryDate);
        if (list.isEmpty() || !m_currentRecord || list.last() != m_currentRecord)
            return false;
        current = m_currentRecord;
        last = list.last();
    }
    const int64_t position = replayPositionMs();
    // For types 0 and 2, 2999 ms left counts as the end and 3000 does not. A channel of type 1 or
    // 3 counts as ended with up to 73999 ms left.
    if (type == 0 || type == 2)
        return current->startTime() + current->duration() - position < 3000;
    if ((type == 1 || type == 3) && hasParent())
        return last->startTime() + last->duration() - position <= 73999;
    return false;
}

int PlayerDevice::queryDayRecords()
{
    // The old list goes first so that new results do not mix with it. Clearing localPlayback sends
    // later stop and control calls to the device.
    clearDayRecords();
    localPlayback = 0;
    return DravikImpl::instance()->queryDayRecords(shared_from_this());
}

int PlayerDevice::queryLocalDayRecords()
{
    localPlayback = 1;
    return DravikImpl::instance()->queryLocalDayRecords(shared_from_this());
}

int PlayerDevice::queryMonthDays(const QString &day)
{
    clearDayRecords(day);
    if (localPlayback)
        return DravikImpl::instance()->queryLocalMonthDays(shared_from_this(), day);
    return DravikImpl::instance()->queryMonthDays(shared_from_this(), day);
}

int PlayerDevice::searchRecordFiles(const QString &start, const QString &end, const QString &typeText, int a, int b)
{
    clearDayRecords();
    localPlayback = 0;
    recordQuery->startTime = start;
    recordQuery->endTime = end;
    recordQuery->mediaType = typeText;
    recordQuery->streamIndex = a;
    recordQuery->page = b;
    // Results of the previous search are dropped before the new one is sent, so the two cannot
    // mix.
    recordQuery->clearResults();
    return recordQuery->send(shared_from_this());
}

// ---- Local file pacing ----

int64_t PlayerDevice::pacingDelay(int64_t gap, int64_t clock, int64_t now, int speed)
{
    // What is left of the frame gap, scaled by speed. With gap 40, clock 1000 and now 1010, 30 ms
    // remain; speed 2 makes it 15, speed -2 makes it 60, and speed 0 leaves 30.
    int64_t delay = gap + clock - now;
    if (speed > 0)
        delay /= speed;
    else if (speed < 0)
        delay *= -int64_t(speed);
    return delay;
}

bool PlayerDevice::waitForWake()
{
    QMutexLocker lock(&m_pacingMutex);
    m_waiting = true;
    // The loop tests again after each return, since a condition wait can end without a wake-up.
    // One stored wake-up is used up per call, and false tells run to end.
    while (!stopFlag && m_wakeups == 0)
        m_pacingWake.wait(&m_pacingMutex);
    m_waiting = false;
    if (m_wakeups > 0)
        --m_wakeups;
    return !stopFlag;
}

void PlayerDevice::sleepPacing(int64_t ms)
{
    QMutexLocker lock(&m_pacingMutex);
    // One deadline covers the whole loop, so an early wake-up does not start the full time again.
    // Setting stopFlag together with a wake-up cuts the sleep short.
    QDeadlineTimer deadline(ms);
    while (!stopFlag && localControl != 7 && !deadline.hasExpired())
        m_pacingWake.wait(&m_pacingMutex, deadline);
}

bool PlayerDevice::isPacingWaiting() const
{
    QMutexLocker lock(&m_pacingMutex);
    return m_waiting;
}

void PlayerDevice::run()
{
    // A non-owning handle: the thread must not keep its own object alive.
    const PlayerDevicePtr self(PlayerDevicePtr(), this);
    auto impl = DravikImpl::instance();
    impl->skipToKeyFrame(self);
    while (!stopFlag) {
        // Without a frame the thread reports the end and parks instead of finishing, so a later
        // wake-up makes it read again, for instance after the position has changed.
        if (impl->readRecordFrame(self) != 1) {
            postLocalEnd();
            if (!waitForWake())
                break;
            continue;
        }
        if (!frameIsVideo)
            continue;
        ++pacedFrames;
        // Paced on the monotonic clock: a step of the wall clock between
        // the two readings would hold the picture for as long as the step.
        frameClock = steadyclock::nowMs();
        // The control code is looked at after a video frame has been read, so a paused thread
        // parks behind that frame and each wake-up brings the next one.
        const int control = localControl;
        if (control == 1 || control == 6) {
            if (!waitForWake())
                break;
            continue;
        }
        if (control == 7)
            break;
        // One reading of speed serves both the delay and the key frame test below, even if it
        // changes during the sleep.
        const int s = speed;
        const int64_t delay = pacingDelay(frameGap, frameClock, steadyclock::nowMs(), s);
        if (delay > 0)
            sleepPacing(delay);
        if (s > 4)
            impl->skipToKeyFrame(self);
        qDebug("Local replay: duration=%lld, diff=%lld", static_cast<long long>(frameGap),
               static_cast<long long>(delay));
    }
}
