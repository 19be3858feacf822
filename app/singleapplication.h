#pragma once

#include <QApplication>

class SingleInstanceGuard;

// The application object, which also makes sure one copy of the client runs
// per user, install folder and title (organisation name + application name,
// both set before it is built). A later start from the same folder wakes the
// first one, whose showUp() fires, says so on standard error and reports
// isSecondaryInstance(): main then ends with exit code 0 without showing
// anything.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(int &argc, char **argv);
    ~SingleApplication() override;

    bool isSecondaryInstance() const { return m_secondary; }
    // Gives up the instance so that a restarted copy can take it.
    void releaseInstance();

signals:
    void showUp();

private slots:
    void slotConnectionEstablished();

private:
    SingleInstanceGuard *m_guard = nullptr;
    bool m_secondary = false;
};

// Ends the event loop with exit code 777 and starts this program again,
// detached and without arguments. The instance is released first, and the
// new process waits a little for it if needed, so the restart is never
// taken for a second start.
void restartApplication();

// Exit code of a restart request.
constexpr int kRestartExitCode = 777;
