/*
 * Writes one byte of a device's recordTypeFilter after checking the device, the index range and,
 * unless loginType is 1, the ability text.
 */
#include "recordtypefilter.h"

bool applyRecordTypeFlag(const PlayerDevicePtr &device, int loginType, int flag, bool checked)
{
    if (!device || flag < 0 || flag >= int(sizeof device->recordTypeFilter))
        return false;
    if (loginType != 1 && !device->abilityText().contains(QLatin1String("AlarmRecType_Set")))
        return false;
    device->recordTypeFilter[flag] = checked ? 1 : 0;
    return true;
}
