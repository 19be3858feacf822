#pragma once

// The client's local settings: one SystemConfigRecord stored by the local
// database under "admin", read and written as numbered items, plus the keys
// of pavolen.ini in the application folder.

#include "tessaro.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

// Item numbers of getSysConfig / setSysConfig.
enum ConfigItem {
    CfgAll = 1,              // SysConfigBlock (read only)
    CfgPath = 2,             // PathConfig
    CfgBasic = 3,            // BasicConfig
    CfgTimeSync = 4,         // TimeSyncConfig
    CfgLiveView = 5,         // LiveViewState
    CfgHwAccel = 6,          // int32, read only (set through CfgBasic)
    CfgMultiThread = 7,      // int32, read only
    CfgNvrFastFrames = 8,    // int32, read only
    CfgPlayMode = 9,         // int32, read only
    CfgNetSegmentAdapt = 10, // int32, read only
    CfgStartWithOs = 11,     // int32
    CfgAutoLogin = 12,       // int32
    CfgLastUser = 13,        // char[32], may lack the NUL when 32 long
    CfgModeFlags = 14,       // int32
    CfgLanguage = 15,        // int32: 0 Simplified Chinese, 1 English, 2 Turkish
    CfgAutoLoginRecord = 16, // AutoLoginRecord
};

struct PathConfig {
    char videoFolder[300];
    char pictureFolder[300];
    char recordFolder[300];
    int32_t extra;
};
static_assert(sizeof(PathConfig) == 904, "PathConfig size");

// Indices of BasicConfig::values.
enum BasicIndex {
    BasicLanguage = 0,
    BasicPatrolInterval = 1, // seconds
    BasicVideoOutput = 2,    // 0 OpenGL, 1 Direct3D 9
    BasicPlayMode = 3,       // 0 delay, 1 a little delay, 2 real time
    BasicHwAccel = 4,
    BasicMultiThreadDecode = 5,
    BasicNvrFastFrames = 6,  // 0 all frames, 1 only I frames
    BasicNetSegmentAdapt = 7,
};

struct BasicConfig {
    int32_t values[8];
    int32_t &operator[](int i) { return values[i]; }
    int32_t operator[](int i) const { return values[i]; }
};

struct TimeSyncConfig {
    uint8_t enabled;
    int32_t interval; // seconds
    int32_t maxError; // seconds, 12 bits are stored
};

struct LiveViewState {
    int32_t values[3];
};

struct AutoLoginRecord {
    int32_t startWithOs;
    int32_t autoLogin;
    char lastUser[32];
    int32_t modeFlags;
};
static_assert(sizeof(AutoLoginRecord) == 44, "AutoLoginRecord size");

// Item 1 as a whole.
struct SysConfigBlock {
    PathConfig path;
    BasicConfig basic;
    TimeSyncConfig timeSync;
};

class SystemConfigStore
{
public:
    // The process's store, created with its defaults on first use.
    static SystemConfigStore &instance();

    // A store of its own (tests); the program uses instance().
    SystemConfigStore();

    // The folder of pavolen.ini. Defaults to the executable's folder; tests
    // point it at a temporary folder.
    void setApplicationFolder(const QString &folder);
    QString applicationFolder() const;
    QString iniPath() const;

    // Opens TESSARO_DB_FILE_NAME in `folder` and loads the record. Returns 0,
    // -1 for an empty folder, the database's code when the record cannot be
    // read (TESSARO_E_NOT_FOUND before the first save), or the refusal code of
    // a file that must not be touched (see isUnusableDatabase).
    int load(const QString &folder);
    int get(int item, void *out) const;
    int set(int item, const void *in);
    int setNoSave(int item, const void *in);
    bool isLoaded() const;

    // The lock screen is up: set when it opens and cleared only when the
    // right password closes it (or is typed at the log-in), so a client
    // that was killed or crashed while locked comes back locked. Saved at
    // once; returns the database's result.
    bool screenLocked() const;
    int setScreenLocked(bool locked);

    QString databasePath() const;
    // The result of opening the database at the last load (0 = opened).
    int databaseOpenResult() const;
    // A database file that is not ours, damaged or newer: the program must
    // not go on with it, or its data would be lost.
    static bool isUnusableDatabase(int code);

