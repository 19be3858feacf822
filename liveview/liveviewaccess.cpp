/*
 * Decides what the current log-in lets the account do with a device, with one permission test
 * shared by preview and PTZ.
 */
#include "liveviewaccess.h"

#include "devinfo.h"
#include "sdkcore.h"

int liveLoginType()
{
    return g_sdkCore ? g_sdkCore->loginType() : 0;
}

namespace {

bool mayUse(const DRV_DEV_INFO *record, const char *code)
{
    if (!record)
        return false;
    if (liveLoginType() != 1)
        return true;
    return record->isBinder != 0 || fieldText(record->sharePermissions).contains(code);
}

} // namespace

bool mayPreview(const DRV_DEV_INFO *record)
{
    return mayUse(record, "001");
}

bool mayControlPtz(const DRV_DEV_INFO *record)
{
    return mayUse(record, "005");
}

bool dataPlanBlocksMedia(const DRV_DEV_INFO *record)
{
    // Both parts must hold: an offline device whose tstcard is 0 is not blocked, whatever its
    // remind code.
    return record && (record->online == 0 || record->netWorkMode == 2) && record->tstcard == 1
           && isDataPlanBlocked(record->remind);
}
