/*
 * Times one start of the client from inside its GUI thread and prints the results on standard
 * output. A short timer measures how late the event loop runs, while a slower one waits for a
 * usable window and the devices. Single-shot timers then lead through opening panes, warm-up and
 * measurement to finish(), which ends the event loop. watchWindow() has to be called, or the
 * window never counts as usable and the poll never goes on. m_windowUsable and m_allOnline choose
 * which gap maximum grows.
 */
#include "siteprobe.h"

#include "d3drender.h"
#include "deviceregistry.h"
#include "devinfo.h"
#include "livepane.h"
#include "loginwidget.h"
#include "mainviewvideowidget.h"
#include "openglrender.h"
#include "screenshotrun.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr int kTickMs = 5;
// Compared with now(), so these 60 s run from the start of the process, not from the log-in.
constexpr int kOnlineTimeoutMs = 60000;
constexpr int kWarmUpMs = 5000;
constexpr int kSettleMs = 4000;

// Milliseconds this process ran before the call (process start from /proc,
// in clock ticks since boot).
qint64 msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The command name stands in parentheses and may hold blanks or parentheses itself, so the
    // split starts behind the last one. fields[0] is then field 3 of the line.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return 0;
    // Field 22 (starttime) is the 20th after the command name.
    const double startSeconds = fields.at(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowSeconds = double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    return qMax<qint64>(0, qint64((nowSeconds - startSeconds) * 1000.0));
}

// The second field of statm is the resident size in pages: 51200 pages of 4096 bytes give 200 MiB.
// An unreadable file gives 0.
double rssMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

bool isLanDevice(const DRV_DEV_INFO *record)
{
    return record->channel == 0
        && (record->kind == DeviceKindIpc || record->kind == DeviceKindNvr || record->kind == DeviceKindVideoServer
            || record->kind == DeviceKindDecoder || record->kind == DeviceKindMultiDecoder);
}

// A running total, so callers subtract two readings to get a rate. dynamic_cast of a null pane is
// null too, which makes a place without a pane count 0.
quint64 framesDrawn(LivePane *pane)
{
    if (auto *d3d = dynamic_cast<D3DRender *>(pane))
        return d3d->framesDrawn();
    if (auto *gl = dynamic_cast<OpenglRender *>(pane))
        return gl->framesDrawn();
    return 0;
}

} // namespace

SiteProbe *SiteProbe::startIfRequested()
{
    if (qEnvironmentVariableIntValue("PAVOLEN_SITE_PROBE") == 0)
        return nullptr;
    return new SiteProbe; // lives until the program ends
}

SiteProbe::SiteProbe()
    : QObject(QCoreApplication::instance())
{
    m_clock.start();
    // Turns times since this constructor into times since the process started: with an offset of
    // 800, an elapsed 1200 is reported as 2000.
    m_clockOffset = msSinceProcessStart();
    m_panesWanted = qBound(0, qEnvironmentVariableIntValue("PAVOLEN_SITE_PROBE_PANES"), 64);
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("PAVOLEN_SITE_PROBE_SECONDS", &ok);
    if (ok && seconds > 0)
        m_seconds = seconds;
    // The run's render mode, for this run only (the stored setting stays).
    const int render = qEnvironmentVariableIntValue("PAVOLEN_SITE_PROBE_RENDER", &ok);
    // ok now belongs to the render variable. It is tested instead of the value because 0 is a mode
    // as well. The whole block is read first so that the other basic settings keep their values.
    if (ok) {
        BasicConfig basic{};
        SystemConfigStore::instance().get(CfgBasic, &basic);
        basic[BasicVideoOutput] = render;
        SystemConfigStore::instance().setNoSave(CfgBasic, &basic);
    }
    report("probe", QStringLiteral("%1").arg(m_clockOffset));
    m_gapTimer = new QTimer(this);
    m_gapTimer->setTimerType(Qt::PreciseTimer);
    connect(m_gapTimer, &QTimer::timeout, this, &SiteProbe::tick);
    m_gapTimer->start(kTickMs);
    auto *online = new QTimer(this);
    connect(online, &QTimer::timeout, this, &SiteProbe::pollOnline);
    online->start(100);
}

qint64 SiteProbe::now() const
{
    return m_clock.elapsed() + m_clockOffset;
}

void SiteProbe::report(const char *key, const QString &value)
{
    std::printf("siteprobe: %s %s\n", key, qPrintable(value));
    // Output to a pipe or file is buffered in blocks; without the flush a reader would get the
    // lines late.
    std::fflush(stdout);
}

void SiteProbe::watchLogin(LoginWidget *login)
{
    ScreenshotRun::pressLoginWhenShown(login);
}

void SiteProbe::watchWindow(QWidget *window)
{
    m_window = window;
    // A widget has no window handle before its native window is created, and then no filter is
    // installed. Call this after show().
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(this);
}

