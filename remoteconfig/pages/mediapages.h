#ifndef PAVOLEN_REMOTECONFIG_MEDIAPAGES_H
#define PAVOLEN_REMOTECONFIG_MEDIAPAGES_H

#include "hw_audio_board_input_widget.h"
#include "md_filllight_widget.h"
#include "md_privacyhide_widget.h"
#include "md_simplepages.h"
#include "md_timetitle_widget.h"
#include "md_videocollect_widget.h"
#include "md_videocode_widget.h"

// The media pages and the audio-board page of the configuration dialog,
// built in remoteconfig/media.

#endif
