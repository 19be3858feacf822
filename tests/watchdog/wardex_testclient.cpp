// A small client for the watchdog's tests: the real liveness responder, or a
// responder that misbehaves in the way the first argument names.
//   (none)   answers like the client
//   block    answers, then blocks its GUI thread for good
//   garbage  answers "pang"          half     answers "po"
//   open     answers "pong" but never ends the connection
//   silent   has no answer socket at all
//   exit     ends at once with 0, as a second copy of the client does
//   slow     answers "pong" 1.5 s after each connection; notes in the file
//            WDCLIENT_LOG, with its id, "start", "ping" for a connection
//            still open after 0.3 s and "pong" for each answer sent (a
//            connection closed earlier, as the start check's are, is none)
// Without an argument the mode comes from WDCLIENT_MODE, so that a client
// Wardex starts (it passes no arguments) can misbehave too.
#include "livenessresponder.h"
#include "watchdogpaths.h"

#include <QCoreApplication>
#include <QFile>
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
    const auto note = [](const QByteArray &what) {
        QFile log(qEnvironmentVariable("WDCLIENT_LOG"));
        if (log.open(QIODevice::Append))
            log.write(what + ' ' + QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    };
    QString folder;
    if (!WatchdogPaths::prepareRuntimeFolder(&folder))
        return 1;
    QLocalServer server;
    if (!server.listen(WatchdogPaths::pingSocketPath(folder, QCoreApplication::applicationPid())))
        return 1;
    const bool slow = mode == QLatin1String("slow");
    if (slow)
        note("start");
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            if (slow) {
                QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                const auto open = [socket] { return socket->state() == QLocalSocket::ConnectedState; };
                QTimer::singleShot(300, socket, [open, note] {
                    if (open())
                        note("ping");
                });
                QTimer::singleShot(1500, socket, [socket, open, note] {
                    if (!open())
                        return;
                    socket->write("pong\n");
                    socket->disconnectFromServer();
                    note("pong");
                });
                continue;
            }
            socket->write(answer);
            if (mode != QLatin1String("open"))
                socket->disconnectFromServer();
        }
    });
    return app.exec();
}
