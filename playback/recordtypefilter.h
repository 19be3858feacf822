#ifndef PAVOLEN_PLAYBACK_RECORDTYPEFILTER_H
#define PAVOLEN_PLAYBACK_RECORDTYPEFILTER_H

// The record-type toggles of the remote playback window choose which kinds
// of device recordings (ordinary, motion, alarm and the smart-analysis
// events) are searched and replayed. Each switches one record-type flag of
// the selected device; the player-device layer turns the flags into the
// replay mask and drops the record segments of unwanted kinds.

#include "playerdevice.h"

// A click on a toggle: sets flag `flag` of the device to `checked`. Refused
// (false, nothing changed) without a device, or under a LAN log-in
// (loginType 0) for a device that does not announce "AlarmRecType_Set".
bool applyRecordTypeFlag(const PlayerDevicePtr &device, int loginType, int flag, bool checked);

#endif
