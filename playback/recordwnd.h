#ifndef PAVOLEN_PLAYBACK_RECORDWND_H
#define PAVOLEN_PLAYBACK_RECORDWND_H

// The remote playback window: recordings kept on cameras and NVRs (LAN or
// cloud platform) played in four panes, with the record calendar, the
// device tree, the time line and the replay controls. It is the receiver of
// the player-device layer's task A: every device answer, device event and
// platform message reaches it as a posted QDravikEvent copy.
//
// The members are spread over files by concern: recordwnd.cpp (frame,
// events, timers, full screen), recordwnd_selection.cpp (device and pane
// choice), recordwnd_search.cpp (record search), recordwnd_replay.cpp
// (start, stop, pause, answers), recordwnd_speed.cpp (speed, step, seek,
// sound), recordwnd_panes.cpp (the pane cells).
//
// Threads: GUI thread only.

#include "archiverecord.h"
#include "playerdevice.h"
#include "replayrender.h"

#include <QMap>
#include <QModelIndex>
#include <QMutex>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

class DeviceTree;
class MyCalendar;
class QComboBox;
class QDate;
class QDateTimeEdit;
class RecordDownload;
class QDravikEvent;
class QIcon;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QMouseEvent;
class QNvrWebMessageBox;
class QPushButton;
class QSlider;
class QTimer;
class TimeLine;
class VideoWnd;

class RecordWnd : public QWidget, public PlaybackWindowLink
{
    Q_OBJECT
public:
    explicit RecordWnd(QWidget *parent = nullptr);
    ~RecordWnd() override;

    // ---- Called by the playback page ----
    void closeWindow();
    void moveOverlays();
    void stopAllReplay();
    void setElectronicZoom(bool on);
    bool isDownloading() const { return bool(m_downloadDevice); }

    // ---- PlaybackWindowLink (the player-device registry) ----
    QObject *eventReceiver() override { return this; }
    void devDataChange(const PlayerDevicePtr &oldDev, const PlayerDevicePtr &dev) override;
    void devDataChange() override;
    void devStatusChange(const PlayerDevicePtr &dev) override;
    void devStatusChange() override;
    void removeDevice(const PlayerDevicePtr &dev) override;
    void stopDeviceReplay(const PlayerDevicePtr &dev) override;
    void addGroup(const QString &name) override;
    void delGroup(const QString &name) override;

    // ---- Device and pane selection ----
    bool isDeviceUsable(const PlayerDevicePtr &dev) const;
    PlayerDevicePtr paneDevice(int pane) const;
    void assignPane(int pane, const PlayerDevicePtr &dev);
    void clearPane(int pane);
    void syncChannelSpeedText(const PlayerDevicePtr &dev);
    // A click on pane `index` (-1: the selected pane again, after its
    // device changed): the pane's device becomes the selected device.
    void selectPane(int index);
    void resetPlayState(const PlayerDevicePtr &dev);
    // Under a platform log-in a tree click first has the main window give
    // the platform streams to playback (it sets this at start).
    static void setLiveViewRelease(std::function<void()> release);
    // "name(channel)" for a channel, the name otherwise.
    static QString currentDeviceText(const PlayerDevice &dev);

    // ---- Replay ----
    void startReplay(int pane, const ArchiveRecordPtr &record, int64_t timeMs);
    void stopReplay(const PlayerDevicePtr &dev);
    void stopSiblingChannelReplays(const PlayerDevicePtr &dev);
    void setFullScreen(bool on);

    // ---- Record search ----
    void storeQueryParams();
    void startDiskCheck();
    void startRecordSearch(const QString &id);
    void queryMonthMarks(const PlayerDevicePtr &dev, int year, int month);
    QString takePendingDiskCheck(const QString &serialId);
    // True when the NVR of the channel `dev` announces "Engineer_V1".
    static bool hasEngineerAbility(const PlayerDevicePtr &dev);

    // ---- Download, capture and manual recording of a replay ----
    // (recordwnd_download.cpp, recordwnd_capture.cpp, recordwnd_typefilter.cpp)
    void updateDownloadControls(const PlayerDevicePtr &dev);
    int stopManualRecord(const PlayerDevicePtr &dev);
    int toggleManualRecord();
    void capturePane(const PlayerDevicePtr &dev);
    // The window's one download (made on first use).
    RecordDownload *download();

