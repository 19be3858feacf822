// devsim: plays Harlux cameras, NVRs and the cloud platform on loopback
// until it is told to stop (SIGINT / SIGTERM).
#include "devsim.h"
#include "seedclient.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <memory>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Global because a signal handler gets no context argument. The handler writes to [1] and the
// event loop watches [0].
int g_signalPipe[2] = {-1, -1};

// The signal number is ignored, so SIGINT and SIGTERM end the program the same way.
void onSignal(int)
{
    const char c = 1;
    // Only async-signal-safe calls here: wake the event loop through the pipe.
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

} // namespace

// Exit codes: 2 when the scenario can't be loaded; 1 when seeding, the socket pair or the
// simulator's start fails; otherwise 0 after seeding, or the event loop's own result.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("devsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated cameras, NVRs and cloud platform on loopback."));
    parser.addHelpOption();
    QCommandLineOption scenarioOption(QStringList{QStringLiteral("s"), QStringLiteral("scenario")},
                                      QStringLiteral("Scenario file (JSON)."), QStringLiteral("FILE"),
                                      devsim::defaultScenarioPath());
    parser.addOption(scenarioOption);
    QCommandLineOption seedOption(QStringLiteral("seed-client"),
                                  QStringLiteral("Add the scenario's devices to the device list of the client "
                                                 "in FOLDER once (a fresh database), then exit."),
                                  QStringLiteral("FOLDER"));
    parser.addOption(seedOption);
    QCommandLineOption userOption(QStringLiteral("seed-user"), QStringLiteral("Local user to seed (admin)."),
                                  QStringLiteral("USER"), QStringLiteral("admin"));
    parser.addOption(userOption);
    QCommandLineOption realisticOption(
        QStringLiteral("realistic"),
        QStringLiteral("Stream camera-like video (moving texture, sub-stream 640x360 near 512 kbit/s, main "
                       "stream 1920x1080 near 4 Mbit/s) instead of the light test loop."));
    parser.addOption(realisticOption);
    QCommandLineOption controlOption(
        QStringLiteral("control-stdin"),
        QStringLiteral("Read commands from standard input, one a line: \"restart ID MS\" (the device drops "
                       "every connection and is down for MS milliseconds), \"drop ID\" (closes its "
                       "connections), \"hold-streams ID on|off\" (stream requests wait for their answer), "
                       "\"hold-answers ID CODE on|off\" (answers to command CODE wait), \"move ID ADDRESS\" "
                       "(the device takes another loopback address). Benchmarks and trials use it."));
    parser.addOption(controlOption);
    // Handles --help and unknown options by printing a text and ending the process, so the code
    // below sees only a valid command line.
    parser.process(app);

    devsim::Scenario scenario;
    QString error;
    if (!devsim::Scenario::fromFile(parser.value(scenarioOption), &scenario, &error)) {
        std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
        return 2;
    }
    // Must come before the simulator is built, which takes the scenario in its constructor.
    if (parser.isSet(realisticOption))
        scenario.realisticVideo = true;

    // Seeding returns before signal handling is set up or a simulator exists, so it binds none of
    // the scenario's ports.
    if (parser.isSet(seedOption)) {
        QString message;
        const devsim::SeedResult seeded = devsim::seedClientDatabase(
            scenario, parser.value(seedOption), parser.value(userOption).toUtf8(), &message);
        std::printf("devsim: %s\n", qPrintable(message));
        return seeded == devsim::SeedResult::Failed ? 1 : 0;
    }

    // Created before the handlers are installed, so onSignal() has a valid descriptor from its
    // first call.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        std::perror("devsim: socketpair");
        return 1;
    }
    // The notifier's slot runs in the event loop, not in the signal handler, so it may call Qt
    // freely. A signal that arrives during start-up leaves its byte waiting, and the loop quits
    // once it runs.
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] {
        char c;
        // Takes the byte out, or the notifier would fire for it again.
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &c, 1);
        QCoreApplication::quit();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by the signal are resumed where possible instead of failing with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    devsim::Simulator sim(scenario);
    if (!sim.start(&error)) {
        std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("devsim: serving %s\n", qPrintable(parser.value(scenarioOption)));
    for (const QString &line : sim.describe())
        std::printf("  %s\n", qPrintable(line));
    // Output to a pipe is block-buffered; without the flush, a program waiting for these lines
    // might not see them while devsim runs.
    std::fflush(stdout);

    // Commands of a benchmark that drives the devices from outside.
    std::unique_ptr<QSocketNotifier> control;
    if (parser.isSet(controlOption)) {
        control = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        // sim and control are captured by reference; both are locals of main() and outlive
        // app.exec(), where this slot runs.
        QObject::connect(control.get(), &QSocketNotifier::activated, &app, [&sim, &control] {
            // Keeps an unfinished line between calls: "drop ca" followed by "m-1" and a newline
            // runs once, as "drop cam-1".
            static QByteArray pending;
            char buffer[4096];
            // One read per activation, since a second could block the event loop. Input left over
            // makes the notifier fire again.
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                // At end of input the descriptor stays readable, so an enabled notifier would fire
                // without pause.
                control->setEnabled(false); // end of input: keep serving
                return;
            }
            pending.append(buffer, int(n));
            int end;
            // A single read may hold several commands; each complete line is cut off and run in
            // order.
            while ((end = pending.indexOf('\n')) >= 0) {
                // simplified() also removes a trailing carriage return. Splitting an empty line
                // still gives one empty word, so words[0] exists, and the last test below skips
                // such a line silently.
                const QList<QByteArray> words = pending.left(end).simplified().split(' ');
                pending.remove(0, end + 1);
                const QString id = words.size() > 1 ? QString::fromUtf8(words[1]) : QString();
                // A command with too few words fails its test and ends up as unknown, as
                // "hold-streams cam-1" does. "restart cam-1" uses 1000 ms, while a negative time
                // keeps the device down. "answer cam-1 8 -1" sets result -1 for command 8 and
                // "answer cam-1" clears the set answers, so the longer form is tested first.
                // "stall-transfers cam-1 4096" stalls once 4096 bytes are held; "off" ends it.
                if (words[0] == "restart" && !id.isEmpty())
                    sim.restartDevice(id, words.size() > 2 ? words[2].toInt() : 1000);
                else if (words[0] == "drop" && !id.isEmpty())
                    sim.dropConnections(id);
                else if (words[0] == "hold-streams" && words.size() > 2)
                    sim.holdStreamReplies(id, words[2] == "on");
                else if (words[0] == "hold-answers" && words.size() > 3)
                    sim.holdAnswers(id, words[2].toInt(), words[3] == "on");
                else if (words[0] == "answer" && words.size() > 3)
                    sim.setAnswer(id, words[2].toInt(), words[3].toInt(), QByteArray());
                else if (words[0] == "answer" && words.size() > 1)
                    sim.clearAnswers(id);
                else if (words[0] == "stall-transfers" && words.size() > 2)
                    sim.setTransferFault(id, words[2] == "off" ? devsim::TransferFault::None
                                                               : devsim::TransferFault::Stall,
                                         words[2].toLongLong());
                else if (words[0] == "move" && words.size() > 2 && !id.isEmpty()) {
                    // The move is carried out while the arguments are evaluated, so the line
                    // reports its finished outcome to whoever sent the command.
                    std::printf("devsim: %s %s\n", qPrintable(id),
                                sim.moveDevice(id, QString::fromUtf8(words[2])) ? "moved" : "not moved");
                    std::fflush(stdout);
                }
                else if (!words[0].isEmpty())
                    std::fprintf(stderr, "devsim: unknown command \"%s\"\n", words[0].constData());
            }
        });
    }

    // Runs until quit() is called by the signal notifier; the end of standard input doesn't end
    // it.
    const int rc = app.exec();
    // Stopped explicitly rather than by the destructor, so that "stopped" is printed only after
    // the connections are closed and the I/O thread has joined.
    sim.stop();
    std::printf("devsim: stopped\n");
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    return rc;
}
