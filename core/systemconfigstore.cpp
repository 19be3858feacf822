/*
 * Holds the user's settings in memory in two forms, the record as the database stores it and a
 * block of grouped values, and looks up the keys of pavolen.ini. load() opens the database, fills
 * the record and derives the block; get() answers from both; set() goes through applyLocked(),
 * which updates the record and the block's copies, and then saves the whole record. Methods ending
 * in Locked expect the caller to hold the mutex: m_mutex for the settings, m_iniMutex for the
 * cached ini values. Where both are needed m_iniMutex comes first, since iniPath() takes m_mutex.
 */
#include "systemconfigstore.h"

#include "inifile.h"
#include "inifilecheck.h"
#include "logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QVariant>
#include <QtDebug>

#include <cstring>
#include <sys/stat.h>

namespace {

constexpr int kDefaultPatrol = 10;
constexpr int kDefaultSyncInterval = 60;
constexpr int kDefaultSyncMaxError = 10;

// Packs both values into one word, 20 bits of interval above 12 bits of maxError. The defaults 60
// and 10 give 60 * 4096 + 10 = 245770. A maxError must stay within 4095 to survive: 4100 would be
// stored as 4.
uint32_t packTimeSync(int32_t interval, int32_t maxError)
{
    return (static_cast<uint32_t>(interval) << 12) | (static_cast<uint32_t>(maxError) & 0xFFFu);
}

// Copies a text into a fixed field: at most size - 1 bytes, NUL-padded.
void putFolder(char *dst, size_t size, const char *src)
{
    tessaro_put_text(dst, size, src);
}

// Item 13 and the user of item 16: at most 32 bytes, no NUL needed.
void putLastUser(char *dst, const char *src)
{
    // strnlen stops at 32 because a name that fills the field has no NUL. The rest is zeroed so
    // that a shorter name leaves nothing of a longer earlier one: "bob" is followed by 29 zero
    // bytes.
    size_t n = strnlen(src, 32);
    std::memcpy(dst, src, n);
    std::memset(dst + n, 0, 32 - n);
}

} // namespace

SystemConfigStore &SystemConfigStore::instance()
{
    // Created once, never destroyed: SDK threads may read settings until the
    // process ends.
    static SystemConfigStore *store = new SystemConfigStore;
    return *store;
}

SystemConfigStore::SystemConfigStore()
{
    // Zeroing makes the three folder texts empty, which fillDefaultFoldersLocked() later takes as
    // not chosen, and gives 0 to the fields not set below.
    std::memset(&m_record, 0, sizeof m_record);
    std::memset(&m_block, 0, sizeof m_block);
    const int32_t playMode = loginTypeLocked() == 1 ? 0 : 1;
    m_record.patrolInterval = kDefaultPatrol;
    m_record.language = 0;
    m_record.playMode = playMode;
    m_record.multiThreadDecode = 1;
    m_record.timeSyncOn = 1;
    m_record.timeSyncPacked = packTimeSync(kDefaultSyncInterval, kDefaultSyncMaxError);
    m_block.basic[BasicPatrolInterval] = kDefaultPatrol;
    m_block.basic[BasicPlayMode] = playMode;
    m_block.basic[BasicMultiThreadDecode] = 1;
    m_block.timeSync = {1, kDefaultSyncInterval, kDefaultSyncMaxError};
}

void SystemConfigStore::setApplicationFolder(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    m_appFolder = folder;
}

QString SystemConfigStore::applicationFolder() const
{
    QMutexLocker lock(&m_mutex);
    return appFolderLocked();
}

// load() needs the folder while it holds m_mutex, so it calls this instead of applicationFolder(),
// which would lock again. applicationDirPath() needs an application object; before there is one,
// the current directory is used.
QString SystemConfigStore::appFolderLocked() const
{
    if (!m_appFolder.isEmpty())
        return m_appFolder;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString SystemConfigStore::iniPath() const
{
    return applicationFolder() + QStringLiteral("/pavolen.ini");
}

QString SystemConfigStore::databasePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/') + QLatin1String(TESSARO_DB_FILE_NAME);
}

