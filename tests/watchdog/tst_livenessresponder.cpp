/*
 * Holds the client's LivenessResponder against wardex::processAnswers, the call that tells Wardex
 * whether a client still answers. The ping runs on a second thread while the responder lives on
 * the test's own thread, so a test decides whether an answer can come by running or blocking this
 * thread's event loop. Peers that send something other than a ping line are played by a plain
 * QLocalSocket; they must be disconnected with nothing sent back, and must not spoil the next
 * ping.
 */
#include "livenessresponder.h"
#include "wardexping.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <future>

// The client's responder against Wardex's real answer test.
class TestLivenessResponder : public QObject
{
    Q_OBJECT

    static std::future<int> pingInBackground(const QString &path, int timeoutMs)
    {
        // processAnswers blocks its caller, so on the test's thread it would stall the event loop
        // the responder needs. The result is 0 for an answer, otherwise the error it reports. A
        // future from std::async waits in its destructor, so a test that fails early still ends
        // only after the ping has.
        return std::async(std::launch::async, [path, timeoutMs] {
            int error = 0;
            return wardex::processAnswers(QFile::encodeName(path).toStdString(), timeoutMs, error) ? 0 : error;
        });
    }

    static bool isReady(const std::future<int> &result)
    {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private slots:
    void answersOnlyWhileTheEventLoopRuns()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wardex-ping-%1").arg(QCoreApplication::applicationPid()));
        {
            QFile stale(path); // left by an ended process of the same id
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        auto responder = std::make_unique<LivenessResponder>();
        QVERIFY2(responder->start(dir.path()), qPrintable(responder->errorString()));
        QCOMPARE(responder->socketPath(), path);
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());

        std::future<int> answered = pingInBackground(path, 30000);
        // QTRY handles events between its checks, which is what lets the responder answer; calling
        // get() right away would block this thread until the ping timed out.
        QTRY_VERIFY_WITH_TIMEOUT(isReady(answered), 30000);
        QCOMPARE(answered.get(), 0);

        // This thread waits without running its event loop: no answer comes.
        std::future<int> blocked = pingInBackground(path, 500);
        // wait() blocks without handling events, so the 500 ms run out and the ping reports
        // ETIMEDOUT.
        blocked.wait();
        QCOMPARE(blocked.get(), ETIMEDOUT);

        // Running again, it answers again.
        std::future<int> again = pingInBackground(path, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(isReady(again), 30000);
        QCOMPARE(again.get(), 0);

        responder.reset();
        QVERIFY(!QFileInfo::exists(path));
    }

    void dropsWhatIsNotAPing_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("another line") << QByteArray("pong\n");
        QTest::newRow("ping with more on its line") << QByteArray("ping ping\n");
        QTest::newRow("long line") << QByteArray(64 * 1024, 'x');
        QTest::newRow("ping without line end") << QByteArray("ping");
        QTest::newRow("nothing") << QByteArray();
    }
    void dropsWhatIsNotAPing()
    {
        QFETCH(QByteArray, sent);
        QTemporaryDir dir;
        LivenessResponder responder;
        QVERIFY(responder.start(dir.path()));

        QLocalSocket socket;
        QSignalSpy disconnected(&socket, &QLocalSocket::disconnected);
        socket.connectToServer(responder.socketPath());
        QVERIFY(socket.waitForConnected(10000));
        socket.write(sent);
        // Closed without an answer; a silent peer after the idle limit.
        QVERIFY(disconnected.wait(LivenessResponder::kIdleMs + 20000));
        QCOMPARE(socket.readAll(), QByteArray());

        // The next ping is answered as ever.
        std::future<int> answered = pingInBackground(responder.socketPath(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(isReady(answered), 30000);
        QCOMPARE(answered.get(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLivenessResponder)
#include "tst_livenessresponder.moc"
