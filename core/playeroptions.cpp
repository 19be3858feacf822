/*
 * Turns stored settings into calls on a player port through a replaceable function table, and has
 * helpers for device keys and time stamps. Settings are looked up when a port is set up, with a
 * default if the lookup fails.
 */
#include "playeroptions.h"

#include "lumeno.h"
#include "systemconfigstore.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <cstring>

namespace {

const PlayerOptionCalls kLibraryCalls = {LM_SetHardwareDecode, LM_SetDecodeThread, LM_SetPlayMode};
// Only the pointer is kept, so a replacement table must outlive its use.
std::atomic<const PlayerOptionCalls *> g_calls{&kLibraryCalls};
std::atomic<int (*)()> g_loginType{nullptr};

int readItem(int item, int fallback)
{
    int32_t value = 0;
    return getSysConfig(item, &value) == 0 ? value : fallback;
}

} // namespace

void setPlayerOptionCalls(const PlayerOptionCalls *calls)
{
    g_calls = calls ? calls : &kLibraryCalls;
}

void setPlayerOptionsLoginType(int (*loginTypeSource)())
{
    g_loginType = loginTypeSource;
}

void applyHwAccelSetting(int port)
{
    const int item = readItem(CfgHwAccel, 0);
    g_calls.load()->setHardwareDecode(port, item == 1 ? 1 : 2);
}

void applyMultiThreadDecodeSetting(int port)
{
    const int item = readItem(CfgMultiThread, 1);
    g_calls.load()->setDecodeThread(port, item == 0 ? 1 : 2);
}

void applyPlayModeSetting(int port)
{
    int (*source)() = g_loginType.load();
    // A platform log-in returns before item 9 is read, so the stored mode has no effect on it.
    if (source && source() == 1) {
        g_calls.load()->setPlayMode(port, 0);
        return;
    }
    g_calls.load()->setPlayMode(port, readItem(CfgPlayMode, 1));
}

QString deviceIdWithoutChannel(const char *key)
{
    if (!key)
        return QString();
    const char *suffix = strstr(key, "-CH-");
    return suffix ? QString::fromUtf8(key, int(suffix - key)) : QString::fromUtf8(key);
}

bool hasChannelSuffix(const char *key)
{
    return key && strstr(key, "-CH-");
}

bool isCameraKind(const int32_t *kind)
{
    return kind && (*kind == 0 || *kind == 2);
}

int playerTimeStamp(double ms)
{
    // As a double the int64 maximum rounds up to 2^63, so >= is needed to keep the cast below in
    // range.
    if (!std::isfinite(ms) || ms <= double(std::numeric_limits<int64_t>::min())
        || ms >= double(std::numeric_limits<int64_t>::max()))
        return 0;
    // Keeps the low 32 bits: 4294967301 becomes 5, 3000000000 becomes -1294967296.
    return int(int32_t(uint32_t(uint64_t(int64_t(ms)))));
}
