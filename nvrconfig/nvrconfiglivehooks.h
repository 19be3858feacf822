#ifndef PAVOLEN_NVRCONFIG_NVRCONFIGLIVEHOOKS_H
#define PAVOLEN_NVRCONFIG_NVRCONFIGLIVEHOOKS_H

// Gives the live view's grid its NVR configuration window: each grid built
// afterwards makes one, laid out and hidden, and opens it on an NVR, channel
// and tab. The main window calls it before it builds the live view.
void installNvrConfigInLiveView();

#endif