    // 0 local log-in, 1 platform log-in: decides the play mode default and
    // whether item 3 stores the play mode. Defaults to "always local"; the
    // SDK core sets it to its own log-in type when a log-in starts it.
    void setLoginTypeProvider(std::function<int()> provider);
    // Receives the completed folders after a successful load, and at once
    // when registered after one (the player-device registry adopts them).
    void setPathConfigListener(std::function<void(const PathConfig &)> listener);

    // The record as it would be stored (tests, diagnostics).
    SystemConfigRecord record() const;

    // pavolen.ini can be read as a settings file (or there is none). When it
    // cannot (a folder in its place, random bytes, a malformed section),
    // every value below is its default, the file is never written, and its
    // state is logged once.
    bool iniReadable() const;

    // pavolen.ini, section UI_CONFIG.
    QString appTitle() const;         // "Pavolen"
    int setSynTime() const;           // 0
    bool install() const;             // false
    void setInstall(bool on);
    int languageType() const;         // 0
    int testMode() const;             // 0

    // pavolen.ini, section Settings.
    QString platformHost() const;         // "127.0.0.2"
    int platformPort() const;             // 18080
    QString defaultLocalPassword() const; // "724063"
    QString defaultDevicePassword() const;// "724063"
    QString defaultPlatformPassword() const; // "724063": a camera's platform log-in
    QString defaultWifiKey() const;       // "724063": a camera's Wi-Fi key
    bool allowLanDevices() const;         // false
    QString ttsApiKey() const;            // ""
    QString ttsSecretKey() const;         // ""
    QString ttsClientId() const;          // ""
    QString ttsTokenHost() const;         // ""
    QString ttsSynthesisHost() const;     // ""
    int ttsTokenPort() const;             // 443
    int ttsSynthesisPort() const;         // 443 (both exchanges use TLS)
    QString ttsCaFile() const;            // "": the system's certificate authorities
    QString speechProbeHost() const;      // ttsSynthesisHost(): the reachability probe of the alarm sounds
    QString clientDownloadHost() const;   // "http://127.0.0.1", the link of the -228 log-in error

private:
    QString appFolderLocked() const;
    int loginTypeLocked() const;
    void fillDefaultFoldersLocked();
    void copyFoldersToBlockLocked();
    int applyLocked(int item, const void *in);
    // Reads through a copy of the file's keys, read again whenever the file
    // changed (path, size, time or inode), so a device list of hundreds does
    // not parse the file once per device.
    QVariant iniValue(const char *key, const QVariant &def) const;
    int iniPort(const char *key, int def) const;
    // Reads the file again when it changed since the last read. m_iniMutex held.
    void refreshIniLocked() const;
    // Writes one key, unless the file could not be read.
    bool writeIni(const QString &path, const char *section, const char *key, const char *value) const;

    mutable QMutex m_mutex;
    QString m_appFolder;
    QString m_folder;
    SystemConfigRecord m_record;
    SysConfigBlock m_block;
    bool m_loaded = false;
    int m_openResult = TESSARO_E_NOT_OPEN;
    std::function<int()> m_loginType;
    std::function<void(const PathConfig &)> m_pathListener;

    struct IniStamp {
        QString path;
        bool exists = false;
        qint64 size = 0;
        qint64 mtimeNs = 0;
        quint64 inode = 0;
        bool operator==(const IniStamp &o) const
        {
            return path == o.path && exists == o.exists && size == o.size && mtimeNs == o.mtimeNs && inode == o.inode;
        }
    };
    mutable QMutex m_iniMutex;
    mutable bool m_iniRead = false;
    mutable bool m_iniReadable = true;
    mutable IniStamp m_iniStamp;
    mutable QHash<QString, QVariant> m_iniValues;
};

// The four calls of the settings, on the process's store.
int loadSysConfig(const QString &folder);
int getSysConfig(int item, void *out);
int setSysConfig(int item, const void *in);
int setSysConfigNoSave(int item, const void *in);
bool isSysConfigLoaded();
