// A small client for the watchdog's tests: the real liveness responder, or a
// responder that misbehaves in the way the first argument names.
//   (none)   answers like the client
//   block    answers, then blocks its GUI thread for good
//   garbage  answers "pang"          half     answers "po"
//   open     answers "pong" but never ends the connection
//   silent   has no answer socket at all
//   exit     ends at once with 0, as a second copy of the client does
// Without an argument the mode comes from WDCLIENT_MODE, so that a client
// Wardex starts (it passes no arguments) can misbehave too.
#include "livenessresponder.h"
#include "watchdogpaths.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("WDCLIENT_MODE");
    if (mode == QLatin1String("exit"))
        return 0;

    if (mode.isEmpty() || mode == QLatin1String("block")) {
        auto *responder = new LivenessResponder(&app);
        if (!responder->start()) {
            fprintf(stderr, "wardex_testclient: %s\n", qPrintable(responder->errorString()));
            return 1;
        }
        if (mode == QLatin1String("block"))
            QTimer::singleShot(0, [] {
                for (;;)
                    ::pause();
            });
        return app.exec();
    }
    if (mode == QLatin1String("silent"))
        return app.exec();

    const QByteArray answer = mode == QLatin1String("garbage") ? "pang\n" : mode == QLatin1String("half") ? "po" : "pong\n";
    QString folder;
    if (!WatchdogPaths::prepareRuntimeFolder(&folder))
        return 1;
    QLocalServer server;
    if (!server.listen(WatchdogPaths::pingSocketPath(folder, QCoreApplication::applicationPid())))
        return 1;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            socket->write(answer);
            if (mode != QLatin1String("open"))
                socket->disconnectFromServer();
        }
    });
    return app.exec();
}