    // ---- State read by the pages and tests ----
    int selectedPane() const { return m_selectedPane; }
    PlayerDevicePtr selectedDevice() const { return m_selectedDevice; }
    QString selectedId() const { return m_selectedId; }
    TimeLine *timeLine() const { return m_timeLine; }
    MyCalendar *calendar() const { return m_calendar; }
    DeviceTree *deviceTree() const { return m_deviceTree; }
    VideoWnd *videoWnd() const { return m_videoWnd; }
    VideoWnd *fullScreenWnd() const { return m_fullScreenWnd; }
    QNvrWebMessageBox *messageBox() const { return m_msgBox; }
    int64_t timeCursor() const { return m_timeCursor; }
    QStringList pendingDiskChecks() const { return m_pendingDiskChecks; }
    // The cell of a pane in the normal grid (null when absent) and its
    // renderer as the device layer sees it.
    QWidget *paneCell(int pane) const;
    static ReplayRender *cellRender(QWidget *cell);

signals:
    void MenuAscOrder();
    void MenuDesOrder();
    void devDataChanged();
    void devDataChanged(PlayerDevicePtr oldDev, PlayerDevicePtr dev);
    void devStatusChanged();
    void devStatusChanged(PlayerDevicePtr dev);
    void removeDev(PlayerDevicePtr dev);
    void addTreeGroup(QString name);
    void delTreeGroup(QString name);

public slots:
    void showUp();

    // Frame and tree.
    void onGroupMenu(const QPoint &pos);
    void onMenuAscOrder();
    void onMenuDesOrder();
    void onTxtFilterChanged(const QString &text);
    void onBtnDeviceFilter(bool);
    void onCalendarSelectionChanged();

    // Selection.
    void onDeviceItemClicked(const QModelIndex &index);
    void onRenderChecked();

    // Search.
    void onBtnQueryClicked(bool);
    void onCalendarClicked(const QDate &date);
    void onCalendarCurrentPageChanged(int year, int month);
    void onCbxSourceIndexChanged(int index);

    // Replay control.
    void onBtnPlayClicked(bool checked);
    void onBtnStopClicked(bool);
    void onRenderTimeout(int index);
    void onTimestampOverAllRecord();
    void onUpdateSurface();
    void onUpdatePlayButtons();

    // Speed, step, seek, sound, full screen.
    void onBtnFastClicked(bool);
    void onBtnSlowClicked(bool);
    void onBtnFrameSkipClicked(bool);
    void onBtnPrevClicked(bool);
    void onBtnNextClicked(bool);
    void onTimeLineRecordSelected(ArchiveRecordPtr record, int index, qint64 time);
    void onBtnVolumeClicked(bool checked);
    void onVolumeChanged(int value);
    void onVolumeEnable(bool enable);
    void onBtnFullScreenClicked(bool);
    void onRenderMouseDoubleClick();
    void onRenderFullScreen(bool);
    void onRenderMousePress(QMouseEvent *);

    // Download.
    void onBtnStartDownoadClicked(bool);
    void onBtnEndDownoadClicked(bool);
    void onStartDownloadTimeout();

    // Capture, manual recording, pane menu.
    void onBtnCaptureClicked(bool);
    void onBtnManualRecordClicked(bool);
    void onCaptured(char *path, int width, int height, int *lineSizes, int format, char *data, int size);
    void onRenderCustomContextMenuRequested(const QPoint &pos);
    void onActCapture();
    void onActFullMode();
    void onActStandardMode();
    void onOpenDirectory();

    // Record-type filter buttons.
    void onBtnOrdinaryClicked(bool checked);
    void onBtnMoveClicked(bool checked);
    void onBtnAlarmClicked(bool checked);
    void onBtnVehicleShapeClicked(bool checked);
    void onBtnHumanShapeClicked(bool checked);
    void onBtnLicensePlateClicked(bool checked);
    void onBtnHumanFaceClicked(bool checked);
    void onBtnAnimalClicked(bool checked);
    void onBtnHighParabolaClicked(bool checked);

protected:
    void customEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initWindow();
    void buildUi();
    QWidget *buildLeftColumn(int width, int calendarHeight);
    void buildControlBar(class QBoxLayout *layout);
    void buildRecordTypeRow(class QBoxLayout *layout);
    void initGroupMenu();
    void showMessage(const QString &title, const QString &text);
    QPushButton *button(const char *name) const;
    void setButtonEnabled(const char *name, bool on);

