#include "processes.h"
#include "watchdogpaths.h"

#include <tessaro.h>

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <unistd.h>

#ifdef PAVOLEN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

#ifdef PAVOLEN_HAVE_XCB
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
    QByteArray value;
    if (reply)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply)); // in bytes
    free(reply);
    return value;
}
#endif

// The titles of a process's top-level windows on the X display that are on
// screen (no window manager runs: they are the root's children). One
// connection for the whole test: the X server resets itself each time its
// last client leaves, and a test that connected for every look would make
// it reset many times a second.
class XWindows
{
public:
    XWindows()
    {
#ifdef PAVOLEN_HAVE_XCB
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
        }
#endif
    }
    ~XWindows()
    {
#ifdef PAVOLEN_HAVE_XCB
        if (m_connection)
            xcb_disconnect(m_connection);
#endif
    }
    bool isOpen() const { return m_connection != nullptr; }

    QStringList titlesOf(qint64 pid) const
    {
        QStringList titles;
#ifdef PAVOLEN_HAVE_XCB
        if (!m_connection)
            return titles;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_atom_t pidAtom = atom(m_connection, "_NET_WM_PID");
        const xcb_atom_t nameAtom = atom(m_connection, "_NET_WM_NAME");
        const xcb_atom_t utf8 = atom(m_connection, "UTF8_STRING");
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr);
        if (!tree)
            return titles;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            const QByteArray owner = property(m_connection, children[i], pidAtom, XCB_ATOM_CARDINAL);
            quint32 ownerPid = 0;
            if (owner.size() != 4)
                continue;
            std::memcpy(&ownerPid, owner.constData(), 4);
            if (ownerPid != quint32(pid))
                continue;
            xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
            const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            if (shown)
                titles << QString::fromUtf8(property(m_connection, children[i], nameAtom, utf8));
        }
        free(tree);
#else
        Q_UNUSED(pid)
#endif
        return titles;
    }

private:
#ifdef PAVOLEN_HAVE_XCB
    xcb_connection_t *m_connection = nullptr;
#else
    void *m_connection = nullptr;
#endif
};

} // namespace

// Installs of one user side by side: the real client and the real Wardex,
// copied into folders of their own, sharing one runtime folder as the
// programs of one desktop session do.
class TestInstalls : public QObject
{
    Q_OBJECT

    static constexpr int kLimit = 60000;
    // Start and restart wait, wait after an answer, answer time-out (ms):
    // short cycles, and time enough for a client to answer under the
    // sanitizers.
    const QString kTimings = QStringLiteral("5000,200,20000");

    QTemporaryDir *m_dir = nullptr;
    QList<QProcess *> m_processes;

    QString runtime() const { return m_dir->filePath("r"); }
    QString folder(const QString &name) const { return QFileInfo(m_dir->filePath(name)).canonicalFilePath(); }
    QString client(const QString &name) const { return folder(name) + "/Pavolen"; }

    // The programs of the test build, linked (or copied) into the folder.
    void install(const QString &name)
    {
        QVERIFY(QDir(m_dir->path()).mkpath(name));
        for (const char *program : {"Pavolen", "Wardex"}) {
            const QString from = QCoreApplication::applicationDirPath() + "/" + program;
            const QString to = m_dir->filePath(name + "/" + program);
            if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
                QVERIFY(QFile::copy(from, to));
        }
    }

