// failwrites.h. The real calls are found with dlsym(RTLD_NEXT), which in a
// sanitizer build are the sanitizer's own, and through them the C library's.
#include "failwrites.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Takes the place of the C library's write calls and makes those to paths under a prefix fail with
// EIO, passing the rest on to the real functions. The prefix comes from failwrites_set(), called
// directly or at load time from the environment. Each wrapper asks fails(), which finds the
// descriptor's path and counts the hits. g_on is a quick test without the lock; g_mutex guards the
// prefix.
std::mutex g_mutex;
char g_prefix[PATH_MAX];
std::atomic<bool> g_on{false};
std::atomic<int> g_count{0};
bool g_verbose = false;
char g_while[PATH_MAX];  // fail only while this file exists (empty: always)

// The preloaded library takes its prefix from the environment.
__attribute__((constructor)) void fromEnvironment()
{
    const char *prefix = std::getenv("PAVOLEN_FAIL_WRITES_UNDER");
    if (prefix && *prefix) {
        g_verbose = true;
        const char *flag = std::getenv("PAVOLEN_FAIL_WRITES_WHILE");
        std::snprintf(g_while, sizeof g_while, "%s", flag ? flag : "");
        // Comes last: the release store to g_on publishes g_verbose and g_while to threads that
        // read g_on with acquire.
        failwrites_set(prefix);
    }
}

bool fails(int fd)
{
    if (!g_on.load(std::memory_order_acquire) || (g_while[0] && ::access(g_while, F_OK) != 0))
        return false;
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink() adds no terminator, hence the spare byte. For a bad descriptor it fails, and the
    // real call reports the error.
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    bool hit;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // g_on is read again under the lock: after a switch-off the prefix is empty, and comparing
        // zero characters would match every path.
        hit = g_on.load() && std::strncmp(path, g_prefix, std::strlen(g_prefix)) == 0;
    }
    if (!hit)
        return false;
    g_count.fetch_add(1);
    if (g_verbose) {
        char line[PATH_MAX + 64];
        const int len = std::snprintf(line, sizeof line, "failwrites: write to %s failed (EIO)\n", path);
        using Write = ssize_t (*)(int, const void *, size_t);
        // The real write, since calling write() here would lead back into fails().
        static const Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
        if (real && len > 0)
            real(2, line, size_t(std::min<int>(len, int(sizeof line) - 1)));
    }
    // Set last, as the calls above may change errno.
    errno = EIO;
    return true;
}

template <class F>
F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void failwrites_set(const char *prefix)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const bool on = prefix && *prefix;
    // A null or empty prefix switches the failures off; the count is kept.
    std::snprintf(g_prefix, sizeof g_prefix, "%s", on ? prefix : "");
    g_on.store(on, std::memory_order_release);
}

int failwrites_count(void)
{
    // Counts since the process started, so compare two readings.
    return g_count.load();
}

ssize_t write(int fd, const void *data, size_t size)
{
    // Looked up once, on the first call.
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    return fails(fd) ? -1 : real(fd, data, size);
}

ssize_t writev(int fd, const struct iovec *iov, int count)
{
    static const auto real = next<ssize_t (*)(int, const struct iovec *, int)>("writev");
    return fails(fd) ? -1 : real(fd, iov, count);
}

ssize_t pwrite(int fd, const void *data, size_t size, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    return fails(fd) ? -1 : real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void *data, size_t size, off64_t offset)
{
    // A symbol of its own, used by code built for 64-bit file offsets.
    static const auto real = next<ssize_t (*)(int, const void *, size_t, off64_t)>("pwrite64");
    return fails(fd) ? -1 : real(fd, data, size, offset);
}

ssize_t pwritev(int fd, const struct iovec *iov, int count, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const struct iovec *, int, off_t)>("pwritev");
    return fails(fd) ? -1 : real(fd, iov, count, offset);
}

}  // extern "C"
