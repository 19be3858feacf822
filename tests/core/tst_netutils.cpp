/*
 * Checks the search for free addresses, the subnet and address-conflict tests, the ping and the
 * listing of local interfaces. A fake prober takes the place of ICMP and also records which
 * addresses were asked: 0 means the address answered and is in use, 1 that it is free, -1 that no
 * probe could be made. init() installs a fresh fake before each test and cleanup() removes it; a
 * test that needs other behaviour installs its own prober and puts m_fake back before that local
 * object goes away. Searches report their progress and how they ended through a FreeIpSearch.
 */
#include "devinfo.h"
#include "fakeicmpprober.h"
#include "netutils.h"

#include <QHostAddress>
#include <QThread>
#include <QtTest>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Gives the address in host byte order, the form the probers use; pingHost() wants network order,
// hence the htonl() around it in its test.
quint32 ip(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

// Reduces the entries to their addresses, so order and choice can be compared in one step.
QStringList addresses(const std::vector<NetAdapterInfo> &list)
{
    QStringList out;
    for (const NetAdapterInfo &e : list)
        out << e.address;
    return out;
}

} // namespace

class TestNetUtils : public QObject
{
    Q_OBJECT

    FakeIcmpProber *m_fake = nullptr;

private slots:
    void init()
    {
        // With 1 as the default answer every address counts as free until a test calls
        // setResult().
        m_fake = new FakeIcmpProber(1);
        setIcmpProber(m_fake);
    }
    void cleanup()
    {
        // Uninstalled before the delete, so the global prober never points to a freed object.
        setIcmpProber(nullptr);
        delete m_fake;
        m_fake = nullptr;
    }

    void freeIpsInASlash30WithoutGateway()
    {
        std::vector<NetAdapterInfo> out;
        // The /30 spans .4 to .7: .4 is the network and .7 the broadcast address. With no gateway
        // given, the first host .5 is reported as the gateway and not offered, so one address is
        // left although five were wanted.
        QCOMPARE(findFreeIps("10.1.1.4", "255.255.255.252", "", 5, out), 1);
        QCOMPARE(out[0], (NetAdapterInfo{"10.1.1.6", "255.255.255.252", "10.1.1.5", ""}));
    }

    void freeIpsSkipAnsweringGatewayAndLowerAddresses()
    {
        m_fake->setResult(ip("192.168.1.101"), 0); // in use
        std::vector<NetAdapterInfo> out;
        // Traced from .100: that one is free, .101 answers, .102 is the gateway, .103 and .104 are
        // free, which makes three.
        QCOMPARE(findFreeIps("192.168.1.100", "255.255.255.0", "192.168.1.102", 3, out), 3);
        QCOMPARE(addresses(out), (QStringList{"192.168.1.100", "192.168.1.103", "192.168.1.104"}));
        QCOMPARE(out[0].gateway, QStringLiteral("192.168.1.102"));
        // Neither the gateway nor anything below the start was probed.
        QVERIFY(!m_fake->probed().contains(ip("192.168.1.102")));
        QVERIFY(!m_fake->probed().contains(ip("192.168.1.99")));
    }

    void freeIpsStopAtTheBroadcastAddress()
    {
        std::vector<NetAdapterInfo> out;
        // Asking for 100 is no error: .255 is the broadcast address, so the search ends there and
        // the return value tells how many were found.
        QCOMPARE(findFreeIps("192.168.1.250", "255.255.255.0", "", 100, out), 5); // .250-.254
        QCOMPARE(out.back().address, QStringLiteral("192.168.1.254"));
    }

