#ifndef PAVOLEN_REMOTECONFIG_REMOTECONFIGHELPER_H
#define PAVOLEN_REMOTECONFIG_REMOTECONFIGHELPER_H

#include <cstdint>

// Sends configuration commands to LAN devices by log-in handle.
class RemoteConfigHelper
{
public:
    static RemoteConfigHelper &instance();
    // -1 (logged) for a handle below 0, else the library's result.
    int getNetDVRSystemControl(int64_t loginHandle, int command, int argument, const char *text, int channel);
};

#endif
