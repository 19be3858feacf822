#ifndef PAVOLEN_CORE_SHAREDVALUE_H
#define PAVOLEN_CORE_SHAREDVALUE_H

// A field of a device record that one thread writes while others read it:
// a device's online state (set on the GUI thread, polled by the recording
// threads), a stream's recording flag and record writer (set by the
// recording threads, read by the panes and the device lists). Loads and
// stores are atomic and ordered: what the writer stored before a value is
// seen by whoever sees the value. It reads, assigns and copies as a T.

#include <atomic>

template <typename T>
class SharedValue
{
public:
    constexpr SharedValue() noexcept = default;
    // Explicit, so that `flag ? field : 0` stays a T.
    constexpr explicit SharedValue(T value) noexcept : m_value(value) {}
    SharedValue(const SharedValue &other) noexcept : m_value(other.load()) {}
    SharedValue &operator=(const SharedValue &other) noexcept
    {
        store(other.load());
        return *this;
    }
    SharedValue &operator=(T value) noexcept
    {
        store(value);
        return *this;
    }
    operator T() const noexcept { return load(); }

    T load() const noexcept { return m_value.load(std::memory_order_acquire); }
    void store(T value) noexcept { m_value.store(value, std::memory_order_release); }

private:
    std::atomic<T> m_value{T()};
};

#endif // PAVOLEN_CORE_SHAREDVALUE_H