    // Event intake.
    void onDeviceEvent(int64_t handle, int code, const QString &text);
    void onDeviceResponse(int64_t handle, int code, const QByteArray &text, const QDravikEvent &event);
    void onPlatformMessage(const QDravikEvent &event);
    void onPlatformReplayResult(const QByteArray &message);
    void onPlatformDownloadError(const QByteArray &message);
    void onDownloadProgress(const QByteArray &message);
    void onDownloadResult(const PlayerDevicePtr &dev, int result, const QByteArray &text);
    void showReplayRefusal(const PlayerDevicePtr &dev, int result);
    void resendSpeed(const PlayerDevicePtr &dev);
    // A stalled replay restarts a pause after its stop; a stop or start of
    // the device meanwhile (null: of any device) cancels that.
    void cancelStallRestart(const PlayerDevice *dev);
    // The device a replay answer under a log-in handle is about.
    PlayerDevicePtr replayOfAnswer(const PlayerDevicePtr &dev) const;

    // Search answers.
    void onDiskCheckReply(const PlayerDevicePtr &nvr, const QByteArray &text);
    void onPlatformDiskCheckReply(const QString &text);
    void onMonthReply(const PlayerDevicePtr &dev, const QByteArray &text);
    void onPlatformMonthReply(const QByteArray &message);
    void onDayRecordsReply(const PlayerDevicePtr &dev, const QByteArray &text);
    void onPlatformDayRecords(const QString &devId);
    void onRecordFileListReply(const PlayerDevicePtr &dev, int64_t result);
    void playDayRecords(const PlayerDevicePtr &target);
    void showDayOnTimeLine(const PlayerDevicePtr &target);
    void runSearchForSelected();
    PlayerDevicePtr answerTarget(const PlayerDevicePtr &dev, int channelId) const;

    // Selection helpers.
    void showCurrentDevice(const PlayerDevice &dev);
    void resetSelectedButtons();

    // Panes.
    int paneIndexOfCell(QObject *cell) const;
    void setCellChecked(QWidget *cell, bool on);
    void setCellInfoText(QWidget *cell, const QString &text);
    void setCellDeviceId(QWidget *cell, const QString &id);
    QString cellDeviceId(QWidget *cell) const;
    bool isCellPlaying(QWidget *cell) const;
    bool isCellPaused(QWidget *cell) const;
    void setCellPause(QWidget *cell, bool on);
    // Full screen: the full-screen cell takes the normal cell's display
    // mode and record-status bar, and gives the display mode back.
    void takeOverCell(QWidget *cell, QWidget *full);
    void giveBackCell(QWidget *full, QWidget *cell);
    void setDeviceCell(const PlayerDevicePtr &dev, QWidget *cell);
    QWidget *deviceCell(const PlayerDevicePtr &dev) const;
    static QString speedText(int speed);
    // A zero-ended text field of a platform message (at most length bytes).
    static QString payloadText(const QByteArray &payload, int offset, int length);

    QMenu *m_groupMenu = nullptr;
    QAction *m_actAscSort = nullptr;
    QAction *m_actDescSort = nullptr;
    QPushButton *m_btnPlay = nullptr;
    int m_queryTimerId = 0;
    int m_refreshTimerId = 0;
    MyCalendar *m_calendar = nullptr;
    QLabel *m_lblCurrentDevice = nullptr;
    QComboBox *m_cbxSource = nullptr;
    QComboBox *m_cbxRecordType = nullptr;
    QComboBox *m_cbxMediaType = nullptr;
    QComboBox *m_cbxStream = nullptr;
    DeviceTree *m_deviceTree = nullptr;
    QLineEdit *m_editFilter = nullptr;
    TimeLine *m_timeLine = nullptr;
    int m_selectedPane = 0;
    int64_t m_timeCursor = 0;
    QString m_selectedId;
    PlayerDevicePtr m_selectedDevice;
    VideoWnd *m_videoWnd = nullptr;
    QDateTimeEdit *m_editStartTime = nullptr;
    QDateTimeEdit *m_editEndTime = nullptr;
    QPushButton *m_btnStartDownload = nullptr;
    QPushButton *m_btnEndDownload = nullptr;
    QLabel *m_lblBackup = nullptr;
    QLabel *m_lblProgress = nullptr;
    QNvrWebMessageBox *m_msgBox = nullptr;
    VideoWnd *m_fullScreenWnd = nullptr;
    int m_fullScreen = 0;
    PlayerDevicePtr m_downloadDevice;
    // The device the "Record Backup" labels speak of (the last download's).
    QString m_backupId;
    QTimer *m_downloadTimer = nullptr;
    QMap<int, PlayerDevicePtr> m_paneDevices;
    mutable QMutex m_paneMutex;
    QStringList m_pendingDiskChecks;
    QMap<const PlayerDevice *, QTimer *> m_stallRestarts;
    QSlider *m_sldVolume = nullptr;
    // Download, pane menu and record types.
    RecordDownload *m_download = nullptr;
    PlayerDevicePtr m_menuDevice;
    void onRecordTypeClicked(int flag, bool checked);
};

#endif
