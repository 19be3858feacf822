/*
 * Turns termination signals into a Qt signal. The handler writes the signal's number to a pipe,
 * and a notifier reads it in the event loop, where ordinary code may run.
 */
#include "terminationwatch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int number)
{
    // Async-signal-safe only: the next one of this kind ends the process.
    ::signal(number, SIG_DFL);
    const unsigned char byte = static_cast<unsigned char>(number);
    const int saved = errno;
    if (::write(g_pipe[1], &byte, 1) < 0) {
    }
    // The interrupted code may be about to read errno, which write() can change.
    errno = saved;
}

} // namespace

TerminationWatch::TerminationWatch(QObject *parent) : QObject(parent)
{
    // The pipe is shared by the process, so a second object made while the first lives stays idle.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatch::onReadable);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationWatch::~TerminationWatch()
{
    if (!m_notifier)
        return;
    // The handlers go before the pipe is closed; otherwise a late signal would write to a closed
    // descriptor.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (const int number : kSignals)
        ::sigaction(number, &standard, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationWatch::onReadable()
{
    unsigned char byte = 0;
    while (::read(g_pipe[0], &byte, 1) == 1)
        emit requested(int(byte));
}
