// Calls of firmware, configuration files and audio files. They come with
// the subsystems that use them; until then each answers
// QX_ERR_NOT_SUPPORTED and logs the call.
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

int32_t QX_Loc_UpgradeFirmware(int64_t, const char *) { return notSupported("QX_Loc_UpgradeFirmware"); }
int32_t QX_Loc_GetUpgradeProgress(int64_t) { return notSupported("QX_Loc_GetUpgradeProgress"); }
int32_t QX_Loc_UploadConfigFile(int64_t, const char *) { return notSupported("QX_Loc_UploadConfigFile"); }
int32_t QX_Loc_UploadConfigFileEx(int64_t, const char *, uint8_t) { return notSupported("QX_Loc_UploadConfigFileEx"); }
int32_t QX_Loc_DownloadConfigFile(int64_t, const char *) { return notSupported("QX_Loc_DownloadConfigFile"); }

}  // extern "C"
