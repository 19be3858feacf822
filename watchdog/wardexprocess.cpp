#include "wardexprocess.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wardex {

namespace {

std::string procPath(pid_t pid, const char *entry)
{
    return "/proc/" + std::to_string(pid) + "/" + entry;
}

// An ended process that is not reaped yet still shows its name.
bool isZombie(pid_t pid)
{
    std::FILE *file = std::fopen(procPath(pid, "stat").c_str(), "r");
    if (!file)
        return true; // gone meanwhile
    char text[512];
    const size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[length] = '\0';
    // "pid (name) S ...": the state follows the last ')'.
    const char *close = std::strrchr(text, ')');
    return !close || close[1] != ' ' || close[2] == 'Z' || close[2] == 'X' || close[2] == '\0';
}

bool isOurs(pid_t pid)
{
    struct stat info {};
    return ::stat(("/proc/" + std::to_string(pid)).c_str(), &info) == 0 && info.st_uid == ::getuid();
}

int pidfdOpen(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

} // namespace

std::string executablePath(pid_t pid)
{
    char target[4096];
    const ssize_t length = ::readlink(procPath(pid, "exe").c_str(), target, sizeof target - 1);
    if (length <= 0)
        return std::string();
    std::string path(target, size_t(length));
    // A replaced or deleted program reads "<path> (deleted)".
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

std::string resolvedPath(const std::string &folder, const std::string &name)
{
    const std::string path = folder + "/" + name;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::vector<pid_t> findProcesses(const std::string &path)
{
    std::vector<pid_t> found;
    DIR *proc = path.empty() ? nullptr : ::opendir("/proc");
    if (!proc)
        return found;
    const pid_t self = ::getpid();
    while (const dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const long id = std::strtol(entry->d_name, &end, 10);
        if (id <= 0 || !end || *end != '\0' || pid_t(id) == self)
            continue;
        const pid_t pid = pid_t(id);
        if (isOurs(pid) && executablePath(pid) == path && !isZombie(pid))
            found.push_back(pid);
    }
    ::closedir(proc);
    return found;
}

bool waitForEnd(pid_t pid, int waitMs)
{
    const int pidfd = pidfdOpen(pid);
    if (pidfd < 0)
        return errno == ESRCH;
    pollfd ended{pidfd, POLLIN, 0};
    int ready;
    while ((ready = ::poll(&ended, 1, waitMs)) < 0 && errno == EINTR) {
    }
    ::close(pidfd);
    return ready > 0;
}

long long processAgeMs(pid_t pid)
{
    std::FILE *file = std::fopen(procPath(pid, "stat").c_str(), "r");
    if (!file)
        return -1;
    char text[1024];
    const size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[length] = '\0';
    // "pid (name) state ppid ...": the start time is the 22nd field, the
    // 20th after the name, in clock ticks since boot.
    const char *at = std::strrchr(text, ')');
    for (int field = 0; at && field < 20; ++field)
        at = std::strchr(at + 1, ' ');
    if (!at)
        return -1;
    char *end = nullptr;
    const unsigned long long ticks = std::strtoull(at + 1, &end, 10);
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    timespec now{};
    if (end == at + 1 || perSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const long long started = static_cast<long long>(ticks) * 1000 / perSecond;
    const long long age = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000 - started;
    return age < 0 ? 0 : age;
}

bool reapChild(pid_t pid, ChildEnd &end)
{
    int status = 0;
    pid_t ended;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (ended <= 0)
        return false;
    end.pid = ended;
    end.signalled = WIFSIGNALED(status);
    end.code = end.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    return true;
}

KillResult killProcessAt(pid_t pid, const std::string &path, int waitMs, int &error)
{
    error = 0;
    // A process descriptor names this very process even if its id is reused
    // later, so the executable checked is the one of the process signalled.
    const int pidfd = pidfdOpen(pid);
    if (pidfd < 0 && errno != ENOSYS) {
        error = errno;
        return KillResult::OpenFailed;
    }
    if (executablePath(pid) != path || !isOurs(pid) || isZombie(pid)) {
        if (pidfd >= 0)
            ::close(pidfd);
        return KillResult::NotOurs;
    }
    const long sent = pidfd >= 0 ? ::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) : ::kill(pid, SIGKILL);
    if (sent != 0) {
        error = errno;
        if (pidfd >= 0)
            ::close(pidfd);
        return KillResult::SignalFailed;
    }
    if (pidfd >= 0) {
        // A restart while the old process still ends would find the client's
        // single-instance lock held and give up.
        pollfd ended{pidfd, POLLIN, 0};
        while (::poll(&ended, 1, waitMs) < 0 && errno == EINTR) {
        }
        ::close(pidfd);
    }
    return KillResult::Killed;
}

pid_t startProgram(const std::string &path, int &error)
{
    error = 0;
    // The child reports a failed exec through this pipe; a successful exec
    // closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        error = errno;
        return -1;
    }
    char *const arguments[] = {const_cast<char *>(path.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return -1;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        ::setsid();
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        for (int number = 1; number < NSIG; ++number)
            ::sigaction(number, &standard, nullptr);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // Every descriptor but 0-2 closes on exec; the report pipe stays open
        // for a failed one.
        if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
            const long last = std::min(::sysconf(_SC_OPEN_MAX), 65536L);
            for (int fd = 3; fd < last; ++fd)
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        ::execv(path.c_str(), arguments);
        const int failure = errno;
        if (::write(report[1], &failure, sizeof failure) < 0) {
        }
        ::_exit(127);
    }
    ::close(report[1]);
    int failure = 0;
    ssize_t got;
    while ((got = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got > 0) {
        error = failure;
        return -1;
    }
    return child;
}

} // namespace wardex
