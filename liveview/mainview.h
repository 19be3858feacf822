#ifndef PAVOLEN_LIVEVIEW_MAINVIEW_H
#define PAVOLEN_LIVEVIEW_MAINVIEW_H

#include <QWidget>

class QLabel;
struct DRV_DEV_INFO;
struct PlayerEventMsg;

// The live-view page of the main window. This build has the page's
// interface only: its device tree, video grid and console are not in yet,
// and the page says so.
class MainView : public QWidget
{
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    // Lays the page out for its current size.
    void relayout();
    // Moves the floating overlays of the panes after the main window moved.
    void onWindowMoved();
    // Shows the video grid full screen, or returns it into the page.
    void setFullScreen(bool on);
    bool isFullScreen() const { return m_fullScreen; }
    void stopAllPreview();
    // Saves the recently played layout, then stops every pane (shut-down).
    void saveAndStopAllPreview();
    // Player event (code 9: the decode thread failed); the caller frees it.
    void funcEventCallBack(PlayerEventMsg *message);
    void updateDeviceItem(DRV_DEV_INFO *record);
    // Repaints the active panes.
    void repaintPanes();

    QLabel *notice() const { return m_notice; }

protected:
    // 1003 grid layout, 1005 full screen, 1022 preset; others are ignored.
    void customEvent(QEvent *event) override;

private:
    QLabel *m_notice = nullptr;
    bool m_fullScreen = false;
    int m_paneCount = 4;
};

#endif