bool SiteProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && !m_windowUsable) {
        auto *handle = qobject_cast<QWindow *>(watched);
        if (handle && handle->isExposed()) {
            // Painted once the expose is handled; usable when the loop
            // answers next.
            QTimer::singleShot(0, this, [this] {
                // Several exposes can each queue this call before the first one runs; only the
                // first may report.
                if (m_windowUsable)
                    return;
                tick(); // a gap that ends now belongs to the start before the window
                m_windowUsable = true;
                report("window", QString::number(now()));
                report("gap.beforewindow", QString::number(m_gapBeforeWindow));
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

// Keeps the longest lateness of the current phase: ticks at 1000 and 1045 are 45 ms apart, so 40
// ms late. Other methods call it directly to close a gap before they change the phase. Such an
// early call gives a negative lateness, which changes no maximum.
void SiteProbe::tick()
{
    const qint64 t = m_clock.elapsed();
    if (m_lastTick >= 0) {
        const qint64 late = t - m_lastTick - kTickMs;
        qint64 &phase = !m_windowUsable ? m_gapBeforeWindow : !m_allOnline ? m_gapStart : m_gapRunning;
        if (late > phase) {
            phase = late;
            if (m_windowUsable)
                m_gapAt = t + m_clockOffset;
        }
    }
    m_lastTick = t;
}

void SiteProbe::pollOnline()
{
    // The timer keeps firing after the devices are done, so m_allOnline makes the later calls do
    // nothing.
    if (m_allOnline || !g_sdkCore || !g_sdkCore->registry() || !m_windowUsable)
        return;
    DeviceRegistry::DeviceMap devices;
    g_sdkCore->registry()->getDevices(devices);
    int expected = 0;
    int online = 0;
    for (const DRV_DEV_INFO *record : devices) {
        if (!isLanDevice(record))
            continue;
        ++expected;
        online += record->online == 1 ? 1 : 0;
    }
    const bool timedOut = now() > kOnlineTimeoutMs;
    // An empty list is not taken as complete; it waits for the timeout too. With 12 expected and
    // 11 online at 60 s, the line reads "timeout 11".
    if ((expected == 0 || online < expected) && !timedOut)
        return;
    // Must come before m_allOnline is set, so that a gap ending now still counts for the start
    // phase.
    tick();
    m_allOnline = true;
    report("devices", QString::number(expected));
    report("online", timedOut ? QStringLiteral("timeout %1").arg(online) : QString::number(now()));
    report("gap.start", QStringLiteral("%1 at %2").arg(m_gapStart).arg(m_gapAt));
    m_gapRunning = 0;
    // The panes open once the start has restored the last session's panes
    // (2.5 s after the log-ins begin), as an operator would open them.
    if (m_panesWanted > 0)
        QTimer::singleShot(kSettleMs, this, &SiteProbe::openPanes);
    else
        QTimer::singleShot(2000, this, &SiteProbe::finish);
}

void SiteProbe::openPanes()
{
    m_grid = m_window ? m_window->findChild<MainviewVideoWidget *>() : nullptr;
    if (!m_grid) {
        report("panes", QStringLiteral("no grid"));
        finish();
        return;
    }
    m_grid->setSplitCount(64);
    DeviceRegistry::DeviceMap devices;
    g_sdkCore->registry()->getDevices(devices);
    int opened = 0;
    for (DRV_DEV_INFO *record : devices) {
        if (opened == m_panesWanted)
            break;
        if (record->kind != DeviceKindIpc || record->channel != 0 || record->channelCount > 1)
            continue;
        // A camera that fails to open is not counted, and the next one is tried in its stead. The
        // number reported below can therefore be less than the number wanted.
        if (m_grid->openDevice(record) == 0)
            ++opened;
    }
    report("panes", QStringLiteral("%1 %2").arg(opened).arg(m_grid->usesDirect3D() ? "software" : "opengl"));
    QTimer::singleShot(kWarmUpMs, this, &SiteProbe::startMeasuring);
}

void SiteProbe::startMeasuring()
{
    m_framesAtStart.clear();
    for (int i = 0; i < m_panesWanted; ++i)
        m_framesAtStart.append(framesDrawn(m_grid->pane(i)));
    // This gap covers the time from the devices being done to the end of the warm-up. Clearing it
    // here leaves only the measurement for gap.running.
    report("gap.opening", QStringLiteral("%1 at %2").arg(m_gapRunning).arg(m_gapAt));
    m_gapRunning = 0;
    m_gapAt = 0;
    m_measureStart = m_clock.elapsed();
    report("measure", QString::number(now()));
    QTimer::singleShot(m_seconds * 1000, this, &SiteProbe::finish);
}

void SiteProbe::finish()
{
    // Still 0 when no panes were wanted or no grid was found; the fps line is then left out.
    if (m_measureStart > 0) {
        const double seconds = double(m_clock.elapsed() - m_measureStart) / 1000.0;
        QVector<double> rates;
        for (int i = 0; i < m_framesAtStart.size(); ++i)
            rates.append(double(framesDrawn(m_grid->pane(i)) - m_framesAtStart[i]) / seconds);
        std::sort(rates.begin(), rates.end());
        double sum = 0;
        for (double r : rates)
            sum += r;
        if (!rates.isEmpty()) {
            report("fps", QStringLiteral("lowest %1 median %2 mean %3")
                              .arg(rates.first(), 0, 'f', 1)
                              .arg(rates[rates.size() / 2], 0, 'f', 1)
                              .arg(sum / rates.size(), 0, 'f', 1));
        }
    }
    report("gap.running", QStringLiteral("%1 at %2").arg(m_gapRunning).arg(m_gapAt));
    report("rss", QString::number(rssMiB(), 'f', 0));
    report("end", QString::number(now()));
    QCoreApplication::exit(0);
}
