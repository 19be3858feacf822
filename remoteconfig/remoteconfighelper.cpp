#include "remoteconfighelper.h"

#include "logger.h"

#include <dravik.h>

RemoteConfigHelper &RemoteConfigHelper::instance()
{
    static RemoteConfigHelper helper;
    return helper;
}

int RemoteConfigHelper::getNetDVRSystemControl(int64_t loginHandle, int command, int argument, const char *text,
                                               int channel)
{
    if (loginHandle < 0) {
        writeLog(1, "getNetDVRSystemControl: command %d refused for handle %lld", command,
                 static_cast<long long>(loginHandle));
        return -1;
    }
    return QX_Loc_DVRSystemControl(loginHandle, command, argument, text, channel);
}
