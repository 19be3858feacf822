#ifndef PAVOLEN_PLAYBACK_LOCALVIDEOREPLAYWND_H
#define PAVOLEN_PLAYBACK_LOCALVIDEOREPLAYWND_H

// The local playback window: the client's own record files (written by
// scheduled recording under the drive letters' "record" folders) played in
// four panes, with the device tree of the local-playback registry, a month
// calendar marking the days with recordings and a 24-hour time line.
//
// The window is task B's receiver: the local day and month scans and the
// end of a local file come back as posted 2104 events. Members are spread
// over files by concern: frame and events here, the search in
// localvideoreplaywnd_search.cpp, opening devices, panes and full screen in
// localvideoreplaywnd_panes.cpp, replay control in
// localvideoreplaywnd_replay.cpp, capture and the pane menu in
// localvideoreplaywnd_capture.cpp.
//
// GUI thread only.

#include "archiverecord.h"
#include "panecellref.h"
#include "playerdevice.h"

#include <QMap>
#include <QModelIndex>
#include <QMutex>
#include <QSet>
#include <QWidget>

#include <cstdint>
#include <memory>

class DeviceTree;
class MyCalendar;
class QComboBox;
class QLabel;
class QMenu;
class QAction;
class QMouseEvent;
class QNvrWebMessageBox;
class QPushButton;
class QSlider;
class TimeLine;
class VideoWnd;
class LocalReplayLink;

// The pane count of both playback windows.
constexpr int playbackPaneCount = 4;

class LocalVideoReplayWnd : public QWidget
{
    Q_OBJECT
public:
    explicit LocalVideoReplayWnd(QWidget *parent = nullptr);
    ~LocalVideoReplayWnd() override;

    // Gives the application the playback windows' style sheet (replay.css
    // beside the program) unless it has it already: setting a sheet polishes
    // every widget of the program again, so the main window applies it
    // before its pages are built.
    static void applyStyleSheet();

    void closeWindow();
    PlayerDevicePtr paneDevice(int pane);
    void assignPane(int pane, const PlayerDevicePtr &device);
    void clearPane(int pane);
    void setFullScreen(bool on);
    void removeDevice(const PlayerDevicePtr &dev);
    void addGroup(const QString &name);
    void delGroup(const QString &name);

    // Search (local scans).
    void queryRecords();
    void queryMonthMarks(int year, int month);
    void onLocalDayScanned(const QString &devId);
    void onLocalMonthScanned(const QString &devId, const QString &day);
    // The selected device's day searched again, its replay (if one runs)
    // left as it is; run when the page is shown again.
    void searchAgain();

    // Replay control.
    int startReplay(int pane, const ArchiveRecordPtr &record, int64_t timeMs);
    void stopReplay(const PlayerDevicePtr &device);
    void stopAllReplay();
    bool playNextRecord(const QString &serialId);
    void capturePane(const PlayerDevicePtr &device);
    // Direct3D panes only: electronic zoom, and the floating overlays
    // following the main window.
    void setElectronicZoom(bool on);
    void moveOverlays();

