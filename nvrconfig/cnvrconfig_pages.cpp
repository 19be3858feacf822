// The one list of the window's pages, in navigation-id order (which is also
// the order of their layoutUi). A page built later replaces its
// NvrPendingPage line here.
#include "cnvrconfig.h"

#include "nvrpendingpage.h"
#include "qsyscnfchannelsel.h"
#include "qsyscnfgb28181setting.h"
#include "qsyscnfperipheralsetting.h"
#include "qsyscnfpreviewsetting.h"
#include "qsyscnfrecordplan.h"
#include "qsyscnfstreamsetting.h"
#include "qsyscnfgeneralsetting.h"
#include "qsyncnfmaintainsetting.h"

void CNVRConfig::createPages()
{
    // NVR channel management's channel-name dialog copies through the
    // same channel selector as the stream and preview pages.
    QSysCnfChannelSel::installForChannelManagement();
    addPage(new QSysCnfGeneralSetting(NvrPageGeneral, this));
    addPage(new NvrPendingPage(NvrPageUser, this, tr("User")));
    addPage(new NvrPendingPage(NvrPageTime, this, tr("Time")));
    addPage(new QSysCnfStreamSetting(NvrPageStream, this));
    addPage(new QSysCnfPreviewSetting(NvrPagePreview, this));
    addPage(new NvrPendingPage(NvrPageEthernet, this, tr("Network Config")));
    addPage(new QSysCnfGB28181Setting(NvrPageGb28181, this));
    addPage(new QSysCnfRecordPlan(NvrPageRecordPlan, this));
    addPage(new NvrPendingPage(NvrPageSystemInfo, this, tr("Information")));
    addPage(new QSynCnfMaintainSetting(NvrPageMaintain, this));
    addPage(new QSysCnfPeripheralSetting(NvrPageDisk, this));
}
