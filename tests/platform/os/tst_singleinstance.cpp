/*
 * Checks how SingleInstanceGuard builds its key, picks its folder and settles who came first.
 * Guards with the same key and folder compete: the first acquire() gives Primary, a later one
 * Secondary, and the Secondary's notifyPrimary() reaches the Primary as its activated() signal.
 * That signal arrives through the event loop, so the tests attach a QSignalSpy before notifying
 * and then wait on it. Except where the default folder is itself under test, guards get a fresh
 * temporary folder, which keeps the tests apart from each other and from a running program.
 */
#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The guard within one process; real second starts and kill -9 are covered
// with whole programs in the application's tests.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void keyIsSanitised_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << "Pavolen" << "harluxPavolen";
        QTest::newRow("slash and colon dropped") << "Pavo/len:2" << "harluxPavolen2";
        QTest::newRow("blank dash dot kept") << "My Client-1.0" << "harluxMy Client-1.0";
        QTest::newRow("backslash and brackets") << "a\\b[c](d)*?" << "harluxabcd";
        QTest::newRow("underscore and digits") << "x_9" << "harluxx_9";
        // The slash goes but the ideographs stay, so the filter has to go by Unicode letters and
        // not by an ASCII range.
        QTest::newRow("letters outside ascii kept") << QString::fromUtf8("视频/客户端") << QString::fromUtf8("harlux视频客户端");
        // With no title the bare prefix is the key, so untitled programs with one prefix share one
        // lock.
        QTest::newRow("empty title") << "" << "harlux";
    }
    void keyIsSanitised()
    {
        QFETCH(QString, title);
        QFETCH(QString, key);
        QCOMPARE(SingleInstanceGuard::makeKey(QStringLiteral("harlux"), title), key);
    }

    // Without XDG_RUNTIME_DIR the lock lives in a folder of the user's own:
    // another user cannot make it first and so hold our lock or answer on
    // our socket.
    void runtimeFolderWithoutXdgIsTheUsers_data()
    {
        QTest::addColumn<QString>("prepare"); // what stands at the folder's place before
        QTest::addColumn<bool>("usable");
        QTest::newRow("nothing yet") << "none" << true;
        QTest::newRow("our folder, open to others") << "open" << true;
        QTest::newRow("a link to another folder") << "link" << false;
        QTest::newRow("a file") << "file" << false;
        // Giving a folder away takes root, so the row is left out for ordinary users instead of
        // being skipped at run time.
        if (geteuid() == 0)
            QTest::newRow("another user's folder") << "foreign" << false;
    }
    void runtimeFolderWithoutXdgIsTheUsers()
    {
        QFETCH(QString, prepare);
        QFETCH(bool, usable);
        QTemporaryDir tmp;
        // qgetenv() gives a null array for an unset variable and an empty one for a variable set
        // to nothing; the restore below relies on that difference.
        const QByteArray oldXdg = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        // The check macros return from the function on failure, so the environment is put back by
        // a scope guard. Declared after tmp, it runs before the folder is deleted, and later tests
        // never see a TMPDIR that is gone.
        auto restore = qScopeGuard([&] {
            if (!oldXdg.isNull())
                qputenv("XDG_RUNTIME_DIR", oldXdg);
            if (oldTmp.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", oldTmp);
        });

        const QString expected = tmp.path() + QStringLiteral("/pavolen-%1").arg(uint(geteuid()));
        const QByteArray path = QFile::encodeName(expected);
        if (prepare == "open" || prepare == "foreign") {
            QCOMPARE(::mkdir(path.constData(), 0777), 0);
            // mkdir's mode passes through the umask (0777 becomes 0755 under 022), so chmod sets
            // the wide mode outright.
            QCOMPARE(::chmod(path.constData(), 0777), 0);
            // Root of the system only: root of a private user namespace (as
            // the suite runs under unshare -r) has no other user to give to.
            if (prepare == "foreign" && ::chown(path.constData(), 4242, 4242) != 0)
                QSKIP("only root can give a folder to another user");
        } else if (prepare == "link") {
            // The link's target is a proper folder of our own, so a refusal can come from nothing
            // but the link itself.
            QVERIFY(QDir(tmp.path()).mkdir("elsewhere"));
            QVERIFY(QFile::link(tmp.path() + "/elsewhere", expected));
        } else if (prepare == "file") {
            QFile f(expected);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        QString error;
        const QString dir = SingleInstanceGuard::userRuntimeDir(&error);
        // No folder is passed, so the guard has to find the one the changed environment leads to.
        SingleInstanceGuard guard(QStringLiteral("harluxRuntime"));
        // With an unusable folder the guard must report Failed. Primary would claim a lock nobody
        // holds, and Secondary would point to a first instance that does not exist.
        if (!usable) {
            QVERIFY(dir.isEmpty());
            QVERIFY(!error.isEmpty());
            QCOMPARE(guard.acquire(), SingleInstanceGuard::Failed);
            return;
        }
        QCOMPARE(dir, expected);
        struct stat st;
        // lstat does not follow links, so a link to a folder would fail the S_ISDIR check below.
        QCOMPARE(::lstat(path.constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        // The "open" row started at 0777, so 0700 here shows that an existing folder of ours is
        // narrowed and not just accepted.
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QCOMPARE(st.st_uid, geteuid());
        QCOMPARE(guard.acquire(), SingleInstanceGuard::Primary);
        QVERIFY(guard.lockFilePath().startsWith(expected + "/"));
    }

    void secondGuardWakesTheFirst()
    {
        QTemporaryDir dir;
        SingleInstanceGuard first(QStringLiteral("harluxOne"), dir.path());
        QCOMPARE(first.acquire(), SingleInstanceGuard::Primary);
        QSignalSpy woken(&first, &SingleInstanceGuard::activated);

        SingleInstanceGuard second(QStringLiteral("harluxOne"), dir.path());
        QCOMPARE(second.acquire(), SingleInstanceGuard::Secondary);
        QVERIFY(second.notifyPrimary(2000));
        // wait() counts an emission that comes while it runs, so activated() must be delivered by
        // the first guard's event loop after notifyPrimary() has returned.
        QVERIFY(woken.wait(5000));
        QCOMPARE(woken.count(), 1);

        // The secondary going away must leave the first one's server alone.
        second.release();
        SingleInstanceGuard third(QStringLiteral("harluxOne"), dir.path());
        QCOMPARE(third.acquire(), SingleInstanceGuard::Secondary);
        QVERIFY(third.notifyPrimary(2000));
        // The spy's count adds up over the test: one wake from second, one from third.
        QTRY_COMPARE_WITH_TIMEOUT(woken.count(), 2, 5000);
    }

    // Both guards share a folder and differ in their keys alone, harluxPavolen and harluxPavolen
    // Two, so one key being the start of the other must not make them clash.
    void anotherTitleRunsBesideTheFirst()
    {
        QTemporaryDir dir;
        SingleInstanceGuard a(SingleInstanceGuard::makeKey("harlux", "Pavolen"), dir.path());
        SingleInstanceGuard b(SingleInstanceGuard::makeKey("harlux", "Pavolen Two"), dir.path());
        QCOMPARE(a.acquire(), SingleInstanceGuard::Primary);
        QCOMPARE(b.acquire(), SingleInstanceGuard::Primary);
    }

    void releaseLetsANewInstanceIn()
    {
        QTemporaryDir dir;
        SingleInstanceGuard old(QStringLiteral("harluxR"), dir.path());
        QCOMPARE(old.acquire(), SingleInstanceGuard::Primary);
        // The old guard object lives on to the end of the test, so release() itself, not the
        // destructor, has to give up the lock.
        old.release();
        QVERIFY(!QFile::exists(old.lockFilePath()));
        SingleInstanceGuard fresh(QStringLiteral("harluxR"), dir.path());
        QCOMPARE(fresh.acquire(), SingleInstanceGuard::Primary);
        QSignalSpy woken(&fresh, &SingleInstanceGuard::activated);
        SingleInstanceGuard later(QStringLiteral("harluxR"), dir.path());
        QCOMPARE(later.acquire(), SingleInstanceGuard::Secondary);
        QVERIFY(later.notifyPrimary(2000));
        QVERIFY(woken.wait(5000));
    }

    void leftoversOfAKilledRunDoNotBlock()
    {
        QTemporaryDir dir;
        // Made first for its paths alone; it takes nothing until acquire() below, after the
        // leftovers are in place.
        SingleInstanceGuard probe(QStringLiteral("harluxStale"), dir.path());
        // A lock file naming a process that no longer exists, and the socket
        // file a killed server leaves behind.
        QFile lock(probe.lockFilePath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The number fits a 32-bit int but lies far above the highest process number Linux hands
        // out. The host line is this machine's own, since a process number can be checked only on
        // its own host.
        lock.write("2147483646\nPavolen\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        QFile sock(probe.serverPath());
        // An ordinary file is enough here: binding a Unix socket fails on a path that already
        // exists, whatever stands there.
        QVERIFY(sock.open(QIODevice::WriteOnly));
        sock.close();

        QCOMPARE(probe.acquire(), SingleInstanceGuard::Primary);
        QSignalSpy woken(&probe, &SingleInstanceGuard::activated);
        // The client connects and sends nothing, so the connection alone must raise activated().
        QLocalSocket client;
        client.connectToServer(probe.serverPath());
        QVERIFY(client.waitForConnected(2000));
        QVERIFY(woken.wait(5000));
    }

    void noFirstInstanceMeansNotifyFails()
    {
        QTemporaryDir dir;
        SingleInstanceGuard lone(QStringLiteral("harluxNobody"), dir.path());
        // No guard has called acquire() in this folder, so nobody listens; the short limit keeps
        // the expected failure quick.
        QVERIFY(!lone.notifyPrimary(150));
    }

    void longTitleStillGivesAUsableSocketPath()
    {
        QTemporaryDir dir;
        const QString key = SingleInstanceGuard::makeKey("harlux", QString(200, QLatin1Char('x')));
        SingleInstanceGuard a(key, dir.path());
        // A Unix socket address on Linux holds 108 bytes with the closing zero, so the path may
        // take 107. The key alone has 6 + 200 = 206 characters and must be shortened.
        QVERIFY(a.serverPath().toLocal8Bit().size() < 108);
        QCOMPARE(a.acquire(), SingleInstanceGuard::Primary);
        QVERIFY2(a.errorString().isEmpty(), qPrintable(a.errorString()));
        // The second guard works out its path on its own, so shortening must give the same result
        // for the same key or the two would miss each other.
        SingleInstanceGuard b(key, dir.path());
        QCOMPARE(b.acquire(), SingleInstanceGuard::Secondary);
        QSignalSpy woken(&a, &SingleInstanceGuard::activated);
        QVERIFY(b.notifyPrimary(2000));
        QVERIFY(woken.wait(5000));
    }
};

// Runs under a QCoreApplication: the spies get their event loop and no display is needed.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
