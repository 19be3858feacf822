/*
 * Formats log lines and hands them to one process-wide callback, into which libav's messages can
 * be routed as well.
 */
#include "lmlog.h"

extern "C" {
#include <libavutil/log.h>
}

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace lumeno {

namespace {

std::atomic<LM_LogCallBack> g_callback{nullptr};

void ffmpegLog(void* avcl, int level, const char* format, va_list args)
{
    // libav's levels grow with less severity. Without a callback the formatting is spared.
    if (level > AV_LOG_WARNING || !g_callback.load())
        return;
    char line[512];
    std::vsnprintf(line, sizeof(line), format, args);
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
        line[--n] = '\0';
    // By libav's convention the first member of a logging context points to its AVClass.
    const AVClass* cls = avcl ? *static_cast<AVClass* const*>(avcl) : nullptr;
    log(LM_LOG_DEBUG, "libav %s: %s", cls ? cls->item_name(avcl) : "-", line);
}

} // namespace

void setLogCallback(LM_LogCallBack callback)
{
    g_callback.store(callback);
}

void log(int level, const char* format, ...)
{
    // Loaded once, so that clearing the callback meanwhile cannot put a null between the test and
    // the call.
    LM_LogCallBack cb = g_callback.load();
    if (!cb)
        return;
    // Longer lines are cut at 1023 characters.
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    cb(level, line);
}

void routeFfmpegLog(bool on)
{
    av_log_set_callback(on ? ffmpegLog : av_log_default_callback);
}

} // namespace lumeno
