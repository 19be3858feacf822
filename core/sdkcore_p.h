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
    // Guarded by control:
    bool pending = false;  // an open runs on the opener's threads
    bool retired = false;  // the record logged out: no late open touches it
    uint32_t generation = 0; // of the last open started
    // The LAN stream handle of the slot, readable without the record (the
    // device library's events name the stream by it).
    std::atomic<int64_t> streamHandle{0};
    // A header came while the slot had no viewer (between a stop and a new
    // start during an open): the open's end opens the port from it.
    std::atomic<bool> headerDropped{false};
    // Watched but without a stream: the reopen pass opens it. Changed under
    // control; the pass reads it first without, so the GUI thread never
    // waits for the streams that play.
    std::atomic<bool> lost{false};
    // The folder of the slot's manual recording, under control: a stream
    // opened again after a loss records on into it.
    QByteArray manualFolder;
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