    // State, for the pages and tests.
    int selectedPane() const { return m_selectedPane; }
    QString selectedId() const { return m_selectedId; }
    PlayerDevicePtr selectedDevice() const { return m_selectedDevice; }
    PlayerDevicePtr openedDevice() const { return m_openedDevice; }
    bool isFullScreen() const { return m_fullScreen; }
    VideoWnd *videoWnd() const { return m_videoWnd; }
    VideoWnd *fullScreenWnd() const { return m_fullScreenWnd; }
    DeviceTree *deviceTree() const { return m_deviceTree; }
    TimeLine *timeLine() const { return m_timeLine; }
    MyCalendar *calendar() const { return m_calendar; }
    QNvrWebMessageBox *messageBox() const { return m_msgBox; }
    QMenu *groupMenu() const { return m_groupMenu; }
    // The 40 ms repaint work (time line cursor), also for tests.
    void refreshSurface() { onUpdateSurface(); }

signals:
    void MenuAscOrder();
    void MenuDesOrder();
    void devDataChange();
    void devDataChange(PlayerDevicePtr old_dev, PlayerDevicePtr dev);
    void devStatusChange();
    void devStatusChange(PlayerDevicePtr dev);
    void removeDev(PlayerDevicePtr dev);
    void addTreeGroup(QString name);
    void delTreeGroup(QString name);

public slots:
    void onMenuAscOrder();
    void onMenuDesOrder();
    void onGroupMenu(QPoint pos);
    void showUp();
    void onDeviceItemClicked(QModelIndex index);

private slots:
    void onRenderChecked();
    void onRenderCustomContextMenuRequested(const QPoint &pos);
    void onRenderTimeout(int index);
    void onRenderMousePress(QMouseEvent *e);
    void onRenderFullScreen(bool on);
    void onRenderMouseDoubleClick();
    void onUpdateSurface();
    void onBtnDeviceFilter(bool);
    void onTxtFilterChanged(QString text);
    void onCaptured(char *path, int width, int height, int *pLineSize, int frame_format, char *data, int size);
    void onBtnQueryClicked(bool);
    void onTimeLineRecordSelected(ArchiveRecordPtr record, int index, qint64 time);
    void onBtnPlayClicked(bool checked);
    void onBtnStopClicked(bool);
    void onBtnFrameSkipClicked(bool);
    void onBtnPrevClicked(bool);
    void onBtnNextClicked(bool);
    void onBtnSlowClicked(bool);
    void onBtnFastClicked(bool);
    void onBtnCaptureClicked(bool);
    void onBtnFullScreenClicked(bool);
    void onBtnVolumeClicked(bool);
    void onVolumeChanged(int value);
    void onVolumeEnable(bool enable);
    void onUpdatePlayButtons();
    void onCalendarClicked(QDate dt);
    void onCalendarSelectionChanged();
    void onCalendarCurrentPageChanged(int year, int month);
    void onCbxSourceIndexChanged(int);
    void onActCapture();
    void onActFullMode();
    void onActStandardMode();
    void onOpenDirectory();

protected:
    void timerEvent(QTimerEvent *event) override;
    void customEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initWindow();
    void buildUi();
    void initGroupMenu();
    QPushButton *button(const char *name) const;
    // The cell of a pane in the normal grid (null when absent).
    PaneCellRef cellAt(int pane) const;
    // The cell a device draws into (by renderer choice), null without one.
    static PaneCellRef deviceCell(const PlayerDevice &device);
    static void setDeviceCell(PlayerDevice &device, const PaneCellRef &cell);
    void showDeviceLabel(const PlayerDevicePtr &device, bool bracketDualChannel);
    void showDayOnTimeLine(const PlayerDevicePtr &device);
    void resetPlayButtons();

    QMenu *m_groupMenu = nullptr;
    QAction *m_actAscSort = nullptr;
    QAction *m_actDescSort = nullptr;
    int m_expandTimerId = 0;
    int m_refreshTimerId = 0;
    MyCalendar *m_calendar = nullptr;
    QLabel *m_lblCurrentDevice = nullptr;
    QComboBox *m_cbxSource = nullptr;
    QComboBox *m_cbxRecordType = nullptr;
    QComboBox *m_cbxMediaType = nullptr;
    QComboBox *m_cbxStream = nullptr;
    DeviceTree *m_deviceTree = nullptr;
    TimeLine *m_timeLine = nullptr;
    int m_selectedPane = 0;
    int64_t m_timeCursor = 0;
    QString m_selectedId;
    PlayerDevicePtr m_selectedDevice;
    PlayerDevicePtr m_openedDevice;
    PlayerDevicePtr m_menuDevice;
    VideoWnd *m_videoWnd = nullptr;
    QNvrWebMessageBox *m_msgBox = nullptr;
    VideoWnd *m_fullScreenWnd = nullptr;
    bool m_fullScreen = false;
    QMap<int, PlayerDevicePtr> m_paneDevices;
    QMutex m_paneMutex;
    std::unique_ptr<LocalReplayLink> m_link;
    QSet<QString> m_searchedAgain; // devices whose day scan is a search again
    bool m_closed = false;
};

#endif
