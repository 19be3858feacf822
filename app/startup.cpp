#include "startup.h"

#include "errortext.h"
#include "logger.h"
#include "netutils.h"
#include "systemconfigstore.h"

int loadStartupSettings(const QString &folder)
{
    SystemConfigStore &store = SystemConfigStore::instance();
    const int result = store.load(folder);
    if (SystemConfigStore::isUnusableDatabase(result)) {
        writeLog(0, "the database %s cannot be used (code %d); it is left as it is and the program ends",
                 qPrintable(store.databasePath()), result);
        return kExitUnusableDatabase;
    }
    if (result != 0)
        writeLog(0, "loadSysConfig %s: %d, defaults are used", qPrintable(folder), result);
    setAllowLanDevices(store.allowLanDevices());
    setClientDownloadHost(store.clientDownloadHost());
    return 0;
}
