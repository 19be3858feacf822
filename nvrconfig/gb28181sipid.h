#ifndef PAVOLEN_NVRCONFIG_GB28181SIPID_H
#define PAVOLEN_NVRCONFIG_GB28181SIPID_H

#include <cstdint>

// One entry of the GB28181 page's SIP ID lists: a video channel or an alarm
// input (counted from 1) and its SIP device ID (UTF-8, at most 31 bytes).
struct GB28181_SIPID_INFO
{
    int32_t channel = 0;
    char sipId[32] = {};
};

#endif
