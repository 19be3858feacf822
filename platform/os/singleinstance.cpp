#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// sockaddr_un holds 108 bytes; keep some room for the terminating zero.
constexpr int kMaxSocketPath = 100;

} // namespace

QString SingleInstanceGuard::userRuntimeDir(QString *error)
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QDir(QString::fromLocal8Bit(xdg)).exists())
        return QString::fromLocal8Bit(xdg);

    // No runtime folder of the user's own: a folder of ours under the
    // temporary folder, one per user, that nobody else can write. A folder
    // of that name that someone else made (or a link) is not used, so no
    // other user can hold our lock or answer on our socket.
    const QString dir = QDir::tempPath() + QStringLiteral("/pavolen-%1").arg(uint(geteuid()));
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("cannot create %1: %2").arg(dir, QString::fromLocal8Bit(strerror(errno)));
        return QString();
    }
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        if (error)
            *error = QStringLiteral("%1 is not a folder of this user").arg(dir);
        return QString();
    }
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) {
        if (error)
            *error = QStringLiteral("%1 is open to other users").arg(dir);
        return QString();
    }
    return dir;
}

SingleInstanceGuard::SingleInstanceGuard(const QString &key, const QString &runtimeDir, QObject *parent)
    : QObject(parent), m_key(key)
{
    const QString dir = runtimeDir.isEmpty() ? userRuntimeDir(&m_error) : runtimeDir;
    if (dir.isEmpty())
        return; // acquire() fails with m_error
    QString base = dir + QLatin1Char('/') + key;
    if (base.toLocal8Bit().size() + 5 > kMaxSocketPath) {
        // A long title would not fit a socket address: name the files by a
        // digest of the key instead, which is just as unique.
        const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
        base = dir + QLatin1String("/harlux-") + QString::fromLatin1(digest.left(24));
    }
    m_lockPath = base + QLatin1String(".lock");
    m_serverPath = base + QLatin1String(".sock");
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Only a lock whose process is gone is stale; age alone never is, since
    // the first instance may run for weeks.
    m_lock->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

QString SingleInstanceGuard::makeKey(const QString &organisation, const QString &application)
{
    static const QRegularExpression notAllowed(QStringLiteral("[^\\w\\-. ]"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString key = organisation + application;
    key.remove(notAllowed);
    return key;
}

SingleInstanceGuard::Result SingleInstanceGuard::acquire(int retryMs)
{
    if (m_primary)
        return Primary;
    if (!m_lock)
        return Failed;
    if (!m_lock->tryLock(qMax(0, retryMs))) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return Secondary;
        m_error = tr("Cannot create the lock file %1").arg(m_lockPath);
        return Failed;
    }
    m_primary = true;
    m_server = new QLocalServer(this);
    // The lock is ours, so a socket file left by a killed run is stale.
    QLocalServer::removeServer(m_serverPath);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverPath)) {
        // Still the only instance; later starts just cannot wake us.
        m_error = m_server->errorString();
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
    return Primary;
}

bool SingleInstanceGuard::notifyPrimary(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(m_serverPath, QIODevice::ReadWrite);
        const int left = qMax(0, timeoutMs - int(clock.elapsed()));
        if (socket.waitForConnected(qMin(left, 100))) {
            socket.disconnectFromServer();
            return true;
        }
        if (clock.elapsed() >= timeoutMs)
            return false;
        // The first instance has its lock but is not listening yet: the
        // kernel answers at once, so pause briefly before the next attempt.
        QThread::msleep(20);
    }
}

qint64 SingleInstanceGuard::primaryPid() const
{
    qint64 pid = 0;
    QString host, application;
    if (m_primary || !m_lock || !m_lock->getLockInfo(&pid, &host, &application))
        return 0;
    return pid;
}

void SingleInstanceGuard::release()
{
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
        QLocalServer::removeServer(m_serverPath);
    }
    if (m_primary && m_lock) {
        m_lock->unlock();
        m_primary = false;
    }
}

void SingleInstanceGuard::onNewConnection()
{
    while (QLocalSocket *connection = m_server ? m_server->nextPendingConnection() : nullptr) {
        connection->close();
        connection->deleteLater();
        emit activated();
    }
}
