#pragma once

#include <QString>

#include <cstdint>

// Options every new player port receives after its stream is opened and
// before it plays, from the local settings.

// Item 6: 1 hardware decoding -> mode 1, anything else (or unreadable) -> 2.
void applyHwAccelSetting(int port);
// Item 7: 0 -> one decoding thread (1), anything else -> several (2);
// unreadable counts as 1.
void applyMultiThreadDecodeSetting(int port);
// Platform log-in: 0. Otherwise item 9 unchanged (1 when unreadable).
void applyPlayModeSetting(int port);

// The player takes an int time stamp; device time stamps are milliseconds
// that may not fit (they wrap to 32 bits), and a double that does not fit
// an int64 (or is not finite) gives 0.
int playerTimeStamp(double ms);

// Where the options go: the player library unless tests replace them.
struct PlayerOptionCalls
{
    int (*setHardwareDecode)(int port, int mode);
    int (*setDecodeThread)(int port, int mode);
    int (*setPlayMode)(int port, int mode);
};
void setPlayerOptionCalls(const PlayerOptionCalls *calls); // null restores the library

// The log-in type in force (0 local, 1 platform); the log-in owner installs
// it. Without one, the local log-in is assumed.
void setPlayerOptionsLoginType(int (*loginTypeSource)());

// Device keys: a channel record's key is the device key + "-CH-" + number.

// The part before the first "-CH-", or the whole text without one. Device
// keys are kept whole: long cloud ids must still find their records.
QString deviceIdWithoutChannel(const char *key);
bool hasChannelSuffix(const char *key);
// The kind is set and a camera (0 LAN, 2 platform).
bool isCameraKind(const int32_t *kind);

// Tests on the player devices of the playback layer. They take any shared
// pointer to a player device, whose `type` is the device kind (0 LAN camera,
// 1 LAN NVR, 2 platform camera, 3 platform NVR) and whose `feature` bit 0
// marks a dual-lens camera.
template <class PlayerDevicePtr>
bool isDualChannelPlayerDevice(const PlayerDevicePtr &device)
{
    return device && (device->type == 0 || device->type == 2) && (device->feature & 1) != 0;
}

template <class PlayerDevicePtr>
bool isNvrPlayerDevice(const PlayerDevicePtr &device)
{
    return device && (device->type == 1 || device->type == 3);
}
