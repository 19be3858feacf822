#ifndef PAVOLEN_PLAYBACK_RECORDTYPEFILTER_H
#define PAVOLEN_PLAYBACK_RECORDTYPEFILTER_H

// The record-type toggles of the remote playback window: which kinds of
// device recordings (ordinary, motion, alarm and the smart-analysis events)
// are searched and replayed. Each toggle switches one record-type flag of
// the selected device; the player-device layer turns the flags into the
// replay mask and drops the record segments of unwanted kinds.

#include "playerdevice.h"

#include <QList>

class QHBoxLayout;
class QPushButton;
class QWidget;

struct RecordTypeToggle
{
    int flag;                // index into PlayerDevice::recordTypeFilter
    const char *objectName;  // "btn_ordinary" ...
    const char *label;       // text beside the button (translated in RecordWnd)
};

// The nine toggles in the order of the row.
const QList<RecordTypeToggle> &recordTypeToggles();

// The row: per toggle a checkable, checked button without text, its label
// in a 12-point font and a stretch; a wide stretch at the end. The buttons
// come back in the row's order, children of `owner`.
QHBoxLayout *buildRecordTypeRow(QWidget *owner, QList<QPushButton *> *buttons);

// A click on a toggle: sets flag `flag` of the device to `checked`. Refused
// (false, nothing changed) without a device, or under a LAN log-in
// (loginType 0) for a device that does not announce "AlarmRecType_Set".
bool applyRecordTypeFlag(const PlayerDevicePtr &device, int loginType, int flag, bool checked);

#endif
