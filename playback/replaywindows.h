#ifndef PAVOLEN_PLAYBACK_REPLAYWINDOWS_H
#define PAVOLEN_PLAYBACK_REPLAYWINDOWS_H

// The two replay windows of the playback pages.
#include "localvideoreplaywnd.h"
#include "recordwnd.h"

#endif
