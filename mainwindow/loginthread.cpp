/*
 * Repeats a platform log-in on its own thread until it succeeds, fails for good or is told to
 * stop. run() announces an attempt, fetches the credentials, makes the attempt, reports the result
 * and sleeps on m_wake until the next one is due. m_stop is set, and checked before sleeping,
 * under m_waitMutex, so that a stop request is not missed. startRetrying() can start the loop
 * again after it has ended.
 */
#include "loginthread.h"

#include "loginsession.h"
#include "systemconfigstore.h"
#include "systemutils.h"

#include <dravik.h>

#include <QElapsedTimer>
#include <QMutexLocker>

#include <cstdio>

namespace {
const char kVersionText[] = "x64_1.0.7.2";
}

LoginThread::LoginThread(Credentials credentials)
    : QThread(nullptr)
    , m_credentials(std::move(credentials))
    , m_attempt(&LoginThread::platformLogin)
{
}

LoginThread::~LoginThread()
{
    // The loop uses the members of this object, and destroying a QThread that still runs aborts
    // the program, so the end is awaited first.
    stopAndWait();
}

void LoginThread::requestStop()
{
    // run() checks m_stop again under this mutex just before it sleeps. The request therefore
    // comes either before that check or during the wait, and cannot fall between them and leave
    // the thread asleep for a whole interval.
    QMutexLocker lock(&m_waitMutex);
    m_stop.store(1);
    m_wake.wakeAll();
}

void LoginThread::startRetrying(bool delayFirst)
{
    // A running loop keeps its own delay and stop flags; the call changes nothing then. Otherwise
    // both are set before start(), because run() reads them at once.
    if (isRunning())
        return;
    m_delayFirst.store(delayFirst);
    m_stop.store(0);
    start();
}

void LoginThread::stopAndWait()
{
    requestStop();
    wait();
}

bool LoginThread::isFinalResult(int result)
{
    switch (result) {
    case QX_PERR_USER_NOT_FIND:
    case QX_PERR_INVALID_SESSION:
    case QX_PERR_AUTH_CODE_NULL:
    case QX_PERR_USER_PASSWORD:
    case QX_PERR_VERSION_STOPPED:
        return true;
    default:
        return false;
    }
}

QByteArray LoginThread::clientId()
{
    char date[512] = {};
    buildDateText(date, int(sizeof date));
    char id[1024] = {};
    std::snprintf(id, sizeof id, "Pavolen_%s_%s", kVersionText, date);
    return QByteArray(id);
}

int LoginThread::platformLogin(const QByteArray &user, const QByteArray &password)
{
    const SystemConfigStore &store = SystemConfigStore::instance();
    const QByteArray host = store.platformHost().toUtf8();
    const int result = QX_Login(user.constData(), password.constData(), host.constData(),
                                store.platformPort(), clientId().constData(), "", "");
    // isFinalResult() does not list this result, so the retry loop goes on and its next attempt
    // runs with the new work mode.
    if (result == QX_PERR_SERVER_MODE)
        QX_SetWorkMode(0);
    return result;
}

void LoginThread::run()
{
    // Reading the flag also clears it, so the delay serves a single run.
    const bool delayFirst = m_delayFirst.exchange(false);
    QElapsedTimer sinceAttempt;
    if (delayFirst)
        sinceAttempt.start();

    for (;;) {
        if (m_stop.load())
            break;
        // An invalid timer means that no attempt was made yet and none is to be delayed. The timer
        // restarts before the attempt, so the interval runs from start to start: with 5000 ms and
        // an attempt of 2000 ms the sleep is 3000 ms, and after an attempt longer than the
        // interval the next follows at once.
        if (!sinceAttempt.isValid() || sinceAttempt.elapsed() >= m_intervalMs.load()) {
            sinceAttempt.start();
            emit send(kAnnounce);

            QByteArray user;
            QByteArray password;
            if (m_credentials)
                m_credentials(&user, &password);
            const int result = m_attempt(user, password);
            // The password of the log-in is in place before the dialog hears
            // of the success.
            if (result == 0)
                copyCutUtf8(loggedInPassword, int(sizeof loggedInPassword), password);
            emit send(result);
            if (result == 0)
                break;
            if (isFinalResult(result))
                break;
            continue;
        }
        // Sleep until the next attempt is due or a stop request arrives.
        QMutexLocker lock(&m_waitMutex);
        if (m_stop.load())
            break;
        // The wait may end early; the loop then goes round and works out the remaining time again.
        const qint64 left = m_intervalMs.load() - sinceAttempt.elapsed();
        if (left > 0)
            m_wake.wait(&m_waitMutex, static_cast<unsigned long>(left));
    }
    // Also set when the loop ended by itself, so stopRequested() is true whenever no loop is
    // active.
    m_stop.store(1);
}
