/*
 * Downloads one time span of a device's recording into an MP4 file, one download at a time.
 * start() checks the request, logs in its own device object and, after a pause, sendStart() asks
 * the platform or the LAN device for the data. Events and results from the library then move the
 * progress on or end the download through stop(). A set m_device means a download exists, while
 * m_starting, m_awaitingLogin and m_stopping tell its phase. Delayed steps share one timer, and a
 * watchdog restarts a LAN download that stalls.
 */
#include "recorddownload.h"

#include "asciitime.h"
#include "dravikimpl.h"
#include "global.h"
#include "playbackpaths.h"

#include <dravik.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kTimeFormat = QStringLiteral("yyyyMMddHHmmss");

int downloadChannel1(const PlayerDevice &d)
{
    return d.channelIndex + 1;
}

// Only a device with the lowest feature bit set passes its channel index as the lens; others pass
// -1.
int downloadLens(const PlayerDevice &d)
{
    return (d.feature & 1) ? d.channelIndex : -1;
}

} // namespace

RecordDownload::RecordDownload(QObject *parent)
    : QObject(parent)
{
    // Read once, so a later change of the record folder does not reach this object.
    m_recordFolder = Global::instance()->recordDir;
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecordDownload::onWatchdog);
    m_pause.setSingleShot(true);
    // Qt's default coarse timer may fire up to 5% early, which would cut short the pause the
    // device is given.
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pause, &QTimer::timeout, this, &RecordDownload::onPauseEnd);
}

RecordDownload::~RecordDownload()
{
    // A window that goes away ends its download without waiting on the device.
    m_closing = true;
    // The queued callbacks belong to callers that may be going away too, so they are dropped. With
    // m_closing set, stop() runs its final step at once; a stop already waiting is finished by
    // onPauseEnd().
    m_afterStop.clear();
    if (m_stopping)
        onPauseEnd();
    else
        stop();
}

// Runs `next` after a pause. There is one slot: a later call replaces the step still waiting,
// which is how a stop cancels a pending restart. While closing, the step runs before this returns.
void RecordDownload::afterPause(int ms, std::function<void()> next)
{
    if (m_closing) {
        m_pause.stop();
        m_afterPause = nullptr;
        next();
        return;
    }
    m_afterPause = std::move(next);
    m_pause.start(m_hooks.pauseMs ? m_hooks.pauseMs(ms) : ms);
}

void RecordDownload::onPauseEnd()
{
    m_pause.stop();
    // The step is moved out before it runs, because it may call afterPause() or dropDevice(), and
    // both overwrite m_afterPause.
    const std::function<void()> next = std::move(m_afterPause);
    m_afterPause = nullptr;
    if (next)
        next();
}

void RecordDownload::setHooks(const Hooks &hooks)
{
    m_hooks = hooks;
}

QDateTime RecordDownload::now() const
{
    return m_hooks.now ? m_hooks.now() : QDateTime::currentDateTime();
}

void RecordDownload::hint(const QString &title, const QString &text)
{
    if (m_hooks.showHint)
        m_hooks.showHint(title, text);
}

bool RecordDownload::isPlatform() const
{
    return Global::instance()->loginType == 1;
}

QString RecordDownload::targetFile(const QString &folder, const PlayerDevice &device, const QDateTime &now)
{
    QString base = folder;
    if (!base.endsWith(QLatin1Char('/')) && !base.endsWith(QLatin1Char('\\')))
        base += QLatin1Char('/');
    // Channel index 2 at 14:07:09 on 5 March 2024 ends in "/CH_03/20240305140709.mp4". A negative
    // index is treated as 0 and gives CH_01.
    return base + safeFolderName(QString::fromUtf8(device.connInfo.address))
           + QString::asprintf("/CH_%02d/", qMax(device.channelIndex, 0) + 1) + asciitime::text(now, kTimeFormat)
           + QStringLiteral(".mp4");
}

