#ifndef PAVOLEN_RECORDING_RECORDFOLDERCHECK_H
#define PAVOLEN_RECORDING_RECORDFOLDERCHECK_H

// Looks after day folders of the client's own recordings, on a thread of its
// own so that no recording waits for it: gives each record file whose
// writing was cut (a crash, a full or failing disk) its end and length, and
// rebuilds the day index from the files when it is missing, empty, damaged
// or lacks minutes that a file spans. The record manager queues the newest
// day folder of every channel at log-in and each day folder a recording
// starts to write.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <memory>

class QThread;

class RecordFolderCheck
{
public:
    RecordFolderCheck() = default;
    // Ends the check under way at its next file and joins the thread.
    ~RecordFolderCheck();
    RecordFolderCheck(const RecordFolderCheck &) = delete;
    RecordFolderCheck &operator=(const RecordFolderCheck &) = delete;

    // Queues a day folder (a local path ending in "/"); one already queued
    // is not queued twice.
    void check(const QString &folder);

private:
    void run();
    // Mends the folder's cut files (until `stop` is set), then its index.
    static void checkFolder(const QString &folder, const std::atomic<bool> &stop);

    QMutex m_mutex;
    QWaitCondition m_wake;
    QStringList m_queue;
    std::atomic<bool> m_stop{false};
    std::unique_ptr<QThread> m_thread;
};

#endif // PAVOLEN_RECORDING_RECORDFOLDERCHECK_H
