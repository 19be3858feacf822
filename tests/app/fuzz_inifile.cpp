// Fuzz target: arbitrary bytes as pavolen.ini, read by everything that reads
// it: the check whether it is a settings file at all, the start-up's scan
// for the application title, the drive-letter table, and the settings
// store's keys. A readable file then gets a key written in place, as the
// store writes Install: the file must stay readable and the scan must find
// the value written.
#include "apptitle.h"
#include "fuzzsupport.h"
#include "inifile.h"
#include "inifilecheck.h"
#include "systemconfigstore.h"
#include "volumetable.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::quiet();
    const QString path = fuzzsupport::privatePath(QStringLiteral("pavolen.ini"));
    const QString folder = QFileInfo(path).absolutePath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const IniFile::State state = IniFile::check(path);
    IniFile::describe(state);
    readAppTitleFrom(path);

    VolumeTable::load(path, folder);
    const VolumeTable &volumes = VolumeTable::instance();
    if (state != IniFile::State::Readable && !volumes.letters().isEmpty())
        __builtin_trap(); // a file that cannot be read maps no letter
    for (const QChar letter : volumes.letters()) {
        volumes.exists(letter);
        volumes.isFixed(letter);
        volumes.toLocal(QString(letter) + QStringLiteral(":/record/../../x"));
        volumes.isPresentPath(QString(letter) + QStringLiteral(":\\record"));
    }

    SystemConfigStore store;
    store.setApplicationFolder(folder);
    if (store.iniReadable() != (state == IniFile::State::Readable))
        __builtin_trap();
    store.appTitle();
    store.install();
    store.languageType();
    store.testMode();
    store.setSynTime();
    const int port = store.platformPort();
    if (port < 1 || port > 65535)
        __builtin_trap();
    store.platformHost();
    store.allowLanDevices();
    store.defaultLocalPassword();

    if (state == IniFile::State::Readable) {
        const QByteArray title("Fuzz Title");
        if (!writeIniKey(path, "UI_CONFIG", "AppTitle", title))
            return 0;
        if (IniFile::check(path) != IniFile::State::Readable)
            __builtin_trap(); // writing a key made the file unreadable
        if (readAppTitleFrom(path) != QString::fromUtf8(title))
            __builtin_trap(); // the start-up would not see the title written
    }
    return 0;
}