// With no device, for types 1 and 3 and for a channel of a dual-lens camera the controls are
// enabled outright; other devices must list the ability.
bool RecordDownload::controlsEnabled(const PlayerDevicePtr &device)
{
    if (!device || device->type == 1 || device->type == 3 || device->isDualChannelChannel())
        return true;
    return device->abilityText().contains(QLatin1String("iot_support_replay_down"));
}

bool RecordDownload::start(const PlayerDevicePtr &selected, const QDateTime &startTime, const QDateTime &endTime)
{
    if (!selected) {
        hint(tr("prompt"), tr("Please select the device to operate"));
        return false;
    }
    // m_stopping is tested as well, because a lost platform connection can clear m_device while
    // the stop's pause is still running.
    if (m_device || m_stopping) {
        hint(tr("Hint"), tr("Video is downloading, please wait for the download to finish."));
        return false;
    }
    // Whole seconds, as the device counts them.
    const QDateTime from = QDateTime::fromSecsSinceEpoch(startTime.toSecsSinceEpoch());
    const QDateTime to = QDateTime::fromSecsSinceEpoch(endTime.toSecsSinceEpoch());
    // Compared after the cut to whole seconds: 10:00:00.200 to 10:00:00.900 is an empty span and
    // is refused.
    if (from >= to) {
        hint(tr("Hint"), tr("Start time can not be greater than the end time."));
        return false;
    }
    // onProgress() reads the device's timestamps as offsets into a single day, so the span must
    // not leave it. The latest possible end is 23:59:59.
    if (from.date() != to.date()) {
        hint(tr("Hint"), tr("Cross-day download is not currently supported."));
        return false;
    }
    if (selected->playState != 7) {
        // With no question hook installed the answer counts as no.
        if (!m_hooks.ask || !m_hooks.ask(tr("Hint"), tr("Stop playback and start downloading videos?")))
            return false;
        if (m_hooks.stopReplay)
            m_hooks.stopReplay();
    }

    // The download gets its own device object, filled from the selected one, so that log-in and
    // log-out here are called on the copy and not on the object the window uses.
    auto d = std::make_shared<PlayerDevice>();
    d->setParentDevice(selected->parentDevice());
    d->channelIndex = selected->channelIndex;
    d->serialId = selected->serialId;
    d->name = selected->name;
    d->type = selected->type;
    d->groupName = selected->groupName;
    d->connInfo = selected->connInfo;
    d->feature = selected->feature;
    d->devSubType = selected->devSubType;
    if (!d->isLoggedIn() && DravikImpl::instance()->login(d) < 1)
        return false;
    setDevice(d);
    emit deviceText(selected->displayName());

    if (!prepareFile()) {
        // Nothing runs: the log-in goes, so the next start is not refused.
        dropDevice();
        return false;
    }
    // All three marks begin equal, so a first watchdog period without any timestamp already counts
    // as a stall.
    m_start = m_progress = m_lastProgress = from.toMSecsSinceEpoch();
    m_end = to.toMSecsSinceEpoch();
    m_startText = asciitime::text(from, kTimeFormat);
    m_endText = asciitime::text(to, kTimeFormat);
    // Until sendStart() runs, this tells stop() that there is no request to take back.
    m_starting = true;
    afterPause(1000, [this] { sendStart(); });
    return true;
}

void RecordDownload::sendStart()
{
    m_starting = false;
    if (!m_device)
        return;
    int ret;
    if (isPlatform()) {
        ret = QX_DownloadByTime(m_device->serialId.toUtf8().constData(), m_startText.toLatin1().constData(),
                                m_endText.toLatin1().constData(), QFile::encodeName(m_file).constData());
    } else {
        ret = requestLan(m_startText);
        // A fresh log-in may not be up yet: the request goes when it is.
        m_awaitingLogin = ret == QX_ERR_NOT_CONNECTED;
        if (m_awaitingLogin)
            ret = 0;
        // A file path can't equal a 14-digit time, so the first restart passes the marker test in
        // restartAfterStall().
        m_marker = m_file;
    }
    if (ret != 0) {
        failStart();
        return;
    }
    emit progressText(tr("Start download"));
}

