// A stand-in client for the start-up tests: the real application object and
// crash handler without the windows. Every copy appends what happened to it
// to the file named by PROBE_LOG ("primary <pid>", "secondary <pid>",
// "showUp <pid>"), so copies started detached can be followed too.
//
//   instance_probe              hold the instance until ended
//   instance_probe restart      take the instance, then restart at once
//   instance_probe crash segv|abort|fpe
//                               take the instance, then crash; the report
//                               goes under $PROBE_CRASH_DIR/CrashDir

#include "crashhandler.h"
#include "singleapplication.h"

#include <QFile>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

void note(const QByteArray &what)
{
    QFile log(QString::fromLocal8Bit(qgetenv("PROBE_LOG")));
    if (log.open(QIODevice::Append)) {
        log.write(what + ' ' + QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        log.close();
    }
}

[[noreturn]] void crash(const QByteArray &how)
{
    if (how == "abort")
        abort();
    if (how == "fpe")
        raise(SIGFPE);
    raise(SIGSEGV);
    abort();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(qEnvironmentVariableIsSet("PROBE_TITLE")
                                             ? QString::fromUtf8(qgetenv("PROBE_TITLE"))
                                             : QStringLiteral("Pavolen"));
    QCoreApplication::setOrganizationName(QStringLiteral("harlux"));
    SingleApplication app(argc, argv);
    if (app.isSecondaryInstance()) {
        note("secondary");
        return 0;
    }
    CrashHandler::install(QString::fromLocal8Bit(qgetenv("PROBE_CRASH_DIR")));
    QObject::connect(&app, &SingleApplication::showUp, [] { note("showUp"); });
    note("primary");

    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "restart")
        QTimer::singleShot(0, &app, [] { restartApplication(); });
    else if (mode == "crash")
        QTimer::singleShot(0, &app, [&] { crash(argc > 2 ? QByteArray(argv[2]) : QByteArray("segv")); });
    return app.exec();
}