int SystemConfigStore::databaseOpenResult() const
{
    QMutexLocker lock(&m_mutex);
    return m_openResult;
}

bool SystemConfigStore::isUnusableDatabase(int code)
{
    return code == TESSARO_E_NOT_A_DATABASE || code == TESSARO_E_SCHEMA_TOO_NEW
        || code == TESSARO_E_FOREIGN_DATABASE || code == TESSARO_E_OPEN_FAILED;
}

// The provider is called with m_mutex held, so it must not call back into the store or wait for a
// thread that does. Setting it does not recompute the play mode the constructor chose.
void SystemConfigStore::setLoginTypeProvider(std::function<int()> provider)
{
    QMutexLocker lock(&m_mutex);
    m_loginType = std::move(provider);
}

// The loaded flag and the paths are copied under the same lock that stores the listener. A load()
// that finished before is therefore answered here, and one that comes later finds the listener and
// calls it. The call is made after the lock is released, so the listener may use the store.
void SystemConfigStore::setPathConfigListener(std::function<void(const PathConfig &)> listener)
{
    PathConfig paths;
    bool loaded;
    {
        QMutexLocker lock(&m_mutex);
        m_pathListener = listener;
        loaded = m_loaded;
        paths = m_block.path;
    }
    if (loaded && listener)
        listener(paths);
}

int SystemConfigStore::loginTypeLocked() const
{
    return m_loginType ? m_loginType() : 0;
}

SystemConfigRecord SystemConfigStore::record() const
{
    QMutexLocker lock(&m_mutex);
    return m_record;
}

bool SystemConfigStore::isLoaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_loaded;
}

// Fills only folders that are still empty, so a chosen one is kept: with m_folder "/data/cfg" an
// empty video folder becomes "/data/cfg/video". The result is in memory only and reaches the
// database with the next save of the record.
void SystemConfigStore::fillDefaultFoldersLocked()
{
    if (m_folder.isEmpty())
        return;
    const QByteArray base = m_folder.toUtf8();
    struct {
        char *field;
        const char *sub;
    } folders[] = {{m_record.videoFolder, "/video"},
                   {m_record.pictureFolder, "/picture"},
                   {m_record.recordFolder, "/record"}};
    for (auto &f : folders) {
        if (f.field[0] == '\0')
            putFolder(f.field, sizeof m_record.videoFolder, (base + f.sub).constData());
    }
}

// Must run after a change to the record's folders, or get() with CfgPath would hand out the old
// ones.
void SystemConfigStore::copyFoldersToBlockLocked()
{
    // The record's folders are always terminated: they are written through
    // putFolder, or read from the database and terminated in load().
    std::memcpy(m_block.path.videoFolder, m_record.videoFolder, sizeof m_block.path.videoFolder);
    std::memcpy(m_block.path.pictureFolder, m_record.pictureFolder, sizeof m_block.path.pictureFolder);
    std::memcpy(m_block.path.recordFolder, m_record.recordFolder, sizeof m_block.path.recordFolder);
}

