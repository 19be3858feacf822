// The one list of the window's pages, in navigation-id order (which is also
// the order of their layoutUi). A page built later replaces its
// NvrPendingPage line here.
#include "cnvrconfig.h"

#include "nvrpendingpage.h"
#include "qsyscnfethernetsetting.h"
#include "qsyscnfgeneralsetting.h"
#include "qsyscnfsysteminfo.h"
#include "qsyscnftimesetting.h"
#include "qsyscnfusersetting.h"
#include "qsyncnfmaintainsetting.h"

void CNVRConfig::createPages()
{
    addPage(new QSysCnfGeneralSetting(NvrPageGeneral, this));
    addPage(new QSysCnfUserSetting(NvrPageUser, this));
    addPage(new QSysCnfTimeSetting(NvrPageTime, this));
    addPage(new NvrPendingPage(NvrPageStream, this, tr("Stream Config")));
    addPage(new NvrPendingPage(NvrPagePreview, this, tr("Preview Config")));
    addPage(new QSysCnfEthernetSetting(NvrPageEthernet, this));
    addPage(new NvrPendingPage(NvrPageGb28181, this, tr("GB28181")));
    addPage(new NvrPendingPage(NvrPageRecordPlan, this, tr("Record Config")));
    addPage(new QSysCnfSystemInfo(NvrPageSystemInfo, this));
    addPage(new QSynCnfMaintainSetting(NvrPageMaintain, this));
    addPage(new NvrPendingPage(NvrPageDisk, this, tr("Disk Browse")));
}
