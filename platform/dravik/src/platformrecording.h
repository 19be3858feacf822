// Recording of platform streams: manual recording of a watched stream
// (QX_StartRecord) and downloads (QX_DownloadByTime) into record files. The
// platform session hands it the messages and media it receives.
#pragma once

#include "dravik_wire.h"

#include <string>

namespace dravik::platformrecording {

// A platform message: 8196 gives a watched stream's header, 8218 a
// download's, 8236 ends a download. True when the message belongs to a
// download and goes no further.
bool onMessage(uint32_t type, const std::string &payload);
// A media packet; true when it belongs to a download (and goes no further).
bool onMedia(const wire::PlatformMedia &m);
// Stops every recording and download (log-out).
void stopAll();

int startRecord(const std::string &devId, const std::string &folder, int fileSeconds);
int stopRecord(const std::string &devId);
int startDownload(const std::string &devId, const std::string &target);
int stopDownload(const std::string &devId);

}  // namespace dravik::platformrecording
