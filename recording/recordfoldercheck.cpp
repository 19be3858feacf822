/*
 * One worker thread, started when the first folder is queued, takes folders from a queue that
 * callers fill under m_mutex. It lets the lock go while it works on a folder, so more can be
 * queued meanwhile, and sleeps on m_wake when the queue is empty. The destructor raises the stop
 * flag, wakes the worker and joins it.
 */
#include "recordfoldercheck.h"

#include "logger.h"
#include "recordjobs_p.h"

#include <dravik.h>

#include <QDir>
#include <QFile>
#include <QThread>

RecordFolderCheck::~RecordFolderCheck()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    if (m_thread)
        m_thread->wait();
}

void RecordFolderCheck::check(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    // A folder leaves the queue before its check begins, so one being checked right now can be
    // queued again.
    if (m_stop || m_queue.contains(folder))
        return;
    m_queue << folder;
    if (!m_thread) {
        m_thread.reset(QThread::create([this] { run(); }));
        m_thread->start(QThread::LowPriority);
    }
    m_wake.wakeAll();
}

void RecordFolderCheck::run()
{
    QMutexLocker lock(&m_mutex);
    while (!m_stop) {
        if (m_queue.isEmpty()) {
            m_wake.wait(&m_mutex);
            continue;
        }
        const QString folder = m_queue.takeFirst();
        lock.unlock();
        // m_stop is atomic because it is read in here without the lock.
        checkFolder(folder, m_stop);
        lock.relock();
    }
}

void RecordFolderCheck::checkFolder(const QString &folder, const std::atomic<bool> &stop)
{
    const QByteArray path = QFile::encodeName(folder);
    int mended = 0, left = 0;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files, QDir::Name)) {
        // A stop skips the index as well.
        if (stop.load())
            return;
        const int rc = QX_Loc_RepairRecordFile(QFile::encodeName(folder + name).constData());
        if (rc == 1)
            ++mended;
        else if (rc == QX_ERR_WRITE_FAILED)
            ++left;
    }
    QString error;
    // Comes after the loop, so the index is built from files already mended.
    const recordfiles::IndexCheck index = recordfiles::rebuildDayIndex(folder, &error);
    if (index == recordfiles::IndexCheck::WriteFailed)
        writeLog(0, "record folder check: record index cannot be written, path=%s, error=%s", path.constData(),
                 error.toUtf8().constData());
    if (mended > 0 || left > 0 || index == recordfiles::IndexCheck::Rebuilt)
        writeLog(0, "record folder check, path=%s, files mended=%d, not mended=%d, index %s", path.constData(), mended,
                 left, index == recordfiles::IndexCheck::Rebuilt ? "rebuilt" : "kept");
}
