// The record manager's scheme list over the real database file.

#include "devinfo.h"
#include "recordmanager.h"
#include "recordnotices.h"
#include "volumetable.h"

#include <tessaro.h>

#include <cstring>
#include <memory>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Checks RecordManager's per-user scheme lists against a database file in a temporary directory,
// along with its static helpers for default disks, folder names and local time. Tests that load
// schemes do so under user names of their own, because the file is shared by the whole run and
// rows stored by one test remain for the next. Results are usually read back through a second
// manager, so that they come from the file and not from the first manager's list. A test that
// closes the database to force failures must open it again before it ends, or the tests after it
// cannot load.
class TestRecordManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, and tests that call tessaro_close() call it
    // again themselves. The directory is a member, so a repeated call opens the same file with its
    // stored rows instead of starting an empty one.
    void initTestCase()
    {
        // A zone with daylight saving, read at the first local time.
        qputenv("TZ", "Europe/Berlin");
        QVERIFY(m_dir.isValid());
        const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral(TESSARO_DB_FILE_NAME)));
        QCOMPARE(cms_db_init(path.constData(), 1), 0);
    }

    void firstLoadCreatesDefaultStrategy()
    {
        RecordManager manager;
        QCOMPARE(manager.loadSchemes("alice"), 0);
        QStringList names;
        manager.getScheduleNames(names);
        QCOMPARE(names, QStringList{QStringLiteral("Default Strategy")});
        RecordScheme scheme;
        QCOMPARE(manager.getScheme("Default Strategy", &scheme), 0);
        // The scheme made by a first load has type 0; addScheme() and initDefaultScheme() give
        // type 1, as listOperations and defaultSavePaths expect.
        QCOMPARE(scheme.iSchType, 0);
        QCOMPARE(scheme.iTurnOn, 0);
        QCOMPARE(scheme.iTimeFile, 10);
        QCOMPARE(scheme.iRecordAudio, 1);
        QCOMPARE(scheme.iDevCount, 0);

        // It was stored: a second manager reads it back and adds no other.
        RecordManager again;
        QCOMPARE(again.loadSchemes("alice"), 0);
        QCOMPARE(again.schemeCount(), 1);
        // Schemes are kept per user.
        RecordManager other;
        QCOMPARE(other.loadSchemes("bob"), 0);
        QCOMPARE(other.schemeCount(), 1);
        // An empty user name is refused with -1. The manager can still be asked afterwards, and an
        // unknown scheme name has a code of its own, -2.
        QCOMPARE(manager.loadSchemes(QByteArray()), -1);
        QCOMPARE(manager.getScheme("missing", &scheme), -2);
    }

    // Every stored scheme is read, in order, however many there are.
    void loadReadsEveryScheme_data()
    {
        QTest::addColumn<int>("stored");
        // 7, 8 and 9 lie on both sides of eight, so a read that stopped after a block of eight
        // would lose the ninth scheme; 40 needs several such blocks.
        for (int n : {1, 7, 8, 9, 40})
            QTest::addRow("%d", n) << n;
    }
    void loadReadsEveryScheme()
    {
        QFETCH(int, stored);
        // The count is part of the user name ("many7", "many8"), since rows left by an earlier
        // data row would otherwise be read along with these.
        const QByteArray user = "many" + QByteArray::number(stored);
        QStringList expected;
        for (int i = 0; i < stored; ++i) {
            auto scheme = std::make_unique<RecordScheme>();
            const QByteArray name = "scheme " + QByteArray::number(i);
            // The extra byte copies the terminating null that QByteArray keeps behind its data.
            std::memcpy(scheme->schName, name.constData(), size_t(name.size()) + 1);
            scheme->iTimeFile = 10 + i;
            // Stored through the database call directly, so the manager under test first meets
            // these schemes when it loads them.
            QCOMPARE(cms_db_saveRecordScheme(user.constData(), scheme.get(), 1), 0);
            expected << QString::fromLatin1(name);
        }
        RecordManager manager;
        QCOMPARE(manager.loadSchemes(user), 0);
        QStringList names;
        manager.getScheduleNames(names);
        // The exact match also shows that no "Default Strategy" is added when the user already has
        // schemes. With 40 stored, "scheme 10" must follow "scheme 9", which an order by text
        // would not give.
        QCOMPARE(names, expected);
        RecordScheme last;
        QCOMPARE(manager.getScheme(expected.last().toLatin1(), &last), 0);
        // The time set in the loop identifies the record: with 40 stored, the last one has 10 + 40
        // - 1 = 49.
        QCOMPARE(last.iTimeFile, 10 + stored - 1);
    }

    void failedReadChangesNothing()
    {
        RecordManager manager;
        QCOMPARE(manager.loadSchemes("carol"), 0);
        RecordScheme scheme;
        QCOMPARE(manager.getScheme("Default Strategy", &scheme), 0);
        // Values unlike the defaults of 10 and 0, so that a list replaced by fresh defaults after
        // the failed read would be noticed.
        scheme.iTimeFile = 30;
        scheme.iTurnOn = 1;
        QCOMPARE(cms_db_saveRecordScheme("carol", &scheme, 1), 0);
        // Brings the stored 30 and 1 into the manager's list, which is the state the failed read
        // below has to leave alone.
        QCOMPARE(manager.loadSchemes("carol"), 0);

        tessaro_close(); // every read fails from here
        QVERIFY(manager.loadSchemes("carol") != 0);
        QCOMPARE(manager.schemeCount(), 1);
        QCOMPARE(manager.getScheme("Default Strategy", &scheme), 0);
        QCOMPARE(scheme.iTimeFile, 30);
        QCOMPARE(scheme.iTurnOn, 1);

        initTestCase(); // the file again: the stored scheme is as it was
        // A new manager has no earlier list to fall back on, so these values prove that the failed
        // load did not write defaults over the stored scheme. The count of 1 also shows that
        // saving under an existing name replaced the row.
        RecordManager again;
        QCOMPARE(again.loadSchemes("carol"), 0);
        QCOMPARE(again.schemeCount(), 1);
        QCOMPARE(again.getScheme("Default Strategy", &scheme), 0);
        QCOMPARE(scheme.iTimeFile, 30);
        QCOMPARE(scheme.iTurnOn, 1);
    }

    // The defaults take the fixed disks D, E and F that have room; a disk
    // whose free space cannot be read is taken all the same.
    void defaultSavePaths()
    {
        QTemporaryDir volumes;
        VolumeTable table;
        // Folders take the place of drives, so the result does not depend on the disks of the
        // machine. G is the only one entered with false.
        for (const char letter : {'D', 'E', 'F', 'G'}) {
            QVERIFY(QDir(volumes.path()).mkpath(QString(QLatin1Char(letter))));
            table.setVolume(QLatin1Char(letter), volumes.filePath(QString(QLatin1Char(letter))), letter != 'G');
        }
        // The table and the free-space query are shared by the whole process; both are reset at
        // the end so that later tests do not see these volumes.
        VolumeTable::instance() = table;
        RecordManager::setFreeBytesQuery([](const QString &path, qint64 &bytes) {
            if (path.startsWith(QLatin1Char('E')))
                return false;
            // D reports 4 GiB and F 50 GiB, while E's query fails. The cast comes before the shift
            // because 4 << 30 does not fit in 32 bits.
            bytes = qint64(path.startsWith(QLatin1Char('D')) ? 4 : 50) << 30;
            return true;
        });
        RecordScheme scheme;
        QCOMPARE(RecordManager::initDefaultScheme(&scheme), 0);
        // D is left out for its 4 GiB. E, which could not be read, and F remain, in the order of
        // their letters.
        QCOMPARE(scheme.iStoragePathCount, 2);
        QCOMPARE(QByteArray(scheme.storagePath[0]), QByteArray("E:/"));
        QCOMPARE(QByteArray(scheme.storagePath[1]), QByteArray("F:/"));
        QCOMPARE(scheme.iSchType, 1);
        QCOMPARE(scheme.reserved8256, 3);
        QCOMPARE(scheme.reserved8260, 30);
        QCOMPARE(scheme.days[6].iCount, 1);
        // QCOMPARE needs the same type on both sides, hence the cast to the field's int16_t.
        QCOMPARE(scheme.days[6].ranges[0].end, int16_t(1440));
        QCOMPARE(RecordManager::initDefaultScheme(nullptr), -1);
        RecordManager::setFreeBytesQuery(nullptr);
        VolumeTable::instance() = VolumeTable();
    }

    void listOperations()
    {
        RecordManager manager;
        QCOMPARE(manager.loadSchemes("dave"), 0);
        // Ten characters of three UTF-8 bytes each fit the 32-byte field;
        // eleven do not.
        const QString ten = QString::fromUtf8("\u5f55\u50cf\u8ba1\u5212\u4e00\u4e8c\u4e09\u56db\u4e94\u516d");
        QCOMPARE(ten.size(), 10);
        QCOMPARE(manager.addScheme(ten), 0);
        // 30 bytes and one for the "x" make 31, which with the terminating null fills the field
        // exactly. One more three-byte character would make 33 bytes of text, and the name is
        // refused rather than cut.
        QCOMPARE(manager.addScheme(ten + QStringLiteral("x")), 0);
        QCOMPARE(manager.addScheme(ten + QString::fromUtf8("\u4e03")), -1);
        QCOMPARE(manager.addScheme(QString()), -1);
        QVERIFY(manager.containsScheme(ten.toUtf8()));
        QStringList names;
        manager.getScheduleNames(names);
        QCOMPARE(names, QStringList({QStringLiteral("Default Strategy"), ten, ten + QStringLiteral("x")}));

        RecordScheme scheme;
        QCOMPARE(manager.getScheme(ten.toUtf8(), &scheme), 0);
        QCOMPARE(scheme.iSchType, 1);
        scheme.iTimeFile = 20;
        scheme.iDevCount = 3;
        for (int i = 0; i < 3; ++i) {
            std::strcpy(scheme.devices[i].serialId, "NVR-SERIAL");
            scheme.devices[i].kind = DeviceKindNvr;
            scheme.devices[i].channel = i == 2 ? 2 : 1; // channel 1 entered twice
        }
        QCOMPARE(manager.updateScheme(&scheme), 0);
        QCOMPARE(manager.updateScheme(nullptr), -1);
        // The copy differs only in its name, so the -2 shows that updateScheme() finds its target
        // by name.
        RecordScheme unknown = scheme;
        std::strcpy(unknown.schName, "nobody");
        QCOMPARE(manager.updateScheme(&unknown), -2);
        // The name is unknown too, yet the answer is -1 and not -2: the missing output pointer is
        // checked before the name is looked up.
        QCOMPARE(manager.getScheme("nobody", nullptr), -1);

        // Matches by serial, kind and channel; a scheme at most once.
        DRV_DEV_INFO channel;
        channel.reset();
        setFieldText(channel.serialId, "NVR-SERIAL");
        channel.kind = DeviceKindNvr;
        channel.channel = 1;
        QList<RecordScheme> found;
        QVERIFY(manager.findSchemesWithDevice(&channel, found));
        // The scheme holds channel 1 twice but is returned once.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].iTimeFile, 20);
        // Serial and channel still match here; the kind alone rules the scheme out.
        channel.kind = DeviceKindIpc;
        QStringList withDevice;
        QVERIFY(!manager.getSchemeNamesWithDevice(&channel, withDevice));
        channel.kind = DeviceKindNvr;
        channel.channel = 3;
        QVERIFY(!manager.getSchemeNamesWithDevice(&channel, withDevice));
        channel.channel = 2;
        QVERIFY(manager.getSchemeNamesWithDevice(&channel, withDevice));
        // The same list went through the two failed lookups above, and they left no names in it.
        QCOMPARE(withDevice, QStringList{ten});

        // Return codes differ between methods: an unknown name is -1 here but -2 in updateScheme()
        // and getScheme(), while deleteScheme() uses -2 for a store that the database refuses.
        QCOMPARE(manager.deleteScheme("nobody"), -1);
        QCOMPARE(manager.deleteScheme(ten.toUtf8()), 0);
        QCOMPARE(manager.schemeCount(), 2);
        // What was stored is what the next log-in reads.
        RecordManager again;
        // addScheme() and deleteScheme() reach the database by themselves, as saveScheme() is not
        // called in this test.
        QCOMPARE(again.loadSchemes("dave"), 0);
        QList<RecordScheme> stored;
        again.getSchemes(stored);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(QByteArray(stored[1].schName), (ten + QStringLiteral("x")).toUtf8());
    }

    // A store the database refuses leaves the list as it was.
    void refusedStoreChangesNothing()
    {
        RecordManager manager;
        QCOMPARE(manager.loadSchemes("erin"), 0);
        QCOMPARE(manager.addScheme(QStringLiteral("Night")), 0);
        tessaro_close();
        // -2 means that the database refused, as against -1 for a name that cannot be used.
        QCOMPARE(manager.addScheme(QStringLiteral("Day")), -2);
        QCOMPARE(manager.deleteScheme("Night"), -2);
        RecordScheme scheme;
        QCOMPARE(manager.getScheme("Night", &scheme), 0);
        QVERIFY(manager.saveScheme(scheme) != 0);
        // "Default Strategy" and "Night": the refused addition was not kept and the refused
        // deletion took nothing out.
        QCOMPARE(manager.schemeCount(), 2);
        QVERIFY(!manager.containsScheme("Day"));
        initTestCase();
    }

    // Stored counts are bounded before anything loops over them.
    void wildStoredRecordIsBounded()
    {
        RecordScheme wild;
        // Fills in a valid record first, so that only the three counts set below are out of range.
        RecordManager::initDefaultScheme(&wild);
        std::strcpy(wild.schName, "wild");
        wild.iDevCount = 100000;
        wild.iStoragePathCount = -7;
        wild.days[0].iCount = 99;
        QCOMPARE(cms_db_saveRecordScheme("frank", &wild, 1), 0);
        RecordManager manager;
        QCOMPARE(manager.loadSchemes("frank"), 0);
        QList<RecordScheme> schemes;
        manager.getSchemes(schemes);
        QCOMPARE(schemes.size(), 1);
        // The record is kept and its counts are brought into range: 100000 becomes 256, -7 becomes
        // 0 and 99 becomes 8.
        QCOMPARE(schemes[0].iDevCount, 256);
        QCOMPARE(schemes[0].iStoragePathCount, 0);
        QCOMPARE(schemes[0].days[0].iCount, 8);
    }

    void deviceFolderNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("devId");
        QTest::addColumn<int>("channel");
        QTest::addColumn<qint64>("feature");
        QTest::addColumn<QString>("folder");
        // Without a channel number the id alone names the folder; the next two rows, an NVR
        // channel and a lens of a camera with feature 1, add "-CH-" and the number.
        QTest::newRow("camera") << int(DeviceKindIpc) << QByteArray("127.0.0.11") << 0 << qint64(0)
                                << QStringLiteral("D:/record/127.0.0.11/");
        QTest::newRow("nvr channel 3") << int(DeviceKindNvr) << QByteArray("127.0.0.15") << 3 << qint64(0)
                                       << QStringLiteral("D:/record/127.0.0.15-CH-3/");
        QTest::newRow("dual-lens channel 2") << int(DeviceKindIpc) << QByteArray("127.0.0.13") << 2 << qint64(1)
                                             << QStringLiteral("D:/record/127.0.0.13-CH-2/");
        // Each slash becomes an underscore, so the id stays a single folder name. The dots may
        // remain, since ".._.._etc" no longer refers to a parent folder.
        QTest::newRow("climbing id") << int(DeviceKindIpc) << QByteArray("../../etc") << 0 << qint64(0)
                                     << QStringLiteral("D:/record/.._.._etc/");
        // An id that is nothing but ".." would still lead out of the record folder, so it is
        // replaced as a whole.
        QTest::newRow("dot-dot id") << int(DeviceKindIpc) << QByteArray("..") << 0 << qint64(0)
                                    << QStringLiteral("D:/record/_/");
        // The colon and the backslash each become an underscore, which gives the two in "C__x".
        QTest::newRow("drive in id") << int(DeviceKindPlatformCamera) << QByteArray("C:\\x") << 0 << qint64(0)
                                     << QStringLiteral("D:/record/C__x/");
    }

    void deviceFolderNames()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, devId);
        QFETCH(int, channel);
        QFETCH(qint64, feature);
        QFETCH(QString, folder);
        DRV_DEV_INFO record;
        record.reset();
        record.kind = kind;
        record.channel = channel;
        record.feature = feature;
        setFieldText(record.devId, devId);
        QCOMPARE(RecordManager::deviceFolder(QStringLiteral("D:/"), &record), folder);
        // A backslash root is joined without another separator.
        QCOMPARE(RecordManager::deviceFolder(QStringLiteral("D:\\"), &record),
                 QStringLiteral("D:\\") + folder.mid(3));
    }

    // A device tells its serial: the entries that named it by its former
    // serial, or without one where only it can be meant, take the new one
    // and are stored; an entry that another device could mean stays, and a
    // repaired entry that repeats one already there goes.
    void learntSerialRepairsEntries()
    {
        RecordManager manager;
        QCOMPARE(manager.loadSchemes("gina"), 0);
        RecordScheme s;
        QCOMPARE(manager.getScheme("Default Strategy", &s), 0);
        // Clears the whole entry before filling it, so nothing from an earlier use of the slot
        // remains behind the serial.
        const auto put = [&s](int i, const char *serial, int kind, int channel) {
            std::memset(&s.devices[i], 0, sizeof s.devices[i]);
            qstrncpy(s.devices[i].serialId, serial, sizeof s.devices[i].serialId);
            s.devices[i].kind = kind;
            s.devices[i].channel = channel;
        };
        put(0, "", DeviceKindIpc, 1);      // lens 1, no other record could be meant
        put(1, "", DeviceKindIpc, 0);      // channel 0: a single camera without serial too
        put(2, "DV_1", DeviceKindIpc, 2);  // lens 2 under the add dialog's placeholder
        put(3, "TWIN", DeviceKindIpc, 2);  // lens 2 added again under its serial
        put(4, "", DeviceKindNvr, 1);      // another kind
        s.iDevCount = 5;
        // updateScheme() changes the manager's list, which repairEntries() works on, and
        // saveScheme() writes the same entries to the database.
        QCOMPARE(manager.updateScheme(&s), 0);
        QCOMPARE(manager.saveScheme(s), 0);

        DeviceRegistry::SerialChange change;
        change.kind = DeviceKindIpc;
        change.serial = "TWIN";
        // Each record gives its channel, its former serial, and whether an entry without a serial
        // can mean only this record. That is true for channel 1 alone, so the empty entry for
        // channel 0 must stay as it is.
        change.records = {{0, QByteArray(), false}, {1, QByteArray(), true}, {2, QByteArray("DV_1"), false}};
        QStringList told;
        // A lambda connected without a context object runs directly when the signal is emitted, so
        // the names are there as soon as repairEntries() returns.
        QObject::connect(manager.notices(), &RecordNotices::entriesRepaired,
                         [&told](const QStringList &names) { told << names; });
        manager.repairEntries(change);
        // One notice names the scheme once, although more than one of its entries changed.
        QCOMPARE(told, QStringList{QStringLiteral("Default Strategy")});

        RecordManager stored;
        QCOMPARE(stored.loadSchemes("gina"), 0);
        QCOMPARE(stored.getScheme("Default Strategy", &s), 0);
        QStringList entries;
        for (int i = 0; i < s.iDevCount; ++i)
            entries << QStringLiteral("%1/%2/%3").arg(s.devices[i].serialId).arg(s.devices[i].kind).arg(s.devices[i].channel);
        // Five entries become four: the empty one for lens 1 takes "TWIN", and "DV_1" for lens 2
        // turns into a repeat of the entry after it, so one of the two goes. The NVR entry has the
        // same channel as lens 1 but another kind, and is not touched.
        QCOMPARE(entries, (QStringList{QStringLiteral("TWIN/0/1"), QStringLiteral("/0/0"), QStringLiteral("TWIN/0/2"),
                                       QStringLiteral("/1/1")}));
    }

    // Packets for a channel that records nothing, or that no writer could
    // take, are dropped.
    void framesWithoutRecordingAreDropped()
    {
        RecordManager manager;
        DRV_DEV_INFO record;
        record.reset();
        const uint8_t data[4] = {0, 0, 0, 1};
        QCOMPARE(manager.inputRecordFrame(&record, 0, data, 4, RecordFrameInfo()), -1);
        QCOMPARE(manager.inputRecordFrame(nullptr, 0, data, 4, RecordFrameInfo()), -1);
        QCOMPARE(manager.inputRecordFrame(&record, 0, data, -4, RecordFrameInfo()), -1);
        // Stopping a device that is not recording counts as success; only the null record is
        // refused.
        QVERIFY(manager.stopDeviceRecord(&record));
        QVERIFY(!manager.stopDeviceRecord(nullptr));
        QVERIFY(!manager.isDeviceRecording(&record));
    }

    void localTimeAtClockChanges_data()
    {
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<QString>("local");
        const auto at = [](int month, int day, int h, int m, int s, int ms) {
            return QDateTime(QDate(2026, month, day), QTime(h, m, s, ms), Qt::UTC);
        };
        // Berlin: 02:00 CET is 03:00 CEST on 29 March 2026; 03:00 CEST is
        // 02:00 CET again on 25 October.
        QTest::newRow("winter") << at(1, 15, 12, 0, 0, 0) << QStringLiteral("2026-01-15 13:00:00.000 +01:00");
        QTest::newRow("spring, last of CET") << at(3, 29, 0, 59, 59, 999)
                                             << QStringLiteral("2026-03-29 01:59:59.999 +01:00");
        QTest::newRow("spring, first of CEST") << at(3, 29, 1, 0, 0, 0)
                                               << QStringLiteral("2026-03-29 03:00:00.000 +02:00");
        // The local hour from 02:00 to 03:00 happens twice on this day, so the clock reading alone
        // is ambiguous and the expected text includes the offset.
        QTest::newRow("autumn, last of CEST") << at(10, 25, 0, 59, 59, 999)
                                              << QStringLiteral("2026-10-25 02:59:59.999 +02:00");
        QTest::newRow("autumn, first of CET") << at(10, 25, 1, 0, 0, 0)
                                              << QStringLiteral("2026-10-25 02:00:00.000 +01:00");
        // This moment is -500 ms from the epoch. A conversion that cut it to whole seconds towards
        // zero would land in 1970 UTC and lose the half second.
        QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), Qt::UTC)
                                     << QStringLiteral("1970-01-01 00:59:59.500 +01:00");
    }

    // The manager's local time takes the zone's offset of each moment: a
    // daylight-saving change is there at its instant, on either side.
    void localTimeAtClockChanges()
    {
        QFETCH(QDateTime, utc);
        QFETCH(QString, local);
        const QDateTime time = RecordManager::localTime(utc.toMSecsSinceEpoch());
        QCOMPARE(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + offsetText(time.offsetFromUtc()), local);
        // The conversion may change only how the moment is shown, not the moment itself.
        QCOMPARE(time.toMSecsSinceEpoch(), utc.toMSecsSinceEpoch());
    }

private:
    static QString offsetText(int seconds)
    {
        // The sign is written separately and the digits come from the absolute value, so negative
        // offsets divide correctly: -12600 gives 3 hours and 210 % 60 = 30 minutes, "-03:30".
        return QStringLiteral("%1%2:%3")
            .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
            .arg(qAbs(seconds) / 3600, 2, 10, QLatin1Char('0'))
            .arg(qAbs(seconds) / 60 % 60, 2, 10, QLatin1Char('0'));
    }

    // Lives as long as the test object, so the database file outlasts each tessaro_close(); the
    // directory is removed when the object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestRecordManager)
#include "tst_recordmanager.moc"
