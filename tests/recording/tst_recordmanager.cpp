// The record manager's scheme list over the real database file.

#include "devinfo.h"
#include "recordmanager.h"

#include <tessaro.h>

#include <QTemporaryDir>
#include <QtTest>

class TestRecordManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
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
        QCOMPARE(manager.loadSchemes(QByteArray()), -1);
        QCOMPARE(manager.getScheme("missing", &scheme), -2);
    }

    void failedReadChangesNothing()
    {
        RecordManager manager;
        QCOMPARE(manager.loadSchemes("carol"), 0);
        RecordScheme scheme;
        QCOMPARE(manager.getScheme("Default Strategy", &scheme), 0);
        scheme.iTimeFile = 30;
        scheme.iTurnOn = 1;
        QCOMPARE(cms_db_saveRecordScheme("carol", &scheme, 1), 0);
        QCOMPARE(manager.loadSchemes("carol"), 0);

        tessaro_close(); // every read fails from here
        QVERIFY(manager.loadSchemes("carol") != 0);
        QCOMPARE(manager.schemeCount(), 1);
        QCOMPARE(manager.getScheme("Default Strategy", &scheme), 0);
        QCOMPARE(scheme.iTimeFile, 30);
        QCOMPARE(scheme.iTurnOn, 1);

        initTestCase(); // the file again: the stored scheme is as it was
        RecordManager again;
        QCOMPARE(again.loadSchemes("carol"), 0);
        QCOMPARE(again.schemeCount(), 1);
        QCOMPARE(again.getScheme("Default Strategy", &scheme), 0);
        QCOMPARE(scheme.iTimeFile, 30);
        QCOMPARE(scheme.iTurnOn, 1);
    }

    void framesAreRefusedHonestly()
    {
        RecordManager manager;
        DRV_DEV_INFO record;
        record.reset();
        const uint8_t data[4] = {0, 0, 0, 1};
        QCOMPARE(manager.inputRecordFrame(&record, 0, data, 4, RecordFrameInfo()), -1);
        QCOMPARE(manager.refusedFrames(), quint64(1));
        QVERIFY(manager.stopDeviceRecord(&record));
        QVERIFY(!manager.stopDeviceRecord(nullptr));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestRecordManager)
#include "tst_recordmanager.moc"
