#pragma once

#include "net.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

namespace dravik {

// Requests sent on one connection and not answered yet, keyed by sequence
// number. A caller may block until its answer arrives, the connection fails
// or a deadline passes; answers to requests nobody waits for are handed back
// to the connection's thread to deliver.
template <typename Info>
class PendingRequests
{
public:
    static constexpr size_t kMaxPending = 4096;

    // False when too many requests are outstanding.
    bool add(uint32_t seq, const Info &info, bool wait)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_entries.size() >= kMaxPending)
            return false;
        m_entries.emplace(seq, Entry{info, wait});
        return true;
    }

    void remove(uint32_t seq)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.erase(seq);
    }

    enum class Answer { Unknown, Waiter, Deliver };

    // Records the answer to seq and returns the request's info in *info. A
    // blocked caller is woken (Waiter); otherwise the request is taken out
    // for the caller to deliver (Deliver).
    Answer answer(uint32_t seq, int result, Info *info)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = m_entries.find(seq);
        if (it == m_entries.end())
            return Answer::Unknown;
        *info = it->second.info;
        if (it->second.wait) {
            it->second.done = true;
            it->second.result = result;
            lock.unlock();
            m_cond.notify_all();
            return Answer::Waiter;
        }
        m_entries.erase(it);
        return Answer::Deliver;
    }

    // Registers seq, sends it with send() and, when asked to wait, blocks
    // for its answer until the deadline. Answers QX_OK for a request nobody
    // waits for, busy when too many are outstanding, notSent when send()
    // fails or the connection goes, timedOut at the deadline.
    template <typename Send>
    int exchange(uint32_t seq, const Info &info, bool wait, Send &&send, int timeoutMs, int busy, int notSent,
                 int timedOut)
    {
        if (!add(seq, info, wait))
            return busy;
        if (!send()) {
            remove(seq);
            return notSent;
        }
        if (!wait)
            return 0;
        return this->wait(seq, Clock::now() + std::chrono::milliseconds(timeoutMs), notSent, timedOut);
    }

    // Blocks until seq is answered or failed (its result), dropped (gone) or
    // the deadline passes (timedOut).
    int wait(uint32_t seq, Clock::time_point deadline, int gone, int timedOut)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait_until(lock, deadline, [&] {
            auto it = m_entries.find(seq);
            return it == m_entries.end() || it->second.done;
        });
        auto it = m_entries.find(seq);
        if (it == m_entries.end())
            return gone;
        const int result = it->second.done ? it->second.result : timedOut;
        m_entries.erase(it);
        return result;
    }

    // The connection is gone: blocked callers get code, the rest is dropped.
    void failAll(int code)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->second.wait && !it->second.done) {
                it->second.done = true;
                it->second.result = code;
                ++it;
            } else {
                it = m_entries.erase(it);
            }
        }
        m_cond.notify_all();
    }

private:
    struct Entry {
        Info info;
        bool wait;
        bool done = false;
        int result = 0;
    };

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<uint32_t, Entry> m_entries;
};

}  // namespace dravik
