#ifndef PAVOLEN_DEVICELAYER_REPLAYRENDER_H
#define PAVOLEN_DEVICELAYER_REPLAYRENDER_H

// What the player-device layer needs of its neighbours, as small interfaces
// the playback side implements: the replay render widgets (OpenGL and
// Direct3D), the two playback windows and the shared audio output. The
// layer itself knows no widget.

#include "devinfo.h"

#include <QMetaType>
#include <QString>

#include <memory>

class QObject;
class PlayerDevice;
class AudioOutput;
struct YuvFrame;

using PlayerDevicePtr = std::shared_ptr<PlayerDevice>;
Q_DECLARE_METATYPE(PlayerDevicePtr)

// Zoom data handed to the Direct3D replay renderer with every frame: the
// device's electronic-zoom record (scaleRadio 1.0 = the whole picture,
// disRect the part shown, in picture pixels).
using ReplayZoomInfo = ZoomState;

// A playback pane's renderer. draw() runs on the player's decode thread and
// keeps the frame only for the call; the rest run on the GUI thread.
class ReplayRender
{
public:
    virtual ~ReplayRender();
    // yuvStyle: 0 two planes, 1 three planes. zoom: null for OpenGL.
    virtual void draw(const YuvFrame *frame, int yuvStyle, const ReplayZoomInfo *zoom) = 0;
    virtual void capturePicture(const QString &path) = 0;
    virtual void setPause(bool paused) = 0;
    virtual void setStop(bool stopped) = 0;
    virtual void setTimeoutCheck(bool on) = 0;
    // The stopped state of setStop (a black picture, no replay shown).
    virtual bool isStopped() const = 0;
    // Paints the pane again (its device's state changed).
    virtual void refresh() = 0;
};

// A playback window as the registry and the tasks see it (the remote window
// RecordWnd and the local window LocalVideoReplayWnd). Every call runs on
// the GUI thread.
class PlaybackWindowLink
{
public:
    virtual ~PlaybackWindowLink();
    // The object the task posts its answer copies to.
    virtual QObject *eventReceiver() = 0;
    // devDataChange(old, dev): an id registered again (existing and new
    // object), or a new or changed device (dev, empty).
    virtual void devDataChange(const PlayerDevicePtr &oldDev, const PlayerDevicePtr &dev) = 0;
    // Channel objects were registered.
    virtual void devDataChange() = 0;
    virtual void devStatusChange(const PlayerDevicePtr &dev) = 0;
    // All devices' states (the local window after channels were synced).
    virtual void devStatusChange() {}
    // Before a device leaves the registry or moves to another group.
    virtual void removeDevice(const PlayerDevicePtr &dev) = 0;
    // Stops the device's replay in its pane (the remote window: a data plan
    // that forbids use).
    virtual void stopDeviceReplay(const PlayerDevicePtr &dev) = 0;
    virtual void addGroup(const QString &name) = 0;
    virtual void delGroup(const QString &name) = 0;
};

// The audio output the playback side shares (the application's AudioPlayer).
struct PlayerAudio
{
    AudioOutput *output = nullptr;
    void (*setPause)(bool pause) = nullptr;
};
void setPlayerAudio(const PlayerAudio &audio);
PlayerAudio playerAudio();

#endif
