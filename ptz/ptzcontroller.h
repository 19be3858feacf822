#ifndef PAVOLEN_PTZ_PTZCONTROLLER_H
#define PAVOLEN_PTZ_PTZCONTROLLER_H

// The stateless object that sends PTZ commands (short XML texts) to a
// device or to one channel of an NVR. The SDK core owns the one instance;
// senders reach it through ptzController(). Replies come back as device
// event 21 (LAN) or platform message 8197, never through this object.

#include "sdkservices.h"

struct DRV_DEV_INFO;

class PtzController : public PtzCommandObject
{
public:
    // The log-in type decides the library call: 1 platform, else LAN.
    // -1 null device or text; -2 a dual-lens camera record other than its
    // channel 2; -3 a text that does not fit 511 bytes with the NVR prefix;
    // else the library's result (0 = handed over).
    int ptzControlEx(const DRV_DEV_INFO *device, const char *xml) const;
    int ptzControl(const DRV_DEV_INFO *device, int command, int value) const;
    int ptzControlAux(const DRV_DEV_INFO *device, int command, int value) const;

    // Builds the text that goes to the library for the device (the NVR
    // channel prefix added). False when it does not fit 511 bytes.
    static bool composeCommand(const DRV_DEV_INFO *device, const char *xml, char (&buffer)[512]);
};

// The SDK core's PTZ object, or null while there is no core.
PtzController *ptzController();

// Lets the SDK core create its PtzController. Call once at start.
void installPtzControllerForSdk();

#endif // PAVOLEN_PTZ_PTZCONTROLLER_H
