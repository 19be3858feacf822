/*
 * Prepares in install() what a signal handler cannot obtain for itself, and keeps it in fixed
 * globals: the report root, a table of zone offsets, an alternate stack and a loaded unwinder.
 * When a fatal signal arrives, onFatalSignal() has writeReport() build the paths and text in stack
 * buffers through Text, then puts the default action back and raises the signal again. uninstall()
 * restores the dispositions saved by install().
 */
#include "crashhandler.h"

#include <QDateTime>
#include <QDir>
#include <QTimeZone>

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kSignalCount = int(sizeof(kSignals) / sizeof(kSignals[0]));
constexpr size_t kPathMax = 4096;

char g_root[kPathMax];         // "<folder>/CrashDir"
size_t g_rootLen = 0;
// The zone's offsets from UTC (seconds east) from install on: offset i
// holds from UTC second g_zoneFrom[i] (the first from the start), so a
// report after a daylight-saving change carries the local time of then.
constexpr int kZoneSteps = 16;
long long g_zoneFrom[kZoneSteps];
long g_zoneOffset[kZoneSteps];
int g_zoneSteps = 0;
bool g_installed = false;
struct sigaction g_previous[kSignalCount];
// Set before the first report and not cleared again, so a different fatal signal raised while the
// report is being written skips the report and goes straight to the default action.
volatile sig_atomic_t g_inHandler = 0;

// An alternate stack so a stack overflow can still be reported.
alignas(16) char g_altStack[64 * 1024];

// Small async-signal-safe text builder on a fixed buffer.
struct Text
{
    char *buf;
    size_t cap;
    size_t len = 0;

    void add(const char *s, size_t n)
    {
        // Stops one byte short of cap so that the terminator fits; text beyond that is dropped
        // without notice. cap must be at least 1.
        while (n-- && len + 1 < cap)
            buf[len++] = *s++;
        buf[len] = '\0';
    }
    void add(const char *s) { add(s, strlen(s)); }
    void num(unsigned long long v, int width = 0, int base = 10)
    {
        char tmp[32];
        int n = 0;
        // Digits come out lowest first, are padded with zeros up to width and then added in
        // reverse: num(7, 2) gives "07". The do loop makes a zero print as "0".
        do {
            const int digit = int(v % unsigned(base));
            tmp[n++] = char(digit < 10 ? '0' + digit : 'a' + digit - 10);
            v /= unsigned(base);
        } while (v && n < 32);
        while (n < width && n < 32)
            tmp[n++] = '0';
        while (n)
            add(&tmp[--n], 1);
    }
};

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm).
void civilFromDays(long long z, int &y, unsigned &m, unsigned &d)
{
    // Moves day 0 to 0000-03-01, so the leap day falls at the end of a counted year. Day 0 of 1970
    // becomes 719468: era 4, doe 135080, yoe 369, doy 306, mp 10, which gives 1 January and, after
    // the year correction below, 1970.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year that began in March, so they belong to the next civil
    // year.
    y = int(yy + (m <= 2));
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "signal";
    }
}

void writeAll(int fd, const char *s, size_t n)
{
    // write() may take only part of the data, so the rest is offered again; an error ends the
    // attempt, and what was written so far stays.
    while (n > 0) {
        const ssize_t w = ::write(fd, s, n);
        if (w <= 0)
            return;
        s += w;
        n -= size_t(w);
    }
}

