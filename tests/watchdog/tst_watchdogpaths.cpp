/*
 * Holds the path rules of the namespace wardex and of WatchdogPaths against each other. The tests
 * set up environment variables or files, run the rule of both sides, in one row or in two, and
 * expect the same result, down to the mode of the folder and the sockets left in it. m_dir serves
 * as the temporary folder and outlives the rows, so makeFallback first clears what an earlier row
 * left there, and cleanup puts the environment back after each row.
 */
#include "wardexpaths.h"
#include "watchdogpaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// Wardex and the client share no code, yet must find the same runtime folder,
// lock file and answer socket: both rules are held against each other here.
class TestWatchdogPaths : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Read when the test object is made, before a test changes the environment. A null value means
    // the variable was unset, which cleanup tells apart from set but empty.
    QByteArray m_xdg = qgetenv("XDG_RUNTIME_DIR");
    QByteArray m_tmp = qgetenv("TMPDIR");

    static void setVariable(const char *name, const QByteArray &value, bool set)
    {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    // Both sides are expected to come to this path once TMPDIR is m_dir and there is no session
    // folder; the user's id keeps users of one temporary folder apart.
    QString fallback() const { return m_dir.filePath(QStringLiteral("wardex-%1").arg(::getuid())); }

    // Puts a fresh form of the fallback folder in place.
    void makeFallback(const QString &form)
    {
        const QByteArray path = QFile::encodeName(fallback());
        ::unlink(path.constData());
        // unlink has taken away a link or a file by now, so this cannot go through a link and
        // empty the folder it points to; a real folder, which unlink leaves, goes here.
        QDir(fallback()).removeRecursively();
        if (form == "folder 0755" || form == "folder of another user")
            ::mkdir(path.constData(), 0755);
        if (form == "folder of another user")
            QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        if (form == "link") {
            QVERIFY(QDir().mkpath(m_dir.filePath("elsewhere")));
            QVERIFY(QFile::link(m_dir.filePath("elsewhere"), fallback()));
        }
        if (form == "file") {
            QFile file(fallback());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    static int mode(const QString &path)
    {
        // lstat looks at the path itself, so a link is not mistaken for the folder behind it; -1
        // equals no mode.
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    }

private slots:
    void cleanup()
    {
        setVariable("XDG_RUNTIME_DIR", m_xdg, !m_xdg.isNull());
        setVariable("TMPDIR", m_tmp, !m_tmp.isNull());
    }

    void bothSidesAgree_data()
    {
        QTest::addColumn<QString>("xdg"); // "-": unset
        QTest::addColumn<QString>("tmp");
        QTest::addColumn<QString>("folder");
        const QString dir = m_dir.path();
        const QString uid = QString::number(::getuid());
        QTest::newRow("session folder") << dir << "-" << dir;
        // The trailing slash is cut, so both sides get the same text and not just the same folder.
        QTest::newRow("session folder, trailing slash") << dir + "/" << "-" << dir;
        // A session folder is used as it is; when it does not exist, TMPDIR takes over and the
        // path gains a folder named after the user id.
        QTest::newRow("session folder missing") << dir + "/missing" << dir << dir + "/wardex-" + uid;
        QTest::newRow("no session folder, temporary folder with slashes") << "-" << dir + "//" << dir + "/wardex-" + uid;
        QTest::newRow("both empty") << "" << "" << "/tmp/wardex-" + uid;
        // Cutting slashes from the root leaves nothing, and the join must still give one slash,
        // not two.
        QTest::newRow("temporary folder is the root") << "-" << "/" << "/wardex-" + uid;
    }
    void bothSidesAgree()
    {
        QFETCH(QString, xdg);
        QFETCH(QString, tmp);
        QFETCH(QString, folder);
        setVariable("XDG_RUNTIME_DIR", xdg.toUtf8(), xdg != "-");
        setVariable("TMPDIR", tmp.toUtf8(), tmp != "-");

        QCOMPARE(WatchdogPaths::runtimeFolder(), folder);
        QCOMPARE(QString::fromStdString(wardex::runtimeFolder()), folder);
        QCOMPARE(WatchdogPaths::pingSocketPath(folder, 4242),
                 QString::fromStdString(wardex::pingSocketPath(folder.toStdString(), 4242)));
        // The lock of an install, named alike on both sides, and another for
        // another install.
        const QString install = QFileInfo(m_dir.path()).canonicalFilePath();
        const QString lock = WatchdogPaths::lockFilePath(folder, install);
        QCOMPARE(lock, QString::fromStdString(wardex::lockFilePath(folder.toStdString(), install.toStdString())));
        QVERIFY(lock != WatchdogPaths::lockFilePath(folder, install + "/other"));
    }

    void fallbackFolderMustBeOurs_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("usable");
        QTest::newRow("missing: made") << "missing" << true;
        QTest::newRow("loose mode: tightened") << "folder 0755" << true;
        QTest::newRow("link") << "link" << false;
        QTest::newRow("file") << "file" << false;
        QTest::newRow("folder of another user") << "folder of another user" << false;
    }
    void fallbackFolderMustBeOurs()
    {
        QFETCH(QString, form);
        QFETCH(bool, usable);
        if (form == "folder of another user") {
            // Root of the system only: root of a private user namespace (as
            // the suite runs under unshare -r) has no other user to give to.
            QTemporaryDir probe;
            // The chown is tried on a throwaway folder first, because makeFallback would report
            // its own failed chown as a failed test and not as a skip.
            if (::getuid() != 0 || ::chown(QFile::encodeName(probe.path()).constData(), 65534, 65534) != 0)
                QSKIP("only root can give a folder to another user");
        }
        // A usable session folder would win over the fallback, and the form under test would not
        // be looked at.
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));

        makeFallback(form);
        std::string folder, error;
        QCOMPARE(wardex::prepareRuntimeFolder(folder, error), usable);
        QCOMPARE(QString::fromStdString(folder), fallback());
        QCOMPARE(error.empty(), usable);
        if (usable)
            QCOMPARE(mode(fallback()), 0700);

        // The first side may have made the folder or tightened it to 0700, so the second gets the
        // form afresh.
        makeFallback(form);
        QString qtFolder, qtError;
        QCOMPARE(WatchdogPaths::prepareRuntimeFolder(&qtFolder, &qtError), usable);
        QCOMPARE(qtFolder, fallback());
        QCOMPARE(qtError.isEmpty(), usable);
        if (usable)
            QCOMPARE(mode(fallback()), 0700);
    }

    // Both sides clear the answer sockets of ended clients alike, and only
    // those: a live client's socket stays, and so does every other file.
    void staleSocketsAreCleared_data()
    {
        QTest::addColumn<bool>("wardexSide");
        QTest::newRow("Wardex") << true;
        QTest::newRow("client") << false;
    }
    void staleSocketsAreCleared()
    {
        QFETCH(bool, wardexSide);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess ended;
        ended.start("true", QStringList());
        QVERIFY(ended.waitForStarted());
        // Taken before waitForFinished, as QProcess forgets the id once the process has ended.
        const qint64 gone = ended.processId();
        QVERIFY(ended.waitForFinished());
        QProcess alive;
        alive.start("sleep", {"600"});
        QVERIFY(alive.waitForStarted());
        const qint64 running = alive.processId();
        const qint64 self = QCoreApplication::applicationPid();

        const auto name = [](qint64 pid) { return QStringLiteral("wardex-ping-%1").arg(pid); };
        std::vector<int> listening;
        const auto makeSocket = [&](const QString &file, bool listen) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(folder.filePath(file));
            // Strictly less, so that the ending zero copied below still fits.
            QVERIFY(size_t(path.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(fd >= 0);
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
            QCOMPARE(::listen(fd, 4), 0);
            if (listen)
                listening.push_back(fd);
            else
                ::close(fd); // the file stays: nothing listens on it
        };
        makeSocket(name(gone), false);      // a client that was killed
        // The sleep process opens no socket; the test itself listens under its id.
        makeSocket(name(running), true);    // a live client
        // Process 1 exists, but nothing listens here: a running process of that id is not enough
        // to keep the socket, so it is missing from the expected names.
        makeSocket(name(1), false);         // its id taken by another process since
        makeSocket(name(self), false);      // our own: never touched
        makeSocket("wardex-ping-x1", false); // not an answer socket's name
        QFile plain(folder.filePath(name(gone) + "1"));
        QVERIFY(plain.open(QIODevice::WriteOnly)); // not a socket
        plain.close();

        if (wardexSide)
            wardex::removeStaleSockets(QFile::encodeName(folder.path()).toStdString());
        else
            WatchdogPaths::removeStaleSockets(folder.path());
        // Closed only after the clearing; earlier, the live client's socket would have had no
        // listener either.
        for (const int fd : listening)
            ::close(fd);
        alive.kill();
        alive.waitForFinished();

        // QDir lists sockets under System and plain files under Files, so both are needed to see
        // what was left.
        QStringList left = QDir(folder.path()).entryList(QDir::System | QDir::Files);
        left.sort();
        QStringList expected{name(running), name(self), "wardex-ping-x1", name(gone) + "1"};
        expected.sort();
        QCOMPARE(left, expected);
    }
};

QTEST_GUILESS_MAIN(TestWatchdogPaths)
#include "tst_watchdogpaths.moc"
