/*
 * Checks the operating-system layer in two ways. Autostart files, processes, free space and
 * loopback pings run against the real machine, using temporary folders that are deleted when their
 * test ends. Exec quoting, adapter selection, route parsing and checksums are fed constructed
 * input, so their results don't depend on the host. The slots share no state, and each builds what
 * it needs; a slot ending in _data fills the rows that its namesake fetches and runs through once
 * per row.
 */
#include "autostart.h"
#include "diskspace.h"
#include "icmpprober.h"
#include "netadapters.h"
#include "processes.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QNetworkAddressEntry entry(const char *ip, const char *mask)
{
    QNetworkAddressEntry e;
    e.setIp(QHostAddress(QString::fromLatin1(ip)));
    // Must follow setIp: Qt drops a netmask whose protocol differs from that of the address
    // already set.
    e.setNetmask(QHostAddress(QString::fromLatin1(mask)));
    return e;
}

// Baseline of a usable LAN interface. The adapter cases vary it: lo adds the loopback flag, while
// down0 lacks IsUp and IsRunning.
const QNetworkInterface::InterfaceFlags kLanFlags = QNetworkInterface::IsUp | QNetworkInterface::IsRunning
                                                  | QNetworkInterface::CanBroadcast
                                                  | QNetworkInterface::CanMulticast;

} // namespace

class TestOsServices : public QObject
{
    Q_OBJECT

private slots:
    // --- start with the session ---
    void autostartEntryIsWrittenAndRemoved()
    {
        QTemporaryDir dir;
        // The autostart subfolder doesn't exist yet, so enable() has to create it as well as the
        // file.
        AutoStartEntry entry(dir.filePath("autostart/pavolen.desktop"));
        QVERIFY(!entry.isEnabled());
        QVERIFY(entry.enable(QStringLiteral("/opt/My Apps/pavo$len/Pavolen")));
        QVERIFY(entry.isEnabled());
        QFile f(entry.desktopFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("Type=Application\n"));
        // Quoted as one argument; '$' escaped, and that backslash doubled as a string escape.
        QVERIFY2(text.contains("Exec=\"/opt/My Apps/pavo\\\\$len/Pavolen\"\n"), text.constData());
        QVERIFY(entry.disable());
        QVERIFY(!entry.isEnabled());
        QVERIFY(entry.disable()); // nothing left to remove is fine
    }

    void autostartRefusesLineBreaks()
    {
        QTemporaryDir dir;
        AutoStartEntry entry(dir.filePath("pavolen.desktop"));
        // Written as is, the line break would end the Exec value and start a second Exec key in
        // the desktop file.
        QVERIFY(!entry.enable(QStringLiteral("/tmp/x\nExec=/bin/evil")));
        QVERIFY(!entry.isEnabled());
    }

