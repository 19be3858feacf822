#ifndef PAVOLEN_LIVEVIEW_MAINVIEW_H
#define PAVOLEN_LIVEVIEW_MAINVIEW_H

// The live-view page of the main window: the device tree on the left, the
// grid of up to 64 live panes in the centre and the console bar along the
// bottom, with a small button that shows or hides the tree.
//
// Page-wide commands land here as PavolenEvents: 1003 pane layout, 1005
// full screen, 1022 call a preset on every camera. The page opens a device
// dropped from the tree in the pane under the drop, swaps two panes when
// one is dragged onto another, and reopens every pane after the player
// reported a failed decode thread.

#include <QWidget>

class LivePane;
class MainViewConsoleForm;
class MainviewDeviceList;
class MainviewVideoWidget;
class QNvrWebMessageBox;
class QPushButton;
class QTreeView;
struct DRV_DEV_INFO;
struct PlayerEventMsg;

class MainView : public QWidget
{
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    void relayout();
    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreen; }
    void setPaneDragPending(bool pending) { paneDragPending = pending; }
    bool isPaneDragPending() const { return paneDragPending; }
    // Set when the page enters or leaves full screen: the next layout pass
    // moves the panes without switching streams. Reading clears it.
    bool takeLayoutOnly();

    // Player event (code 9: the video decode thread failed).
    void funcEventCallBack(const PlayerEventMsg *message);
    void stopAllPreview();
    // Saves the recently played layout, then stops every pane (shut-down).
    void saveAndStopAllPreview();
    int updateDeviceItem(DRV_DEV_INFO *record);
    void setDeviceComboInfo(DRV_DEV_INFO *dev, int tstcard, int remind, int comboType);
    void setNetWorkMode(DRV_DEV_INFO *dev, int mode);
    void onWindowMoved();
    void updatePaneByDeviceId(const char *devId);
    void repaintPanes();

    // The pane under a point in page coordinates; false when none.
    bool paneAt(const QPoint &pos, LivePane **pane, int *index) const;
    // A drop of the tree view's current item at a point of the page (what
    // dropEvent does with a drag from the device tree).
    void dropFromTree(QTreeView *source, const QPoint &pos);
    // The end of a pane press at a point of the page: moves or swaps the
    // pressed pane's content when it ends on another pane.
    void paneReleased(const QPoint &pos);

    MainviewDeviceList *deviceList() const { return m_deviceList; }
    MainviewVideoWidget *videoWidget() const { return m_videoWidget; }
    MainViewConsoleForm *consoleForm() const { return m_console; }
    QPushButton *leftShowButton() const { return m_btnLeftShow; }
    QNvrWebMessageBox *hintBox() const { return m_hintBox; }
    bool isDeviceListShown() const { return deviceListShown; }
    // The desktop's available width the layout uses; 0 reads the primary
    // screen (tests describe screens the machine does not have).
    void setDesktopWidth(int width) { m_desktopWidth = width; }

public slots:
    void on_m_btnLeftShow_clicked();
    void on_stop_all_preview();

protected:
    void customEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Sends "call preset n" to every camera of the registry.
    void callPresetOnAllDevices(int preset);
    void saveRecentlyPlayed();
    void swapPlayingPanes(LivePane *s, LivePane *t);
    void movePaneContent(LivePane *s, LivePane *t);

    MainviewDeviceList *m_deviceList = nullptr;
    MainviewVideoWidget *m_videoWidget = nullptr;
    MainViewConsoleForm *m_console = nullptr;
    QPushButton *m_btnLeftShow = nullptr;
    QNvrWebMessageBox *m_hintBox = nullptr;
    QWidget *m_parent = nullptr;
    bool deviceListShown = true;
    bool fullScreen = false;
    bool paneDragPending = false;
    bool m_layoutOnly = false;
    int m_desktopWidth = 0;
};

#endif // PAVOLEN_LIVEVIEW_MAINVIEW_H
