// The one list of the window's pages, in navigation-id order (which is also
// the order of their layoutUi).
#include "cnvrconfig.h"

#include "qsyscnfchannelsel.h"
#include "qsyscnfethernetsetting.h"
#include "qsyscnfgb28181setting.h"
#include "qsyscnfgeneralsetting.h"
#include "qsyscnfperipheralsetting.h"
#include "qsyscnfpreviewsetting.h"
#include "qsyscnfrecordplan.h"
#include "qsyscnfstreamsetting.h"
#include "qsyscnfsysteminfo.h"
#include "qsyscnftimesetting.h"
#include "qsyscnfusersetting.h"
#include "qsyncnfmaintainsetting.h"

void CNVRConfig::createPages()
{
    // NVR channel management's channel-name dialog copies through the
    // same channel selector as the stream and preview pages.
    QSysCnfChannelSel::installForChannelManagement();
    addPage(new QSysCnfGeneralSetting(NvrPageGeneral, this));
    addPage(new QSysCnfUserSetting(NvrPageUser, this));
    addPage(new QSysCnfTimeSetting(NvrPageTime, this));
    addPage(new QSysCnfStreamSetting(NvrPageStream, this));
    addPage(new QSysCnfPreviewSetting(NvrPagePreview, this));
    addPage(new QSysCnfEthernetSetting(NvrPageEthernet, this));
    addPage(new QSysCnfGB28181Setting(NvrPageGb28181, this));
    addPage(new QSysCnfRecordPlan(NvrPageRecordPlan, this));
    addPage(new QSysCnfSystemInfo(NvrPageSystemInfo, this));
    addPage(new QSynCnfMaintainSetting(NvrPageMaintain, this));
    addPage(new QSysCnfPeripheralSetting(NvrPageDisk, this));
}