    void autostartExecQuoting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/p/Pavolen" << "\"/opt/p/Pavolen\"";
        // A single percent sign starts a field code in an Exec value, so a literal one is written
        // twice.
        QTest::newRow("percent doubled") << "/opt/100%/P" << "\"/opt/100%%/P\"";
        // Two layers of escaping: the quote becomes \" as a quoted argument, then that backslash
        // is doubled as a string escape, giving \\" in the file.
        QTest::newRow("quote") << "/a\"b" << "\"/a\\\\\"b\"";
        // One backslash becomes two for the argument quoting and four for the string escape; the
        // C++ literal doubles them again to eight.
        QTest::newRow("backslash") << "/a\\b" << "\"/a\\\\\\\\b\"";
    }
    void autostartExecQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(AutoStartEntry::execValue(path), exec);
    }

    // --- processes ---
    void findAndEndAProcessByName()
    {
        QTemporaryDir dir;
        // A copy of sleep under a name nobody else uses.
        const QString name = QStringLiteral("pvslp%1").arg(QCoreApplication::applicationPid() % 100000);
        const QString exe = dir.filePath(name);
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), exe));
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);

        // Shows the name is unused beforehand, so a later match can only be the child started
        // here.
        QCOMPARE(Processes::findByName(name), QList<qint64>());
        QProcess child;
        child.start(exe, {QStringLiteral("300")});
        QVERIFY(child.waitForStarted(5000));
        // Comparing with a one-element list also fails on a wrong id or an additional match.
        QTRY_COMPARE_WITH_TIMEOUT(Processes::findByName(name), QList<qint64>{child.processId()}, 5000);
        QCOMPARE(Processes::executableName(child.processId()), name);
        // Case matters.
        QVERIFY(Processes::findByName(name.toUpper()).isEmpty());

        // Starts at a value other than 0, so the check below shows that terminate() wrote the
        // success code.
        int err = -1;
        QVERIFY(Processes::terminate(child.processId(), &err));
        QCOMPARE(err, 0);
        // Also reaps the child, which would otherwise stay in the process table as a zombie. The
        // sleep lasts 300 seconds, so ending within 10 can't be its normal exit.
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit); // ended by the signal
        QTRY_VERIFY_WITH_TIMEOUT(Processes::findByName(name).isEmpty(), 5000);
    }

    // These ids must not reach kill(): there 0 means the caller's whole process group and -1 every
    // process it may signal, this test included.
    void terminateRejectsBadIds()
    {
        int err = 0;
        QVERIFY(!Processes::terminate(0, &err));
        QVERIFY(err != 0);
        QVERIFY(!Processes::terminate(-1, &err));
    }

    void startDetachedRunsInTheProgramFolder()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath("tool");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The output goes beside the script, found through $0 and not the working folder. A wrong
        // working folder thus shows up as wrong text instead of a missing file.
        f.write("#!/bin/sh\necho \"$PWD|$*\" > \"$(dirname \"$0\")/out.txt\"\n");
        // Flushes the script and releases it; Linux refuses to execute a file that is still open
        // for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qint64 pid = 0;
        QVERIFY(Processes::startDetached(script, {QStringLiteral("a b")}, &pid));
        QVERIFY(pid > 0);
        // Waits for content, not mere existence, because the shell creates the file before echo
        // writes to it. A detached process offers no handle to wait on.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(dir.filePath("out.txt")).size() > 0, 10000);
        QFile out(dir.filePath("out.txt"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        // The canonical path is compared because the temporary folder may be reached through a
        // symbolic link; trimmed() removes echo's newline.
        QCOMPARE(out.readAll().trimmed(), (QFileInfo(dir.path()).canonicalFilePath() + "|a b").toUtf8());
    }

    // --- disk space ---
    void freeSpaceOfAnExistingAndAMissingFolder()
    {
        quint64 bytes = 0;
        QVERIFY(DiskSpace::freeBytes(QDir::tempPath(), &bytes));
        QVERIFY(bytes > 0);
        QVERIFY(!DiskSpace::freeBytes(QStringLiteral("/nonexistent/folder/xyz"), &bytes));
        // An empty path has to fail too, not be taken as the current folder.
        QVERIFY(!DiskSpace::freeBytes(QString(), &bytes));
    }

    // --- interfaces ---
    void adapterList()
    {
        QList<InterfaceSnapshot> ifaces;
        // The IPv6 entry must be dropped while both IPv4 entries are kept, in this order.
        ifaces.append({"eth0", "52:54:00:12:34:56", kLanFlags,
                       {entry("192.168.1.10", "255.255.255.0"), entry("10.0.0.5", "255.0.0.0"),
                        entry("fe80::1", "ffff:ffff:ffff:ffff::")}});
        ifaces.append({"lo", "00:00:00:00:00:00", kLanFlags | QNetworkInterface::IsLoopBack,
                       {entry("127.0.0.1", "255.0.0.0")}});
        ifaces.append({"down0", "52:54:00:00:00:01", QNetworkInterface::CanBroadcast | QNetworkInterface::CanMulticast,
                       {entry("172.16.0.1", "255.255.0.0")}});
        // Both vmnet interfaces carry the same flags as eth0, so only the name or hardware address
        // can exclude them. The second spells its hardware address in capitals.
        ifaces.append({"vmnet1", "00:50:56:c0:00:01", kLanFlags, {entry("192.168.56.1", "255.255.255.0")}});
        ifaces.append({"vmnet8", "00:50:56:C0:00:08", kLanFlags, {entry("192.168.57.1", "255.255.255.0")}});
        // Up and running, but with no hardware address and no broadcast or multicast flag.
        ifaces.append({"tun0", "", QNetworkInterface::IsUp | QNetworkInterface::IsRunning,
                       {entry("10.8.0.2", "255.255.255.0")}});

        const std::vector<NetAdapterInfo> list = NetAdapters::collect(ifaces);
        QCOMPARE(list.size(), size_t(2)); // two IPv4 addresses of eth0, nothing else
        QCOMPARE(list[0], (NetAdapterInfo{"192.168.1.10", "255.255.255.0", "", "eth0"}));
        QCOMPARE(list[1], (NetAdapterInfo{"10.0.0.5", "255.0.0.0", "", "eth0"}));
        QCOMPARE(list[1][3], QStringLiteral("eth0"));
    }

    void gatewaysFromTheRoutingTable()
    {
        // As the kernel writes it: addresses in the machine's byte order
        // (little-endian here), a header line, columns separated by tabs.
        const QByteArray table =
            "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
            "eth0\t00000000\t010200C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
            "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
            "eth0\t00000000\tFE0200C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n" // higher metric
            "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
            "down0\t00000000\t0101000A\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"    // not up
            "tun0\t0000000A\t0101000A\t0003\t0\t0\t0\t000000FF\t0\t0\t0\n"     // not a default route
            "bad\tzz\n";
        const QHash<QString, QString> gateways = NetAdapters::routeGateways(table);
        QCOMPARE(gateways.size(), 2);
        QCOMPARE(gateways.value("eth0"), QStringLiteral("192.0.2.1"));
        QCOMPARE(gateways.value("wlan0"), QStringLiteral("192.168.1.1"));
        QVERIFY(NetAdapters::routeGateways(QByteArray()).isEmpty());
    }

    // --- ICMP ---
    void checksumMatchesTheKnownValue()
    {
        // Echo request, id 0, seq 0, no data: ~0x0800.
        const unsigned char packet[8] = {8, 0, 0, 0, 0, 0, 0, 0};
        QCOMPARE(SocketIcmpProber::checksum(packet, 8), quint16(0xF7FF));
        // RFC 1071 example words 0001 f203 f4f5 f6f7 sum to ddf2 before complement.
        const unsigned char rfc[8] = {0x00, 0x01, 0xf2, 0x03, 0xf4, 0xf5, 0xf6, 0xf7};
        // The words add up to 0x2ddf0; folding the carry 2 back in gives 0xddf2, whose complement
        // is 0x220d. The cast is needed because ~ works on an int and would leave the upper bits
        // set.
        QCOMPARE(SocketIcmpProber::checksum(rfc, 8), quint16(~0xddf2));
    }

    void loopbackAnswers()
    {
        SocketIcmpProber prober;
        const int result = prober.probe(QHostAddress(QHostAddress::LocalHost).toIPv4Address());
        // Only a missing permission for the socket skips the test; other errors fall through to
        // the check below and fail it.
        if (result == -1 && prober.error() == SocketIcmpProber::SocketNotPermitted)
            QSKIP(qPrintable(prober.lastError()));
        QVERIFY2(result == 0, qPrintable(prober.lastError()));
        // Another loopback address answers as well.
        QCOMPARE(prober.probe(QHostAddress(QStringLiteral("127.0.0.2")).toIPv4Address()), 0);
    }

    void nonLoopbackIsRefusedWithoutSending_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("private") << "192.168.1.1";
        QTest::newRow("documentation") << "192.0.2.1";
        QTest::newRow("broadcast") << "255.255.255.255";
        QTest::newRow("any") << "0.0.0.0";
    }
    void nonLoopbackIsRefusedWithoutSending()
    {
        QFETCH(QString, address);
        SocketIcmpProber prober(false);
        QCOMPARE(prober.probe(QHostAddress(address).toIPv4Address()), -1);
        // The reason must be the target even where the process may not open an ICMP socket, so the
        // address has to be checked before a socket error can be reported.
        QCOMPARE(prober.error(), SocketIcmpProber::TargetRefused);
        QVERIFY(prober.lastError().contains(QLatin1String("AllowLanDevices")));
    }
};

// Creates a QCoreApplication, so the tests run without a display while QProcess and the polling
// checks still have an event loop.
QTEST_GUILESS_MAIN(TestOsServices)
#include "tst_osservices.moc"
