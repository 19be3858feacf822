#include "wardexdaemon.h"

#include "wardexlog.h"
#include "wardexpaths.h"
#include "wardexping.h"
#include "wardexprocess.h"

#include <cerrno>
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

// Starts the watched program from the working folder, by its absolute path:
// 0 started, -1 start failed, -2 no executable there.
int restartProcess(const Watch &watch)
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
    logCrash(0, "Wardex restartProcess success retAC:%d retCP:%d path:%s!\n", 0, int(child), path.c_str());
    return 0;
}

// Ends a client that does not answer, as found in a fresh process list.
void forceKillProcess(const Watch &watch)
{
    logCrash(0, "Wardex forceKillProcess and restartProcess!\n");
    const pid_t pid = findProcess(watch.name);
    logCrash(0, "Wardex kill the process g_ProcessName:%s id:%d\n", watch.name.c_str(), int(pid));
    if (pid == 0)
        return;
    int error = 0;
    switch (killProcessNamed(pid, watch.name, kKillWaitMs, error)) {
    case KillResult::Killed:
        // Its socket stays behind after a kill.
        if (!watch.folder.empty())
            ::unlink(pingSocketPath(watch.folder, pid).c_str());
        break;
    case KillResult::NotNamed:
        logCrash(0, "Wardex the process id:%d is no longer %s!\n", int(pid), watch.name.c_str());
        break;
    case KillResult::OpenFailed:
        logCrash(0, "Wardex OpenProcess failured lastError:%d\n", error);
        break;
    case KillResult::SignalFailed:
        logCrash(0, "Wardex TerminateProcess failured ret:%d lastError:%d\n", 0, error);
        break;
    }
}

// One cycle; returns the wait before the next one.
int runCycle(const Watch &watch)
{
    const pid_t pid = findProcess(watch.name);
    if (pid == 0) {
        logCrash(0, "Wardex First restartProcess!\n");
    } else {
        int error = 0;
        // Without a runtime folder there is no answer to wait for; a running
        // client is then left alone.
        const bool answered =
            watch.folder.empty() || processAnswers(pingSocketPath(watch.folder, pid), watch.timings.answerTimeoutMs, error);
        logCrash(1, "Wardex SendMessageTimeout ret:%d lastError:%d\n", answered ? 1 : 0, error);
        if (answered) {
            logCrash(1, "Sleep 5s\n");
            return watch.timings.answeredWaitMs;
        }
        forceKillProcess(watch);
    }
    restartProcess(watch);
    logCrash(1, "Sleep 40s\n");
    return watch.timings.restartWaitMs;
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
        int lockFd = -1; // held open until the process ends
        switch (takeInstanceLock(watch.folder, lockFd)) {
        case LockResult::Held:
            logCrash(0, "Wardex is already started!\n");
            return -1;
        case LockResult::Failed:
            logCrash(0, "Wardex lock failured: %s!\n", lockFilePath(watch.folder).c_str());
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
