#include "liveviewaccess.h"

#include "devinfo.h"
#include "sdkcore.h"

int liveLoginType()
{
    return g_sdkCore ? g_sdkCore->loginType() : 0;
}

bool mayPreview(const DRV_DEV_INFO *record)
{
    if (!record)
        return false;
    if (liveLoginType() != 1)
        return true;
    return record->isBinder != 0 || fieldText(record->sharePermissions).contains("001");
}

bool dataPlanBlocksMedia(const DRV_DEV_INFO *record)
{
    return record && (record->online == 0 || record->netWorkMode == 2) && record->tstcard == 1
           && isDataPlanBlocked(record->remind);
}
