// The test programs' own loopback addresses (tests/support/testnet.h): the
// literal forms that move and those that stay, a scenario moved into the
// block where the simulator then listens, and the claim that keeps two
// programs running at once apart.
#include "devsimnet.h"

#include <QProcess>
#include <QTcpSocket>
#include <QtTest>

#include <cstdio>
#include <cstring>

using namespace devsim;

namespace {

// A copy of this program that prints its block and ends.
int childBlock(const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-block")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return -1;
    return p.readAllStandardOutput().trimmed().toInt();
}

} // namespace

class TestTestNet : public QObject
{
    Q_OBJECT

private slots:
    void addressesMove_data();
    void addressesMove();
    void numbersMove();
    void scenarioMovesWhatListens();
    void programsAtOnceTakeBlocksOfTheirOwn();
};

void TestTestNet::addressesMove_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("moved"); // %1: the block's second octet
    QTest::newRow("device") << "127.0.0.11" << "127.%1.0.11";
    QTest::newRow("another subnet") << "127.0.82.254" << "127.%1.82.254";
    QTest::newRow("prefix") << "127.0.90." << "127.%1.90.";
    QTest::newRow("in a text") << "hrx://127.0.0.15:555 IPAddress=\"127.0.63.1\""
                               << "hrx://127.%1.0.15:555 IPAddress=\"127.%1.63.1\"";
    QTest::newRow("in a key") << "127.0.0.15-CH-3" << "127.%1.0.15-CH-3";
    QTest::newRow("outside 127.0") << "127.1.0.15 127.255.255.255" << "127.1.0.15 127.255.255.255";
    QTest::newRow("not loopback") << "10.127.0.0.1 192.168.1.20" << "10.127.0.0.1 192.168.1.20";
    QTest::newRow("three octets") << "127.0.0" << "127.0.0";
    QTest::newRow("empty") << "" << "";
}

void TestTestNet::addressesMove()
{
    QFETCH(QString, text);
    QFETCH(QString, moved);
    const QString expected = moved.contains(QLatin1String("%1")) ? moved.arg(testnet::block()) : moved;
    QCOMPARE(testAddress(text), expected);
    QCOMPARE(testAddress(text.toLatin1()), expected.toLatin1());
    QCOMPARE(testAddress(expected), expected); // moving twice changes nothing
}

void TestTestNet::numbersMove()
{
    QVERIFY(testnet::block() >= testnet::kFirstBlock && testnet::block() <= testnet::kLastBlock);
    QCOMPARE(testHost(11), QStringLiteral("127.%1.0.11").arg(testnet::block()));
    QCOMPARE(testIpv4(0x7F005220), 0x7F005220u | (quint32(testnet::block()) << 16));
    QCOMPARE(testIpv4(0x7F010F0Fu), 0x7F010F0Fu);
    QCOMPARE(testIpv4(0x0A000001u), 0x0A000001u);
}

void TestTestNet::scenarioMovesWhatListens()
{
    Scenario s;
    QString error;
    QVERIFY2(Scenario::fromFile(defaultScenarioPath(), &s, &error), qPrintable(error));
    s.ephemeralPorts = true;
    const DeviceSpec nvrBefore = *s.device(QStringLiteral("nvr-1"));
    relocateToTestNet(s);
    QVERIFY2(s.validate(&error), qPrintable(error));
    QCOMPARE(s.device(QStringLiteral("cam-1"))->address, testHost(11));
    QCOMPARE(s.platform.address, testHost(2));
    QCOMPARE(s.discovery.address, testHost(1));
    // What the devices only report stays.
    QCOMPARE(s.device(QStringLiteral("nvr-1"))->gateway, nvrBefore.gateway);

    Simulator sim(s);
    QVERIFY2(sim.start(&error), qPrintable(error));
    QCOMPARE(sim.endpoint(QStringLiteral("nvr-1")).address, testHost(15));
    QCOMPARE(sim.platformEndpoint().address, testHost(2));
    QTcpSocket socket;
    const Endpoint cam = sim.endpoint(QStringLiteral("cam-1"));
    socket.connectToHost(cam.address, cam.port);
    QVERIFY(socket.waitForConnected(10000));
}

// The same program started beside this one takes another block (ours is
// held); a program it starts shares its block.
void TestTestNet::programsAtOnceTakeBlocksOfTheirOwn()
{
    QProcessEnvironment fresh = QProcessEnvironment::systemEnvironment();
    fresh.remove(QStringLiteral("PAVOLEN_TEST_NET"));
    fresh.insert(QStringLiteral("PAVOLEN_TEST_BLOCK"), QString::number(testnet::block()));
    const int beside = childBlock(fresh);
    QVERIFY(beside >= testnet::kFirstBlock);
    QVERIFY(beside != testnet::block());

    QCOMPARE(childBlock(QProcessEnvironment::systemEnvironment()), testnet::block());
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--print-block") == 0) {
        std::printf("%d\n", testnet::block());
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestTestNet test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testnet.moc"
