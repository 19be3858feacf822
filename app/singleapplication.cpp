#include "singleapplication.h"

#include "logger.h"
#include "singleinstance.h"

#include <QProcess>

namespace {

// Set in the environment of a restarted copy: its predecessor may still be
// ending, so it waits for the instance instead of giving up at once.
const char kRestartVariable[] = "PAVOLEN_RESTARTED";
constexpr int kRestartWaitMs = 5000;

} // namespace

SingleApplication::SingleApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    const QString key = SingleInstanceGuard::makeKey(organizationName(), applicationName());
    m_guard = new SingleInstanceGuard(key, QString(), this);

    const bool restarted = qEnvironmentVariableIsSet(kRestartVariable);
    qunsetenv(kRestartVariable); // not for our own children
    switch (m_guard->acquire(restarted ? kRestartWaitMs : 0)) {
    case SingleInstanceGuard::Primary:
        if (!m_guard->errorString().isEmpty())
            writeLog(0, "single instance: %s", qPrintable(m_guard->errorString()));
        connect(m_guard, &SingleInstanceGuard::activated, this, &SingleApplication::slotConnectionEstablished);
        break;
    case SingleInstanceGuard::Secondary:
        m_secondary = true;
        m_guard->notifyPrimary();
        break;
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
