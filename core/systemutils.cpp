/*
 * Gathers the client's operating-system, date, text-encoding and screen helpers as free functions
 * around a little state in the unnamed namespace. The autostart calls take their file from
 * autoStartFile and leave the writing to AutoStartEntry. enableWatchdog raises a flag that gates
 * the startWatchdog and killWatchdog forms without a folder, while the forms that take a folder
 * act regardless of it. The two GBK encoders share one codec and fall back to another encoding
 * when Qt lacks it. Failures come back as false, -1 or an empty result, and the autostart and
 * watchdog ones are also logged.
 */
#include "systemutils.h"

#include "autostart.h"
#include "diskspace.h"
#include "volumetable.h"
#include "livenessresponder.h"
#include "logger.h"
#include "processes.h"
#include "installfolder.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QPointer>
#include <QScreen>
#include <QTextCodec>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

// Guards g_autoStartFile, since a QString must not be assigned in one thread while another copies
// it.
QMutex g_autoStartLock;
QString g_autoStartFile;
// Raised by enableWatchdog and lowered nowhere, so startWatchdog and killWatchdog still act after
// stopAnsweringWatchdog.
std::atomic_bool g_watchdogEnabled{false};
// A QPointer because the responder belongs to the owner given to enableWatchdog: if the owner
// deletes it first, this becomes null instead of dangling.
QPointer<LivenessResponder> g_responder; // GUI thread only

QString clientExecutable()
{
    // /proc/self/exe, as Qt reads it on Linux.
    return QCoreApplication::applicationFilePath();
}

// The lookup runs once. It yields null when Qt has no GBK codec, so callers must test the result
// before using it.
QTextCodec *gbkCodec()
{
    static QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec;
}

// Accepts both letter cases: 'c' and 'C' give 2 + 10 = 12. The -1 cannot be confused with a digit,
// whose value is 0 to 15.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

void setAutoStartFile(const QString &desktopFile)
{
    QMutexLocker lock(&g_autoStartLock);
    g_autoStartFile = desktopFile;
}

QString autoStartFile()
{
    QMutexLocker lock(&g_autoStartLock);
    return g_autoStartFile.isEmpty() ? AutoStartEntry::defaultDesktopFile() : g_autoStartFile;
}

bool setAutoStart()
{
    if (AutoStartEntry(autoStartFile()).enable(clientExecutable()))
        return true;
    writeLog(0, "setAutoStart: cannot write %s", qPrintable(autoStartFile()));
    return false;
}

bool deleteAutoStart()
{
    if (AutoStartEntry(autoStartFile()).disable())
        return true;
    writeLog(0, "deleteAutoStart: cannot remove %s", qPrintable(autoStartFile()));
    return false;
}

bool startWatchdog(const QString &folder, const QString &clientFileName)
{
    const QString watchdog = QDir(folder).absoluteFilePath(QStringLiteral("Wardex"));
    const QFileInfo info(watchdog);
    // isFile is needed besides isExecutable, because a folder normally carries the execute
    // permission too.
    if (!info.isFile() || !info.isExecutable()) {
        writeLog(0, "startWatchdog: %s not found, the watchdog is not started", qPrintable(watchdog));
        return false;
    }
    if (clientFileName.isEmpty()) {
        writeLog(0, "startWatchdog: no client file name");
        return false;
    }
    qint64 pid = 0;
    // Started detached so that the watchdog outlives this process, which it has to do to notice
    // the client's end.
    if (!Processes::startDetached(watchdog, {clientFileName}, &pid)) {
        writeLog(0, "startWatchdog: cannot start %s", qPrintable(watchdog));
        return false;
    }
    writeLog(0, "startWatchdog: %s %s pid %lld", qPrintable(watchdog), qPrintable(clientFileName),
             static_cast<long long>(pid));
    return true;
}

void enableWatchdog(QObject *owner)
{
    auto *responder = new LivenessResponder(owner);
    if (!responder->start())
        writeLog(0, "enableWatchdog: cannot answer the watchdog: %s", qPrintable(responder->errorString()));
    g_responder = responder;
    g_watchdogEnabled = true;
}

void stopAnsweringWatchdog()
{
    // Deleting null does nothing and the QPointer clears itself, so a second call, or one without
    // enableWatchdog, is harmless.
    delete g_responder;
}

bool startWatchdog()
{
    if (!g_watchdogEnabled)
        return false;
    // The watchdog is expected beside this executable and is told the bare file name, not the
    // path.
    return startWatchdog(QCoreApplication::applicationDirPath(), QFileInfo(clientExecutable()).fileName());
}

qint64 killWatchdogIn(const QString &installFolder)
{
    const QString watchdog = QDir(installFolder).absoluteFilePath(QStringLiteral("Wardex"));
    const QList<qint64> found = Processes::findByExecutable(watchdog);
    printf("the process's id which you want to kill: %lld\n", static_cast<long long>(found.value(0)));
    // Normally one; a copy that is still starting (before it found its lock
    // held) is the same program and ends too.
    for (const qint64 pid : found) {
        int error = 0;
        if (Processes::terminateRunning(pid, watchdog, &error))
            printf("TerminateProcess ret:%d lastError:%d\n", 1, 0);
        else
            printf("OpenProcess failured:%d\n", error);
    }
    // Standard output is buffered in blocks when it goes to a pipe or file; the flush hands the
    // lines over at once.
    fflush(stdout);
    // value(0) is 0 for an empty list, otherwise the first id found, whether or not ending that
    // process succeeded.
    return found.value(0);
}

