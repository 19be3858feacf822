#ifndef PAVOLEN_PLAYBACK_RECORDDOWNLOAD_H
#define PAVOLEN_PLAYBACK_RECORDDOWNLOAD_H

// The one record download of the remote playback window: a span of one day
// of a device's recordings copied into an .mp4 file under the record folder.
// The download logs in on a device object of its own, follows the device's
// progress reports and results, and on a LAN restarts a download that stops
// moving from shortly before the point it had reached, into a new file.
//
// The window feeds it the clicks and the device's answers and shows what it
// reports: the progress text, the device text and hint messages. Everything
// runs on the GUI thread. The device wants pauses (after the log-in before
// the request, after a stop before the log-out, between a stalled
// download's stop and its restart): they run on a timer, never holding the
// GUI thread, and a stop in a pause replaces what was due after it.

#include "playerdevice.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

class RecordDownload : public QObject
{
    Q_OBJECT
public:
    // What the download asks of its window.
    struct Hooks
    {
        // Shows a message in the window's hint box (title, text).
        std::function<void(const QString &, const QString &)> showHint;
        // The hint box is on screen.
        std::function<bool()> hintVisible;
        // Asks a yes/no question (title, text); true for yes.
        std::function<bool(const QString &, const QString &)> ask;
        // Stops the replay of the selected pane.
        std::function<void()> stopReplay;
        // End of the last record of the time line's day (ms since the epoch).
        std::function<int64_t()> lastRecordEnd;
        // How long the device's pause of the given milliseconds takes here
        // (tests shorten it); unset: as given.
        std::function<int(int)> pauseMs;
        // The current local time.
        std::function<QDateTime()> now;
    };

    explicit RecordDownload(QObject *parent = nullptr);
    ~RecordDownload() override;

    void setHooks(const Hooks &hooks);
    // The folder the download files go to (the record folder of the layer).
    void setRecordFolder(const QString &folder) { m_recordFolder = folder; }

    // Starts a download of `device` from `start` to `end`: the log-in now,
    // the request after the device's pause. False when a check refused it
    // (and said why) or the log-in failed; a refused request ends it later
    // with the hint.
    bool start(const PlayerDevicePtr &device, const QDateTime &start, const QDateTime &end);
    // Ends the running download (the end button, a result, a replay stop):
    // the stop request now, the log-out and the texts after the device's
    // pause, then `then`. Without a download `then` runs at once.
    void stop(const std::function<void()> &then = {});

    // Progress text of the device (LAN event 55, platform message 8237).
    void onProgress(const QString &text);
    // A device event of the log-in `handle` (55 progress, 80 finished,
    // 3 connection lost under the platform log-in; the log-in's own events
    // while the request waits for it).
    void onDeviceEvent(int64_t handle, int type, const QString &text);
    // The device's answer 3013 with its signed result.
    void onDownloadResult(int result);
    // The platform's download result (message 8236).
    void onPlatformResult(int result);
    // The stall watchdog (LAN); run by the timer.
    void onWatchdog();

    // A download is set up, runs or is being stopped.
    bool isDownloading() const { return bool(m_device); }
    // A stop waits for its pause.
    bool isStopping() const { return m_stopping; }
    PlayerDevicePtr downloadingDevice() const { return m_device; }
    QString currentFile() const { return m_file; }
    int64_t progress() const { return m_progress; }
    bool isWatching() const { return m_timer.isActive(); }

    // "<folder>/<address>/CH_nn/yyyyMMddHHmmss.mp4": the address made one
    // safe folder name, nn the channel index + 1 (a camera's is 01).
    static QString targetFile(const QString &folder, const PlayerDevice &device, const QDateTime &now);
    // The name a download's file takes when the download broke off:
    // "<name>_incomplete.mp4" beside it, with the next free "_2", "_3"...
    // when that is taken.
    static QString incompleteFile(const QString &file);
    // The download controls are usable for this device (none, NVR kinds,
    // dual-lens channels, cameras that announce replay downloads).
    static bool controlsEnabled(const PlayerDevicePtr &device);

    static constexpr int kWatchdogMs = 10000;

signals:
    void progressText(const QString &text);
    void deviceText(const QString &text);
    // A download began or ended (downloadingDevice changed).
    void downloadingChanged();

private:
    bool isPlatform() const;
    // Runs `next` after the device's pause of `ms` (replacing what was due
    // after an earlier one); at once while the object goes away.
    void afterPause(int ms, std::function<void()> next);
    void onPauseEnd();
    void sendStart();
    void finishStop();
    void restartAfterStall();
    void setDevice(const PlayerDevicePtr &device);
    // Logs the downloading device out and forgets it.
    void dropDevice();
    // A new target file and its folder; false (and the hint) when the
    // folder cannot be made.
    bool prepareFile();
    int requestLan(const QString &startText);
    // Ends a start the library refused, with the hint.
    void failStart();
    // Ends a download that broke off: its file is kept, renamed as
    // incomplete, and the label and the hint say it failed.
    void failRunning();
    void hint(const QString &title, const QString &text);
    QDateTime now() const;

    Hooks m_hooks;
    QString m_recordFolder;
    PlayerDevicePtr m_device;
    int64_t m_start = 0;
    int64_t m_end = 0;
    int64_t m_progress = 0;
    int64_t m_lastProgress = 0;
    QString m_startText;
    QString m_endText;
    // The download's log-in is not up yet; the request waits for it.
    bool m_awaitingLogin = false;
    QString m_marker;
    QString m_file;
    QTimer m_timer;
    // The device's pauses.
    QTimer m_pause;
    std::function<void()> m_afterPause;
    bool m_starting = false;        // the request waits for its pause
    bool m_stopping = false;        // the log-out waits for its pause
    bool m_closing = false;         // the object goes away: no pauses
    bool m_failing = false;         // the stop ends a download that broke off
    QList<std::function<void()>> m_afterStop;
};

#endif
