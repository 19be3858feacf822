#ifndef PAVOLEN_CORE_SDKCORE_P_H
#define PAVOLEN_CORE_SDKCORE_P_H

// Internals shared by sdkcore.cpp and livestreams.cpp.

#include "sdkcore.h"

#include <QRecursiveMutex>

#include <atomic>

struct SdkCore::StreamContext
{
    DRV_DEV_INFO *record = nullptr;
    int index = 0;
    // Set while QX_Loc_RealPlayEx runs: the library may deliver the header
    // before the call has returned the handle that the slot then stores.
    std::atomic<bool> opening{false};
    // Held while the stream is started or stopped for a viewer: panes ask on
    // the GUI thread, local recording on its recording threads, and two
    // callers must not both find no stream and open one each.
    QRecursiveMutex control;
};

namespace sdkcore_detail {

// The core the callbacks work for; null outside init() .. uninit().
SdkCore *activeCore();

// Slot handles are written on the GUI thread and read on SDK threads.
inline int64_t loadHandle(const DevStreamSlot &slot)
{
    return __atomic_load_n(&slot.handle, __ATOMIC_ACQUIRE);
}
inline void storeHandle(DevStreamSlot &slot, int64_t handle)
{
    __atomic_store_n(&slot.handle, handle, __ATOMIC_RELEASE);
}

} // namespace sdkcore_detail

#endif // PAVOLEN_CORE_SDKCORE_P_H