qint64 killWatchdog()
{
    if (!g_watchdogEnabled)
        return 0;
    return killWatchdogIn(InstallFolder::ofThisProgram());
}

bool diskFreeGB(const QString &folder, uint64_t &gigabytes)
{
    // "D:/" and "D:\" name the letter's folder; an unmapped letter fails.
    const QString local = VolumeTable::instance().toLocal(folder);
    quint64 bytes = 0;
    if (local.isEmpty() || !DiskSpace::freeBytes(local, &bytes))
        return false;
    // Shifting by 30 divides by 2^30 and drops the rest: 5,900,000,000 bytes give 5. The output is
    // written only on success, so a caller's earlier value survives a failure.
    gigabytes = bytes >> 30;
    return true;
}

bool makePath(const char *path)
{
    if (!path || !*path)
        return false;
    const QString folder = QFile::decodeName(path);
    // mkpath also succeeds for a folder that already exists; isDir then confirms that a folder
    // really stands at the path.
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

void buildDateTextFrom(const char *compilerDate, char *buffer, int length)
{
    if (!buffer || length <= 0 || !compilerDate)
        return;
    // The raw text goes in first, cut to length - 1 characters, so each early return below leaves
    // a terminated text.
    snprintf(buffer, size_t(length), "%s", compilerDate);
    // "Mmm dd yyyy": month 0-2, day 4-5, year 7-10.
    if (strlen(compilerDate) < 11)
        return;
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int month = 0;
    for (int i = 0; i < 12; ++i) {
        if (strncmp(compilerDate, months[i], 3) == 0) {
            month = i + 1;
            break;
        }
    }
    if (!month)
        return;
    // The compiler pads a one-digit day with a space, which becomes a zero here: "Aug  6 2024"
    // ends as "2024-08-06".
    char day[3] = {compilerDate[4] == ' ' ? '0' : compilerDate[4], compilerDate[5], '\0'};
    char year[5] = {compilerDate[7], compilerDate[8], compilerDate[9], compilerDate[10], '\0'};
    // The result is 10 characters against 11 of the raw text, so the buffer is cleared to leave no
    // remainder behind the terminator.
    memset(buffer, 0, size_t(length));
    snprintf(buffer, size_t(length), "%s-%02d-%s", year, month, day);
}

void buildDateText(char *buffer, int length)
{
    buildDateTextFrom(__DATE__, buffer, length);
}

QByteArray utf8ToGbk(const char *utf8)
{
    if (!utf8)
        return QByteArray();
    const QString text = QString::fromUtf8(utf8);
    return gbkCodec() ? gbkCodec()->fromUnicode(text) : text.toLocal8Bit();
}

QString toGbkHex(const QString &text)
{
    // The fallback is UTF-8 here but the local 8-bit encoding in utf8ToGbk, so without the codec
    // the two functions can yield different bytes.
    const QByteArray bytes = gbkCodec() ? gbkCodec()->fromUnicode(text) : text.toUtf8();
    return QString::fromLatin1(bytes.toHex());
}

int hexToBytes(const char *hex, char *out, int size)
{
    if (!hex || !*hex || !out || size <= 0)
        return -1;
    int written = 0;
    // Stops one short of size to keep room for the terminator. With size 2, "4142" gives "A" and
    // still returns 0, so a cut text is not reported. A single digit left at the end is ignored.
    for (const char *p = hex; p[0] && p[1] && written < size - 1; p += 2) {
        const int high = hexDigit(p[0]);
        const int low = hexDigit(p[1]);
        if (high < 0 || low < 0) {
            // Empties the output so that a caller who ignores the -1 does not use a half-decoded
            // text.
            out[0] = '\0';
            return -1;
        }
        const char byte = char(high << 4 | low);
        if (byte == '\0')
            break;
        out[written++] = byte;
    }
    out[written] = '\0';
    return 0;
}

int screenIndexAt(const QPoint &point)
{
    // The index follows the order of QGuiApplication::screens(); where screens overlap, as when
    // mirrored, the first match wins.
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        // Edges included: the outermost pixel rows and columns belong to the screen.
        if (screens[i]->geometry().contains(point))
            return i;
    }
    return -1;
}

void moveToCursorScreen(QWidget *widget)
{
    // windowHandle is null until the widget has a native window of its own, so a call before that
    // has no effect.
    if (!widget || !widget->windowHandle())
        return;
    const QPoint cursor = QCursor::pos();
    // Stays the target when no screen's available area holds the cursor; that area leaves out
    // panels and docks.
    QScreen *target = QGuiApplication::primaryScreen();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->availableGeometry().contains(cursor)) {
            target = screen;
            break;
        }
    }
    if (target)
        widget->windowHandle()->setScreen(target);
}

void setLabelStyle(QWidget *widget, const QColor &colour, int pixelSize)
{
    if (!widget)
        return;
    QFont font = widget->font();
    // Qt refuses a pixel size of zero or less, so a size computed too small is raised to 1.
    font.setPixelSize(qMax(1, pixelSize));
    font.setWeight(QFont::Bold); // 75
    widget->setFont(font);
    QPalette palette = widget->palette();
    // All three groups are set, or the text would change colour when the window loses focus or the
    // widget is disabled.
    palette.setBrush(QPalette::Active, QPalette::WindowText, colour);
    palette.setBrush(QPalette::Inactive, QPalette::WindowText, colour);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, colour);
    widget->setPalette(palette);
}
