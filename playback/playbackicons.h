#ifndef PAVOLEN_PLAYBACK_PLAYBACKICONS_H
#define PAVOLEN_PLAYBACK_PLAYBACKICONS_H

// Icons of the playback control buttons (btn_play, btn_stop, btn_fast, ...):
// the style's media icons, and drawn ones for capture and full screen. A
// checkable button gets its checked look as the icon's On state (pause
// while playing, muted sound).

class QWidget;

// Gives every control button of `window` that it knows its icon.
void applyPlaybackButtonIcons(QWidget *window);

#endif
