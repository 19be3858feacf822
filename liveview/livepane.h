#ifndef PAVOLEN_LIVEVIEW_LIVEPANE_H
#define PAVOLEN_LIVEVIEW_LIVEPANE_H

// What a live pane of the video grid does, whatever draws its pictures.
//
// A pane shows one stream (main or sub) of one device record. It never
// decodes: it joins the record's stream slot as a viewer through the SDK
// core, whose decode callback hands every picture to the pane's renderer.
// The two pane classes, VideoForm (OpenGL) and VideoForm_D3D (Direct3D 9 on
// the software surface device), derive from their renderer and from this
// class, and implement the renderer hooks at the end.
//
// Everything here runs on the GUI thread.

#include <QPixmap>
#include <QRect>
#include <QString>

#include <cstdint>

class DragRectOverlay;
class FrameSink;
class LiveTimer;
class MainView;
class MainviewVideoWidget;
class PaneMenu;
class QNvrWebMessageBox;
class QMouseEvent;
class QPoint;
class QTimer;
class QWidget;
class VideoFormConsole;
class VideoRecordStatus;
struct DRV_DEV_INFO;
struct DevStreamSlot;

class LivePane
{
public:
    LivePane(MainviewVideoWidget *grid, int index);
    virtual ~LivePane();
    LivePane(const LivePane &) = delete;
    LivePane &operator=(const LivePane &) = delete;

    // ---- Opening, stopping and streams. -1: nothing was done.
    // Joins the record's stream (0 main, 1 sub) and shows it.
    int startPreview(DRV_DEV_INFO *record, int stream);
    // Leaves the stream and shows the idle picture; -1 when not playing.
    int stopPreview();
    // Switches between the main and the sub stream.
    int toggleStream();
    // Moves to the given stream (layouts); -1 when already on it.
    int selectStream(int stream);

    // ---- Data plan, refusals and idle display.
    // True when the 4G data plan of a platform device forbids live video;
    // also suspends the pane or lets it resume.
    bool checkDataPlan();
    // The slot's refusal code when it is a previews-full code, else 0; runs
    // the 10 s retry of a refused stream.
    int checkStreamStatus();
    // A refusal code the device reported for this pane's stream (message 76).
    void setStreamStatus(int code);
    // The stream is back (message 24).
    void resumeDisplay();
    // What the pane says over the lower edge of its picture while it shows a
    // record but gets no pictures from it: the device is offline or refused
    // the log-in, or the stream could not be opened and is tried again.
    // Empty when there is nothing to say.
    QString statusText() const;
    // The Direct3D class repaints when that text changes (the grid calls it
    // at its repaint tick; the OpenGL class follows at every paint).
    void refreshStatus();
    // The status text the pane showed at its last paint.
    const QString &shownStatus() const { return m_shownStatus; }
    // The retry timer: stop, then open the same record and stream again.
    void retryPreview();
    // Runs retryPreview from the retry timer once control is back in the
    // event loop (painting never opens a stream itself).
    void retryPreviewSoon();

    // ---- Swapping panes (the page moves a stream between panes).
    // Gives this pane's place in the stream's viewer list to other: the
    // stream stays open. -1 without a record.
    int handOverStream(LivePane *other);
    void restoreSoundState(bool soundOn);
    void setTalkStateValue(int state);
    // Loads the idle picture from the main window's skin folder.
    void setIdleImage(const QString &fileName);

    // ---- sound and talkback (livepane_talk.cpp). At most one pane of the
    // grid plays device audio, and one talks. Talk states: 0 none, 2 asked
    // (10 s for the device's answer), 3 talking, 1 cool-down (3000 ms).
    // 0 started or nothing to do; -1 refused; -2 a lens without intercom;
    // else the device library's result.
    int startTalk();
    // Closes a talk that runs or was asked for; the capture ends with it.
    int stopTalk();
    // The device's answer: 6 or 8198 opened, 7, 8 or 8198/8199 closed.
    void setTalking(bool talking);
    int startSound();
    int stopSound();
    // The audio output failed while this pane's sound played: the sound
    // ends and the pane says so.
    void onSoundOutputFailed();
    // The menu's entries. Opening a talk first stops the sound and every
    // other talk of the grid; closing stops the sound if one plays, else
    // every talk.
    void onMenuTalkOpen();
    void onMenuTalkClose();
    void onMenuSoundOpen();
    void onMenuSoundClose();
    int talkChannel() const { return m_talkChannel; }
    // The record the talk goes to (an NVR channel talks through its NVR);
    // null when the record cannot talk.
    DRV_DEV_INFO *talkTarget();

    // ---- Button bar, status icons, manual recording and snapshots
    // (livepane_record.cpp).
    // Starts or stops the manual recording of the shown stream: the SDK
    // result, or -1 when refused (no record, data plan, within 10 s of the
    // last start, no folder for a start).
    int toggleManualRecord();
    // Once a second while a manual recording runs: one whose files cannot be
    // written is stopped, and one that has ended (its stream was lost and it
    // could not go on) clears its marks; both tell the operator why.
    void checkManualRecord();
    // Saves the current picture in the picture folder: 0 saved, -1 refused
    // or no folder, else the player library's error.
    int snapshot();
    VideoFormConsole *console() const { return m_console; }
    VideoRecordStatus *statusIcons() const { return m_statusBar; }