// Returns -1 for an empty folder, the open error when the database did not open, otherwise the
// result of the read. A failed read keeps the earlier settings in m_record. The mutex is held from
// the open until the block is derived, so get() cannot return a half-filled block.
int SystemConfigStore::load(const QString &folder)
{
    if (folder.isEmpty())
        return -1;

    std::function<void(const PathConfig &)> listener;
    PathConfig paths;
    int readResult;
    {
        QMutexLocker lock(&m_mutex);
        m_folder = QDir::cleanPath(folder);
        const QByteArray dbPath =
            QFile::encodeName(m_folder + QLatin1Char('/') + QLatin1String(TESSARO_DB_FILE_NAME));
        m_openResult = cms_db_init(dbPath.constData(), 1);
        if (m_openResult != TESSARO_OK) {
            if (isUnusableDatabase(m_openResult)) {
                writeLog(0, "database %s refused: %s (code %d), left unchanged", dbPath.constData(),
                         tessaro_error_text(m_openResult), m_openResult);
            } else {
                writeLog(0, "cms_db_init return error code=%d", m_openResult);
            }
        }

        // Read into a buffer first, so that a failed read cannot spoil the record in use.
        SystemConfigRecord buffer;
        std::memset(&buffer, 0, sizeof buffer);
        readResult = m_openResult == TESSARO_OK
            ? cms_db_getSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &buffer)
            : m_openResult;

        if (readResult == TESSARO_OK) {
            m_record = buffer;
            // Folders from the file are texts of at most 299 bytes.
            m_record.videoFolder[sizeof m_record.videoFolder - 1] = '\0';
            m_record.pictureFolder[sizeof m_record.pictureFolder - 1] = '\0';
            m_record.recordFolder[sizeof m_record.recordFolder - 1] = '\0';

            BasicConfig &b = m_block.basic;
            b[BasicLanguage] = m_record.language;
            b[BasicPatrolInterval] = m_record.patrolInterval;
            b[BasicVideoOutput] = m_record.videoOutput;
            b[BasicPlayMode] = m_record.playMode;
            b[BasicHwAccel] = m_record.hwAccel;
            b[BasicMultiThreadDecode] = m_record.multiThreadDecode;
            b[BasicNvrFastFrames] = m_record.nvrFastFrames;
            b[BasicNetSegmentAdapt] = m_record.netSegmentAdapt;

            TimeSyncConfig &t = m_block.timeSync;
            t.enabled = m_record.timeSyncOn != 0 ? 1 : 0;
            // The reverse of packTimeSync(): 245770 >> 12 is 60 and 245770 & 0xFFF is 10.
            t.interval = static_cast<int32_t>(m_record.timeSyncPacked >> 12);
            t.maxError = static_cast<int32_t>(m_record.timeSyncPacked & 0xFFFu);
            if (t.enabled == 0 && t.interval == 0 && t.maxError == 0)
                t = {1, kDefaultSyncInterval, kDefaultSyncMaxError}; // never held time settings

            // Time synchronisation is switched on once; afterwards the user's
            // choice stands (SetSynTime remembers that it was done).
            // Whether it was done is unknown while pavolen.ini cannot be
            // read: the stored choice then stands as it is.
            const QString ini = appFolderLocked() + QStringLiteral("/pavolen.ini");
            // The file is read directly, not through iniValue(), which would reach for m_mutex
            // again by way of iniPath().
            const bool readable = IniFile::check(ini) == IniFile::State::Readable;
            const int setSynTime =
                readable ? QSettings(ini, QSettings::IniFormat).value(QStringLiteral("UI_CONFIG/SetSynTime"), 0).toInt()
                         : 1;
            // Already on: the mark is set all the same, so that a user who switches
            // synchronisation off later is not overruled at the next load.
            if (m_record.timeSyncOn != 0) {
                if (setSynTime != 1)
                    writeIni(ini, "UI_CONFIG", "SetSynTime", "1");
            } else if (setSynTime == 0) {
                t = {1, kDefaultSyncInterval, kDefaultSyncMaxError};
                m_record.timeSyncOn = 1;
                m_record.timeSyncPacked = packTimeSync(kDefaultSyncInterval, kDefaultSyncMaxError);
                // The mark is written only after the database took the change. If the save fails,
                // SetSynTime stays 0 and the next load tries again.
                if (cms_db_saveSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &m_record) == TESSARO_OK)
                    writeIni(ini, "UI_CONFIG", "SetSynTime", "1");
            }
        }

        fillDefaultFoldersLocked();
        copyFoldersToBlockLocked();

        // A folder without a readable record is not loaded, even when an
        // earlier folder was.
        m_loaded = readResult == TESSARO_OK;
        // The listener is only copied here and called once the lock is gone, since it may come
        // back for settings. After a failed read the copy stays empty and nothing is called.
        if (m_loaded) {
            listener = m_pathListener;
            paths = m_block.path;
        }
    }
    if (listener)
        listener(paths);
    return readResult;
}

