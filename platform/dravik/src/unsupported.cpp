// Calls of playback, record search and download, record files, the record
// writer, firmware and configuration files. They come with the subsystems
// that use them; until then each answers QX_ERR_NOT_SUPPORTED (or the
// failure value its callers test for) and logs the call once.
#include "dravik.h"

#include "library.h"


namespace {

int32_t notSupported(const char *name)
{
    dravik::logf(1, "%s is not supported by this version", name);
    return QX_ERR_NOT_SUPPORTED;
}

}  // namespace

extern "C" {

int32_t QX_StartRecord(const char *, const char *, int32_t) { return notSupported("QX_StartRecord"); }
int32_t QX_StopRecord(const char *) { return notSupported("QX_StopRecord"); }



int32_t QX_DownloadByTime(const char *, const char *, const char *, const char *)
{
    return notSupported("QX_DownloadByTime");
}
int32_t QX_StopDownload(const char *) { return notSupported("QX_StopDownload"); }

int32_t QX_Loc_UpgradeFirmware(int64_t, const char *) { return notSupported("QX_Loc_UpgradeFirmware"); }
int32_t QX_Loc_GetUpgradeProgress(int64_t) { return notSupported("QX_Loc_GetUpgradeProgress"); }
int32_t QX_Loc_UploadConfigFile(int64_t, const char *) { return notSupported("QX_Loc_UploadConfigFile"); }
int32_t QX_Loc_UploadConfigFileEx(int64_t, const char *, uint8_t) { return notSupported("QX_Loc_UploadConfigFileEx"); }
int32_t QX_Loc_DownloadConfigFile(int64_t, const char *) { return notSupported("QX_Loc_DownloadConfigFile"); }
int32_t QX_Loc_UploadAudioFile(int64_t, const char *) { return notSupported("QX_Loc_UploadAudioFile"); }

}  // extern "C"
