/*
 * Forwards get, set and system control calls to the device library through one shared object. Each
 * call checks the log-in handle first, and the library's result is returned unchanged.
 */
#include "remoteconfighelper.h"

#include <dravik.h>

#include <QDebug>

#include <cstring>
#include <mutex>

RemoteConfigHelper &RemoteConfigHelper::instance()
{
    static std::once_flag once;
    // The object is never deleted, so it can still be called while other static objects are
    // destroyed.
    static RemoteConfigHelper *helper = nullptr;
    std::call_once(once, [] { helper = new RemoteConfigHelper; });
    return *helper;
}

int64_t RemoteConfigHelper::getQXLocDVRConfig(int64_t loginHandle, unsigned command, const char *request,
                                              int channel)
{
    if (loginHandle < 0) {
        qDebug("qvd getQXLocDVRConfig failed (cmd = %d)", int(command));
        return -1;
    }
    // The library call takes a pointer to this; what it may write there is dropped.
    int32_t unused = 0;
    // The length leaves out the closing zero: "abc" gives 3, and a null request gives 0.
    const int32_t length = request ? int32_t(std::strlen(request)) : 0;
    return QX_Loc_GetDVRConfig(loginHandle, int32_t(command), 0, request, length, &unused, channel);
}

int64_t RemoteConfigHelper::setQXLocDVRConfig(int64_t loginHandle, unsigned command, const char *text, int channel)
{
    if (loginHandle < 0) {
        qDebug("qvd setQXLocDVRConfig failed (cmd = %d)", int(command));
        return -1;
    }
    // Counted as for a get, in bytes up to the first zero.
    const int32_t length = text ? int32_t(std::strlen(text)) : 0;
    return QX_Loc_SetDVRConfig(loginHandle, int32_t(command), 0, text, length, channel);
}

int RemoteConfigHelper::getNetDVRSystemControl(int64_t loginHandle, unsigned command, unsigned argument,
                                               const char *text, int channel)
{
    if (loginHandle >= 0)
        return QX_Loc_DVRSystemControl(loginHandle, int32_t(command), int32_t(argument), text, channel);
    qDebug("qvd getNetDVRSystemControl failed (cmd = %d)", int(command));
    return -1;
}