// The buffer must have room for the item's own type: the whole block for CfgAll, an int32_t for
// the single numbers, the full field for CfgLastUser, where a 32-byte name has no closing NUL.
// memcpy is used because an untyped buffer need not be aligned. On -1 nothing is written.
int SystemConfigStore::get(int item, void *out) const
{
    if (!out || item < CfgAll || item > CfgAutoLoginRecord)
        return -1;
    QMutexLocker lock(&m_mutex);
    auto putInt = [out](int32_t v) { std::memcpy(out, &v, sizeof v); };
    switch (item) {
    case CfgAll:
        std::memcpy(out, &m_block, sizeof m_block);
        break;
    case CfgPath:
        std::memcpy(out, &m_block.path, sizeof m_block.path);
        break;
    case CfgBasic:
        std::memcpy(out, &m_block.basic, sizeof m_block.basic);
        break;
    case CfgTimeSync:
        std::memcpy(out, &m_block.timeSync, sizeof m_block.timeSync);
        break;
    case CfgLiveView: {
        LiveViewState s{{m_record.liveView0, m_record.liveView1, m_record.liveView2}};
        std::memcpy(out, &s, sizeof s);
        break;
    }
    case CfgHwAccel: putInt(m_block.basic[BasicHwAccel]); break;
    case CfgMultiThread: putInt(m_block.basic[BasicMultiThreadDecode]); break;
    case CfgNvrFastFrames: putInt(m_block.basic[BasicNvrFastFrames]); break;
    case CfgPlayMode: putInt(m_block.basic[BasicPlayMode]); break;
    case CfgNetSegmentAdapt: putInt(m_block.basic[BasicNetSegmentAdapt]); break;
    case CfgStartWithOs: putInt(m_record.startWithOs); break;
    case CfgAutoLogin: putInt(m_record.autoLogin); break;
    case CfgLastUser: std::memcpy(out, m_record.lastUser, sizeof m_record.lastUser); break;
    case CfgModeFlags: putInt(m_record.modeFlags); break;
    case CfgLanguage: putInt(m_record.language); break;
    case CfgAutoLoginRecord: {
        AutoLoginRecord a;
        a.startWithOs = m_record.startWithOs;
        a.autoLogin = m_record.autoLogin;
        std::memcpy(a.lastUser, m_record.lastUser, sizeof a.lastUser);
        a.modeFlags = m_record.modeFlags;
        std::memcpy(out, &a, sizeof a);
        break;
    }
    }
    return 0;
}

