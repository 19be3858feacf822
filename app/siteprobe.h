#ifndef PAVOLEN_APP_SITEPROBE_H
#define PAVOLEN_APP_SITEPROBE_H

// Measures a start of the client for bench/site. Enabled by
// PAVOLEN_SITE_PROBE=1 in the environment; nothing else sets it.
// PAVOLEN_SITE_PROBE_RENDER=0|1 sets the render mode of this run (not
// stored). It presses
// the log-in dialog's button, then prints on standard output, one
// "siteprobe: KEY VALUE" line each (times in ms since main() began):
//   window      the main window painted and its event loop answering
//   online      every LAN device of the list logged in (or "timeout")
//   gap.*       the longest lateness of a 5 ms timer on the GUI thread
// With PAVOLEN_SITE_PROBE_PANES=N it then opens N panes (layout 64, the
// first N single-lens cameras of the list), waits 5 s, prints "measure",
// measures for PAVOLEN_SITE_PROBE_SECONDS (30) and prints the pictures per
// second of the panes, the longest gap and the resident memory, then ends
// the program.

#include <QElapsedTimer>
#include <QObject>
#include <QVector>

class LoginWidget;
class MainviewVideoWidget;
class QTimer;
class QWidget;

class SiteProbe : public QObject
{
    Q_OBJECT
public:
    // The probe of this run, or null when the variable is not set. Call
    // once the local settings are loaded.
    static SiteProbe *startIfRequested();

    void watchLogin(LoginWidget *login);
    void watchWindow(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SiteProbe();
    qint64 now() const; // ms since the process started
    void report(const char *key, const QString &value);
    void tick();
    void pollOnline();
    void openPanes();
    void startMeasuring();
    void finish();

    QElapsedTimer m_clock;
    qint64 m_clockOffset = 0;
    QTimer *m_gapTimer = nullptr;
    qint64 m_lastTick = -1;
    qint64 m_gapBeforeWindow = 0; // up to the usable window
    qint64 m_gapStart = 0;        // from the usable window to every device online
    qint64 m_gapRunning = 0;      // the current phase after that
    qint64 m_gapAt = 0;
    QWidget *m_window = nullptr;
    bool m_windowUsable = false;
    bool m_allOnline = false;
    int m_panesWanted = 0;
    int m_seconds = 30;
    MainviewVideoWidget *m_grid = nullptr;
    QVector<quint64> m_framesAtStart;
    qint64 m_measureStart = 0;
};

#endif
