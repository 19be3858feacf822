#ifndef PAVOLEN_REMOTECONFIG_REMOTECONFIGHELPER_H
#define PAVOLEN_REMOTECONFIG_REMOTECONFIGHELPER_H

#include <cstdint>

// The one way the configuration pages, the configuration dialog, the NVR
// channel dialogs and the main window send configuration commands to a
// logged-in device: get (answered later as event 1010), set (answered by the
// result) and system control. A negative log-in handle is refused with -1
// and one debug line naming the command; no request or set text is ever
// logged. Holds no state; used from the GUI thread.
class RemoteConfigHelper
{
public:
    static RemoteConfigHelper &instance();

    // The library's result (0: the request went out).
    int64_t getQXLocDVRConfig(int64_t loginHandle, unsigned command, const char *request, int channel);
    // 0: the device took the text; negative: refused. text is never null.
    int64_t setQXLocDVRConfig(int64_t loginHandle, unsigned command, const char *text, int channel);
    // 0: success. Answers that carry data come later like get answers.
    int getNetDVRSystemControl(int64_t loginHandle, unsigned command, unsigned argument, const char *text,
                               int channel);

private:
    RemoteConfigHelper() = default;
};

#endif