    // The first start's account, remembered and logged in automatically.
    void seedAutoLogin(const QString &name, bool locked = false)
    {
        const QByteArray db = QFile::encodeName(m_dir->filePath(name + "/" + TESSARO_DB_FILE_NAME));
        QCOMPARE(cms_db_init(db.constData(), 1), 0);
        LocalUserRecord user{};
        std::strcpy(user.name, "admin");
        std::strcpy(user.password, "724063");
        user.rememberPassword = 1;
        QCOMPARE(cms_db_saveUser(&user, 1), 0);
        SystemConfigRecord record{};
        record.autoLogin = 1;
        std::strcpy(record.lastUser, "admin");
        record.modeFlags = 0x10; // the start-up mode question answered
        record.language = 1;
        record.patrolInterval = 10;
        record.playMode = 1;
        record.multiThreadDecode = 1;
        record.screenLocked = locked ? 1 : 0;
        QCOMPARE(cms_db_saveSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &record), 0);
        tessaro_close();
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime());
        env.insert("WARDEX_TIMINGS", kTimings);
        env.insert("PAVOLEN_UNATTENDED", "1");
        env.insert("LSAN_OPTIONS", "suppressions=" + m_dir->filePath("lsan.supp"));
        // Offscreen without GL (see tst_startup).
        env.remove("DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    QProcess *start(const QString &program, const QStringList &arguments, bool onDisplay = false)
    {
        auto *process = new QProcess(this);
        QProcessEnvironment env = environment();
        if (onDisplay) {
            // Its windows on the test's X display, where they can be seen;
            // it never ends by itself, so there is no leak check to spoil.
            env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
            env.insert("QT_QPA_PLATFORM", "xcb");
        }
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(QFileInfo(program).absolutePath());
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(program, arguments);
        process->waitForStarted(kLimit);
        process->setProperty("pid", process->processId());
        m_processes.prepend(process); // ended in reverse order: Wardex before its client
        return process;
    }

    QProcess *startClient(const QString &name, bool onDisplay = false) { return start(client(name), {}, onDisplay); }
    // As the client starts it: from its folder, with the client's file name.
    QProcess *startWardex(const QString &name, bool onDisplay = false)
    {
        return start(folder(name) + "/Wardex", {"Pavolen"}, onDisplay);
    }

    // The lock screen of the process is up ("Lock Screen" in English, its
    // form's name without the translations beside the copy).
    static bool showsLockScreen(const XWindows &windows, qint64 pid)
    {
        const QStringList titles = windows.titlesOf(pid);
        return titles.contains("LockScreenWidget") || titles.contains("Lock Screen");
    }

    static qint64 pidOf(QProcess *process) { return process->property("pid").toLongLong(); }

    // The client answers the watchdog's test on its socket.
    bool answers(qint64 pid) const
    {
        QLocalSocket socket;
        socket.connectToServer(runtime() + QStringLiteral("/wardex-ping-%1").arg(pid));
        if (!socket.waitForConnected(2000))
            return false;
        socket.write("ping\n");
        QByteArray answer;
        while (answer.size() < 5 && socket.waitForReadyRead(5000))
            answer += socket.readAll();
        return answer == "pong\n";
    }

    // The id the install's Wardex wrote into its lock, 0 until then.
    qint64 lockedId(const QString &name) const
    {
        QFile lock(WatchdogPaths::lockFilePath(runtime(), folder(name)));
        return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLongLong() : 0;
    }

    QByteArray crashLog(const QString &name) const
    {
        QFile file(m_dir->filePath(name + "/Wcrash.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The clients the install's Wardex started, in order.
    QList<qint64> restarted(const QString &name) const
    {
        static const QRegularExpression success("Wardex restartProcess success retAC:0 retCP:(\\d+) path:(.*)!\r\n");
        QList<qint64> ids;
        auto it = success.globalMatch(QString::fromUtf8(crashLog(name)));
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            if (match.captured(2) == client(name))
                ids.append(match.captured(1).toLongLong());
        }
        return ids;
    }

    static bool isRunning(QProcess *process) { return process->state() == QProcess::Running; }

    // What a wait that gave up saw of the process.
    static QString describe(QProcess *process)
    {
        return QStringLiteral("%1: %2, exit %3; %4")
            .arg(process->program())
            .arg(isRunning(process) ? "running" : "ended")
            .arg(process->exitCode())
            .arg(QString::fromLocal8Bit(process->readAllStandardError().right(1500)));
    }

    // Ended by the signal as the user ends it: exit code 0, and on its way
    // out it ended the watchdog (the one of its own folder: its id).
    static void checkEndedInOrder(QProcess *client, QProcess *watchdog)
    {
        QVERIFY(client->waitForFinished(kLimit));
        const QByteArray out = client->readAllStandardOutput();
        QCOMPARE(client->exitStatus(), QProcess::NormalExit);
        QVERIFY2(client->exitCode() == 0, client->readAllStandardError().right(2000).constData());
        QVERIFY2(out.contains("the process's id which you want to kill: " + QByteArray::number(pidOf(watchdog)) + "\n"),
                 out.constData());
        QVERIFY(watchdog->waitForFinished(kLimit));
    }

private slots:
    void init()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + "/Pavolen"))
            QSKIP("the client is not built in this tree");
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkpath("r"));
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile supp(m_dir->filePath("lsan.supp"));
        QVERIFY(supp.open(QIODevice::WriteOnly));
        supp.write("leak:libqoffscreen.so\nleak:QScreen::QScreen\nleak:QPlatformScreen::QPlatformScreen\n"
                   "leak:QWindowSystemInterface::handleScreenAdded\n");
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_dir) {
            for (const QString &name : QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                qWarning().noquote() << name << "Wcrash.txt:\n" << QString::fromUtf8(crashLog(name));
        }
        for (QProcess *process : qAsConst(m_processes)) {
            process->kill();
            process->waitForFinished(kLimit);
        }
        qDeleteAll(m_processes);
        m_processes.clear();
        // Clients that a Wardex started.
        if (m_dir) {
            for (const QString &name : QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                for (const qint64 pid : Processes::findByExecutable(m_dir->filePath(name + "/Pavolen")))
                    ::kill(pid_t(pid), SIGKILL);
                QTRY_VERIFY_WITH_TIMEOUT(Processes::findByExecutable(m_dir->filePath(name + "/Pavolen")).isEmpty(),
                                         kLimit);
            }
        }
        delete m_dir;
        m_dir = nullptr;
    }

    // Three installs, each client with its own Wardex: the one killed comes
    // back through its own watchdog; the one closed and the one cancelled at
    // its log-in end their own watchdog and nothing of the others.
    void installsLiveSideBySide()
    {
        for (const char *name : {"closed", "cancelled", "killed"})
            install(name);
        seedAutoLogin("closed");
        seedAutoLogin("killed"); // "cancelled" stays at its first log-in dialog

        QProcess *closed = startClient("closed");
        QProcess *cancelled = startClient("cancelled");
        QProcess *killed = startClient("killed");
        for (QProcess *client : {closed, cancelled, killed})
            QTRY_VERIFY2_WITH_TIMEOUT(answers(pidOf(client)), qPrintable(describe(client)), kLimit);

        // A second start of one install wakes it and ends; the others are
        // first instances of their own.
        QProcess *again = startClient("cancelled");
        QVERIFY(again->waitForFinished(kLimit));
        QCOMPARE(again->exitCode(), 0);
        QVERIFY(again->readAllStandardError().contains(
            QStringLiteral("the client of %1 already runs (process %2)").arg(folder("cancelled")).arg(pidOf(cancelled)).toUtf8()));

        QProcess *closedWatchdog = startWardex("closed");
        QProcess *cancelledWatchdog = startWardex("cancelled");
        QProcess *killedWatchdog = startWardex("killed");
        // Each Wardex holds the lock of its own install: none is "already
        // started".
        QTRY_COMPARE_WITH_TIMEOUT(lockedId("closed"), pidOf(closedWatchdog), kLimit);
        QTRY_COMPARE_WITH_TIMEOUT(lockedId("cancelled"), pidOf(cancelledWatchdog), kLimit);
        QTRY_COMPARE_WITH_TIMEOUT(lockedId("killed"), pidOf(killedWatchdog), kLimit);
        for (const char *name : {"closed", "cancelled", "killed"})
            QVERIFY2(!crashLog(name).contains("already started"), name);
        for (QProcess *watchdog : {closedWatchdog, cancelledWatchdog, killedWatchdog})
            QVERIFY(isRunning(watchdog));

        // Killed: its own Wardex starts it again, and only it.
        QCOMPARE(::kill(pid_t(pidOf(killed)), SIGKILL), 0);
        QVERIFY(killed->waitForFinished(kLimit));
        QTRY_VERIFY_WITH_TIMEOUT(!restarted("killed").isEmpty() && answers(restarted("killed").last()), kLimit);
        QVERIFY(restarted("closed").isEmpty());
        QVERIFY(restarted("cancelled").isEmpty());
        for (QProcess *running : {closed, cancelled, closedWatchdog, cancelledWatchdog, killedWatchdog})
            QVERIFY(isRunning(running));

        // Closed (asked to end, as by the session): it ends its own Wardex.
        QCOMPARE(::kill(pid_t(pidOf(closed)), SIGTERM), 0);
        checkEndedInOrder(closed, closedWatchdog);
        for (QProcess *running : {cancelled, cancelledWatchdog, killedWatchdog})
            QVERIFY(isRunning(running));

        // Cancelled at the log-in dialog: the same.
        QCOMPARE(::kill(pid_t(pidOf(cancelled)), SIGTERM), 0);
        checkEndedInOrder(cancelled, cancelledWatchdog);
        QVERIFY(isRunning(killedWatchdog));
        QVERIFY(answers(restarted("killed").last()));

        // Neither comes back: nothing watches them any more.
        QVERIFY(Processes::findByExecutable(client("closed")).isEmpty());
        QVERIFY(Processes::findByExecutable(client("cancelled")).isEmpty());
    }

    // Locked, then killed (as a crash, or its watchdog ending it when hung,
    // would end it): the client its Wardex starts again logs in
    // automatically and shows the lock screen, not an open client.
    void lockedClientComesBackLocked()
    {
#ifndef PAVOLEN_HAVE_XCB
        QSKIP("built without libxcb: the windows cannot be read");
#endif
        const XWindows windows; // before the client: the display stays up
        if (!windows.isOpen())
            QSKIP("no X display");
        install("locked");
        seedAutoLogin("locked", true); // what the lock action stores
        QProcess *client = startClient("locked", true);
        QTRY_VERIFY2_WITH_TIMEOUT(showsLockScreen(windows, pidOf(client)),
                                  qPrintable(describe(client) + windows.titlesOf(pidOf(client)).join(", ")), kLimit);
        startWardex("locked", true);
        QTRY_VERIFY_WITH_TIMEOUT(lockedId("locked") > 0, kLimit);

        QCOMPARE(::kill(pid_t(pidOf(client)), SIGKILL), 0);
        QVERIFY(client->waitForFinished(kLimit));
        QTRY_VERIFY2_WITH_TIMEOUT(!restarted("locked").isEmpty(), crashLog("locked").constData(), kLimit);
        const qint64 again = restarted("locked").last();
        QTRY_VERIFY2_WITH_TIMEOUT(showsLockScreen(windows, again), qPrintable(windows.titlesOf(again).join(", ")), kLimit);
    }
};

QTEST_GUILESS_MAIN(TestInstalls)
#include "tst_e2e_installs.moc"
