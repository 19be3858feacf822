// Helpers of the log-in and main-window tests: one temporary application
// folder per test program (its pavolen.ini and pavolen.db), and small
// readers of the user table.
#pragma once

#include "loginsession.h"
#include "sdkcore.h"
#include "systemconfigstore.h"

#include <tessaro.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QVector>

#include <cstring>

namespace loginfixture {

// Points the settings store at a fresh folder; ini values are written
// before the store is loaded. Returns the store's load result.
inline int useFolder(const QTemporaryDir &dir, const QVariantMap &ini = {})
{
    {
        QSettings settings(dir.path() + QStringLiteral("/pavolen.ini"), QSettings::IniFormat);
        for (auto it = ini.cbegin(); it != ini.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    SystemConfigStore::instance().setApplicationFolder(dir.path());
    return loadSysConfig(dir.path());
}

inline QVector<LocalUserRecord> users()
{
    QVector<LocalUserRecord> list(TESSARO_MAX_USERS);
    int32_t count = TESSARO_MAX_USERS;
    if (cms_db_loadUser(list.data(), &count) != 0)
        return {};
    list.resize(count);
    return list;
}

inline const LocalUserRecord *find(const QVector<LocalUserRecord> &list, const char *name, int type)
{
    for (const LocalUserRecord &u : list)
        if (u.loginType == type && std::strncmp(u.name, name, sizeof u.name) == 0)
            return &u;
    return nullptr;
}

inline int saveUser(const char *name, const char *password, int type, bool remember)
{
    LocalUserRecord u{};
    std::strncpy(u.name, name, sizeof u.name - 1);
    std::strncpy(u.password, password, sizeof u.password - 1);
    u.loginType = type;
    u.rememberPassword = remember ? 1 : 0;
    return cms_db_saveUser(&u, 1);
}

inline void setAutoLoginRecord(int autoLogin, const char *lastUser, int modeFlags = 0)
{
    AutoLoginRecord record{};
    getSysConfig(CfgAutoLoginRecord, &record);
    record.autoLogin = autoLogin;
    std::memset(record.lastUser, 0, sizeof record.lastUser);
    std::strncpy(record.lastUser, lastUser, sizeof record.lastUser - 1);
    record.modeFlags = modeFlags;
    setSysConfig(CfgAutoLoginRecord, &record);
}

// The SDK core outlives a dialog that was accepted; tests release it.
inline void releaseSdkCore()
{
    if (g_sdkCore) {
        g_sdkCore->uninit();
        delete g_sdkCore;
        g_sdkCore = nullptr;
    }
}

} // namespace loginfixture
