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
    // Stops every replay, closes the replay window and forgets it.
    void closeReplayWindow();
    RecordWnd *replayWindow() const { return m_window; }

    // -1 for a null record, else 0.
    static int updateDeviceState(DRV_DEV_INFO *record);
    static void setDeviceComboInfo(DRV_DEV_INFO *record, int32_t tstcard, int32_t remind, int32_t comboType);
    static void setNetworkMode(DRV_DEV_INFO *record, int32_t mode);

protected:
    void resizeEvent(QResizeEvent *event) override;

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
    void closeReplayWindow();
    LocalVideoReplayWnd *replayWindow() const { return m_window; }

    static int updateDeviceState(DRV_DEV_INFO *record);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<LocalVideoReplayWnd> m_window;
};

#endif
