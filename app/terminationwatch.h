#pragma once

#include <QObject>

class QSocketNotifier;

// A request to end the client from outside (SIGTERM from `kill` or the end of
// the session, SIGINT from Ctrl+C in its terminal, SIGHUP when the terminal
// goes) arrives as requested() on the GUI thread, so the client can end the
// way its user would end it: its watchdog first, so that it is not started
// again, then its streams and devices. A second signal of the same kind
// ends the process at once, should the orderly end hang.
class TerminationWatch : public QObject
{
    Q_OBJECT

public:
    explicit TerminationWatch(QObject *parent = nullptr);
    ~TerminationWatch() override;

    // False when the signals could not be caught (they then end the process
    // at once, as before).
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void requested(int signal);

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
};
