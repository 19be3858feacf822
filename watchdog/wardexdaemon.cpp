#include "wardexdaemon.h"

#include "wardexlog.h"
#include "wardexpaths.h"
#include "wardexping.h"
#include "wardexprocess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace wardex {

namespace {

constexpr long kMaxWaitMs = 86400000;
// How long a killed client may take to end before its restart.
constexpr int kKillWaitMs = 5000;

struct Watch
{
    std::string name;   // the watched executable's file name (g_ProcessName)
    std::string folder; // runtime folder; empty when unusable
    Timings timings;
};

void sleepMs(int milliseconds)
{
    timespec left{milliseconds / 1000, long(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void setUpSignals()
{
    // SIGTERM and SIGINT keep their default action: Wardex ends at once, even
    // in the middle of a wait. Ignoring SIGCHLD makes the system reap the
    // clients Wardex starts, so a killed one never stays a zombie.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    action.sa_handler = SIG_IGN;
    ::sigaction(SIGCHLD, &action, nullptr);
    ::sigaction(SIGPIPE, &action, nullptr);
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGCHLD);
    ::sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

// The watched client: the executable of that name in the working folder.
std::string clientPath(const Watch &watch)
{
    char folder[4096];
    return ::getcwd(folder, sizeof folder) ? resolvedPath(folder, watch.name) : std::string();
}

// A client that finds another copy of itself running (or cannot start) ends
// while it starts: that is no restart. True once the new client answers, or
// when it still runs at the end of the wait.
bool clientStayed(const Watch &watch, pid_t child, int waitMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    constexpr int kStepMs = 200;
    while (Clock::now() < deadline) {
        if (waitForEnd(child, kStepMs))
            return false;
        int error = 0;
        if (!watch.folder.empty() && processAnswers(pingSocketPath(watch.folder, child), kStepMs, error))
            return true;
    }
    return !waitForEnd(child, 0);
}

// Starts the watched program from the working folder, by its absolute path:
// 0 started, -1 start failed, -2 no executable there. Waits at most waitMs to
// see the new client stay.
int restartProcess(const Watch &watch, int waitMs)
{
    char folder[4096];
    std::string path;
    int error = 0;
    if (::getcwd(folder, sizeof folder)) {
        path = std::string(folder) + "/" + watch.name;
        struct stat info {};
        if (path.size() > 4094)
            error = ENAMETOOLONG;
        else if (::access(path.c_str(), X_OK) != 0)
            error = errno;
        else if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            error = EACCES; // a folder passes the access test but is no program
    } else {
        error = errno;
    }
    if (error != 0) {
        logCrash(0, "Wardex restartProcess failured _access: %d!\n", -1);
        logCrash(0, "Wardex restartProcess failured _access lastError:%d path:%s!\n", error, path.c_str());
        return -2;
    }
    const pid_t child = startProgram(path, error);
    if (child < 0) {
        logCrash(0, "Wardex restartProcess failured CreateProcess: %d!\n", 0);
        logCrash(0, "Wardex restartProcess failured CreateProcess lastError:%d path:%s!\n", error, path.c_str());
        return -1;
    }
    if (!clientStayed(watch, child, waitMs)) {
        logCrash(0, "Wardex restartProcess failured the process id:%d ended while starting path:%s!\n", int(child),
                 path.c_str());
        return -1;
    }
    logCrash(0, "Wardex restartProcess success retAC:%d retCP:%d path:%s!\n", 0, int(child), path.c_str());
    return 0;
}

// Ends the client that does not answer, as found in a fresh process list.
void forceKillProcess(const Watch &watch, const std::string &path)
{
    logCrash(0, "Wardex forceKillProcess and restartProcess!\n");
    const std::vector<pid_t> clients = findProcesses(path);
    if (clients.empty())
        logCrash(0, "Wardex kill the process g_ProcessName:%s id:%d\n", watch.name.c_str(), 0);
    for (const pid_t pid : clients) {
        logCrash(0, "Wardex kill the process g_ProcessName:%s id:%d\n", watch.name.c_str(), int(pid));
        int error = 0;
        switch (killProcessAt(pid, path, kKillWaitMs, error)) {
        case KillResult::Killed:
            // Its socket stays behind after a kill.
            if (!watch.folder.empty())
                ::unlink(pingSocketPath(watch.folder, pid).c_str());
            break;
        case KillResult::NotOurs:
            logCrash(0, "Wardex the process id:%d no longer runs %s!\n", int(pid), path.c_str());
            break;
        case KillResult::OpenFailed:
            logCrash(0, "Wardex OpenProcess failured lastError:%d\n", error);
            break;
        case KillResult::SignalFailed:
            logCrash(0, "Wardex TerminateProcess failured ret:%d lastError:%d\n", 0, error);
            break;
        }
    }
}

// One cycle; returns the wait before the next one. Only the client of this
// folder is watched: a program of the same name run from elsewhere (another
// install, a test run) is never pinged, killed or counted.
int runCycle(const Watch &watch)
{
    const std::string path = clientPath(watch);
    const std::vector<pid_t> clients = findProcesses(path);
    if (clients.empty()) {
        logCrash(0, "Wardex First restartProcess!\n");
    } else {
        int error = 0;
        // Without a runtime folder there is no answer to wait for; a running
        // client is then left alone.
        bool answered = watch.folder.empty();
        for (size_t i = 0; i < clients.size() && !answered; ++i)
            answered = processAnswers(pingSocketPath(watch.folder, clients[i]), watch.timings.answerTimeoutMs, error);
        logCrash(1, "Wardex SendMessageTimeout ret:%d lastError:%d\n", answered ? 1 : 0, error);
        if (answered) {
            logCrash(1, "Sleep 5s\n");
            return watch.timings.answeredWaitMs;
        }
        forceKillProcess(watch, path);
    }
    // Watching the new client's start counts as part of the wait after it.
    const auto started = std::chrono::steady_clock::now();
    restartProcess(watch, watch.timings.restartWaitMs);
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    logCrash(1, "Sleep 40s\n");
    return int(std::max<long long>(0, watch.timings.restartWaitMs - spent.count()));
}

} // namespace

bool parseTimings(const char *text, Timings &timings)
{
    if (!text)
        return false;
    long values[3];
    const char *at = text;
    for (int i = 0; i < 3; ++i) {
        char *end = nullptr;
        errno = 0;
        values[i] = std::strtol(at, &end, 10);
        if (end == at || errno != 0 || values[i] < 1 || values[i] > kMaxWaitMs)
            return false;
        if (*end != (i < 2 ? ',' : '\0'))
            return false;
        at = end + 1;
    }
    timings = Timings{int(values[0]), int(values[1]), int(values[2])};
    return true;
}

bool isValidProcessName(const std::string &name)
{
    return name.size() <= kMaxProcessName && name.find('/') == std::string::npos;
}

int runWardex(int argc, char **argv)
{
    setUpSignals();
    Watch watch;
    watch.name = kDefaultProcessName;
    if (argc > 1) {
        logCrash(1, "Wardex cmd: %s %s\n", argv[0], argv[1]);
        watch.name = argv[1];
    }
    if (!isValidProcessName(watch.name)) {
        logCrash(0, "Wardex refuses the process name %s!\n", watch.name.c_str());
        return 2;
    }
    logCrash(0, "\n");
    logCrash(0, "Wardex start daemon %s %s_%s!\n", watch.name.c_str(), __DATE__, __TIME__);

    if (const char *timings = std::getenv(kTimingsVariable)) {
        if (!parseTimings(timings, watch.timings))
            logCrash(0, "Wardex ignores %s=%s!\n", kTimingsVariable, timings);
    }

    std::string error;
    if (!prepareRuntimeFolder(watch.folder, error)) {
        logCrash(0, "Wardex runtime folder failured: %s!\n", error.c_str());
        watch.folder.clear();
    } else {
        // One Wardex per install: its lock is named by the working folder,
        // the folder of the client it watches.
        char here[4096];
        const std::string install = ::getcwd(here, sizeof here) ? std::string(here) : std::string();
        int lockFd = -1; // held open until the process ends
        switch (takeInstanceLock(watch.folder, install, lockFd)) {
        case LockResult::Held:
            logCrash(0, "Wardex is already started!\n");
            return -1;
        case LockResult::Failed:
            logCrash(0, "Wardex lock failured: %s!\n", lockFilePath(watch.folder, install).c_str());
            break;
        case LockResult::Taken:
            break;
        }
    }

    sleepMs(watch.timings.restartWaitMs);
    for (;;)
        sleepMs(runCycle(watch));
}

} // namespace wardex
