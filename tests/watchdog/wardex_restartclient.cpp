// A client for the watchdog's tests that restarts itself as "Change user"
// does: the client's own application object, answer to Wardex and restart
// (restartApplication), without the windows. Each copy appends "start <pid>"
// to the file WDRESTART_LOG names; the first copy restarts itself after
// WDRESTART_AFTER_MS, answering Wardex meanwhile unless WDRESTART_SILENT is
// set; every later copy answers only after WDRESTART_ANSWER_MS, as a client
// busy with its start does.
#include "singleapplication.h"
#include "systemutils.h"

#include <QFile>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("wdrestart"));
    QCoreApplication::setOrganizationName(QStringLiteral("harlux"));
    SingleApplication app(argc, argv);
    if (app.isSecondaryInstance())
        return 0;

    QFile log(qEnvironmentVariable("WDRESTART_LOG"));
    if (!log.open(QIODevice::ReadWrite | QIODevice::Append))
        return 1;
    const bool first = log.size() == 0;
    log.write("start " + QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    log.close();

    if (first) {
        if (!qEnvironmentVariableIsSet("WDRESTART_SILENT"))
            enableWatchdog(&app);
        QTimer::singleShot(qEnvironmentVariableIntValue("WDRESTART_AFTER_MS"), &app, [] { restartApplication(); });
    } else {
        QTimer::singleShot(qEnvironmentVariableIntValue("WDRESTART_ANSWER_MS"), &app, [&app] { enableWatchdog(&app); });
    }
    return app.exec();
}
