// The one list of the window's pages, in navigation-id order (which is also
// the order of their layoutUi). A page built later replaces its
// NvrPendingPage line here.
#include "cnvrconfig.h"

#include "nvrpendingpage.h"
#include "qsyscnfgeneralsetting.h"
#include "qsyncnfmaintainsetting.h"

void CNVRConfig::createPages()
{
    addPage(new QSysCnfGeneralSetting(NvrPageGeneral, this));
    addPage(new NvrPendingPage(NvrPageUser, this, tr("User")));
    addPage(new NvrPendingPage(NvrPageTime, this, tr("Time")));
    addPage(new NvrPendingPage(NvrPageStream, this, tr("Stream Config")));
    addPage(new NvrPendingPage(NvrPagePreview, this, tr("Preview Config")));
    addPage(new NvrPendingPage(NvrPageEthernet, this, tr("Network Config")));
    addPage(new NvrPendingPage(NvrPageGb28181, this, tr("GB28181")));
    addPage(new NvrPendingPage(NvrPageRecordPlan, this, tr("Record Config")));
    addPage(new NvrPendingPage(NvrPageSystemInfo, this, tr("Information")));
    addPage(new QSynCnfMaintainSetting(NvrPageMaintain, this));
    addPage(new NvrPendingPage(NvrPageDisk, this, tr("Disk Browse")));
}