    // ---- PTZ positioning and device commands (livepane_ptz.cpp).
    // While the record's 3D positioning is on, a left drag over the pane
    // draws a rectangle and its release sends it to the camera, which turns
    // and zooms onto that area. Each returns whether the drag took the event.
    bool locatePressed(QMouseEvent *event);
    bool locateMoved(QMouseEvent *event);
    bool locateReleased(QMouseEvent *event);
    // "Sync.time": the device clock (an NVR channel's NVR) to local time.
    void onMenuSysTime();
    // "Remote Setting": a camera's remote configuration, an NVR channel's
    // NVR configuration window.
    void onMenuActRemote();

    // ---- Accessors (0 unless said) and plain setters.
    int getDevice(DRV_DEV_INFO **out) const;
    int getGroupName(QString *out) const; // -1 when idle
    int getStreamNo(int *out) const;
    int getTalkState() const { return m_talkState; }
    bool isTalkActive() const { return m_talkState != 0; }
    int getSoundState(bool *out) const;
    int soundState() const { return m_soundOn ? 1 : 0; }
    bool isPlaying() const { return m_playing; }
    int setDevice(DRV_DEV_INFO *record);
    int setPlaying(bool playing);
    int setStreamNo(int stream);
    int paneIndex() const { return m_index; }
    MainviewVideoWidget *grid() const { return m_grid; }
    DRV_DEV_INFO *device() const { return m_device; }
    int stream() const { return m_stream; }
    // The slot of the shown stream (null when idle).
    DevStreamSlot *slot() const;
    // The viewer-list entry of this pane.
    void *viewer();
    PaneMenu *menu() const { return m_menu; }
    const QPixmap &idleImage() const { return m_idleImage; }

    // Whether the idle picture is not shown.
    virtual bool isIdleImageHidden() const = 0;
    // Places the button bar and the status icons for the pane's size.
    virtual void layoutOverlays() = 0;

    // ---- Renderer hooks.
    virtual QWidget *paneWidget() = 0;
    virtual FrameSink *frameSink() = 0;
    virtual DragRectOverlay *dragOverlay() = 0;
    virtual void renderStop(bool stop) = 0;
    virtual bool renderStopped() const = 0;
    virtual void renderShowWaiting() = 0;
    virtual bool renderWaitingHidden() const = 0;
    virtual void renderSetChecked(bool checked) = 0;
    virtual bool renderChecked() const = 0;

    // What a pane shows after its renderer painted: video, or while the
    // renderer is stopped a message (data plan, previews full) or the idle
    // picture, in `rect`. Runs the data-plan and refusal checks.
    struct IdleDisplay {
        bool video = false;
        QString message;
        QPixmap picture;
        QRect rect;
        // While video shows: statusText() in the strip above the button bar.
        QString status;
        QRect statusRect;
    };
    IdleDisplay idleDisplay(const QSize &size);

protected:
    // Builds the timers, the message box and the menu with the pane widget
    // as their parent; the pane classes call it from their constructors.
    // The console and status bars get barFlags when they are built.
    void initPane(Qt::WindowFlags barFlags = Qt::WindowFlags());
    // The pane's share of the mouse handlers; each returns whether the
    // renderer's own handler should run.
    bool paneLeftPressed();
    bool paneRightPressed(const QPoint &globalPos);
    bool paneDoubleClicked();
    void paneEntered();
    void paneLeft();
    // The idle picture's label or painting follows the renderer state.
    virtual void idleImageChanged() {}
    // The OpenGL class hides its logo label when the picture comes back.
    virtual void hideLogo() {}
    // The Direct3D class shows the whole frame again (stop, stream change).
    virtual void resetZoom() {}

    MainView *page() const;
    void updateDeviceItem();
    // Stops the manual recording of the shown stream; true when stopped.
    bool stopManualRecording();
    // Ends talk, sound and manual recording and clears the status icons
    // (before a stop, a stream switch or a suspend).
    void endActivities();
    void suspend(bool detach);
    // sound and talkback
    void initTalk();
    void onTalkCooldown();
    void onTalkTimeout();
    // Shows or hides one status icon (1 recording, 2 sound, 3 talk).
    void setStatusIcon(int type, bool on);
    void showError(const QString &text);
    void showHint(const QString &text);

    DRV_DEV_INFO *m_locateDevice = nullptr; // the record a left press started a positioning drag on
    int32_t m_talkChannel = -1;
    int32_t m_index;
    MainviewVideoWidget *m_grid;
    DRV_DEV_INFO *m_device = nullptr;
    bool m_playing = false;
    int32_t m_stream = 0;
    bool m_soundOn = false;
    int32_t m_talkState = 0;
    VideoFormConsole *m_console = nullptr;
    VideoRecordStatus *m_statusBar = nullptr;
    // The pane's hint box, built the first time a hint is shown.
    QNvrWebMessageBox *messageBox();
    QNvrWebMessageBox *m_messageBox = nullptr;
    PaneMenu *m_menu = nullptr;
    QPixmap m_idleImage;
    float m_idleAspect = 1.0f;
    int64_t m_recordStartMs = 0; // on the monotonic live clock; 0: not recording
    QString m_recordFolder; // folder of the running manual recording
    QTimer *m_retryTimer = nullptr;
    QTimer *m_recordWatch = nullptr; // runs checkManualRecord while recording
    // Clears the recording's menu check, icon and folder; ends the watch.
    void endManualRecordMarks();
    static QString writeFailedText(const QString &folder);
    LiveTimer *m_talkCooldownTimer = nullptr;
    LiveTimer *m_talkTimeoutTimer = nullptr; // sound and talkback: no answer to a talk request
    QNvrWebMessageBox *m_errorBox = nullptr;  // sound and talkback: the modal "Error" box
    QString m_shownStatus; // the status text of the last idle display
};

#endif // PAVOLEN_LIVEVIEW_LIVEPANE_H