    void freeIpsDegenerateInput_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("mask");
        // A /32 and a /31 leave no host between network and broadcast address.
        QTest::newRow("slash 32") << "10.0.0.1" << "255.255.255.255";
        QTest::newRow("slash 31") << "10.0.0.0" << "255.255.255.254";
        QTest::newRow("bad start") << "10.0.0" << "255.255.255.0";
        QTest::newRow("bad mask") << "10.0.0.1" << "mask";
        // The highest 32-bit value, from which one step up would wrap to 0.0.0.0.
        QTest::newRow("all ones start") << "255.255.255.255" << "255.255.255.255";
    }
    void freeIpsDegenerateInput()
    {
        QFETCH(QString, start);
        QFETCH(QString, mask);
        std::vector<NetAdapterInfo> out;
        QCOMPARE(findFreeIps(start, mask, "", 10, out), 0);
        // Such input is turned away before a single probe goes out.
        QVERIFY(m_fake->probed().isEmpty());
    }

    void aProbeThatCannotBeMadeEndsTheSearch()
    {
        FakeIcmpProber failing(-1);
        setIcmpProber(&failing);
        std::vector<NetAdapterInfo> out;
        // The /8 leaves millions of candidates, but -1 says nothing about an address, so the first
        // one ends the search instead of being taken as free or in use.
        QCOMPARE(findFreeIps("10.0.0.1", "255.0.0.0", "", 10, out), 0);
        QCOMPARE(failing.probed().size(), 1);
        setIcmpProber(m_fake);
    }

    void aStoppedSearchProbesNoFurther()
    {
        // The flag goes up during the second probe: that address is not
        // taken, and nothing after it is probed.
        FreeIpSearch search;
        // Raises the flag from inside a probe, as another thread might while one is running.
        // probe() records the address, so a size of 1 on entry means this is the second call.
        struct StoppingProber : FakeIcmpProber
        {
            std::atomic<bool> *stop = nullptr;
            int probeUntil(quint32 address, const std::atomic<bool> *) override
            {
                if (probed().size() == 1)
                    *stop = true;
                return probe(address);
            }
        } prober;
        // The prober sets the same flag that the search is given below.
        prober.stop = &search.stop;
        setIcmpProber(&prober);
        std::vector<NetAdapterInfo> out;
        // .100 is taken; .101 is probed while the flag goes up and is dropped, whatever its
        // answer. That makes one result from two probes.
        QCOMPARE(findFreeIps("192.168.1.100", "255.255.255.0", "192.168.1.1", 10, out, &search), 1);
        QCOMPARE(prober.probed().size(), 2);
        QCOMPARE(search.end.load(), int(FreeIpSearch::Stopped));
        const std::vector<NetAdapterInfo> local = {{"10.9.0.1", "255.255.255.0", "", "eth1"}};
        out.clear();
        // The flag is still set, so a second search with the same object finds nothing and the
        // probe count stays at 2.
        QCOMPARE(findFreeIpPerInterface(5, out, local, &search), 0);
        QCOMPARE(prober.probed().size(), 2);
        setIcmpProber(m_fake);
    }

    // A 255.0.0.0 netmask holds 16 million addresses: where every address
    // answers, the search ends after its probe budget, having probed the
    // start's /24 first.
    void wideSubnetSearchEndsAtItsBudget_data()
    {
        // perInterface selects the function under test; after24 is the first address expected once
        // the start's /24 is used up.
        QTest::addColumn<bool>("perInterface");
        QTest::addColumn<QStringList>("firstProbed");
        QTest::addColumn<QString>("after24");
        QTest::newRow("upwards from the start")
            << false << QStringList{"10.1.2.3", "10.1.2.4"} << "10.1.3.0";
        QTest::newRow("the interface's /24, then the subnet from the top")
            << true << QStringList{"10.1.2.254", "10.1.2.253"} << "10.255.255.254";
    }
    void wideSubnetSearchEndsAtItsBudget()
    {
        QFETCH(bool, perInterface);
        QFETCH(QStringList, firstProbed);
        QFETCH(QString, after24);
        // Every address answers, so none is free and only the budget can end the search.
        FakeIcmpProber answering(0);
        setIcmpProber(&answering);
        FreeIpSearch search;
        std::vector<NetAdapterInfo> out;
        const std::vector<NetAdapterInfo> local = {{"10.1.2.3", "255.0.0.0", "", "eth0"}};
        const int found = perInterface ? findFreeIpPerInterface(5, out, local, &search)
                                       : findFreeIps("10.1.2.3", "255.0.0.0", "", 5, out, &search);
        setIcmpProber(m_fake);
        QCOMPARE(found, 0);
        QCOMPARE(search.end.load(), int(FreeIpSearch::BudgetSpent));
        // The counter in the search and the prober's own record must agree, and the limit is hit
        // exactly.
        QCOMPARE(search.probed.load(), FreeIpSearch::kMaxProbes);
        QCOMPARE(answering.probed().size(), FreeIpSearch::kMaxProbes);
        QStringList probed;
        for (quint32 a : answering.probed())
            probed << QHostAddress(a).toString();
        QCOMPARE(probed.mid(0, 2), firstProbed);
        // The start's /24 before anything else: from the start up (.3 to
        // .255), or .254 down to .1 but the interface's own address.
        const int in24 = 253;
        for (const QString &a : probed.mid(0, in24))
            QVERIFY2(a.startsWith(QLatin1String("10.1.2.")) && !(perInterface && a == QLatin1String("10.1.2.3")),
                     qPrintable(a));
        // Index 253 is the 254th probe, the first one outside the /24.
        QCOMPARE(probed[in24], after24);
    }

    // Probes that each take a while end at the time budget, well before the
    // probe budget.
    void slowProbesEndAtTheTimeBudget()
    {
        // Sleeps at least 5 ms per probe, so the 100 ms allowed below are gone after some 20
        // probes.
        struct SlowProber : FakeIcmpProber
        {
            SlowProber() : FakeIcmpProber(0) {}
            int probeUntil(quint32 address, const std::atomic<bool> *) override
            {
                QThread::msleep(5);
                return probe(address);
            }
        } slow;
        setIcmpProber(&slow);
        FreeIpSearch search;
        search.maxMs = 100;
        std::vector<NetAdapterInfo> out;
        QCOMPARE(findFreeIps("10.1.2.3", "255.0.0.0", "", 5, out, &search), 0);
        setIcmpProber(m_fake);
        // Running out of time is reported with the same value as running out of probes; elapsedMs
        // and probed tell the two apart.
        QCOMPARE(search.end.load(), int(FreeIpSearch::BudgetSpent));
        QVERIFY(search.elapsedMs.load() >= 100);
        QVERIFY2(search.probed.load() < FreeIpSearch::kMaxProbes, qPrintable(QString::number(search.probed)));
    }

    void freeIpsPerInterfaceHighestFirst()
    {
        const std::vector<NetAdapterInfo> local = {{"192.168.5.254", "255.255.255.248", "", "eth0"},
                                                   {"10.9.0.1", "255.255.255.0", "", "eth1"}};
        m_fake->setResult(ip("192.168.5.253"), 0);
        std::vector<NetAdapterInfo> out;
        // .248/29: hosts .249-.254; own .254 skipped, .253 answers, .250-.252 free; .249 is the first host.
        FreeIpSearch search;
        // The five wanted are a total over the interfaces, served in list order: eth0 gives three
        // and eth1 the remaining two. Reaching that number makes the end Complete.
        QCOMPARE(findFreeIpPerInterface(5, out, local, &search), 5);
        QCOMPARE(search.end.load(), int(FreeIpSearch::Complete));
        QCOMPARE(addresses(out), (QStringList{"192.168.5.252", "192.168.5.251", "192.168.5.250", "10.9.0.254",
                                              "10.9.0.253"}));
        // The local entry has no gateway, so the subnet's first host is filled in; that is why
        // .249 is neither offered nor probed.
        QCOMPARE(out[0], (NetAdapterInfo{"192.168.5.252", "255.255.255.248", "192.168.5.249", "eth0"}));
        QCOMPARE(out[3].name, QStringLiteral("eth1"));
        // Here the first host is the interface's own address, and it is still reported as the
        // gateway.
        QCOMPARE(out[3].gateway, QStringLiteral("10.9.0.1"));
        QVERIFY(!m_fake->probed().contains(ip("192.168.5.249")));
    }

    void localSubnet_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("inside");
        QTest::newRow("same /24") << "192.168.1.77" << "255.255.255.0" << true;
        QTest::newRow("other /24") << "192.168.2.77" << "255.255.255.0" << false;
        QTest::newRow("second entry") << "10.200.3.4" << "255.0.0.0" << true;
        QTest::newRow("garbage") << "not-an-ip" << "255.255.255.0" << false;
    }
    void localSubnet()
    {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QFETCH(bool, inside);
        const std::vector<NetAdapterInfo> local = {{"192.168.1.10", "255.255.255.0", "", "eth0"},
                                                   {"10.0.0.5", "255.0.0.0", "", "eth0"}};
        QCOMPARE(isInLocalSubnet(address, mask, local), inside);
    }

    void addressUsedByOther()
    {
        DRV_DEV_INFO records[2];
        strcpy(records[0].devId, "192.168.1.20");
        strcpy(records[0].serialId, "SN-A");
        strcpy(records[1].devId, "192.168.1.21");
        strcpy(records[1].serialId, "SN-B");
        // A conflict needs the same address under a different serial number, among the first
        // `count` records.
        QVERIFY(isAddressUsedByOther("192.168.1.20", "SN-X", records, 2));
        QVERIFY(!isAddressUsedByOther("192.168.1.20", "SN-A", records, 2)); // the same device
        QVERIFY(!isAddressUsedByOther("192.168.1.21", "SN-X", records, 1)); // outside the count
        // An empty address or an empty serial number never counts as a conflict.
        QVERIFY(!isAddressUsedByOther("", "SN-X", records, 2));
        QVERIFY(!isAddressUsedByOther("192.168.1.20", "", records, 2));
    }

    void realProbeRefusesLanUnlessAllowed()
    {
        // With no prober installed, pingHost() does a real ICMP probe.
        setIcmpProber(nullptr);
        setAllowLanDevices(false);
        QCOMPARE(pingHost(htonl(ip("192.0.2.10"))), -1);
        // Loopback always answers where the kernel lets this user open an
        // ICMP socket (a datagram one, or a raw one with the privilege);
        // where it does not, the probe says -1.
        int probe = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
        if (probe < 0)
            probe = ::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
        const bool icmpAllowed = probe >= 0;
        if (probe >= 0)
            ::close(probe);
        // Opening a socket above told whether ICMP is permitted here, so the test holds on
        // restricted machines too.
        QCOMPARE(pingHost(htonl(ip("127.0.0.1"))), icmpAllowed ? 0 : -1);
        setIcmpProber(m_fake);
    }

    // The machine's own interfaces, read here from the kernel directly: one
    // entry per IPv4 address of an interface that is up, running, can
    // broadcast and multicast and is not loopback (no virtual-machine host
    // adapters exist here).
    void localInterfacesAreThoseOfTheKernel()
    {
        QSet<QString> expected;
        ifaddrs *all = nullptr;
        QCOMPARE(::getifaddrs(&all), 0);
        // An interface must have all four flags; comparing the masked value with `wanted` rejects
        // one that has just some of them.
        const unsigned wanted = IFF_UP | IFF_RUNNING | IFF_BROADCAST | IFF_MULTICAST;
        for (ifaddrs *a = all; a; a = a->ifa_next) {
            // ifa_addr can be null for an interface without an address, so it is tested before its
            // family is read. The AF_INET check is also what permits the sockaddr_in casts below.
            if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || (a->ifa_flags & IFF_LOOPBACK)
                || (a->ifa_flags & wanted) != wanted)
                continue;
            const auto *in = reinterpret_cast<const sockaddr_in *>(a->ifa_addr);
            const auto *mask = reinterpret_cast<const sockaddr_in *>(a->ifa_netmask);
            // The kernel's addresses are in network order while QHostAddress takes host order. The
            // text is a copy, so it outlives the freed list.
            expected.insert(QStringLiteral("%1 %2 %3")
                                .arg(QHostAddress(ntohl(in->sin_addr.s_addr)).toString(),
                                     QHostAddress(ntohl(mask->sin_addr.s_addr)).toString(),
                                     QString::fromLocal8Bit(a->ifa_name)));
        }
        ::freeifaddrs(all);

        // Starts with an entry that matches no interface, to show that the list is replaced and
        // not appended to.
        std::vector<NetAdapterInfo> list = {{"stale", "", "", ""}};
        getLocalNetInfo(list);
        QSet<QString> got;
        for (const NetAdapterInfo &e : list) {
            // The listing leaves the gateway empty; findFreeIpPerInterface() fills one in for its
            // results.
            QVERIFY(e.gateway.isEmpty());
            got.insert(QStringLiteral("%1 %2 %3").arg(e.address, e.netmask, e.name));
        }
        QCOMPARE(int(list.size()), got.size()); // no address twice, the stale entry gone
        QCOMPARE(got, expected);
    }
};

QTEST_GUILESS_MAIN(TestNetUtils)
#include "tst_netutils.moc"
