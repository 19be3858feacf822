/*
 * Loads what the client needs before its first window, and holds two helpers for start-up. The
 * database comes first because an unusable one ends the start; the drive letters follow, and last
 * the stored values go to the network layer. An unreadable settings file is reported in the same
 * three places but does not stop the start.
 */
#include "startup.h"

#include "errortext.h"
#include "logger.h"
#include "netutils.h"
#include "systemconfigstore.h"
#include "tessaro.h"
#include "volumetable.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <cstdio>

int loadStartupSettings(const QString &folder, const std::function<void(const QString &)> &tellUser)
{
    SystemConfigStore &store = SystemConfigStore::instance();
    const int result = store.load(folder);
    if (SystemConfigStore::isUnusableDatabase(result)) {
        const QString text =
            QCoreApplication::translate("Startup",
                                        "The database %1 cannot be used: %2. It was left unchanged and the "
                                        "program ends. Move the file away or restore it from a backup, then "
                                        "start again.")
                .arg(QDir::toNativeSeparators(store.databasePath()),
                     QString::fromUtf8(tessaro_error_text(store.databaseOpenResult())));
        const QByteArray line = text.toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        writeLog(0, "%s (code %d)", line.constData(), result);
        // An empty std::function throws when called, and the default argument is one.
        if (tellUser)
            tellUser(text);
        // Leaves before the drive letters are loaded, so nothing further is set up for a start
        // that ends here.
        return kExitUnusableDatabase;
    }
    if (result != 0)
        writeLog(0, "loadSysConfig %s: %d, defaults are used", qPrintable(folder), result);
    // The drive letters of the save paths; recording and local playback
    // find nothing without them.
    VolumeTable::load(QDir(folder).filePath(QStringLiteral("pavolen.ini")), folder);
    const IniFile::State ini = VolumeTable::settingsState();
    if (ini != IniFile::State::Readable) {
        // The macro only marks the reasons for the translation files. They are translated below,
        // where the context must be "Startup" again for the lookup to find them.
        const char *why = ini == IniFile::State::NotAFile   ? QT_TRANSLATE_NOOP("Startup", "it is not a file")
                          : ini == IniFile::State::CannotOpen ? QT_TRANSLATE_NOOP("Startup", "it cannot be opened")
                                                              : QT_TRANSLATE_NOOP("Startup", "it is not a settings text");
        const QString text =
            QCoreApplication::translate("Startup",
                                        "The settings file %1 could not be read: %2.\nIt was left unchanged and the "
                                        "defaults are used.\nNo drive letter is mapped: scheduled recording saves "
                                        "nothing until the file is mended or removed.")
                .arg(QDir::toNativeSeparators(VolumeTable::settingsPath()), QCoreApplication::translate("Startup", why));
        const QByteArray line = text.toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        writeLog(0, "%s", line.constData());
        if (tellUser)
            tellUser(text);
    }
    const VolumeTable &volumes = VolumeTable::instance();
    for (const QChar letter : volumes.letters()) {
        writeLog(0, "volume %c: %s%s", letter.toLatin1(), qPrintable(volumes.folder(letter)),
                 volumes.exists(letter) ? "" : " (missing)");
    }
    setAllowLanDevices(store.allowLanDevices());
    setClientDownloadHost(store.clientDownloadHost());
    return 0;
}

bool isUnattendedRun()
{
    // Only the presence of the variable counts: set to 0 or to nothing, it still means unattended.
    return qEnvironmentVariableIsSet("PAVOLEN_UNATTENDED");
}

void bringToFront(QWidget *window)
{
    if (!window)
        return;
    // Changes just these two flags, so a maximised or full-screen window stays so.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
