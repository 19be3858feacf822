// The recording controls of the simulator.
#include "devsim.h"

#include "device.h"
#include "simcore.h"

namespace devsim {

namespace {
// Looks the device up once and calls f with it and its recordings. For an unknown id f isn't
// called, so setters do nothing and getters keep the initial value of their local.
template <class F>
void onRecordings(SimCore &core, const QString &id, F &&f)
{
    if (Device *d = core.device(id))
        f(*d, d->recordings());
}
} // namespace

// The body is pasted in as statements that can use d and r, so two assignments may be joined by a
// semicolon. A comma outside parentheses would split it into extra macro arguments. Locals are
// captured by reference, hence run() must finish before the caller returns.
#define DEVSIM_ON_RECORDINGS(id, body) \
    run([&](SimCore &core) { onRecordings(core, id, [&](Device &d, DeviceRecordings &r) { Q_UNUSED(d) body; }); })

void Simulator::setRecordingDay(const QString &deviceId, int channel1, int lens, const QDate &day,
                                const QByteArray &minuteMap)
{
    DEVSIM_ON_RECORDINGS(deviceId, r.setDay(channel1, lens, day, minuteMap));
}

QByteArray Simulator::recordingDay(const QString &deviceId, int channel1, int lens, const QDate &day) const
{
    QByteArray map;
    DEVSIM_ON_RECORDINGS(deviceId, map = r.day(channel1, lens, day));
    return map;
}

void Simulator::setRecordsRefused(const QString &deviceId, const QString &user, bool refused)
{
    // Both branches are cast to void so that the conditional has one type, whatever insert and
    // remove return.
    DEVSIM_ON_RECORDINGS(deviceId, refused ? (void)r.refusedUsers.insert(user) : (void)r.refusedUsers.remove(user));
}

void Simulator::setReplayLimit(const QString &deviceId, int max, int result)
{
    DEVSIM_ON_RECORDINGS(deviceId, r.maxReplays = max; r.replayLimitResult = result);
}

void Simulator::setDownloadLimit(const QString &deviceId, int max, int result)
{
    DEVSIM_ON_RECORDINGS(deviceId, r.maxDownloads = max; r.downloadLimitResult = result);
}

void Simulator::setDownloadsStalled(const QString &deviceId, bool stalled)
{
    DEVSIM_ON_RECORDINGS(deviceId, r.downloadsStalled = stalled);
}

void Simulator::breakReplays(const QString &deviceId)
{
    DEVSIM_ON_RECORDINGS(deviceId, d.breakReplays());
}

void Simulator::setDiskCount(const QString &deviceId, int disks)
{
    DEVSIM_ON_RECORDINGS(deviceId, r.diskCount = disks);
}

QList<ReplayControlRecord> Simulator::replayControls(const QString &deviceId) const
{
    QList<ReplayControlRecord> list;
    DEVSIM_ON_RECORDINGS(deviceId, list = r.controls);
    return list;
}

int Simulator::replaysRunning(const QString &deviceId, bool downloads) const
{
    // Stays 0 for an unknown device, the same answer as for one with nothing running.
    int n = 0;
    DEVSIM_ON_RECORDINGS(deviceId, n = d.replayCount(downloads));
    return n;
}

} // namespace devsim
