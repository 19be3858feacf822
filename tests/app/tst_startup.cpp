#include <tessaro.h>

#include <QDir>
#include <QProcess>
#include <QStorageInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Whole programs: the probe (the real application object and crash handler)
// and the real client, each in a folder and runtime folder of its own.
class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    QList<qint64> m_detached; // copies started by restarts, ended in cleanup()

    QString logPath() const { return m_dir->filePath("probe.log"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", m_dir->filePath("run"));
        env.insert("PROBE_LOG", logPath());
        env.insert("PROBE_CRASH_DIR", m_dir->path());
        env.insert("PAVOLEN_UNATTENDED", "1"); // notices to standard error, no box waits for a click
        // Qt's offscreen platform never frees its screen; nothing else is excused.
        env.insert("LSAN_OPTIONS", "suppressions=" + m_dir->filePath("lsan.supp"));
        // No X display: with one, the offscreen platform opens GLX for the
        // client's shared GL context, and the GL driver it unloads at exit
        // leaves a leak whose frames no suppression can name.
        env.remove("DISPLAY");
        return env;
    }

    QStringList log() const
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QProcess *start(const QStringList &args = {}, const QString &program = QString())
    {
        auto *p = new QProcess(this);
        p->setProcessEnvironment(environment());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(program.isEmpty() ? QCoreApplication::applicationDirPath() + "/instance_probe" : program, args);
        p->waitForStarted(20000);
        // QProcess forgets the id once the process ended.
        p->setProperty("pid", p->processId());
        return p;
    }

    static void end(QProcess *p)
    {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(10000)) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
        delete p;
    }

    // The record schemes "admin" has in the folder's database (at most 8;
    // none when it cannot be read).
    QVector<RecordScheme> storedSchemes() const
    {
        if (cms_db_init(QFile::encodeName(m_dir->filePath(TESSARO_DB_FILE_NAME)).constData(), 0) != 0)
            return {};
        QVector<RecordScheme> rows(8);
        int32_t count = rows.size();
        if (cms_db_getRecordScheme("admin", rows.data(), &count) != 0)
            count = 0;
        tessaro_close();
        rows.resize(count);
        return rows;
    }

    static QString line(const char *what, QProcess *p) { return line(what, p->property("pid").toLongLong()); }
    static QString line(const char *what, qint64 pid) { return QStringLiteral("%1 %2").arg(what).arg(pid); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkpath("run"));
        QFile supp(m_dir->filePath("lsan.supp"));
        QVERIFY(supp.open(QIODevice::WriteOnly));
        supp.write("leak:libqoffscreen.so\nleak:QScreen::QScreen\nleak:QPlatformScreen::QPlatformScreen\n"
                   "leak:QWindowSystemInterface::handleScreenAdded\n");
    }

    void cleanup()
    {
        for (qint64 pid : qAsConst(m_detached)) {
            ::kill(pid_t(pid), SIGTERM);
            QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QStringLiteral("/proc/%1/exe").arg(pid))
                                         || QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)).isEmpty(),
                                     10000);
        }
        m_detached.clear();
        delete m_dir;
        m_dir = nullptr;
    }

    void secondStartExitsZeroAndWakesTheFirst()
    {
        QProcess *first = start();
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("primary", first)), 20000);

        QProcess *second = start();
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(log().contains(line("secondary", second)));
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("showUp", first)), 10000);
        QCOMPARE(first->state(), QProcess::Running);
        end(second);
        end(first);
    }

    // Two installs of one user: a copy in each folder is a first instance of
    // its own; a second start of one install wakes that one and says so.
    void twoInstallsRunSideBySide()
    {
        QList<QProcess *> firsts;
        for (const char *folder : {"one", "two"}) {
            QVERIFY(QDir(m_dir->path()).mkpath(folder));
            const QString exe = m_dir->filePath(QString::fromLatin1(folder) + "/instance_probe");
            QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/instance_probe", exe));
            firsts << start({}, exe);
            QTRY_VERIFY2_WITH_TIMEOUT(log().contains(line("primary", firsts.last())), qPrintable(log().join(" / ")),
                                      20000);
        }

        QProcess second;
        second.setProcessEnvironment(environment());
        second.start(m_dir->filePath("two/instance_probe"), QStringList());
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("showUp", firsts[1])), 10000);
        QVERIFY(!log().contains(line("showUp", firsts[0])));
        const QString told = QString::fromLocal8Bit(second.readAllStandardError());
        const QString folder = QFileInfo(m_dir->filePath("two")).canonicalFilePath();
        QVERIFY2(told.contains(QStringLiteral("Pavolen: the client of %1 already runs (process %2); it was brought to "
                                              "the front")
                                   .arg(folder)
                                   .arg(firsts[1]->property("pid").toLongLong())),
                 qPrintable(told));
        for (QProcess *first : qAsConst(firsts)) {
            QCOMPARE(first->state(), QProcess::Running);
            end(first);
        }
    }

    void twoStartsAtOnceGiveOneInstance()
    {
        QProcess *a = start();
        QProcess *b = start();
        QTRY_VERIFY2_WITH_TIMEOUT(log().filter(QRegularExpression("^(primary|secondary) ")).size() == 2,
                                  qPrintable(log().join(" / ")), 20000);
        const QStringList lines = log();
        QCOMPARE(lines.filter(QRegularExpression("^primary ")).size(), 1);
        QCOMPARE(lines.filter(QRegularExpression("^secondary ")).size(), 1);
        QProcess *loser = lines.contains(line("secondary", a)) ? a : b;
        // The loser has often ended already, noticed while the wait above ran
        // the event loop; waitForFinished() would then find nothing to wait for.
        QTRY_COMPARE_WITH_TIMEOUT(loser->state(), QProcess::NotRunning, 20000);
        QCOMPARE(loser->exitStatus(), QProcess::NormalExit);
        QCOMPARE(loser->exitCode(), 0);
        end(a);
        end(b);
    }

    void aKilledFirstInstanceDoesNotBlockTheNext()
    {
        QProcess *first = start();
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("primary", first)), 20000);
        first->kill(); // SIGKILL: nothing is cleaned up
        QVERIFY(first->waitForFinished(10000));
        QVERIFY(!QDir(m_dir->filePath("run")).entryList(QDir::Files | QDir::System).isEmpty()); // leftovers stay

        QProcess *next = start();
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("primary", next)), 20000);
        // And it is a working first instance.
        QProcess *third = start();
        QVERIFY(third->waitForFinished(20000));
        QCOMPARE(third->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("showUp", next)), 10000);
        end(third);
        end(next);
        end(first);
    }

    void restartIsAdmittedButASecondStartIsNot()
    {
        QProcess *old = start({"restart"});
        QVERIFY(old->waitForFinished(20000));
        QCOMPARE(old->exitCode(), 777 & 0xFF); // main returned 777; the system keeps 8 bits
        // The restarted copy takes the instance.
        QTRY_VERIFY_WITH_TIMEOUT(log().filter(QRegularExpression("^primary ")).size() == 2, 20000);
        const qint64 fresh = log().filter(QRegularExpression("^primary ")).last().section(' ', 1).toLongLong();
        QVERIFY(fresh != old->property("pid").toLongLong());
        m_detached << fresh;

        QProcess *second = start();
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(log().contains(line("secondary", second)));
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("showUp", fresh)), 10000);
        end(second);
        end(old);
    }

    void crashWritesAReport_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::newRow("segv") << "segv" << int(SIGSEGV) << "SIGSEGV";
        QTest::newRow("abort") << "abort" << int(SIGABRT) << "SIGABRT";
        QTest::newRow("fpe") << "fpe" << int(SIGFPE) << "SIGFPE";
    }
    void crashWritesAReport()
    {
        QFETCH(QString, how);
        QFETCH(int, signal);
        QFETCH(QString, name);
        const QDate before = QDate::currentDate();
        QProcess *p = start({"crash", how});
        QVERIFY(p->waitForFinished(30000));
        const QDate after = QDate::currentDate();
        QCOMPARE(p->exitStatus(), QProcess::CrashExit);

        const QString root = m_dir->filePath("CrashDir");
        QStringList days = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(days.size(), 1);
        QVERIFY(days.first() == before.toString("yyyy-MM-dd") || days.first() == after.toString("yyyy-MM-dd"));
        const QStringList files = QDir(root + "/" + days.first()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression("^\\d{8}_\\d{6}\\.dmp$").match(files.first()).hasMatch(), qPrintable(files.first()));
        QVERIFY(files.first().startsWith(QDate::fromString(days.first(), "yyyy-MM-dd").toString("yyyyMMdd") + "_"));
        QFile report(root + "/" + days.first() + "/" + files.first());
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray text = report.readAll();
        QVERIFY2(text.contains(QStringLiteral("signal: %1 (%2)").arg(signal).arg(name).toUtf8()), text.constData());
        QVERIFY(text.contains("pid: " + QByteArray::number(p->property("pid").toLongLong()) + "\n"));
        QVERIFY(text.contains("backtrace:\n"));
        QVERIFY(text.size() > text.indexOf("backtrace:\n") + 12); // some frames follow
        end(p);
    }

    // The real client, copied into a folder of its own with its ini file.
    void clientTitleChangesTheKey()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + "/Pavolen"))
            QSKIP("the client is not built in this tree");
        const QString exe = m_dir->filePath("Pavolen");
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/Pavolen", exe));
        QFile ini(m_dir->filePath("pavolen.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[UI_CONFIG]\nAppTitle=Yard/Cam:2\n");
        ini.close();

        // A probe holds the key of the sanitised title: the client is a
        // second start of it, wakes it and ends with 0.
        // The probe runs from the client's folder: the key names the install.
        const QString probe = m_dir->filePath("instance_probe");
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/instance_probe", probe));
        QProcess *holder = new QProcess(this);
        QProcessEnvironment env = environment();
        env.insert("PROBE_TITLE", "YardCam2");
        holder->setProcessEnvironment(env);
        holder->start(probe, QStringList());
        QVERIFY(holder->waitForStarted(20000));
        holder->setProperty("pid", holder->processId());
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("primary", holder)), 20000);

        QProcess *client = start({}, exe);
        QVERIFY(client->waitForFinished(30000));
        QCOMPARE(client->exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("showUp", holder)), 10000);
        QVERIFY(!QFile::exists(m_dir->filePath("pavolen.db"))); // a second start touches nothing
        end(client);

        // Another title is a first instance of its own beside the holder.
        QProcessEnvironment otherEnv = environment();
        otherEnv.insert("PROBE_TITLE", "Other Yard");
        QProcess *other = new QProcess(this);
        other->setProcessEnvironment(otherEnv);
        other->start(probe, QStringList());
        QVERIFY(other->waitForStarted(20000));
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(line("primary", other->processId())), 20000);
        end(other);
        end(holder);
    }

    // A fresh install without [Volumes] in pavolen.ini: the client maps D to
    // a folder beside itself, creates it, and the first log-in's "Default
    // Strategy" saves there.
    void clientMapsTheDefaultDriveLetter()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + "/Pavolen"))
            QSKIP("the client is not built in this tree");
        const QString exe = m_dir->filePath("Pavolen");
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/Pavolen", exe));
        QVERIFY(!QFileInfo::exists(m_dir->filePath("D")));

        // The screenshot run logs in with the first start's account, saves
        // the main window and ends.
        QProcess client;
        QProcessEnvironment env = environment();
        env.insert("PAVOLEN_SCREENSHOT", m_dir->filePath("main.png"));
        client.setProcessEnvironment(env);
        client.setProcessChannelMode(QProcess::ForwardedChannels);
        client.start(exe, QStringList());
        QVERIFY(client.waitForFinished(60000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        QVERIFY(QFileInfo(m_dir->filePath("main.png")).size() > 0);

        QVERIFY(QFileInfo(m_dir->filePath("D")).isDir());
        QFile probe(m_dir->filePath("D/probe"));
        QVERIFY(probe.open(QIODevice::WriteOnly) && probe.write("x") == 1);
        probe.close();

        const QVector<RecordScheme> rows = storedSchemes();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(QByteArray(rows[0].schName), QByteArray("Default Strategy"));
        // A default save path needs 5 GiB free on its disk.
        if (QStorageInfo(m_dir->path()).bytesAvailable() >= (qint64(6) << 30)) {
            QCOMPARE(rows[0].iStoragePathCount, 1);
            QCOMPARE(QByteArray(rows[0].storagePath[0]), QByteArray("D:/"));
        }
    }

    // A pavolen.ini the program cannot read (random bytes here) is
    // reported, read as the defaults, maps no drive letter (so nothing is
    // recorded onto the program's own disk in place of the D it may map)
    // and is left byte for byte.
    void clientReportsAnUnreadableIniAndLeavesIt()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + "/Pavolen"))
            QSKIP("the client is not built in this tree");
        const QString exe = m_dir->filePath("Pavolen");
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/Pavolen", exe));
        QByteArray garbage("[Volumes]\nD=/nowhere\n");
        for (int i = 0; i < 4096; ++i)
            garbage.append(char((i * 2654435761u) >> 24));
        QFile ini(m_dir->filePath("pavolen.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(garbage);
        ini.close();

        QProcess client;
        QProcessEnvironment env = environment();
        env.insert("PAVOLEN_SCREENSHOT", m_dir->filePath("main.png"));
        client.setProcessEnvironment(env);
        client.start(exe, QStringList());
        QVERIFY(client.waitForFinished(60000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        QVERIFY(QFileInfo(m_dir->filePath("main.png")).size() > 0); // logged in, main window built
        const QString told = QString::fromUtf8(client.readAllStandardError());
        QVERIFY2(told.contains("The settings file " + ini.fileName() + " could not be read: it is not a settings text"),
                 qPrintable(told));
        QVERIFY(!QFileInfo::exists(m_dir->filePath("D")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), garbage);
        ini.close();

        const QVector<RecordScheme> rows = storedSchemes();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].iStoragePathCount, 0); // no drive to offer
    }

    void clientRefusesADatabaseThatIsNotOurs()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + "/Pavolen"))
            QSKIP("the client is not built in this tree");
        const QString exe = m_dir->filePath("Pavolen");
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/Pavolen", exe));
        QFile db(m_dir->filePath("pavolen.db"));
        QVERIFY(db.open(QIODevice::WriteOnly));
        const QByteArray garbage = QByteArray("this is a text file, not a database\n").repeated(100);
        db.write(garbage);
        db.close();

        QProcess client;
        client.setProcessEnvironment(environment());
        client.start(exe, QStringList());
        QVERIFY(client.waitForFinished(30000));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 3);
        QVERIFY(db.open(QIODevice::ReadOnly));
        QCOMPARE(db.readAll(), garbage); // left as it was
        // The user is told which file and why (the box shows the same text).
        const QString told = QString::fromUtf8(client.readAllStandardError());
        QVERIFY2(told.contains("The database " + db.fileName() + " cannot be used: "), qPrintable(told));
        QVERIFY2(told.contains("not a database"), qPrintable(told));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
