#ifndef PAVOLEN_DEVICES_LANSEARCHENTRY_H
#define PAVOLEN_DEVICES_LANSEARCHENTRY_H

#include <dravik.h>

#include <cstdint>

// One device found by the LAN search, with the position of the device record
// that the main window's import filled from it.
struct LanSearchEntry
{
    QX_LanSearchResult result{};
    int32_t index = 0;
};

#endif
