#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// Makes sure one copy of a program runs per user and key (the client's key
// names its install folder too, so two installs run side by side).
//
// The first instance holds a lock file (a run killed with SIGKILL leaves a
// lock whose process is gone, which QLockFile treats as stale, so it never
// blocks the next start) and listens on a local server of the same key. A
// later start finds the lock held, connects to the server to wake the first
// instance, and ends. The connection itself is the whole message.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    enum Result { Primary, Secondary, Failed };

    // runtimeDir: folder of the lock file and the server socket; empty means
    // userRuntimeDir().
    explicit SingleInstanceGuard(const QString &key, const QString &runtimeDir = QString(),
                                 QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    // "harlux" + "My Title" -> "harluxMy Title": everything but word
    // characters, '-', '.' and blanks is dropped.
    static QString makeKey(const QString &organisation, const QString &application);

    // The user's runtime folder (XDG_RUNTIME_DIR) or, without one,
    // "<temporary folder>/pavolen-<uid>", created with mode 0700 and used
    // only when it is a real folder owned by this user. Empty (with the
    // reason in error) when no such folder can be had.
    static QString userRuntimeDir(QString *error = nullptr);

    // Takes the lock and starts listening. retryMs > 0 keeps trying the lock
    // for that long (a restarted program whose predecessor is still ending).
    Result acquire(int retryMs = 0);

    // Secondary only: wakes the first instance. Retries a refused connection
    // until timeoutMs passed, as the first instance may have its lock but not
    // yet its server. True when the connection was made.
    bool notifyPrimary(int timeoutMs = 1000);

    // Gives the instance up: the server stops and the lock is removed, so a
    // new process can become the first instance (used by a restart).
    void release();

    bool isPrimary() const { return m_primary; }
    QString key() const { return m_key; }
    QString lockFilePath() const { return m_lockPath; }
    QString serverPath() const { return m_serverPath; }
    QString errorString() const { return m_error; }
    // Secondary: the id of the process that holds the lock, 0 when unknown.
    qint64 primaryPid() const;

signals:
    // Another start of the same key connected.
    void activated();

private slots:
    void onNewConnection();

private:
    QString m_key;
    QString m_lockPath;
    QString m_serverPath;
    QString m_error;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
};
