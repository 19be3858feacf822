#ifndef PAVOLEN_LIVEVIEW_MAINVIEWVIDEOWIDGET_H
#define PAVOLEN_LIVEVIEW_MAINVIEWVIDEOWIDGET_H

// The grid of the live-view page: 64 live panes of one renderer kind (read
// once from renderMode), shown 1 to 64 at a time in one of the fourteen
// layouts of GridLayout. It keeps the selected pane, opens devices into
// panes, stops them, turns Esc into "leave full screen", relays NVR replies
// to the channel manager and runs the OpenGL repaint tick (40 ms) and the
// once-a-second save tick of the recently played layout.
//
// The panes exist for the grid's whole life: a layout change only moves,
// shows and hides them, and hidden panes keep their streams.

#include "nvrchannelseams.h"

#include <QList>
#include <QRect>
#include <QVector>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <cstdint>

class AudioInput;
class DropShadowWidget;
class GlSurface;
class LivePane;
class LiveTimer;
class MainChannelManageWidget;
class MainView;
class MainviewDeviceList;
class QDialog;
class QMessageBox;
class VideoForm;
class VideoForm_D3D;
struct DRV_DEV_INFO;
struct DeviceEventMsg;
struct PlatformMsg;

class MainviewVideoWidget : public QWidget, public ChannelManagerHost
{
    Q_OBJECT
public:
    static constexpr int kPaneSlots = 64;

    explicit MainviewVideoWidget(QWidget *parent = nullptr);
    ~MainviewVideoWidget() override;

    // ---- Layouts
    // Applies layout n; a value outside the fourteen layouts is refused and
    // the current layout stays. The returned value is 0, or -1 when refused.
    int setSplitCount(int n);
    void relayout();
    void updatePaneOverlays();
    int getPaneCount() const { return m_paneCount; }
    int getLayoutNumber() const { return m_layoutNumber; }
    int getActiveCount() const { return m_activeCount; }
    bool isSinglePane() const { return m_singlePane; }

    // ---- Panes and selection
    int getSelectedIndex() const { return m_selectedPane; }
    // Selects a pane (a pane's left press posts PavolenEvent 1004 for it):
    // the old one is marked unselected, the device tree follows.
    void selectPane(int index);
    int getSelectedPane(LivePane **pane, int *index) const;
    // Pane of a slot (0..63) of the filled array; null outside.
    LivePane *pane(int slot) const;
    QWidget *paneWidget(int slot) const;
    // Shows a device or channel in a pane; -1 for a null record.
    int openDevice(DRV_DEV_INFO *device);
    int selectPaneByDevice(DRV_DEV_INFO *device);
    // Stops the panes of a group, or every pane for an empty name.
    void stopPreview(const QString &group);
    // 0 stopped, -2 no pane plays it, -1 null record.
    int stopDevicePreview(DRV_DEV_INFO *device) override;
    void updatePaneByDeviceId(const char *devId);
    void repaintPanes();
    void onWindowMoved();
    void enableElectronicZoom();
    void disableElectronicZoom();

    // ---- Display mode, saved view state and play state
    void setDisplayMode(bool paved);
    bool isPavedDisplay() const { return m_pavedDisplay; }
    void saveViewState();
    void markPlayStateDirty() { m_playStateDirty = true; }
    bool isPlayStateDirty() const { return m_playStateDirty; }

    // ---- Recently played layout: the panes that play are written into the
    // device records and restored from them.
    int SaveRecentlyPlayStatus();
    int SaveRecentlyPlayStatus_Cloud();
    int RecoverRecentlyPlayStatus();
    int RecoverRecentlyPlayStatus_Cloud(int force);
    void ClearRecentlyPlayStatus(int mode, const QString &group);
    // While the playback page holds the live streams the panes are stopped
    // but their saved layout must survive: clearing does nothing then.
    void setHeldForRecovery(bool held) { m_heldForRecovery = held; }

    // ---- Patrol (mainviewvideowidget_patrol.cpp): every interval the
    // grid stops its panes and fills them with the next online cameras and
    // NVR channels of the device list (tree order), from the top again after
    // the end. Each tick sends PavolenEvent 1020 to the main window, which
    // calls patrolNext with the tree's devices.
    void startPatrol(QVector<DRV_DEV_INFO *> &devices);
    void patrolNext(QVector<DRV_DEV_INFO *> &devices);
    void stopPatrol();
    bool isPatrolRunning() const { return m_patrolRunning; }
    void resetPatrolPosition() { m_lastPatrolled = nullptr; }
    // Whether patrol shows the record: a single-lens camera, an NVR channel
    // or a dual-lens camera's lens, and under the platform log-in only with
    // the preview right.
    static bool isPatrolCandidate(const DRV_DEV_INFO *record);
    // The patrol tick's interval in ms (0 while no tick runs).
    int patrolIntervalMs() const;

    // ---- Talkback and stream notices from devices (event types 6, 7, 8,
    // 9, 24, 76) and from the platform (8198, 8199).
    void onTalkbackStatus(DRV_DEV_INFO *device, DeviceEventMsg *msg);
    // Ends the sound of the pane that plays its device's audio (at most one
    // pane does).
    void stopSound();
    // The audio output device failed while a pane's sound played.
    void onSoundOutputFailed();
    void onTalkbackNotify(PlatformMsg *msg);
    // sound and talkback (mainviewvideowidget_talk.cpp)
    // Reads the talk audio of event 6 and starts the capture for target:
    // 0 capturing, -1 null text, -2 a key or comma missing, -3 an absurd
    // format, -4 the microphone cannot capture at the rate.
    int parseAudioFormat(DRV_DEV_INFO *target, const char *text);
    // Ends the capture and every talk that runs or was asked for.
    void stopAllTalk();
    bool isAnyPaneTalking() const;
    AudioInput *audioInput();

