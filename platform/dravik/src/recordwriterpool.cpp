/*
 * Hands ready streams to detached threads, first come, first served: post appends to the queue,
 * and run takes from the front and serves with the pool's lock released.
 */
#include "recordwriterpool.h"

#include "recordstream.h"

#include <pthread.h>

namespace dravik {

RecordWriterPool &RecordWriterPool::instance()
{
    static RecordWriterPool *pool = new RecordWriterPool;
    return *pool;
}

RecordWriterPool::RecordWriterPool()
{
    for (int i = 0; i < kThreads; ++i)
        std::thread([this] { run(); }).detach();
}

void RecordWriterPool::post(RecordStream *stream)
{
    bool wake;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ready.push_back(stream);
        // Busy threads look at the queue again before they wait, so a signal is needed only when
        // one is idle.
        wake = m_idle > 0;
    }
    if (wake)
        m_wake.notify_one();
}

void RecordWriterPool::run()
{
    pthread_setname_np(pthread_self(), "dravik-record");
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // A woken thread may find the queue already emptied by another, hence the loop.
        while (m_ready.empty()) {
            ++m_idle;
            m_wake.wait(lock);
            --m_idle;
        }
        RecordStream *stream = m_ready.front();
        m_ready.pop_front();
        lock.unlock();
        const bool more = stream->service();
        lock.lock();
        // Behind the others that are waiting, so a busy stream cannot
        // starve them.
        if (more)
            m_ready.push_back(stream);
    }
}

}  // namespace dravik