// Changes memory only; set() adds the save. On -1 nothing has changed, because both checks come
// before the first write.
int SystemConfigStore::applyLocked(int item, const void *in)
{
    if (!in || item < CfgAll || item > CfgAutoLoginRecord)
        return -1;
    if (item == CfgAll || (item >= CfgHwAccel && item <= CfgNetSegmentAdapt))
        return -1; // these change only through item 3 (or never)
    auto getInt = [in] {
        int32_t v;
        std::memcpy(&v, in, sizeof v);
        return v;
    };
    switch (item) {
    case CfgPath: {
        PathConfig p;
        std::memcpy(&p, in, sizeof p);
        putFolder(m_record.videoFolder, sizeof m_record.videoFolder, p.videoFolder);
        putFolder(m_record.pictureFolder, sizeof m_record.pictureFolder, p.pictureFolder);
        putFolder(m_record.recordFolder, sizeof m_record.recordFolder, p.recordFolder);
        m_record.pathExtra = p.extra;
        m_block.path.extra = p.extra;
        // A folder given as empty text goes back to its default here; the copy then brings the
        // final texts into the block.
        fillDefaultFoldersLocked();
        copyFoldersToBlockLocked();
        break;
    }
    case CfgBasic: {
        BasicConfig b;
        std::memcpy(&b, in, sizeof b);
        // The block takes the play mode as given, while the record may keep another. With login
        // type 1, b holding 0 and the record 1, get() reports 0 and the database keeps 1.
        m_block.basic = b;
        m_record.language = b[BasicLanguage];
        m_record.patrolInterval = b[BasicPatrolInterval];
        m_record.videoOutput = b[BasicVideoOutput];
        m_record.hwAccel = b[BasicHwAccel];
        m_record.multiThreadDecode = b[BasicMultiThreadDecode];
        m_record.nvrFastFrames = b[BasicNvrFastFrames];
        m_record.netSegmentAdapt = b[BasicNetSegmentAdapt];
        // The platform log-in always plays in mode 0 and never stores it.
        if (loginTypeLocked() != 1)
            m_record.playMode = b[BasicPlayMode];
        break;
    }
    case CfgTimeSync: {
        TimeSyncConfig t;
        std::memcpy(&t, in, sizeof t);
        m_block.timeSync = t;
        m_record.timeSyncOn = t.enabled;
        m_record.timeSyncPacked = packTimeSync(t.interval, t.maxError);
        break;
    }
    case CfgLiveView: {
        LiveViewState s;
        std::memcpy(&s, in, sizeof s);
        m_record.liveView0 = s.values[0];
        m_record.liveView1 = s.values[1];
        m_record.liveView2 = s.values[2];
        break;
    }
    case CfgStartWithOs: m_record.startWithOs = getInt(); break;
    case CfgAutoLogin: m_record.autoLogin = getInt(); break;
    case CfgLastUser: putLastUser(m_record.lastUser, static_cast<const char *>(in)); break;
    case CfgModeFlags: m_record.modeFlags = getInt(); break;
    case CfgLanguage:
        m_record.language = getInt();
        // Language is held in both forms; without this line CfgBasic would go on reporting the
        // former one.
        m_block.basic[BasicLanguage] = m_record.language;
        break;
    case CfgAutoLoginRecord: {
        AutoLoginRecord a;
        std::memcpy(&a, in, sizeof a);
        m_record.startWithOs = a.startWithOs;
        m_record.autoLogin = a.autoLogin;
        putLastUser(m_record.lastUser, a.lastUser);
        m_record.modeFlags = a.modeFlags;
        break;
    }
    }
    return 0;
}

// Applies and saves under one lock, so two callers cannot store their changes in the wrong order.
// The whole record is written, which also stores what setNoSave() changed before. If the save
// fails, its code is returned but the new value stays in force in memory.
int SystemConfigStore::set(int item, const void *in)
{
    QMutexLocker lock(&m_mutex);
    int r = applyLocked(item, in);
    if (r != 0)
        return r;
    return cms_db_saveSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &m_record);
}

bool SystemConfigStore::screenLocked() const
{
    QMutexLocker lock(&m_mutex);
    return m_record.screenLocked != 0;
}

// The screen lock is no item of get() or set(). It is saved at once, so that load() finds it again
// after a restart.
int SystemConfigStore::setScreenLocked(bool locked)
{
    QMutexLocker lock(&m_mutex);
    m_record.screenLocked = locked ? 1 : 0;
    return cms_db_saveSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &m_record);
}

// The value lasts until a load() reads another record over it, and reaches the database when set()
// or setScreenLocked() next saves.
int SystemConfigStore::setNoSave(int item, const void *in)
{
    QMutexLocker lock(&m_mutex);
    return applyLocked(item, in);
}

// ---- pavolen.ini ----

