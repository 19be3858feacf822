// The threads that write every record stream's files. A stream is handed
// to a thread when it has a fragment to write; one thread serves one stream
// at a time, so a stream's packets stay in order. A few threads for all
// streams, not one per stream: a thread that finds the next stream ready
// when it is done with one goes on without sleeping, so 64 cameras cost a
// few wake-ups a second instead of one a group of pictures each.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace dravik {

class RecordStream;

class RecordWriterPool {
public:
    // The process's pool, started on first use and never torn down, so
    // that writers stopped during the process's exit still drain.
    static RecordWriterPool &instance();

    // Queues a stream that has work; the caller makes sure a stream is
    // queued at most once at a time.
    void post(RecordStream *stream);

    static constexpr int kThreads = 4;

private:
    RecordWriterPool();
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<RecordStream *> m_ready;
    int m_idle = 0;
};

}  // namespace dravik