    // ---- Stream events (mainviewvideowidget_streamevents.cpp): 24 the
    // stream is delivered again, 76 a stream-status text. True when the
    // event was one of them.
    bool onStreamEvent(DRV_DEV_INFO *device, DeviceEventMsg *msg);

    // ---- Dialog flag, drag flag, messages
    void setPaneDragging(bool dragging);
    Q_INVOKABLE void setDialogOpen(bool open) override { m_dialogOpen = open; }
    bool isDialogOpen() const { return m_dialogOpen; }
    void showMessage(const QString &text);

    // ---- NVR replies for the channel manager; -1 for a null text.
    int onChannelSearchReply(int64_t handle, const char *replyText);
    int onChannelListReply(int64_t handle, const char *replyText);
    int onModifyIpReply(int64_t handle, const char *replyText);
    int onBatchModifyIpReply(int64_t handle, const char *replyText);
    int onChannelOsdReply(int64_t handle, const char *replyText);

    // ---- NVR video management (mainviewvideowidget_channels.cpp). Opens
    // the dialog modally for an NVR (or the NVR of a channel record): asks
    // for the channel list, starts the camera search and centres the dialog
    // on the screen under the cursor, or the primary screen.
    void openChannelManager(DRV_DEV_INFO *device, bool primaryScreen = false);
    // The dialog, made on first use and kept to the end.
    MainChannelManageWidget *channelManager();
    void runNvrNetworkConfig(DRV_DEV_INFO *nvr, int channel) override;

    // ---- NVR configuration window (mainviewvideowidget_nvrconfig.cpp)
    // The NVR configuration window lies above the live view: whoever builds
    // the live view (the main window) says how the window is made (laid out,
    // hidden, the grid its parent) and how an NVR, channel and tab are put in
    // it. Without it the grid has none. The window is built the first time
    // it is asked for (it holds a page for every NVR setting);
    // builtNvrConfig() does not build it.
    struct NvrConfigHooks
    {
        std::function<DropShadowWidget *(QWidget *grid)> create;
        std::function<void(DropShadowWidget *window, DRV_DEV_INFO *nvr, int channel, int tab)> bind;
    };
    static void setNvrConfigHooks(const NvrConfigHooks &hooks);
    DropShadowWidget *nvrConfig();
    DropShadowWidget *builtNvrConfig() const { return m_nvrConfig; }
    // Binds the window to the NVR and channel, selects the tab, centres it
    // on the screen under the pointer and runs it modally.
    void openNvrConfig(DRV_DEV_INFO *nvr, int channel, int tab);
    // The NVR record that a device or channel record belongs to (null when
    // the registry has none).
    static DRV_DEV_INFO *nvrRecordOf(const DRV_DEV_INFO *record);

    MainView *page() const { return m_page; }
    MainviewDeviceList *deviceList() const;
    bool usesDirect3D() const { return m_d3d; }

    // Written by the panes (double click, sound).
    int32_t m_savedSplitCount = 0;
    bool m_soundPlaying = false;
    AudioInput *m_audioInput = nullptr; // talkback capture, made on first use

signals:
    void sig_stop_all_preview();

protected:
    void timerEvent(QTimerEvent *event) override;
    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The pane showing this record (same devId and channel) among the
    // visible panes, or -1.
    int visiblePaneShowing(const DRV_DEV_INFO *device) const;
    void showPane(int slot, bool show);
    // Places the panes of the current layout for the grid's size; returns
    // the rectangles of the shown panes.
    QVector<QRect> placePanes();
    // sound and talkback
    void onTalkEvent(DRV_DEV_INFO *device, DeviceEventMsg *msg);
    LivePane *talkEventPane(const DRV_DEV_INFO *device, int type) const;
    // A capture that cannot run at the device's rate (rc -4) withdraws the
    // pane's talk before it shows as open, with the message; true then.
    bool refuseTalkWithoutCapture(LivePane *pane, int rc);
    // The device closed the pane's talk (event 8, message 8199).
    void endTalk(LivePane *pane);
    // patrol: one pass from index start; the number of records opened.
    int patrolPass(const QVector<DRV_DEV_INFO *> &devices, int start);
    void onPatrolTick();

    int32_t m_paneCount = 9;
    int32_t m_layoutNumber = 9;
    int32_t m_activeCount = 9;
    int32_t m_selectedPane = 0;
    bool m_singlePane = false;
    bool m_dialogOpen = false;
    MainView *m_page = nullptr;
    bool m_d3d = false;
    GlSurface *m_glSurface = nullptr; // under the OpenGL panes, which all draw into it
    std::array<VideoForm *, kPaneSlots> m_glPanes{};
    std::array<VideoForm_D3D *, kPaneSlots> m_d3dPanes{};
    std::array<LivePane *, kPaneSlots> m_panes{};
    DRV_DEV_INFO *m_lastPatrolled = nullptr;
    DropShadowWidget *m_nvrConfig = nullptr;   // the one NVR configuration window, hidden until opened
    MainChannelManageWidget *m_channelManager = nullptr;
    QMessageBox *m_messageBox = nullptr;
    bool m_playStateDirty = false;
    bool m_heldForRecovery = false;
    int m_repaintTimerId = 0;
    int m_saveTimerId = 0;
    LiveTimer *m_patrolTimer = nullptr; // the patrol tick, on the live clock
    bool m_patrolRunning = false;
    bool m_pavedDisplay = false;
};

#endif // PAVOLEN_LIVEVIEW_MAINVIEWVIDEOWIDGET_H
