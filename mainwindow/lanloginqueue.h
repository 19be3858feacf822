#ifndef PAVOLEN_MAINWINDOW_LANLOGINQUEUE_H
#define PAVOLEN_MAINWINDOW_LANLOGINQUEUE_H

// The log-in pass over the LAN devices of the list, a few devices per pass
// of the event loop: a site of hundreds of devices logs in without holding
// the window up, and the answers of the first devices are handled between
// the log-ins of the next ones.
//
// The devices are logged in in the order they were queued, each once. A
// device that left the registry while it waited (deleted, its address
// changed) or that was logged in or out by someone else meanwhile (an edit)
// is skipped: the queue holds its key and the handle it had, and checks both
// before the log-in. Records stay allocated for the whole run, so the kept
// pointer is only compared, never trusted on its own.
//
// GUI thread only.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>

class DeviceRegistry;
class QTimer;
struct DRV_DEV_INFO;

class LanLoginQueue : public QObject
{
    Q_OBJECT
public:
    using LogIn = std::function<void(DRV_DEV_INFO *)>;

    // The time one pass may spend on log-ins (at least one device is logged
    // in per pass, whatever its cost).
    static constexpr int kPassBudgetMs = 4;
    // Every queue's budget from now on (tests: 0 logs in one device per pass).
    static void setPassBudgetMs(int ms);

    explicit LanLoginQueue(QObject *parent = nullptr);
    ~LanLoginQueue() override;

    // Replaces whatever still waits with `keys` (the registry's keys, in log-in
    // order) and logs the first of them in at once. finished() follows the last
    // log-in, at once for an empty list.
    void start(DeviceRegistry *registry, const QStringList &keys, LogIn logIn);
    // Drops what still waits; no finished().
    void stop();

signals:
    void finished();

private:
    struct Entry {
        QString key;
        DRV_DEV_INFO *record = nullptr;
        int64_t handle = 0;
    };

    void runPass();

    DeviceRegistry *m_registry = nullptr;
    LogIn m_logIn;
    QVector<Entry> m_entries;
    int m_next = 0;
    QTimer *m_pass = nullptr;
};

#endif // PAVOLEN_MAINWINDOW_LANLOGINQUEUE_H