void SystemConfigStore::refreshIniLocked() const
{
    // The stamp is taken before the file is read. If the file changes in between, the next call
    // sees a different stamp and reads again.
    IniStamp stamp;
    stamp.path = iniPath();
    struct stat st {};
    if (::stat(QFile::encodeName(stamp.path).constData(), &st) == 0) {
        stamp.exists = true;
        stamp.size = qint64(st.st_size);
        stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        stamp.inode = quint64(st.st_ino);
    }
    if (m_iniRead && stamp == m_iniStamp)
        return;
    m_iniValues.clear();
    // Stored before the check, so an unreadable file is logged once for its stamp and not at each
    // lookup.
    m_iniStamp = stamp;
    m_iniRead = true;
    const IniFile::State state = IniFile::check(stamp.path);
    m_iniReadable = state == IniFile::State::Readable;
    if (!m_iniReadable) {
        // Garbage keys are no settings: every value is its default.
        writeLog(0, "%s is %s: the defaults are used and the file is left as it is",
                 qPrintable(stamp.path), IniFile::describe(state));
        return;
    }
    // A missing file reads as the defaults.
    QSettings ini(stamp.path, QSettings::IniFormat);
    // Must come before the first access to the keys, or non-ASCII texts such as a title would not
    // be decoded as UTF-8.
    ini.setIniCodec("UTF-8");
    const QStringList keys = ini.allKeys();
    for (const QString &k : keys)
        m_iniValues.insert(k, ini.value(k));
}

// Looks at the file's stamp first, so an edit to pavolen.ini takes effect without a restart. The
// default stands in only for a missing key or an unreadable file: a key with an empty value yields
// that empty value.
QVariant SystemConfigStore::iniValue(const char *key, const QVariant &def) const
{
    QMutexLocker lock(&m_iniMutex);
    refreshIniLocked();
    return m_iniValues.value(QLatin1String(key), def);
}

bool SystemConfigStore::iniReadable() const
{
    QMutexLocker lock(&m_iniMutex);
    refreshIniLocked();
    return m_iniReadable;
}

bool SystemConfigStore::writeIni(const QString &path, const char *section, const char *key, const char *value) const
{
    // A file that could not be read is the operator's to mend: writing a key
    // into it would change what cannot be looked at.
    if (IniFile::check(path) != IniFile::State::Readable) {
        writeLog(0, "%s cannot be read: %s=%s not written", qPrintable(path), key, value);
        return false;
    }
    // The cache is not touched: the write changes the file's stamp, and the next lookup reads it
    // again. Nor is m_iniMutex taken, since load() calls this holding m_mutex and that would
    // reverse the lock order.
    return writeIniKey(path, section, key, value);
}

QString SystemConfigStore::appTitle() const
{
    return iniValue("UI_CONFIG/AppTitle", QStringLiteral("Pavolen")).toString();
}

int SystemConfigStore::setSynTime() const
{
    return iniValue("UI_CONFIG/SetSynTime", 0).toInt();
}

// Empty text, "0" and "false" read as false and other text as true, so "no" counts as true.
// allowLanDevices() converts its value the same way.
bool SystemConfigStore::install() const
{
    return iniValue("UI_CONFIG/Install", false).toBool();
}

// Compares first, so the file is not rewritten for nothing. A missing key counts as false:
// setInstall(false) then leaves the file without it.
void SystemConfigStore::setInstall(bool on)
{
    // Only this key changes: the title, comments and every other line of
    // the installer's file stay as they are.
    if (install() != on && !writeIni(iniPath(), "UI_CONFIG", "Install", on ? "1" : "0"))
        writeLog(0, "setInstall: %s cannot be written", qPrintable(iniPath()));
}

int SystemConfigStore::languageType() const
{
    return iniValue("UI_CONFIG/LanguageType", 0).toInt();
}

int SystemConfigStore::testMode() const
{
    return iniValue("UI_CONFIG/TestMode", 0).toInt();
}

