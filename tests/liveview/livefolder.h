// The application folder of a live-view test program: a fresh database with
// zeroed system settings, and the settings store loaded from it.
#pragma once

#include "systemconfigstore.h"

#include <tessaro.h>

#include <QFile>
#include <QString>

#include <cstring>

inline bool useLiveFolder(const QString &path)
{
    const QByteArray db = QFile::encodeName(path + QLatin1Char('/') + QLatin1String(TESSARO_DB_FILE_NAME));
    if (cms_db_init(db.constData(), 1) != 0)
        return false;
    SystemConfigRecord zero;
    std::memset(&zero, 0, sizeof zero);
    if (cms_db_saveSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &zero) != 0)
        return false;
    SystemConfigStore::instance().setApplicationFolder(path);
    return loadSysConfig(path) == 0;
}