void RecordDownload::failStart()
{
    // The library refused: nothing will answer for this download.
    m_timer.stop();
    m_awaitingLogin = false;
    dropDevice();
    emit progressText(QString());
    hint(tr("prompt"), tr("Download failed, please download again!"));
}

// Asks for the span from startText to the fixed end. It writes to m_file, so prepareFile() must
// have run for this attempt. The watchdog starts only for an accepted request; platform downloads
// don't come through here and are not watched.
int RecordDownload::requestLan(const QString &startText)
{
    const int ret = QX_Loc_DownloadByTime(m_device->loginHandle, downloadChannel1(*m_device),
                                          startText.toLatin1().constData(), m_endText.toLatin1().constData(),
                                          QFile::encodeName(m_file).constData(), downloadLens(*m_device));
    if (ret == 0)
        m_timer.start(kWatchdogMs);
    return ret;
}

bool RecordDownload::prepareFile()
{
    m_file = targetFile(m_recordFolder, *m_device, now());
    if (QDir().mkpath(QFileInfo(m_file).path()))
        return true;
    hint(tr("Hint"), tr("Failed to create file directory"));
    return false;
}

void RecordDownload::setDevice(const PlayerDevicePtr &device)
{
    m_device = device;
    emit downloadingChanged();
}

// Ends the download's state in one place: pending step, log-in, marker and device. The device is
// cleared last, so whoever hears downloadingChanged() finds the rest already reset. Without a
// device there is nothing more to do, and a repeated call has no effect.
void RecordDownload::dropDevice()
{
    m_awaitingLogin = false;
    if (!m_device)
        return;
    // Nothing is due for a download that is gone (a stop's own end runs on).
    m_starting = false;
    m_pause.stop();
    m_afterPause = nullptr;
    DravikImpl::instance()->logout(m_device);
    m_marker.clear();
    setDevice(PlayerDevicePtr());
}

// Ends the download and then runs `then`. With no device the callback runs at once; otherwise it
// is queued, and callers who ask during a stop already under way join that one instead of sending
// a second request.
void RecordDownload::stop(const std::function<void()> &then)
{
    if (!m_device) {
        if (then)
            then();
        return;
    }
    if (then)
        m_afterStop.append(then);
    if (m_stopping)
        return;
    m_timer.stop();
    if (m_starting) {
        // Nothing was asked of the device yet: only the log-in goes.
        dropDevice();
        emit progressText(QString());
        finishStop();
        return;
    }
    // Set before the library is called, so that progress arriving from here on is ignored.
    m_stopping = true;
    if (isPlatform())
        QX_StopDownload(m_device->serialId.toUtf8().constData());
    else
        QX_Loc_StopDownload(m_device->loginHandle, downloadChannel1(*m_device), downloadLens(*m_device));
    // The device is captured to notice whether m_device still is the one being stopped. Taking the
    // pause slot also discards a restart that was waiting there.
    afterPause(1000, [this, device = m_device] {
        // (A platform connection lost meanwhile took the device already.)
        if (m_device == device) {
            if (isPlatform()) {
                emit deviceText(QString());
                emit progressText(QString());
            } else {
                emit progressText(m_failing ? tr("Download failed") : tr("download is over"));
            }
            dropDevice();
        }
        finishStop();
    });
}

void RecordDownload::finishStop()
{
    m_stopping = false;
    m_failing = false;
    // The flags are reset and the list is emptied before the callbacks run, because a callback may
    // itself start or stop a download.
    const QList<std::function<void()>> then = m_afterStop;
    m_afterStop.clear();
    for (const std::function<void()> &f : then)
        f();
}

