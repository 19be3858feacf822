// The settings store over a real database file and pavolen.ini in a
// temporary application folder. Each "start" is a fresh store on the folder.

#include "systemconfigstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

// Every test function and every data row gets its own folder, so no ini file or database carries
// over. Results are checked on two sides: through the store's getters, and directly in the
// database and the ini file, which shows what was saved rather than only held in memory.
class TestSystemConfigStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of m_dir. The folder is deleted when init() replaces m_dir, by which time cleanup() has
    // closed the database inside it.
    QString m_folder;

    // A new start of the program on the folder.
    std::unique_ptr<SystemConfigStore> start(int expectedLoad = 0, int loginType = 0)
    {
        auto store = std::make_unique<SystemConfigStore>();
        store->setApplicationFolder(m_folder);
        // Captured by value, since the store keeps the provider after start() has returned.
        store->setLoginTypeProvider([loginType] { return loginType; });
        const int r = store->load(m_folder);
        // QCOMPARE cannot be used here: on failure it leaves with a bare return, which a function
        // with a result does not allow. The mismatch is logged instead, and the caller's QVERIFY
        // fails on the null pointer.
        if (r != expectedLoad)
            qWarning("load returned %d, expected %d", r, expectedLoad);
        return r == expectedLoad ? std::move(store) : nullptr;
    }

    // The file name macro is a string literal, joined to the slash at compile time.
    QString dbPath() const { return m_folder + "/" TESSARO_DB_FILE_NAME; }

    // Reads the file with a QSettings of its own, past the store. A missing key gives an invalid
    // QVariant, which tests use to prove that a mark was not written.
    QVariant iniValue(const QString &key)
    {
        QSettings ini(m_folder + "/pavolen.ini", QSettings::IniFormat);
        return ini.value(key);
    }

    // Reads the record straight from the database, so a test sees what was saved and not what the
    // store holds in memory. It works on the open database connection.
    static SystemConfigRecord storedRecord()
    {
        SystemConfigRecord r;
        std::memset(&r, 0xEE, sizeof r);
        // When the read fails, the fill is repeated over anything partly written. Every 32 bit
        // field then holds 0xEEEEEEEE, which no test expects, so a missing record cannot pass for
        // a zero one.
        if (cms_db_getSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &r) != 0)
            std::memset(&r, 0xEE, sizeof r);
        return r;
    }

    // Needs an open database, so callers run cms_db_init() first. With this record in place load()
    // returns 0 instead of TESSARO_E_NOT_FOUND.
    static void storeZeroRecord()
    {
        SystemConfigRecord zero;
        std::memset(&zero, 0, sizeof zero);
        QCOMPARE(cms_db_saveSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &zero), 0);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path();
    }
    // The database connection is shared by the whole process and not owned by a store. Without
    // closing it, the next test would still be on the previous folder's file.
    void cleanup() { tessaro_close(); }

    void iniDefaults_data()
    {
        QTest::addColumn<int>("ini"); // 0 missing, 1 unreadable (a folder), 2 empty sections
        QTest::newRow("missing") << 0;
        QTest::newRow("unreadable") << 1;
        QTest::newRow("other keys only") << 2;
    }
    void iniDefaults()
    {
        QFETCH(int, ini);
        // A folder of that name exists but cannot be opened as a file, which gives a read failure
        // without relying on access rights.
        if (ini == 1)
            QVERIFY(QDir(m_folder).mkdir("pavolen.ini"));
        if (ini == 2) {
            QFile f(m_folder + "/pavolen.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Both sections exist but hold none of the keys asked for, so the default has to apply
            // per key and not only per file or section.
            f.write("[UI_CONFIG]\nOther=1\n[Settings]\nfoo=bar\n");
        }
        SystemConfigStore store;
        // The ini getters need the application folder only; load() and the database are not
        // involved.
        store.setApplicationFolder(m_folder);
        QCOMPARE(store.appTitle(), QString("Pavolen"));
        QCOMPARE(store.setSynTime(), 0);
        QCOMPARE(store.install(), false);
        QCOMPARE(store.languageType(), 0);
        QCOMPARE(store.testMode(), 0);
        QCOMPARE(store.platformHost(), QString("127.0.0.2"));
        QCOMPARE(store.platformPort(), 18080);
        QCOMPARE(store.defaultLocalPassword(), QString("724063"));
        QCOMPARE(store.defaultDevicePassword(), QString("724063"));
        QCOMPARE(store.allowLanDevices(), false);
        QCOMPARE(store.ttsApiKey(), QString());
        QCOMPARE(store.ttsSecretKey(), QString());
        QCOMPARE(store.ttsClientId(), QString());
        QCOMPARE(store.ttsTokenHost(), QString());
        QCOMPARE(store.ttsSynthesisHost(), QString());
    }

    void iniValuesRead()
    {
        QFile f(m_folder + "/pavolen.ini");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Every value differs from its default in iniDefaults(), so a key that was not read shows
        // up.
        f.write("[UI_CONFIG]\nAppTitle=Site Monitor\nInstall=true\nLanguageType=2\nTestMode=1\n"
                "[Settings]\nplatformHost=127.0.0.9\nplatformPort=19000\ndefaultLocalPassword=abc\n"
                "defaultDevicePassword=def\nAllowLanDevices=true\nttsApiKey=k\nttsTokenHost=127.0.0.3\n");
        // Closing writes the buffered text to disk before the store opens the same file.
        f.close();
        SystemConfigStore store;
        store.setApplicationFolder(m_folder);
        QCOMPARE(store.appTitle(), QString("Site Monitor"));
        QCOMPARE(store.install(), true);
        QCOMPARE(store.languageType(), 2);
        QCOMPARE(store.testMode(), 1);
        QCOMPARE(store.platformHost(), QString("127.0.0.9"));
        QCOMPARE(store.platformPort(), 19000);
        QCOMPARE(store.defaultLocalPassword(), QString("abc"));
        QCOMPARE(store.defaultDevicePassword(), QString("def"));
        QCOMPARE(store.allowLanDevices(), true);
        QCOMPARE(store.ttsApiKey(), QString("k"));
        QCOMPARE(store.ttsTokenHost(), QString("127.0.0.3"));
        // A value written by the store is seen by its own next read, and the other keys are still
        // there.
        store.setInstall(false);
        QCOMPARE(store.install(), false);
        QCOMPARE(store.appTitle(), QString("Site Monitor"));
    }

    // The store keeps the file's keys between reads: a file changed behind
    // it (rewritten in place, replaced, removed) is read again at the next
    // call. (A rewrite of the same size within the file system's clock tick
    // looks unchanged, to QSettings' own cache as well.)
    void iniChangesAreSeenAtTheNextRead_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        // "wxyz" is one character longer than "def", so the file size changes even when both
        // writes fall into the same clock tick.
        QTest::newRow("rewritten in place") << "rewrite" << "wxyz";
        QTest::newRow("replaced by a new file") << "replace" << "longer-password";
        // With the file gone the getter goes back to the built-in default instead of the last
        // value it read.
        QTest::newRow("removed") << "remove" << "724063";
    }

    void iniChangesAreSeenAtTheNextRead()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        const QString path = m_folder + "/pavolen.ini";
        // Returns false when the file cannot be opened or written. The QFile is closed on leaving,
        // so the text is on disk before the store looks.
        auto writeFile = [](const QString &file, const QByteArray &password) {
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            return f.write("[Settings]\ndefaultDevicePassword=" + password + "\n") > 0;
        };
        QVERIFY(writeFile(path, "def"));
        SystemConfigStore store;
        store.setApplicationFolder(m_folder);
        QCOMPARE(store.defaultDevicePassword(), QString("def"));
        // The second read finds the file unchanged and must give the same answer as the first.
        QCOMPARE(store.defaultDevicePassword(), QString("def"));
        if (how == "rewrite") {
            QVERIFY(writeFile(path, "wxyz"));
        } else if (how == "replace") {
            QVERIFY(writeFile(path + ".new", "longer-password"));
            // QFile::rename() does not overwrite an existing file, so the old one has to go first.
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(path + ".new", path));
        } else {
            QVERIFY(QFile::remove(path));
        }
        QCOMPARE(store.defaultDevicePassword(), expected);

        // Another folder is another file.
        QTemporaryDir other;
        QVERIFY(writeFile(other.path() + "/pavolen.ini", "other"));
        // Changing the folder must also drop the keys kept from the previous file.
        store.setApplicationFolder(other.path());
        QCOMPARE(store.defaultDevicePassword(), QString("other"));
    }

    // The installer's file keeps every byte the program does not change:
    // a UTF-8 title (it names the single-instance key), comments, order,
    // CRLF line ends and other sections.
    void iniWritesKeepTheRestOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // The title is written as raw UTF-8 bytes, so any conversion or escaping on the way back
        // to the file breaks the comparison.
        const QByteArray title = "AppTitle=\xE7\x9B\x91\xE6\x8E\xA7\xE4\xB8\xAD\xE5\xBF\x83";
        // Install is changed on its own line. SetSynTime is new and goes to the end of its
        // section, before the blank line that separates it from [Settings].
        QTest::newRow("keys changed in place and added to their section")
            << QByteArray("; installed by setup\n[UI_CONFIG]\n" + title + "\nInstall=true\n# keep\nLanguageType=0\n"
                          "\n[Settings]\nplatformPort=18080\n")
            << QByteArray("; installed by setup\n[UI_CONFIG]\n" + title + "\nInstall=0\n# keep\nLanguageType=0\n"
                          "SetSynTime=1\n\n[Settings]\nplatformPort=18080\n");
        // Everything up to the equals sign is kept, so "Install = 1" becomes "Install =0". The
        // last line had no end, so it gets a CRLF before the new key is added, which ends in CRLF
        // too.
        QTest::newRow("CRLF, no end of line")
            << QByteArray("[UI_CONFIG]\r\n" + title + "\r\nInstall = 1")
            << QByteArray("[UI_CONFIG]\r\n" + title + "\r\nInstall =0\r\nSetSynTime=1\r\n");
        // The missing section is added at the end of the file. No Install line appears: an absent
        // key already reads as false, so setInstall(false) has nothing to change.
        QTest::newRow("no section yet")
            << QByteArray("[Other]\nx=\xC3\xA9\n")
            << QByteArray("[Other]\nx=\xC3\xA9\n[UI_CONFIG]\nSetSynTime=1\n");
    }
    void iniWritesKeepTheRestOfTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString path = m_folder + "/pavolen.ini";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QCOMPARE(cms_db_init(QFile::encodeName(dbPath()).constData(), 1), 0);
        // The zero record has time synchronisation off, which makes load() switch it on and write
        // SetSynTime=1. Without a record the mark would not be written and the expected files
        // would differ.
        storeZeroRecord();
        {
            auto store = start();
            QVERIFY(store);
            // Together with load() this makes two separate writes to the file, and both must keep
            // the rest of it.
            store->setInstall(false);
            QCOMPARE(store->install(), false);
            if (before.contains("AppTitle"))
                QCOMPARE(store->appTitle(), QString::fromUtf8("\xE7\x9B\x91\xE6\x8E\xA7\xE4\xB8\xAD\xE5\xBF\x83"));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), after);
        // Nothing to change: the file is not touched again.
        f.close();
        // SetSynTime is already in the file and Install already reads as false, so neither the
        // load nor the call has a reason to write.
        auto again = start();
        QVERIFY(again);
        again->setInstall(false);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), after);
    }

    // Bytes that are no settings text are not read as settings, and the
    // program writes nothing into them (neither the installer's mark nor
    // the time synchronisation's): the file stays byte for byte.
    void garbageIniIsLeftAlone()
    {
        // The beginning would parse as valid settings. Because 31 is odd, the 512 bytes behind it
        // run through every byte value exactly twice, zero included.
        QByteArray garbage("[UI_CONFIG]\nAppTitle=Evil\nInstall=true\n");
        for (int i = 0; i < 512; ++i)
            garbage.append(char((i * 31 + 7) % 256));
        const QString path = m_folder + "/pavolen.ini";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        QCOMPARE(cms_db_init(QFile::encodeName(dbPath()).constData(), 1), 0);
        storeZeroRecord();
        auto store = start();
        QVERIFY(store);
        QVERIFY(!store->iniReadable());
        // The title in the readable first lines must not be picked up: the file is refused as a
        // whole and the defaults apply.
        QCOMPARE(store->appTitle(), QString("Pavolen"));
        QCOMPARE(store->install(), false);
        // The call has no effect on the file, which is compared byte for byte below.
        store->setInstall(true);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage);
        // Whether time synchronisation was switched on once is not known:
        // the stored choice stands.
        QCOMPARE(int(storedRecord().timeSyncOn), 0);
    }

    void noRecordRunsOnDefaults()
    {
        PathConfig seen;
        int calls = 0;
        SystemConfigStore store;
        store.setApplicationFolder(m_folder);
        store.setPathConfigListener([&](const PathConfig &p) {
            seen = p;
            ++calls;
        });
        // A new folder has no record. That is reported as its own result, and the store goes on
        // with defaults.
        QCOMPARE(store.load(m_folder), TESSARO_E_NOT_FOUND);
        // An empty folder name is refused with -1, which differs from the result for a missing
        // record.
        QCOMPARE(store.load(QString()), -1);
        QVERIFY(!store.isLoaded());
        // Without a loaded record the listener is not told any paths, although get(CfgPath) below
        // does return the defaults.
        QCOMPARE(calls, 0);
        // The mark says that time synchronisation was switched on in a stored record. Nothing was
        // stored here, so it must stay absent.
        QVERIFY(!iniValue("UI_CONFIG/SetSynTime").isValid());

        BasicConfig b;
        QCOMPARE(store.get(CfgBasic, &b), 0);
        // Positions follow BasicConfig: 10 at index 1 is the patrol interval and 1 at index 3 is
        // the play mode.
        const int32_t expected[8] = {0, 10, 0, 1, 0, 1, 0, 0};
        QCOMPARE(std::memcmp(b.values, expected, sizeof expected), 0);
        TimeSyncConfig t;
        QCOMPARE(store.get(CfgTimeSync, &t), 0);
        QCOMPARE(int(t.enabled), 1);
        QCOMPARE(t.interval, 60);
        QCOMPARE(t.maxError, 10);
        int32_t v = -1;
        QCOMPARE(store.get(CfgPlayMode, &v), 0);
        QCOMPARE(v, 1);
        QCOMPARE(store.get(CfgMultiThread, &v), 0);
        QCOMPARE(v, 1);
        PathConfig p;
        QCOMPARE(store.get(CfgPath, &p), 0);
        QCOMPARE(QString(p.videoFolder), m_folder + "/video");
        QCOMPARE(QString(p.pictureFolder), m_folder + "/picture");
        QCOMPARE(QString(p.recordFolder), m_folder + "/record");
        const SystemConfigRecord r = store.record();
        // Interval and error share one number, the interval above the low 12 bits: 60 is 0x3C and
        // 10 is 0x00A, which together give 0x3C00A.
        QCOMPARE(r.timeSyncPacked, 0x3C00Au);
        QCOMPARE(r.patrolInterval, 10);

        // The first set writes the record.
        int32_t autoLogin = 1;
        // Setting one item saves the whole record, so the defaults held in memory, such as time
        // synchronisation being on, reach the database with it.
        QCOMPARE(store.set(CfgAutoLogin, &autoLogin), 0);
        QCOMPARE(storedRecord().autoLogin, 1);
        QCOMPARE(storedRecord().timeSyncOn, 1);
    }

    void zeroRecordSwitchesTimeSyncOnOnce()
    {
        QCOMPARE(cms_db_init(QFile::encodeName(dbPath()).constData(), 1), 0);
        storeZeroRecord();
        PathConfig seen;
        // Empty strings to start with, so the check on the record folder fails if the listener is
        // never called.
        std::memset(&seen, 0, sizeof seen);
        {
            SystemConfigStore store;
            store.setApplicationFolder(m_folder);
            QCOMPARE(store.load(m_folder), 0);
            QVERIFY(store.isLoaded());
            store.setPathConfigListener([&](const PathConfig &p) { seen = p; }); // registered late: told at once
        }
        // The stored record has empty folders. The listener gets the default paths filled in, and
        // its copy outlives the store.
        QCOMPARE(QString(seen.recordFolder), m_folder + "/record");
        const SystemConfigRecord stored = storedRecord();
        // The change was written back to the database during load(), not only made in memory.
        QCOMPARE(stored.timeSyncOn, 1);
        QCOMPARE(stored.timeSyncPacked, 0x3C00Au);
        QCOMPARE(iniValue("UI_CONFIG/SetSynTime").toInt(), 1);

        // The user switches it off: it stays off over restarts.
        {
            auto store = start();
            QVERIFY(store);
            // The fields are enabled, interval and largest error. The interval and error differ
            // from the defaults 60 and 10, so a reset to the defaults would show.
            TimeSyncConfig off{0, 120, 5};
            QCOMPARE(store->set(CfgTimeSync, &off), 0);
        }
        // Two restarts, because the first one could itself change the record or the mark and the
        // damage would only show in the second.
        for (int run = 0; run < 2; ++run) {
            auto store = start();
            QVERIFY(store);
            TimeSyncConfig t;
            QCOMPARE(store->get(CfgTimeSync, &t), 0);
            QCOMPARE(int(t.enabled), 0);
            QCOMPARE(t.interval, 120);
            QCOMPARE(t.maxError, 5);
            QCOMPARE(storedRecord().timeSyncOn, 0);
        }

        // Without the ini mark it is switched on again.
        {
            // The block ends the QSettings object, whose destructor writes the removal to disk
            // before the store reads the file.
            QSettings ini(m_folder + "/pavolen.ini", QSettings::IniFormat);
            ini.remove("UI_CONFIG/SetSynTime");
        }
        auto store = start();
        QVERIFY(store);
        TimeSyncConfig t;
        QCOMPARE(store->get(CfgTimeSync, &t), 0);
        QCOMPARE(int(t.enabled), 1);
        // Switching it on again also puts the default interval back; the user's 120 is gone.
        QCOMPARE(t.interval, 60);
        QCOMPARE(storedRecord().timeSyncOn, 1);
        QCOMPARE(iniValue("UI_CONFIG/SetSynTime").toInt(), 1);
    }

    void timeSyncPacking_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("maxError");
        QTest::addColumn<int>("maxErrorBack");
        QTest::newRow("a day, five minutes") << 86400 << 300 << 300;
        QTest::newRow("largest error") << 60 << 4095 << 4095;
        // 5000 is 0x1388, and its low 12 bits are 0x388, so 904 comes back. The bit that is cut
        // off must not spill into the interval, where 60 would turn into 61.
        QTest::newRow("error loses high bits") << 60 << 5000 << (5000 & 0xFFF);
    }
    void timeSyncPacking()
    {
        QFETCH(int, interval);
        QFETCH(int, maxError);
        QFETCH(int, maxErrorBack);
        {
            // The folder is new, so the first start finds no record; set() creates it and the
            // second start must load it with result 0.
            auto store = start(TESSARO_E_NOT_FOUND);
            QVERIFY(store);
            TimeSyncConfig t{1, interval, maxError};
            QCOMPARE(store->set(CfgTimeSync, &t), 0);
        }
        auto store = start();
        QVERIFY(store);
        TimeSyncConfig t;
        QCOMPARE(store->get(CfgTimeSync, &t), 0);
        QCOMPARE(t.interval, interval);
        QCOMPARE(t.maxError, maxErrorBack);
    }

    void recordRoundTripsThroughFile()
    {
        SystemConfigRecord written;
        {
            auto store = start(TESSARO_E_NOT_FOUND);
            QVERIFY(store);
            BasicConfig b{{1, 30, 1, 2, 1, 0, 1, 1}};
            QCOMPARE(store->set(CfgBasic, &b), 0);
            PathConfig p;
            // Clears the folders that are not set and the bytes behind the text, since the record
            // is later compared byte for byte.
            std::memset(&p, 0, sizeof p);
            // The quote and the semicolon would end a text literal in an SQL statement. The path
            // must come back exactly as it was given.
            qstrcpy(p.videoFolder, "/srv/video's; DROP TABLE x");
            p.extra = 0;
            QCOMPARE(store->set(CfgPath, &p), 0);
            LiveViewState lv{{16, 3, 7}};
            QCOMPARE(store->set(CfgLiveView, &lv), 0);
            AutoLoginRecord a{1, 1, "operator", 0x10};
            QCOMPARE(store->set(CfgAutoLoginRecord, &a), 0);
            // Copied before the store goes away, to be compared with what a fresh store reads from
            // the file.
            written = store->record();
        }
        auto store = start();
        QVERIFY(store);
        const SystemConfigRecord back = store->record();
        // Compares every byte, including the unused ends of the text fields, not just the values
        // the test has set.
        QCOMPARE(std::memcmp(&back, &written, sizeof back), 0);
        QCOMPARE(back.videoOutput, 1);
        QCOMPARE(back.playMode, 2);
        QCOMPARE(back.netSegmentAdapt, 1);

        SysConfigBlock all;
        QCOMPARE(store->get(CfgAll, &all), 0);
        QCOMPARE(QByteArray(all.path.videoFolder), QByteArray("/srv/video's; DROP TABLE x"));
        // The picture folder was stored empty and reads back as the default below the application
        // folder.
        QCOMPARE(QString(all.path.pictureFolder), m_folder + "/picture");
        QCOMPARE(all.basic[BasicPatrolInterval], 30);
        int32_t v = 0;
        QCOMPARE(store->get(CfgNvrFastFrames, &v), 0);
        QCOMPARE(v, 1);
        QCOMPARE(store->get(CfgHwAccel, &v), 0);
        QCOMPARE(v, 1);
        LiveViewState lv;
        QCOMPARE(store->get(CfgLiveView, &lv), 0);
        QCOMPARE(lv.values[0], 16);
        QCOMPARE(lv.values[2], 7);
        AutoLoginRecord a;
        QCOMPARE(store->get(CfgAutoLoginRecord, &a), 0);
        QCOMPARE(QByteArray(a.lastUser), QByteArray("operator"));
        QCOMPARE(a.modeFlags, 0x10);
        QCOMPARE(store->get(CfgLanguage, &v), 0);
        QCOMPARE(v, 1);

        // Kept in memory only.
        int32_t lang = 2;
        // Changes the value in memory only: the store then reports language 2, while the database
        // still holds the 1 saved earlier.
        QCOMPARE(store->setNoSave(CfgLanguage, &lang), 0);
        QCOMPARE(store->get(CfgBasic, &all.basic), 0);
        QCOMPARE(all.basic[BasicLanguage], 2);
        QCOMPARE(storedRecord().language, 1);
    }

    void platformLoginKeepsStoredPlayMode()
    {
        {
            // A start that only loads must not create a record, which is why the next start
            // expects TESSARO_E_NOT_FOUND again.
            auto store = start(TESSARO_E_NOT_FOUND);
            QVERIFY(store);
        }
        auto store = start(TESSARO_E_NOT_FOUND, 1);
        QVERIFY(store);
        // Index 3 asks for play mode 2. With log-in type 1 the rest of the block is saved, but the
        // play mode stays at its default of 1.
        BasicConfig b{{0, 10, 0, 2, 0, 1, 0, 0}};
        QCOMPARE(store->set(CfgBasic, &b), 0);
        QCOMPARE(storedRecord().playMode, 1); // unchanged: the platform log-in never stores it
        // The set() above created the record, so this load finds one. With log-in type 0 the same
        // block now stores play mode 2.
        auto local = start(0, 0);
        QVERIFY(local);
        QCOMPARE(local->set(CfgBasic, &b), 0);
        QCOMPARE(storedRecord().playMode, 2);
    }

    void refusedItems()
    {
        auto store = start(TESSARO_E_NOT_FOUND);
        QVERIFY(store);
        int32_t one = 1;
        const SystemConfigRecord before = store->record();
        // Some of these can be read singly but are written only as part of CfgBasic, and CfgAll
        // can only be read. 0 and 17 are no items at all.
        for (int item : std::initializer_list<int>{CfgAll, CfgHwAccel, CfgMultiThread, CfgNvrFastFrames, CfgPlayMode, CfgNetSegmentAdapt, 0, 17})
            QCOMPARE(store->set(item, &one), -1);
        QCOMPARE(store->setNoSave(CfgHwAccel, &one), -1);
        QCOMPARE(store->set(CfgAutoLogin, nullptr), -1);
        QCOMPARE(store->get(CfgAutoLogin, nullptr), -1);
        QCOMPARE(store->get(17, &one), -1);
        const SystemConfigRecord after = store->record();
        QCOMPARE(std::memcmp(&before, &after, sizeof before), 0);
        SystemConfigRecord stored;
        // Nothing was saved either: the database still has no record, so a refusal happens before
        // any write.
        QCOMPARE(cms_db_getSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &stored), TESSARO_E_NOT_FOUND);
    }

    void lastUserHoldsAtMost32()
    {
        auto store = start(TESSARO_E_NOT_FOUND);
        QVERIFY(store);
        char name[40];
        std::memset(name, 'a', sizeof name);
        // 39 characters and a terminator, longer than the 32 bytes the store keeps.
        name[39] = 0;
        QCOMPARE(store->set(CfgLastUser, name), 0);
        char back[33];
        // The extra 33rd byte is a marker: if get() wrote a terminator behind the 32 bytes, the X
        // would be gone.
        std::memset(back, 'X', sizeof back);
        QCOMPARE(store->get(CfgLastUser, back), 0);
        QCOMPARE(back[32], 'X'); // exactly 32 bytes copied
        // A name that fills the field has no terminator, so the length must be given when it is
        // read.
        QCOMPARE(QByteArray(back, 32), QByteArray(32, 'a'));
        QCOMPARE(store->set(CfgLastUser, "bob"), 0);
        QCOMPARE(store->get(CfgLastUser, back), 0);
        // A shorter name does end with a zero, so none of the earlier a's or the X show up behind
        // it.
        QCOMPARE(QByteArray(back), QByteArray("bob"));
    }

    void unusableDatabaseIsLeftAlone()
    {
        // 15 bytes repeated 200 times make a file of 3000 bytes that is plainly text and not a
        // database.
        const QByteArray garbage = QByteArray("not a database\n").repeated(200);
        {
            QFile f(dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        SystemConfigStore store;
        store.setApplicationFolder(m_folder);
        const int r = store.load(m_folder);
        QCOMPARE(r, TESSARO_E_NOT_A_DATABASE);
        // An unreadable database and a missing record are different cases: the first blocks
        // saving, the second lets the store create the record.
        QVERIFY(SystemConfigStore::isUnusableDatabase(r));
        QVERIFY(!SystemConfigStore::isUnusableDatabase(TESSARO_E_NOT_FOUND));
        QCOMPARE(store.databaseOpenResult(), TESSARO_E_NOT_A_DATABASE);
        QVERIFY(!store.isLoaded());
        int32_t v = 1;
        // Saving has to fail too; creating a new database here would overwrite the user's file.
        QVERIFY(store.set(CfgAutoLogin, &v) != 0);
        QFile f(dbPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage);
        // With no usable record nothing was switched on, so the ini file gets no mark.
        QVERIFY(!iniValue("UI_CONFIG/SetSynTime").isValid());
    }
};

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestSystemConfigStore)
#include "tst_systemconfigstore.moc"
