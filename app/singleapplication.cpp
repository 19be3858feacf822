#include "singleapplication.h"

#include "installfolder.h"
#include "logger.h"
#include "singleinstance.h"
#include "systemutils.h"

#include <QProcess>

#include <cstdio>

namespace {

// Set in the environment of a restarted copy: its predecessor may still be
// ending, so it waits for the instance instead of giving up at once.
const char kRestartVariable[] = "PAVOLEN_RESTARTED";
constexpr int kRestartWaitMs = 5000;

} // namespace

SingleApplication::SingleApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // One instance per install: the key names the program's folder, so a
    // copy of the client in another folder of the same user is a first
    // instance of its own, while a second start from this folder wakes us.
    const QString folder = InstallFolder::ofThisProgram();
    const QString key = SingleInstanceGuard::makeKey(organizationName(), applicationName()) + QLatin1Char('-')
        + InstallFolder::tag(folder);
    m_guard = new SingleInstanceGuard(key, QString(), this);

    const bool restarted = qEnvironmentVariableIsSet(kRestartVariable);
    qunsetenv(kRestartVariable); // not for our own children
    switch (m_guard->acquire(restarted ? kRestartWaitMs : 0)) {
    case SingleInstanceGuard::Primary:
        if (!m_guard->errorString().isEmpty())
            writeLog(0, "single instance: %s", qPrintable(m_guard->errorString()));
        connect(m_guard, &SingleInstanceGuard::activated, this, &SingleApplication::slotConnectionEstablished);
        break;
    case SingleInstanceGuard::Secondary: {
        m_secondary = true;
        const bool woken = m_guard->notifyPrimary();
        // Nothing is shown; whoever started us from a terminal or a script
        // learns why nothing came up.
        const QByteArray text = QStringLiteral("%1: the client of %2 already runs (process %3); %4")
                                    .arg(applicationName(), folder)
                                    .arg(m_guard->primaryPid())
                                    .arg(woken ? QStringLiteral("it was brought to the front")
                                               : QStringLiteral("it did not answer"))
                                    .toLocal8Bit();
        fprintf(stderr, "%s\n", text.constData());
        writeLog(0, "single instance: %s", text.constData());
        break;
    }
    case SingleInstanceGuard::Failed:
        // No lock can be made (a read-only runtime folder): run unguarded
        // rather than refuse to start at all.
        writeLog(0, "single instance check unavailable: %s", qPrintable(m_guard->errorString()));
        break;
    }
}

SingleApplication::~SingleApplication()
{
    releaseInstance();
}

void SingleApplication::releaseInstance()
{
    if (m_guard)
        m_guard->release();
}

void SingleApplication::slotConnectionEstablished()
{
    emit showUp();
}

void restartApplication()
{
    if (auto *app = qobject_cast<SingleApplication *>(QCoreApplication::instance()))
        app->releaseInstance();
    // This copy ends by itself: the watchdog is to ask the new one only.
    stopAnsweringWatchdog();
    QCoreApplication::exit(kRestartExitCode);

    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments({});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kRestartVariable), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        writeLog(0, "restartApplication: cannot start %s", qPrintable(QCoreApplication::applicationFilePath()));
}
