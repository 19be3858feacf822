#ifndef PAVOLEN_PLAYBACK_PLAYBACKPAGES_H
#define PAVOLEN_PLAYBACK_PLAYBACKPAGES_H

#include "replaywindows.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>

struct DRV_DEV_INFO;

// The remote playback page of the main window, holding one RecordWnd.
class CDeviceVideoPlayback : public QWidget
{
    Q_OBJECT
public:
    explicit CDeviceVideoPlayback(QWidget *parent = nullptr);
    ~CDeviceVideoPlayback() override;

    void adjustLayout();
    void moveOverlays();
    bool isDownloading() const;
    void stopAllReplay();
    // The live view's electronic-zoom button.
    void startElectronicZoom();
    void stopElectronicZoom();
    // Stops every replay, closes the replay window and forgets it.
    void closeReplayWindow();
    RecordWnd *replayWindow() const { return m_window; }

    // The record's live-view and recording flags go to its player device
    // (an NVR channel's for a channel record), whose tree row is refreshed.
    // -1 for a null record or one the playback registry does not know.
    static int updateDeviceState(DRV_DEV_INFO *record);
    // The data-plan values go to the player device; a plan that forbids use
    // stops the device's running replay. Its pane is painted again.
    static void setDeviceComboInfo(DRV_DEV_INFO *record, int32_t tstcard, int32_t remind, int32_t comboType);
    // The network mode goes to the player device and to a dual-lens
    // camera's lenses.
    static void setNetworkMode(DRV_DEV_INFO *record, int32_t mode);

private:
    QPointer<RecordWnd> m_window;
};

// The local playback page, holding one LocalVideoReplayWnd.
class CLocalVideoPlayback : public QWidget
{
    Q_OBJECT
public:
    explicit CLocalVideoPlayback(QWidget *parent = nullptr);
    ~CLocalVideoPlayback() override;

    void adjustLayout();
    void moveOverlays();
    void stopAllReplay();
    void startElectronicZoom();
    void stopElectronicZoom();
    void closeReplayWindow();
    LocalVideoReplayWnd *replayWindow() const { return m_window; }

    // As CDeviceVideoPlayback::updateDeviceState, on the local copies.
    static int updateDeviceState(DRV_DEV_INFO *record);

private:
    QPointer<LocalVideoReplayWnd> m_window;
};

#endif
