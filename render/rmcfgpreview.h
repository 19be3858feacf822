#ifndef PAVOLEN_RENDER_RMCFGPREVIEW_H
#define PAVOLEN_RENDER_RMCFGPREVIEW_H

// What the two configuration preview views (hrx_videoview_rmcfg.h) share:
// opening, joining and closing a stream slot of a page's capability record,
// the device library's stream callback and the player's decode callback
// that fan pictures out to every view of a slot, the mouse messages of the
// mask and grid editors, full screen and the events posted to the page.
//
// One stream serves every view listed in a slot's lstStreamWnd. The lists
// change on the GUI thread under one mutex shared by all previews, which
// the decode callback holds while it walks a list; the mutex is never held
// while the GUI thread waits on a library.
//
// The device library's open call waits for the device (up to its request
// time-out), so a slot's stream is opened on a thread of the previews', and
// the pictures follow when it has opened. While a view plays it watches its
// slot, as the live panes have theirs watched: a stream that brings nothing
// for kSilenceMs (its device dropped, restarted or stalled) is closed and
// opened again, and an open that failed is tried again after kRetryMs,
// until the device answers or the view stops.

#include <QMutex>

#include <cstdint>

class AnalysisOverlay;
class FrameSink;
class MaskGridOverlay;
class QMouseEvent;
class QObject;
class QTimer;
class QWidget;
struct CapStreamSlot;
struct DeviceCapability;
struct QX_FrameInfo;
struct YuvFrame;

class RmCfgPreview
{
public:
    static constexpr qint64 kSilenceMs = 3000;
    static constexpr qint64 kRetryMs = 2000;

    // view: the renderer widget (also a FrameSink and both overlays).
    RmCfgPreview(QWidget *view, FrameSink *sink, MaskGridOverlay *masks, AnalysisOverlay *shapes,
                 QObject *receiver, int channel);
    // Stops the port and the stream this view still owns; the record's slot
    // is not touched (its owner stops the view first).
    ~RmCfgPreview();
    RmCfgPreview(const RmCfgPreview &) = delete;
    RmCfgPreview &operator=(const RmCfgPreview &) = delete;

    // 0, or -1 for a null record. The caller leaves the renderer's stopped
    // state first. Joins the slot's stream, or has it opened; returns at once.
    int startVideo(DeviceCapability *record, int index);
    // 0, or -1 for a null record. The caller enters the stopped state first.
    int stopVideo(DeviceCapability *record, int index);
    bool isPlaying() const { return m_playing; }
    // The slot this view plays holds an opened stream.
    bool hasStream() const;
    bool isFullScreen() const { return m_fullScreen; }
    int64_t ownHandle() const { return m_ownHandle; }
    int ownPort() const { return m_ownPort; }
    int channel() const { return m_channel; }
    // Opens of this view's slot so far (tests).
    int opens() const;

    // Mouse messages for the mask and grid editors (after the renderer's
    // own handling); only while playing with a stream and not full screen.
    void pressed(QMouseEvent *event);
    void released(QMouseEvent *event);
    void moved(QMouseEvent *event);
    // Between the renderer's two double-click handlings: toggles full
    // screen unless an analysis shape editor or the motion grid is on.
    void doubleClicked();
    // Posts 1016 (entered 1, left 0) to the receiver.
    void hovered(bool entered);

    // The stream's request for a record and slot: target text, stream code
    // and request channel (exposed for tests).
    struct Request
    {
        char target[256];
        int32_t mediaPort;
        int32_t streamCode;
        int32_t channel;
    };
    static Request requestFor(const DeviceCapability &record, int index, int viewChannel);

    // Device library thread: stream data of a preview stream (its user is
    // the slot's stream, see rmcfgpreview.cpp).
    static int onRmCfgStreamData(int64_t handle, int32_t dataType, const uint8_t *buffer, uint32_t length,
                                 const QX_FrameInfo *info);
    // Player decode thread: a picture of a preview port.
    static int onRmCfgDecodedFrame(int port, const YuvFrame *frame, void *user);

    struct SlotStream;

private:
    bool forwardsMouse() const { return m_playing && hasStream() && !m_fullScreen; }
    void post(int type, int data);
    // Has the slot's stream opened on the previews' threads.
    void openStream(DeviceCapability *record, int index, SlotStream *stream);
    // The watch of the playing view's slot (GUI thread).
    void watchStream();

    QWidget *m_view;
    FrameSink *m_sink;
    MaskGridOverlay *m_masks;
    AnalysisOverlay *m_shapes;
    QObject *m_receiver;
    DeviceCapability *m_record = nullptr;
    int m_ownPort = 0;
    int64_t m_ownHandle = 0;
    int m_channel;
    QMutex m_portMutex;
    QTimer *m_watch = nullptr;
    bool m_playing = false;
    int m_streamIndex = 0;
    bool m_fullScreen = false;
};

#endif // PAVOLEN_RENDER_RMCFGPREVIEW_H
