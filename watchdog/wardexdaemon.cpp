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
    pid_t awaited = 0;  // a starting client left alone, until it answers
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
    // in the middle of a wait. SIGCHLD keeps its default too, so that the
    // clients Wardex starts stay to be collected: how one ended tells a client
    // that ended by itself from one that died (reapChild; no zombie stays
    // past the next cycle).
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGCHLD, &action, nullptr);
    action.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &action, nullptr);
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGCHLD);
    ::sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

// Milliseconds from start to now on the monotonic clock, within [0, most]:
// a wait derived from it is never longer than planned.
int spentSince(std::chrono::steady_clock::time_point start, int most)
{
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return int(std::clamp<long long>(spent.count(), 0, most));
}

void logEnd(const ChildEnd &end)
{
    if (end.signalled)
        logCrash(0, "Wardex the process id:%d died of signal %d!\n", int(end.pid), end.code);
    else
        logCrash(0, "Wardex the process id:%d ended by itself with exit code %d!\n", int(end.pid), end.code);
}

// Collects (and logs) the ends of clients Wardex started, also those that
// ended between two cycles.
void reapChildren()
{
    ChildEnd end;
    while (reapChild(-1, end))
        logEnd(end);
}

// The watched client: the executable of that name in the working folder.
std::string clientPath(const Watch &watch)
{
    char folder[4096];
    return ::getcwd(folder, sizeof folder) ? resolvedPath(folder, watch.name) : std::string();
}

// A client that has run for less than the wait after a restart (one its own
// user restarted, one still coming up) has not had its time to answer. The
// time left of the start wait that ends first, with that client; 0 when
// every client has had its time.
int startWaitLeft(const Watch &watch, const std::vector<pid_t> &clients, pid_t &starting)
{
    long long left = 0;
    for (const pid_t pid : clients) {
        const long long age = processAgeMs(pid);
        if (age < 0 || age >= watch.timings.restartWaitMs)
            continue;
        const long long remaining = watch.timings.restartWaitMs - age;
        if (left == 0 || remaining < left) {
            left = remaining;
            starting = pid;
        }
    }
    return int(left);
}

enum class Start { Stayed, HandedOver, Ended };

// Watches a client Wardex just started for at most waitMs. It stays once it
// answers, or when it still runs at the end of the wait. One that ends
// while it starts either handed over to another copy (it restarted itself,
// as "Change user" does, or found a copy running: successor names that
// one), or ended with none left: no restart.
Start watchStart(const Watch &watch, const std::string &path, pid_t child, int waitMs, pid_t &successor)
{
    const auto start = std::chrono::steady_clock::now();
    constexpr int kStepMs = 200;
    bool ended = false;
    while (spentSince(start, waitMs) < waitMs) {
        if ((ended = waitForEnd(child, kStepMs)))
            break;
        int error = 0;
        if (!watch.folder.empty() && processAnswers(pingSocketPath(watch.folder, child), kStepMs, error))
            return Start::Stayed;
    }
    if (!ended && !waitForEnd(child, 0))
        return Start::Stayed;
    ChildEnd end;
    if (reapChild(child, end))
        logEnd(end);
    for (const pid_t pid : findProcesses(path)) {
        if (pid != child) {
            successor = pid;
            return Start::HandedOver;
        }
    }
    return Start::Ended;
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
    pid_t successor = 0;
    switch (watchStart(watch, resolvedPath(folder, watch.name), child, waitMs, successor)) {
    case Start::Stayed:
        break;
    case Start::HandedOver:
        // The copy that runs now is the client; its own start wait applies.
        logCrash(0, "Wardex restartProcess the process id:%d handed over to id:%d path:%s!\n", int(child),
                 int(successor), path.c_str());
        return 0;
    case Start::Ended:
        logCrash(0, "Wardex restartProcess failured the process id:%d ended while starting path:%s!\n", int(child),
                 path.c_str());
        return -1;
    }
    logCrash(0, "Wardex restartProcess success retAC:%d retCP:%d path:%s!\n", 0, int(child), path.c_str());
    return 0;
}

// Ends the clients that do not answer, as found in a fresh process list; a
// client in its start wait is left. True when one was left (or could not be
// ended): it is the client, and no other is started.
bool forceKillProcess(const Watch &watch, const std::string &path)
{
    logCrash(0, "Wardex forceKillProcess and restartProcess!\n");
    const std::vector<pid_t> clients = findProcesses(path);
    if (clients.empty())
        logCrash(0, "Wardex kill the process g_ProcessName:%s id:%d\n", watch.name.c_str(), 0);
    bool left = false;
    for (const pid_t pid : clients) {
        pid_t starting = 0;
        if (startWaitLeft(watch, {pid}, starting) > 0) {
            logCrash(0, "Wardex leaves the starting process id:%d alone!\n", int(pid));
            left = true;
            continue;
        }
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
    reapChildren();
    return left;
}

// One cycle; returns the wait before the next one. Only the client of this
// folder is watched: a program of the same name run from elsewhere (another
// install, a test run) is never pinged, killed or counted.
int runCycle(Watch &watch)
{
    reapChildren();
    const std::string path = clientPath(watch);
    const std::vector<pid_t> clients = findProcesses(path);
    if (clients.empty()) {
        logCrash(0, "Wardex First restartProcess!\n");
    } else {
        int error = 0;
        // Without a runtime folder there is no answer to wait for; a running
        // client is then left alone.
        bool answered = watch.folder.empty();
        pid_t answering = 0;
        for (size_t i = 0; i < clients.size() && !answered; ++i) {
            answered = processAnswers(pingSocketPath(watch.folder, clients[i]), watch.timings.answerTimeoutMs, error);
            answering = clients[i];
        }
        logCrash(1, "Wardex SendMessageTimeout ret:%d lastError:%d\n", answered ? 1 : 0, error);
        if (answered) {
            if (watch.awaited != 0 && answering == watch.awaited)
                logCrash(0, "Wardex the process id:%d answers!\n", int(answering));
            watch.awaited = 0;
            logCrash(1, "Sleep 5s\n");
            return watch.timings.answeredWaitMs;
        }
        // Not answering yet while it starts is no hang: it is asked again
        // when its start wait is over.
        pid_t starting = 0;
        if (const int left = startWaitLeft(watch, clients, starting)) {
            logCrash(0, "Wardex leaves the starting process id:%d alone for %d ms!\n", int(starting), left);
            watch.awaited = starting;
            return left;
        }
        watch.awaited = 0;
        if (forceKillProcess(watch, path))
            return watch.timings.restartWaitMs;
    }
    // What ended clients left behind.
    if (!watch.folder.empty())
        removeStaleSockets(watch.folder);
    // Watching the new client's start counts as part of the wait after it.
    const auto started = std::chrono::steady_clock::now();
    restartProcess(watch, watch.timings.restartWaitMs);
    logCrash(1, "Sleep 40s\n");
    return watch.timings.restartWaitMs - spentSince(started, watch.timings.restartWaitMs);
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
        removeStaleSockets(watch.folder);
    }

    sleepMs(watch.timings.restartWaitMs);
    for (;;)
        sleepMs(runCycle(watch));
}

} // namespace wardex