QString SystemConfigStore::platformHost() const
{
    return iniValue("Settings/platformHost", QStringLiteral("127.0.0.2")).toString();
}

int SystemConfigStore::platformPort() const
{
    bool ok = false;
    int port = iniValue("Settings/platformPort", 18080).toInt(&ok);
    return ok && port > 0 && port <= 65535 ? port : 18080;
}

QString SystemConfigStore::defaultLocalPassword() const
{
    return iniValue("Settings/defaultLocalPassword", QStringLiteral("724063")).toString();
}

QString SystemConfigStore::defaultDevicePassword() const
{
    return iniValue("Settings/defaultDevicePassword", QStringLiteral("724063")).toString();
}

QString SystemConfigStore::defaultPlatformPassword() const
{
    return iniValue("Settings/defaultPlatformPassword", QStringLiteral("724063")).toString();
}

QString SystemConfigStore::defaultWifiKey() const
{
    return iniValue("Settings/defaultWifiKey", QStringLiteral("724063")).toString();
}

bool SystemConfigStore::allowLanDevices() const
{
    return iniValue("Settings/AllowLanDevices", false).toBool();
}

QString SystemConfigStore::ttsApiKey() const
{
    return iniValue("Settings/ttsApiKey", QString()).toString();
}

QString SystemConfigStore::ttsSecretKey() const
{
    return iniValue("Settings/ttsSecretKey", QString()).toString();
}

QString SystemConfigStore::ttsClientId() const
{
    return iniValue("Settings/ttsClientId", QString()).toString();
}

QString SystemConfigStore::ttsTokenHost() const
{
    return iniValue("Settings/ttsTokenHost", QString()).toString();
}

QString SystemConfigStore::ttsSynthesisHost() const
{
    return iniValue("Settings/ttsSynthesisHost", QString()).toString();
}

int SystemConfigStore::ttsTokenPort() const
{
    return iniPort("Settings/ttsTokenPort", 443);
}

int SystemConfigStore::ttsSynthesisPort() const
{
    return iniPort("Settings/ttsSynthesisPort", 443);
}

QString SystemConfigStore::ttsCaFile() const
{
    return iniValue("Settings/ttsCaFile", QString()).toString();
}

// The fallback is itself a setting: without speechProbeHost the synthesis host is used, and
// without that too the result is empty. The inner lookup has released m_iniMutex before the outer
// one takes it.
QString SystemConfigStore::speechProbeHost() const
{
    return iniValue("Settings/speechProbeHost", ttsSynthesisHost()).toString();
}

// Text that is no number, 0, negative numbers and numbers above 65535 give the caller's default:
// for ttsTokenPort "70000" or "abc" yields 443, while "8443" is taken. platformPort() applies the
// same range.
int SystemConfigStore::iniPort(const char *key, int def) const
{
    bool ok = false;
    const int port = iniValue(key, def).toInt(&ok);
    return ok && port > 0 && port <= 65535 ? port : def;
}

QString SystemConfigStore::clientDownloadHost() const
{
    return iniValue("Settings/ClientDownloadHost", QStringLiteral("http://127.0.0.1")).toString();
}

// ---- The four calls ----

int loadSysConfig(const QString &folder)
{
    // The free functions here hold no state and forward to the one store, which the first call of
    // instance() creates with its defaults. So getSysConfig() already answers before
    // loadSysConfig() has run.
    return SystemConfigStore::instance().load(folder);
}

int getSysConfig(int item, void *out)
{
    return SystemConfigStore::instance().get(item, out);
}

int setSysConfig(int item, const void *in)
{
    return SystemConfigStore::instance().set(item, in);
}

int setSysConfigNoSave(int item, const void *in)
{
    return SystemConfigStore::instance().setNoSave(item, in);
}

bool isSysConfigLoaded()
{
    return SystemConfigStore::instance().isLoaded();
}
