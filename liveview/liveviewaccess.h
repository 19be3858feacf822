#ifndef PAVOLEN_LIVEVIEW_LIVEVIEWACCESS_H
#define PAVOLEN_LIVEVIEW_LIVEVIEWACCESS_H

struct DRV_DEV_INFO;

// The log-in type of the SDK core (0 local, 1 platform); 0 before log-in.
int liveLoginType();

// Under the platform log-in a device may be previewed when the account owns
// it or its share permissions hold the preview code "001"; under the local
// log-in always. False for a null record.
bool mayPreview(const DRV_DEV_INFO *record);
// The same for PTZ control, whose code is "005".
bool mayControlPtz(const DRV_DEV_INFO *record);

// Whether a 4G device's data plan forbids sound, talk, manual recording and
// snapshots: offline or on the mobile network, with a blocking remind code.
// False for a null record.
bool dataPlanBlocksMedia(const DRV_DEV_INFO *record);

#endif // PAVOLEN_LIVEVIEW_LIVEVIEWACCESS_H