void writeReport(int sig, const siginfo_t *info)
{
    const long long utc = (long long)::time(nullptr);
    long offset = g_zoneSteps > 0 ? g_zoneOffset[0] : 0;
    // Picks the last offset whose start is not after utc. The walk ends at the first later change,
    // so the table must be in ascending order. If a change to 7200 starts at T, T - 1 still uses
    // the offset before it and T uses 7200.
    for (int i = 1; i < g_zoneSteps && utc >= g_zoneFrom[i]; ++i)
        offset = g_zoneOffset[i];
    const long long local = utc + offset;
    long long days = local / 86400;
    long long secs = local % 86400;
    // Division rounds toward zero, so a local time before 1970 leaves a negative remainder: -1
    // becomes day -1, second 86399.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    int year;
    unsigned month, day;
    civilFromDays(days, year, month, day);
    const unsigned hour = unsigned(secs / 3600), minute = unsigned(secs / 60 % 60), second = unsigned(secs % 60);

    char dayDir[kPathMax];
    Text dir{dayDir, sizeof dayDir};
    // One buffer serves both folders: the root is created first, then the day is appended and
    // created below it. The mkdir() results are ignored because the folders usually exist already;
    // a real failure shows when the file is opened.
    dir.add(g_root, g_rootLen);
    ::mkdir(dayDir, 0755);
    dir.add("/");
    dir.num(unsigned(year), 4);
    dir.add("-");
    dir.num(month, 2);
    dir.add("-");
    dir.num(day, 2);
    ::mkdir(dayDir, 0755);

    char filePath[kPathMax];
    Text file{filePath, sizeof filePath};
    file.add(dayDir, dir.len);
    file.add("/");
    file.num(unsigned(year), 4);
    file.num(month, 2);
    file.num(day, 2);
    file.add("_");
    file.num(hour, 2);
    file.num(minute, 2);
    file.num(second, 2);
    file.add(".dmp");

    const int fd = ::open(filePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;

    char head[512];
    Text t{head, sizeof head};
    t.add("Pavolen crash report\nsignal: ");
    t.num(unsigned(sig));
    t.add(" (");
    t.add(signalName(sig));
    t.add(")\ncode: ");
    t.num(unsigned(info ? info->si_code : 0));
    t.add("\naddress: 0x");
    t.num(info ? (unsigned long long)(uintptr_t)info->si_addr : 0, 0, 16);
    t.add("\npid: ");
    t.num(unsigned(::getpid()));
    t.add("\ntime: ");
    t.num(unsigned(year), 4);
    t.add("-");
    t.num(month, 2);
    t.add("-");
    t.num(day, 2);
    t.add(" ");
    t.num(hour, 2);
    t.add(":");
    t.num(minute, 2);
    t.add(":");
    t.num(second, 2);
    t.add("\nbacktrace:\n");
    // The header goes out before the stack is walked, so it is already in the file if unwinding
    // itself faults.
    writeAll(fd, head, t.len);

    void *frames[64];
    const int n = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, n, fd);
    ::close(fd);
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    if (!g_inHandler) {
        g_inHandler = 1;
        writeReport(sig, info);
    }
    // Let the signal do what it would have done without us.
    struct sigaction dfl;
    memset(&dfl, 0, sizeof dfl);
    // The signal is blocked while its own handler runs, so the raise() below stays pending and
    // takes the default action once the handler returns.
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
}

} // namespace

namespace CrashHandler {

bool install(const QString &folder)
{
    // The dated part needs 31 bytes ("/yyyy-MM-dd" is 11, the file name with its slash 20) plus
    // the terminator, so the 40 checked below leaves some slack.
    const QByteArray root = QFile::encodeName(QDir::cleanPath(folder) + QLatin1String("/CrashDir"));
    // Room for "/yyyy-MM-dd/yyyyMMdd_HHmmss.dmp" and the terminating zero.
    if (root.isEmpty() || size_t(root.size()) + 40 >= kPathMax)
        return false;
    memcpy(g_root, root.constData(), size_t(root.size()));
    g_root[root.size()] = '\0';
    g_rootLen = size_t(root.size());

    const QDateTime now = QDateTime::currentDateTime();
    // Entry 0 is the offset in force now and needs no start time. That leaves 15 places for
    // changes; two a year over five years take about ten.
    g_zoneOffset[0] = now.offsetFromUtc();
    g_zoneSteps = 1;
    for (const QTimeZone::OffsetData &change : QTimeZone::systemTimeZone().transitions(now, now.addYears(5))) {
        if (g_zoneSteps == kZoneSteps)
            break;
        g_zoneFrom[g_zoneSteps] = change.atUtc.toSecsSinceEpoch();
        g_zoneOffset[g_zoneSteps++] = change.offsetFromUtc;
    }

    // backtrace() loads its unwinder on first use, which may allocate: do it
    // now rather than inside the handler.
    void *warm[2];
    ::backtrace(warm, 2);

    stack_t ss;
    memset(&ss, 0, sizeof ss);
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof g_altStack;
    ::sigaltstack(&ss, nullptr);

    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = onFatalSignal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    // A repeated install() does not save the dispositions again, since it would record our own
    // handler as the previous one and uninstall() would then put that back.
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &sa, g_installed ? nullptr : &g_previous[i]);
    g_installed = true;
    return true;
}

void uninstall()
{
    if (!g_installed)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_installed = false;
}

QString crashRoot()
{
    // Empty until install() has succeeded once; uninstall() leaves the path in place.
    return QFile::decodeName(QByteArray(g_root, int(g_rootLen)));
}

} // namespace CrashHandler