void RecordDownload::onProgress(const QString &text)
{
    if (text.isEmpty() || !m_device || m_stopping)
        return;
    QDomDocument doc;
    if (!doc.setContent(text))
        return;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("RESPONSE_PARAM"))
        return;
    const QString pos = root.attribute(QStringLiteral("DownloadPos"));
    // The device reports completion itself, so the download is dropped without sending a stop
    // request.
    if (pos == QLatin1String("100")) {
        m_timer.stop();
        dropDevice();
        // No second message is raised while one is still showing.
        if (!m_hooks.hintVisible || !m_hooks.hintVisible())
            hint(tr("prompt"), tr("Download success!"));
        emit progressText(tr("Download finished...") + QStringLiteral("100%"));
        return;
    }
    if (root.hasAttribute(QStringLiteral("Timestamp"))) {
        bool ok = false;
        const qint64 t = root.attribute(QStringLiteral("Timestamp")).toLongLong(&ok);
        if (!ok)
            return;
        const QDate day = QDateTime::fromMSecsSinceEpoch(m_progress).date();
        // The timestamp counts milliseconds from midnight of the download's day: 36000000 stands
        // for 10:00:00.
        m_progress = QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch() + t;
        // From 10:00 to 10:10, a position of 10:02:30 is 150000 of 600000 ms, shown as 25.000%.
        float percent = m_end > m_start ? float(m_progress - m_start) / float(m_end - m_start) * 100.0f : 0.0f;
        // For a start at 10:00:00, a position of 09:58:50 means the span holds no video and ends
        // the download; 09:59:30 is less than a minute early and is shown as 0%.
        if (percent < 0 && m_start - m_progress >= 60000) {
            // The device has nothing in the span: the file it began is empty.
            const QString file = m_file;
            stop([this, file] {
                if (!file.isEmpty() && QFileInfo(file).isFile())
                    QFile::remove(file);
                hint(tr("Hint"), tr("There is no video in this time period."));
            });
            return;
        }
        if (percent < 0)
            percent = 0;
        emit progressText(tr("downloading...") + QString::asprintf("%.3f%%", double(percent)));
        return;
    }
    emit progressText(tr("downloading...") + pos + QLatin1Char('%'));
}

void RecordDownload::onDeviceEvent(int64_t handle, int type, const QString &text)
{
    if (!DravikImpl::instance()->deviceByLoginHandle(handle))
        return;
    // While the log-in is pending, events of this handle are used for it alone and go no further.
    if (m_awaitingLogin && m_device && m_device->loginHandle == handle) {
        if (type == QX_EV_LOGGED_IN) {
            m_awaitingLogin = false;
            // The request is tried once here: a second "not connected" is a failure and does not
            // wait again.
            if (requestLan(m_startText) != 0)
                failStart();
        } else if (type == QX_EV_CONNECT_FAILED || type == QX_EV_AUTH_REFUSED || type == QX_EV_PROTOCOL_ERROR) {
            failStart();
        }
        return;
    }
    switch (type) {
    case 55:
        onProgress(text);
        break;
    case 80:
        stop([this] { emit progressText(tr("Download finished...100%")); });
        break;
    case 3:
        // The connection is gone, so the device is let go without a stop request or log-out. A
        // stop still in its pause notices this and goes straight to finishStop().
        if (isPlatform() && m_device && m_device->loginHandle == handle)
            setDevice(PlayerDevicePtr());
        break;
    default:
        break;
    }
}

void RecordDownload::onDownloadResult(int result)
{
    switch (result) {
    // These two results leave the download running.
    case 0:
    case -101:
        return;
    case -14:
        stop([this] { hint(tr("Hint"), tr("The maximum number of connections has been reached")); });
        return;
    case -15:
        stop([this] { hint(tr("Hint"), tr("There is no video in this time period.")); });
        return;
    // This result counts as a normal end, worded like event 80.
    case -16:
        stop([this] { emit progressText(tr("Download finished...100%")); });
        return;
    default:
        failRunning();
        return;
    }
}

