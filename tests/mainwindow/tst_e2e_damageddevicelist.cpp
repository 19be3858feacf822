// A device table that cannot be read (a damaged page inside pavolen.db, the
// file header intact) at a local log-in through the main window: the
// operator is told, nothing is found and stored over it, and only when the
// operator says so does a new list start, with a copy of the old file kept.
#include "clientsession.h"
#include "damagedfile.h"
#include "qnvrwebmessagebox.h"
#include "testnet.h"

#include <QDir>

using namespace clientsession;
using namespace loginfixture;

namespace {

DeviceDbRow storedRow(const char *address, const char *name)
{
    DeviceDbRow row{};
    row.kind = DeviceKindIpc;
    setFieldText(row.devId, address);
    setFieldText(row.serialId, QByteArray("HX1C20A00") + QByteArray(address).right(4));
    setFieldText(row.name, name);
    setFieldText(row.groupName, "Default");
    setFieldText(row.userName, "operator");
    setFieldText(row.password, "op-secret");
    row.devicePort = 8091;
    row.videoPort = 554;
    row.channelType = 1;
    return row;
}

} // namespace

class TestE2eDamagedDeviceList : public QObject, private ClientSession
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void operatorDecides_data();
    void operatorDecides();

private:
    QString dbPath() const { return m_dir->filePath(QStringLiteral(TESSARO_DB_FILE_NAME)); }
    QStringList copies() const
    {
        return QDir(m_dir->path()).entryList({QStringLiteral(TESSARO_DB_FILE_NAME ".unreadable-*")}, QDir::Files);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    damagedfile::Damage m_damage;
    int m_repairs = 0;
};

void TestE2eDamagedDeviceList::init()
{
    // Three devices stored, then a disk fault in the device table.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    useFolder(*m_dir);
    DeviceDbRow rows[] = {storedRow("127.0.69.11", "Hall"), storedRow("127.0.69.12", "Gate"),
                          storedRow("127.0.69.13", "Yard")};
    QCOMPARE(cms_db_saveDevices("admin", rows, 3, 0), 0);
    tessaro_close();
    m_damage = damagedfile::damageDeviceTable(dbPath());
    QVERIFY(m_damage.done);
    QCOMPARE(cms_db_init(QFile::encodeName(dbPath()).constData(), 1), 0);
    m_repairs = 0;
    // A computer on a network: the search that fills an empty list can run.
    MainWindow::setLocalNetProvider([](std::vector<NetAdapterInfo> &list) {
        list = {{testAddress(QStringLiteral("127.0.69.1")), QStringLiteral("255.255.255.0"),
                 testAddress(QStringLiteral("127.0.69.254")), QStringLiteral("test0")}};
    });
    MainWindow::setCountDownRunner([this](QWidget *) {
        ++m_repairs;
        return 0;
    });
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2eDamagedDeviceList::cleanup()
{
    stopClient();
    MainWindow::setCountDownRunner({});
    MainWindow::setLocalNetProvider({});
    QNvrWebMessageBox::clearTestResponder();
    tessaro_close();
    m_dir.reset();
}

void TestE2eDamagedDeviceList::operatorDecides_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("keep the file") << 0;
    QTest::newRow("start a new list") << 1;
}

void TestE2eDamagedDeviceList::operatorDecides()
{
    QFETCH(int, answer);
    QNvrWebMessageBox::setTestResponder([answer](const QString &) { return answer; });
    startLocalClient(true);

    // Asked, not left to guess from an empty list.
    QCOMPARE(QNvrWebMessageBox::testQuestions().size(), answer == 0 ? 1 : 2);
    const QString question = QNvrWebMessageBox::testQuestions().first();
    QVERIFY2(question.startsWith(QStringLiteral("The device list in %1 could not be read (database file damaged).")
                                     .arg(dbPath())),
             qPrintable(question));
    QCOMPARE(g_sdkCore->registry()->deviceCount(), 0);

    DRV_DEV_INFO found;
    setFieldText(found.devId, "127.0.69.11");
    setFieldText(found.serialId, "HX1C20A0000099");
    setFieldText(found.name, "127.0.69.11");
    setFieldText(found.groupName, "Default");
    if (answer == 0) {
        // No LAN search was run to fill the "empty" list, and what the
        // operator adds is not stored over the unread rows.
        QCOMPARE(m_repairs, 0);
        QVERIFY(m_window->saveDevicesToDb(&found, 1) != 0);
        QCOMPARE(QNvrWebMessageBox::testNotices().last(),
                 QStringLiteral("The device list could not be saved: the stored device list could not be read"));
        QVERIFY(copies().isEmpty());
        stopClient();
        tessaro_close();
        QVERIFY(damagedfile::isStillDamaged(dbPath(), m_damage));
        return;
    }
    // A new list: the copy holds the file as it was, the list is empty (no
    // row could be read) and takes devices again; only now the LAN search
    // that fills an empty list runs.
    QCOMPARE(copies().size(), 1);
    const QString copy = m_dir->filePath(copies().first());
    QVERIFY(damagedfile::isStillDamaged(copy, m_damage));
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(),
             QStringLiteral("A new device list was started; 0 of the stored devices could still be read.\n"
                            "The copy of the old file: %1")
                 .arg(copy));
    QCOMPARE(g_sdkCore->registry()->devicesReadResult(), 0);
    QCOMPARE(m_repairs, 1);
    QCOMPARE(m_window->saveDevicesToDb(&found, 1), 0);
    std::vector<DeviceDbRow> rows(4);
    int32_t count = 4;
    QCOMPARE(cms_db_getDevices("admin", rows.data(), &count, 0), 0);
    QCOMPARE(count, 1);
}

QTEST_MAIN(TestE2eDamagedDeviceList)
#include "tst_e2e_damageddevicelist.moc"
