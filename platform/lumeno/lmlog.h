// The library's log: one callback for the whole process.
#ifndef LUMENO_LMLOG_H
#define LUMENO_LMLOG_H

#include "lumeno.h"

namespace lumeno {

void setLogCallback(LM_LogCallBack callback);
// printf-style; the line goes to the callback when one is set.
void log(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Routes libavcodec's own messages into the log (warnings and worse, at
// debug level: a corrupt packet is not the caller's business).
void routeFfmpegLog(bool on);

} // namespace lumeno

#endif