void RecordDownload::failRunning()
{
    const QString file = m_file;
    // Set only with a device: without one, stop() returns without reaching finishStop(), and the
    // flag would stay set for the next download.
    m_failing = m_device != nullptr;
    // The file is touched only after the stop and its pause, when the device has been told to end.
    // The name is captured because a later start gives m_file a new value.
    stop([this, file] {
        // What came before the break plays: it stays, named for what it
        // is. A file the device wrote nothing into is no recording.
        const QFileInfo info(file);
        if (!file.isEmpty() && info.isFile() && info.size() == 0) {
            QFile::remove(file);
        } else if (!file.isEmpty() && info.isFile()) {
            const QString incomplete = incompleteFile(file);
            if (QFile::rename(file, incomplete))
                m_file = incomplete;
        }
        hint(tr("prompt"), tr("Download failed, please download again!"));
    });
}

// Finds a free name beside the file: "a.mp4" becomes "a_incomplete.mp4", or "a_incomplete_2.mp4"
// when that exists, then 3 and so on.
QString RecordDownload::incompleteFile(const QString &file)
{
    const QFileInfo info(file);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_incomplete");
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QLatin1Char('_') + QString::number(n) + suffix;
    return name;
}

void RecordDownload::onPlatformResult(int result)
{
    if (result == -8)
        hint(tr("prompt"), tr("The maximum number of connections has been reached"));
    else if (result == -10)
        hint(tr("prompt"), tr("No record!"));
    // Whatever the result, the download ends here; only the two codes above add a message.
    stop();
}

void RecordDownload::onWatchdog()
{
    m_timer.stop();
    // Nothing to watch before the request, while a restart waits for its
    // pause or once a stop was asked for.
    if (!m_device || m_pause.isActive() || m_starting || m_stopping)
        return;
    // Progress since the last check means the download is alive. The timer is single-shot, so it
    // has to be started again for the next period.
    if (m_progress != m_lastProgress) {
        m_lastProgress = m_progress;
        m_timer.start(kWatchdogMs);
        return;
    }
    // The stalled download ends; after the device's pause it starts again
    // into a new file (a stop meanwhile replaces that).
    QX_Loc_StopDownload(m_device->loginHandle, downloadChannel1(*m_device), downloadLens(*m_device));
    // The watchdog stays off during this pause; requestLan() starts it again with the new request.
    afterPause(500, [this] { restartAfterStall(); });
}

void RecordDownload::restartAfterStall()
{
    if (!m_device || m_stopping)
        return;
    if (!prepareFile())
        return;
    if (m_progress >= m_end) {
        dropDevice();
        emit progressText(tr("download is over"));
        return;
    }
    // Goes back ten seconds to overlap what may have been cut off: stalled at 10:05:00, it asks
    // from 10:04:50. For a span starting at 10:00:00 and stalled at 10:00:04 that would be too
    // early, so it begins again at 10:00:00.
    int64_t restart = m_progress - 10000;
    if (restart < m_start) {
        m_progress = m_start;
        restart = m_start;
    }
    const QString restartText = asciitime::text(QDateTime::fromMSecsSinceEpoch(restart), kTimeFormat);
    const int64_t lastEnd = m_hooks.lastRecordEnd ? m_hooks.lastRecordEnd() : 0;
    // An unchanged restart time means the last attempt brought nothing new. It is then repeated
    // only if the recordings reach more than a minute past the current position; otherwise the
    // download counts as over. Without the lastRecordEnd hook, lastEnd is 0 and the second attempt
    // at the same point is not made.
    if (restartText != m_marker || m_progress < lastEnd - 60000) {
        m_marker = restartText;
        // A refused restart ends the download: nothing would answer for it,
        // and a download left running refuses every replay.
        if (requestLan(restartText) != 0)
            failStart();
        return;
    }
    dropDevice();
    emit progressText(tr("download is over"));
}
