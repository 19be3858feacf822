// Seeding a fresh client's device list with the scenario's devices: once,
// with the rows a user adding the devices would store, and never again once
// the user has a device list of their own.
#include "devsim.h"
#include "seedclient.h"

#include <tessaro.h>

#include <QtTest>

#include <vector>

namespace {

std::vector<DeviceDbRow> rowsOf(const char *user)
{
    std::vector<DeviceDbRow> rows(TESSARO_MAX_DEVICES);
    int32_t count = TESSARO_MAX_DEVICES;
    if (cms_db_getDevices(user, rows.data(), &count, 0) != 0)
        return {};
    rows.resize(size_t(count));
    return rows;
}

const DeviceDbRow *find(const std::vector<DeviceDbRow> &rows, const char *devId)
{
    for (const DeviceDbRow &r : rows)
        if (qstrncmp(r.devId, devId, sizeof r.devId) == 0)
            return &r;
    return nullptr;
}

} // namespace

class TestSeedClient : public QObject
{
    Q_OBJECT

private slots:
    void seedsOnceAndKeepsTheUsersList();
};

void TestSeedClient::seedsOnceAndKeepsTheUsersList()
{
    devsim::Scenario scenario;
    QString error;
    QVERIFY2(devsim::Scenario::fromFile(devsim::defaultScenarioPath(), &scenario, &error), qPrintable(error));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QString message;
    QCOMPARE(devsim::seedClientDatabase(scenario, dir.path(), "admin", &message), devsim::SeedResult::Seeded);
    std::vector<DeviceDbRow> rows = rowsOf("admin");
    QCOMPARE(int(rows.size()), scenario.devices.size());
    const DeviceDbRow *nvr = find(rows, "127.0.0.15");
    QVERIFY(nvr);
    QCOMPARE(nvr->kind, 1);
    QCOMPARE(nvr->devicePort, 555);
    QCOMPARE(QByteArray(nvr->groupName), QByteArray("Default"));
    QCOMPARE(QByteArray(nvr->userName), QByteArray("admin"));
    const DeviceDbRow *twin = find(rows, "127.0.0.13");
    QVERIFY(twin);
    QCOMPARE(twin->channelType, 2); // the dual-lens camera
    QCOMPARE(QByteArray(twin->name), QByteArray("Twin"));
    QVERIFY(rowsOf("someone-else").empty());

    // The user deletes a device: a later run leaves the list alone.
    QCOMPARE(cms_db_delDevices("admin", nvr, 1), 0);
    QCOMPARE(devsim::seedClientDatabase(scenario, dir.path(), "admin", &message), devsim::SeedResult::AlreadySeeded);
    QCOMPARE(int(rowsOf("admin").size()), scenario.devices.size() - 1);

    // A database that has devices but no marker (seeded by hand, an older
    // run) is left alone too.
    QVERIFY(QFile::remove(devsim::seedMarkerPath(dir.path())));
    QCOMPARE(devsim::seedClientDatabase(scenario, dir.path(), "admin", &message), devsim::SeedResult::AlreadySeeded);
    QCOMPARE(int(rowsOf("admin").size()), scenario.devices.size() - 1);
    QVERIFY(QFile::exists(devsim::seedMarkerPath(dir.path())));
}

QTEST_GUILESS_MAIN(TestSeedClient)
#include "tst_seedclient.moc"
