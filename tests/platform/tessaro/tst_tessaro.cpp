// The local database against real SQLite files in a temporary folder.

#include "damagedfile.h"
#include "tessaro.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Tests the local database through its C interface on SQLite files in a folder made anew for each
// test, and reads the raw file or its tables wherever the interface does not show enough. The
// builder helpers return zeroed records filled with plain valid values, which a test then bends
// into the case it needs. The load helpers pass a capacity in and cut the result to the count that
// comes back. Before each test function, and each data row of one, init() creates and opens a new
// database, and cleanup() closes it afterwards. The library keeps one open database behind its
// calls, so a test that needs another file, or changes the file from outside, has to mind what is
// open at that moment.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything the database has on disk: main file and WAL.
QByteArray fileBytes(const QString &path)
{
    // A file that cannot be opened reads as empty, so this also works when there is no WAL beside
    // the main file.
    return readAll(path) + readAll(path + "-wal");
}

// Runs SQL over a connection of its own, past the library, to bring a file into a state the
// library would not write itself. A failed check marks the test as failed and returns from this
// helper only, not from the test that called it.
void execSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    QVERIFY2(rc == SQLITE_OK, err);
    sqlite3_close(db);
}

unsigned fileMode(const QString &path)
{
    struct stat st;
    // The result for a file that cannot be examined, 0xFFFF, lies above the largest value the mask
    // below lets through (0777), so it can never equal an expected mode.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0xFFFF;
    // The mask drops the file type bits: a regular file of mode 0100600 gives 0600.
    return st.st_mode & 0777;
}

DeviceDbRow deviceRow(const char *devId, const char *name, int kind = 0)
{
    DeviceDbRow r;
    // Zeroing the whole record also clears padding and the bytes behind each text. Tests compare
    // records with memcmp, so leftovers from the stack would make equal rows look different.
    std::memset(&r, 0, sizeof r);
    tessaro_put_text(r.devId, sizeof r.devId, devId);
    tessaro_put_text(r.name, sizeof r.name, name);
    tessaro_put_text(r.serialId, sizeof r.serialId, "SN-0001");
    tessaro_put_text(r.groupName, sizeof r.groupName, "Default");
    tessaro_put_text(r.userName, sizeof r.userName, "admin");
    tessaro_put_text(r.password, sizeof r.password, "dev-secret");
    tessaro_put_text(r.recentPlayText, sizeof r.recentPlayText, "03:2,0,0-5,1,1-2,4,0-");
    r.kind = kind;
    r.recentPlayCode = 9;
    // The ports and the channel type follow from kind: kind 1 gets port 555 and channel type 0,
    // kind 0 gets port 8091 and channel type 2. Two kinds of row thus differ in more than one
    // column.
    r.devicePort = kind == 1 ? 555 : 8091;
    r.videoPort = 554;
    r.channelType = kind == 0 ? 2 : 0;
    return r;
}

// The id stays 0, as for a user not stored yet. A test that wants to address a stored row by id
// has to set it afterwards.
LocalUserRecord userRecord(const char *name, const char *password, int loginType, int remember)
{
    LocalUserRecord u;
    std::memset(&u, 0, sizeof u);
    tessaro_put_text(u.name, sizeof u.name, name);
    tessaro_put_text(u.password, sizeof u.password, password);
    u.loginType = loginType;
    u.rememberPassword = remember;
    return u;
}

std::vector<LocalUserRecord> loadUsers()
{
    std::vector<LocalUserRecord> users(TESSARO_MAX_USERS);
    // The count goes in as the room in the array and comes back as the number of users written. An
    // error gives an empty list, so a test that expects users fails on the size.
    int32_t count = TESSARO_MAX_USERS;
    if (cms_db_loadUser(users.data(), &count) != 0)
        return {};
    users.resize(static_cast<size_t>(count));
    return users;
}

// Loads a user's devices and checks the limits of the write as well. An error, a count outside 0
// to capacity, or a touched guard row gives an empty vector. Tests that care about the return code
// itself call cms_db_getDevices directly.
std::vector<DeviceDbRow> loadDevices(const char *user, int32_t capacity = TESSARO_MAX_DEVICES)
{
    // One row more than the library is told about: with capacity 3 there are four rows, and the
    // one at index 3 is the guard.
    std::vector<DeviceDbRow> rows(static_cast<size_t>(capacity) + 1);
    // The pattern serves twice. It shows a write into the guard row, and it leaves a mark in any
    // byte of a returned row that the library did not fill, which a memcmp against the saved row
    // then finds.
    std::memset(rows.data(), 0x5A, rows.size() * sizeof(DeviceDbRow));
    int32_t count = capacity;
    int32_t rc = cms_db_getDevices(user, rows.data(), &count, 0);
    if (rc != 0 || count < 0 || count > capacity)
        return {};
    // The library must not write past the capacity it was given.
    const auto *guard = reinterpret_cast<const unsigned char *>(&rows[static_cast<size_t>(capacity)]);
    for (size_t i = 0; i < sizeof(DeviceDbRow); ++i)
        if (guard[i] != 0x5A)
            return {};
    rows.resize(static_cast<size_t>(count));
    return rows;
}

// The record is close to 20 kB, so it lives on the heap and is handed around by pointer. It starts
// zeroed for the same reason as the device rows: stored schemes are compared byte by byte.
std::unique_ptr<RecordScheme> scheme(const char *name)
{
    auto s = std::make_unique<RecordScheme>();
    std::memset(s.get(), 0, sizeof *s);
    tessaro_put_text(s->schName, sizeof s->schName, name);
    s->iSchType = 1;
    s->iRecordAudio = 1;
    s->iTimeFile = 10;
    s->reserved8256 = 3;
    s->reserved8260 = 30;
    tessaro_put_text(s->storagePath[0], sizeof s->storagePath[0], "/media/disk1/");
    s->iStoragePathCount = 1;
    // Every day gets one range in use, 0 to 1440, and the count that goes with it. The other
    // ranges of the day stay zero.
    for (auto &d : s->days) {
        d.iCount = 1;
        d.ranges[0].start = 0;
        d.ranges[0].end = 1440;
    }
    return s;
}

} // namespace

class TestTessaro : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;

    // Salt, hash and work factor of a local user's row.
    QByteArrayList storedHash(const char *name) const
    {
        // Stays empty if the file cannot be opened, the statement fails or no user has this name.
        // Otherwise it holds three entries in the order of the SELECT, so callers check for size 3
        // before they rely on a comparison.
        QByteArrayList fields;
        sqlite3 *db = nullptr;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_open(QFile::encodeName(m_db).constData(), &db) == SQLITE_OK
            && sqlite3_prepare_v2(db, "SELECT pw_salt, pw_hash, pw_iterations FROM users WHERE name=?", -1, &st,
                                  nullptr)
                == SQLITE_OK) {
            // Parameters count from 1 while the columns read below count from 0. SQLITE_TRANSIENT
            // makes SQLite take its own copy of the name.
            sqlite3_bind_text(st, 1, name, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) {
                for (int i = 0; i < 2; ++i)
                    fields << QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)),
                                         sqlite3_column_bytes(st, i));
                fields << QByteArray::number(sqlite3_column_int(st, 2));
            }
        }
        // The statement has to go before the connection, since sqlite3_close refuses to close
        // while a statement is still alive. Both calls accept a null pointer, so the paths where
        // opening or preparing failed can come through here too.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return fields;
    }

private slots:
    void init()
    {
        // Assigning the new folder destroys the previous object, which deletes the previous folder
        // with its files. By then cleanup() has closed the database that was in it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_db = m_dir->filePath(TESSARO_DB_FILE_NAME);
        // Flag 1 allows the file to be created. The folder is new, so every test starts from an
        // empty database and never sees rows of another one.
        QCOMPARE(cms_db_init(QFile::encodeName(m_db).constData(), 1), 0);
    }
    // Qt Test calls this even when a check has ended the test early, so a failure does not leave
    // its database open for the next test.
    void cleanup() { tessaro_close(); }

    // Pins the sizes of the records that cross the C interface. A field added, widened or aligned
    // differently changes the size and fails here, before it can shift the data of a caller built
    // with the old layout.
    void recordLayouts()
    {
        QCOMPARE(sizeof(SystemConfigRecord), size_t(1344));
        QCOMPARE(sizeof(LocalUserRecord), size_t(88));
        QCOMPARE(sizeof(DeviceDbRow), size_t(1648));
        QCOMPARE(sizeof(DeviceGroupRecord), size_t(144));
        QCOMPARE(sizeof(NvrChannelNameRecord), size_t(772));
        QCOMPARE(sizeof(RecordScheme), size_t(19792));
        QCOMPARE(QByteArray(TESSARO_DB_FILE_NAME), QByteArray("pavolen.db"));
    }

    void fileIsOwnerOnlyAndReopenable()
    {
        QCOMPARE(fileMode(m_db), 0600u);
        // The playback layer opens the same file again with flag 0.
        QCOMPARE(cms_db_init(QFile::encodeName(m_db).constData(), 0), 0);
        // The same file spelled in another way, with "/./" in the path, must be accepted as well
        // while it is open.
        QCOMPARE(cms_db_init(QFile::encodeName(m_dir->path() + "/./" TESSARO_DB_FILE_NAME).constData(), 0), 0);

        // Closing first makes the next init a real opening of the file, which is the step that has
        // to tighten the permissions again.
        tessaro_close();
        QVERIFY(QFile::setPermissions(m_db, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther));
        // Makes sure the mode really was widened. Without this the check for 0600 below would also
        // pass if setPermissions had done nothing.
        QCOMPARE(fileMode(m_db), 0666u);
        QCOMPARE(cms_db_init(QFile::encodeName(m_db).constData(), 1), 0);
        QCOMPARE(fileMode(m_db), 0600u);
        // The WAL holds the same rows as the main file and so needs the same mode. It exists only
        // at times, hence the condition.
        if (QFileInfo::exists(m_db + "-wal"))
            QCOMPARE(fileMode(m_db + "-wal"), 0600u);

        // flag 0 never creates a file.
        const QByteArray missing = QFile::encodeName(m_dir->filePath("missing.db"));
        QCOMPARE(cms_db_init(missing.constData(), 0), TESSARO_E_NOT_FOUND);
        QVERIFY(!QFileInfo::exists(QString::fromLocal8Bit(missing)));
        QCOMPARE(cms_db_init(nullptr, 1), TESSARO_E_INVALID_ARG);
    }

    void refusedFilesStayUntouched_data()
    {
        // The kind selects how the test below builds its file; expected is the code that both ways
        // of opening must return.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("text file") << 0 << TESSARO_E_NOT_A_DATABASE;
        QTest::newRow("sqlite header, garbage body") << 1 << TESSARO_E_NOT_A_DATABASE;
        QTest::newRow("newer schema") << 2 << TESSARO_E_SCHEMA_TOO_NEW;
        QTest::newRow("another program's database") << 3 << TESSARO_E_FOREIGN_DATABASE;
    }
    void refusedFilesStayUntouched()
    {
        QFETCH(int, kind);
        QFETCH(int, expected);
        // The database from init() has to be closed first. Otherwise the last check, that nothing
        // is open, would meet that one instead of the refused file.
        tessaro_close();
        const QString path = m_dir->filePath("other.db");
        if (kind == 0 || kind == 1) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The literal has 15 characters, and length 16 takes its terminating NUL along, which
            // gives the full SQLite header string. With 4080 bytes of 0xA7 behind it the file is
            // 4096 bytes long: it starts like a database but holds no usable page.
            QByteArray body = kind == 0 ? QByteArray("[UI_CONFIG]\nAppTitle=Pavolen\n")
                                        : QByteArray("SQLite format 3", 16) + QByteArray(4080, '\xA7');
            f.write(body);
        } else if (kind == 2) {
            // The library writes this file itself, with a row in it, so the version number raised
            // afterwards is the only thing that can lead to the refusal.
            QCOMPARE(cms_db_init(QFile::encodeName(path).constData(), 1), 0);
            DeviceDbRow row = deviceRow("127.0.0.11", "cam");
            QCOMPARE(cms_db_saveDevices("admin", &row, 1, 0), 0);
            // The library must let go of the file before another connection changes it. Closing
            // the last connection also brings the WAL content into the main file, which is why the
            // side files can be deleted below without losing the row.
            tessaro_close();
            execSql(path, "PRAGMA user_version=99");
        } else {
            execSql(path, "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('keep me');");
        }
        // With no side files left, the main file alone is the whole state, and comparing its bytes
        // is enough to show that nothing changed.
        QFile::remove(path + "-wal");
        QFile::remove(path + "-shm");
        // Mode 0640 differs from the 0600 that the library gives its own files, so an opening that
        // adjusts the mode before it refuses the file would be noticed.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QByteArray before = readAll(path);
        // readAll() returns an empty array for a file it cannot read. Two failed reads would
        // compare equal, so the content has to be there first.
        QVERIFY(!before.isEmpty());

        const QByteArray p = QFile::encodeName(path);
        // Both flags have to refuse alike: permission to create a file must not turn into
        // permission to convert or replace one that exists.
        QCOMPARE(cms_db_init(p.constData(), 1), expected);
        QCOMPARE(cms_db_init(p.constData(), 0), expected);
        QCOMPARE(readAll(path), before);
        QCOMPARE(fileMode(path), 0640u);
        // Nothing is open afterwards.
        int32_t count = 1;
        DeviceDbRow row;
        QCOMPARE(cms_db_getDevices("admin", &row, &count, 0), TESSARO_E_NOT_OPEN);
    }

    void systemConfigRoundTrip()
    {
        SystemConfigRecord rec;
        // A new database has no configuration record. The caller is told so and does not get a
        // zeroed record with a success code.
        QCOMPARE(cms_db_getSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &rec), TESSARO_E_NOT_FOUND);
        std::memset(&rec, 0, sizeof rec);
        rec.timeSyncOn = 1;
        // Two numbers share one field: 300 fits the low 12 bits, which hold up to 4095, and 86400
        // sits above them. 86400 * 4096 + 300 = 353894700, which must come back exactly.
        rec.timeSyncPacked = (86400u << 12) | 300u;
        // Unlike user and device texts, a field without a terminator is no reason to refuse this
        // record; the save below has to succeed.
        std::memset(rec.lastUser, 'u', sizeof rec.lastUser); // 32 characters, no NUL
        // The quote and the statement behind it would break any SQL put together by pasting the
        // text in.
        tessaro_put_text(rec.videoFolder, sizeof rec.videoFolder, "/home/op/vid'eo; DROP TABLE users;--");
        rec.language = 2;
        rec.modeFlags = 0x10;
        rec.reserved1328[15] = 0x7E; // unknown bytes are kept as they are
        QCOMPARE(cms_db_saveSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &rec), 0);

        // Closing and opening again makes sure the answer comes from the file and not from
        // something kept in memory.
        tessaro_close();
        QCOMPARE(cms_db_init(QFile::encodeName(m_db).constData(), 0), 0);
        // Left uninitialised on purpose: the memcmp below covers the full size, so the call has to
        // write every byte of the record.
        SystemConfigRecord back;
        QCOMPARE(cms_db_getSystemConfig(TESSARO_SYSTEM_CONFIG_USER, &back), 0);
        QCOMPARE(std::memcmp(&back, &rec, sizeof rec), 0);
        QCOMPARE(cms_db_getSystemConfig("operator", &back), TESSARO_E_NOT_FOUND);
    }

    void passwordsAreHashed()
    {
        // The three users cover a local one without Remember, a local one with it, and a platform
        // account (loginType 1) without it.
        LocalUserRecord users[3] = {userRecord("admin", "Right-Pass-1", 0, 0),
                                    userRecord("kept", "Kept-Pass-2", 0, 1),
                                    userRecord("cloudacc", "Cloud-Pass-3", 1, 0)};
        QCOMPARE(cms_db_saveUser(users, 3), 0);

        // Neither password of a user without Remember is anywhere in the file.
        const QByteArray disk = fileBytes(m_db);
        QVERIFY(!disk.contains("Right-Pass-1"));
        QVERIFY(!disk.contains("Cloud-Pass-3"));

        // Wrong case, a missing last character, an empty password and an unknown name all give the
        // same code, so the caller cannot tell a wrong password from a user that does not exist.
        QCOMPARE(cms_db_checkUser("admin", "Right-Pass-1"), 0);
        QCOMPARE(cms_db_checkUser("admin", "right-pass-1"), TESSARO_E_NO_MATCH);
        QCOMPARE(cms_db_checkUser("admin", "Right-Pass-"), TESSARO_E_NO_MATCH);
        QCOMPARE(cms_db_checkUser("admin", ""), TESSARO_E_NO_MATCH);
        QCOMPARE(cms_db_checkUser("nobody", "Right-Pass-1"), TESSARO_E_NO_MATCH);
        // A platform account never passes the local check.
        QCOMPARE(cms_db_checkUser("cloudacc", "Cloud-Pass-3"), TESSARO_E_NO_MATCH);
        QCOMPARE(cms_db_checkUser("kept", "Kept-Pass-2"), 0);

        std::vector<LocalUserRecord> list = loadUsers();
        QCOMPARE(list.size(), size_t(3));
        QCOMPARE(QByteArray(list[0].name), QByteArray("admin"));
        QCOMPARE(QByteArray(list[0].password), QByteArray()); // Remember off: nothing to fill in
        QCOMPARE(QByteArray(list[1].password), QByteArray("Kept-Pass-2"));
        QCOMPARE(list[1].rememberPassword, 1);
        QCOMPARE(list[2].loginType, 1);
        // Ids are positive and rise in the order of saving. The checks further down rely on this
        // order when they pick users by index.
        QVERIFY(list[0].id > 0 && list[1].id > list[0].id);

        // Remember switched off later drops the readable copy; the hash stays.
        LocalUserRecord forget = userRecord("kept", "", 0, 0);
        QCOMPARE(cms_db_saveUser(&forget, 1), 0);
        QCOMPARE(QByteArray(loadUsers()[1].password), QByteArray());
        QCOMPARE(cms_db_checkUser("kept", "Kept-Pass-2"), 0);
        // The readable copy has to be gone from the bytes on disk, not just from the row. A value
        // that is merely deleted could stay behind in a free part of a page or in the WAL.
        QVERIFY(!fileBytes(m_db).contains("Kept-Pass-2"));

        // A password change replaces the hash.
        LocalUserRecord change = userRecord("admin", "New-Pass-4", 0, 0);
        change.id = list[0].id;
        QCOMPARE(cms_db_saveUser(&change, 1), 0);
        QCOMPARE(cms_db_checkUser("admin", "Right-Pass-1"), TESSARO_E_NO_MATCH);
        QCOMPARE(cms_db_checkUser("admin", "New-Pass-4"), 0);
        // The number of users is unchanged, so both saves above altered existing rows and added
        // none.
        QCOMPARE(loadUsers().size(), size_t(3));

        // The platform account of the same name is a row of its own.
        LocalUserRecord cloudAdmin = userRecord("admin", "Cloud-Admin-5", 1, 1);
        QCOMPARE(cms_db_saveUser(&cloudAdmin, 1), 0);
        QCOMPARE(loadUsers().size(), size_t(4));
        // The local check has to go on using the local row. If the platform account of the same
        // name had replaced it or were looked up instead, one of these two results would flip.
        QCOMPARE(cms_db_checkUser("admin", "New-Pass-4"), 0);
        QCOMPARE(cms_db_checkUser("admin", "Cloud-Admin-5"), TESSARO_E_NO_MATCH);
    }

    void sameTwoPasswordsHashDifferently()
    {
        // Two users with one password: with a salt of their own each, the stored hashes must
        // differ, so equal passwords cannot be spotted by comparing rows.
        LocalUserRecord users[2] = {userRecord("a", "724063", 0, 0), userRecord("b", "724063", 0, 0)};
        QCOMPARE(cms_db_saveUser(users, 2), 0);
        // The interface never hands out hash, salt or work factor, so the columns are read over a
        // separate connection.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(m_db).constData(), &db), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT pw_hash, pw_salt, pw_iterations FROM users ORDER BY id", -1, &st,
                                    nullptr),
                 SQLITE_OK);
        QList<QByteArray> hashes;
        while (sqlite3_step(st) == SQLITE_ROW) {
            hashes << QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
            QCOMPARE(sqlite3_column_bytes(st, 1), 16);
            QCOMPARE(sqlite3_column_int(st, 2), TESSARO_PBKDF2_ITERATIONS);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        // Checked before the two entries are accessed, since fewer rows would make the index run
        // past the end of the list.
        QCOMPARE(hashes.size(), 2);
        QVERIFY(hashes[0] != hashes[1]);
        QVERIFY(!hashes[0].contains("724063"));
    }

    // Saving a user again with the password its hash already holds (each
    // log-in of a remembered user) keeps the salt and hash; anything else
    // hashes anew. Either way the password stored is the one saved last.
    void reSaveKeepsOrRenewsTheHash_data()
    {
        // Salt and hash are kept only if three things hold: the first save had Remember on, the
        // password is the same, and the stored work factor is the current one. The Remember flag
        // of the second save plays no part, as the first two rows show. Each of the other rows
        // breaks exactly one of the three.
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("firstRemember");
        QTest::addColumn<int>("storedIterations"); // 0: as saved
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("secondRemember");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same, remembered") << QByteArray("Pass-1") << 1 << 0 << QByteArray("Pass-1") << 1 << true;
        QTest::newRow("same, remember now off") << QByteArray("Pass-1") << 1 << 0 << QByteArray("Pass-1") << 0 << true;
        QTest::newRow("same, not remembered before")
            << QByteArray("Pass-1") << 0 << 0 << QByteArray("Pass-1") << 1 << false;
        QTest::newRow("another password") << QByteArray("Pass-1") << 1 << 0 << QByteArray("Pass-2") << 1 << false;
        // The first password is the beginning of the second, which catches a comparison that stops
        // at the shorter length.
        QTest::newRow("a longer password")
            << QByteArray("Pass-1") << 1 << 0 << QByteArray("Pass-1x") << 1 << false;
        QTest::newRow("stored with another work factor")
            << QByteArray("Pass-1") << 1 << 1000 << QByteArray("Pass-1") << 1 << false;
    }
    void reSaveKeepsOrRenewsTheHash()
    {
        QFETCH(QByteArray, first);
        QFETCH(int, firstRemember);
        QFETCH(int, storedIterations);
        QFETCH(QByteArray, second);
        QFETCH(int, secondRemember);
        QFETCH(bool, kept);
        LocalUserRecord u = userRecord("op", first.constData(), 0, firstRemember);
        QCOMPARE(cms_db_saveUser(&u, 1), 0);
        // Only the number in the row is changed, which makes it look as if it had been hashed with
        // another work factor. The UPDATE needs no WHERE because "op" is the only user in this
        // database.
        if (storedIterations > 0) {
            const QByteArray sql = "UPDATE users SET pw_iterations=" + QByteArray::number(storedIterations);
            execSql(m_db, sql.constData());
        }
        // Taken after the UPDATE, so that the change made by this test does not count as a renewal
        // done by the second save.
        const QByteArrayList before = storedHash("op");
        u = userRecord("op", second.constData(), 0, secondRemember);
        QCOMPARE(cms_db_saveUser(&u, 1), 0);
        const QByteArrayList after = storedHash("op");
        // Two failed lookups would give two empty lists, and those would compare equal and pass
        // for a kept hash.
        QCOMPARE(after.size(), 3);
        QCOMPARE(after == before, kept);
        // Holds in both cases: a kept hash already has the current work factor, and a renewed one
        // gets it.
        QCOMPARE(after[2].toInt(), TESSARO_PBKDF2_ITERATIONS);
        QCOMPARE(cms_db_checkUser("op", second.constData()), 0);
        if (second != first)
            QCOMPARE(cms_db_checkUser("op", first.constData()), TESSARO_E_NO_MATCH);
        // The readable copy follows the Remember flag of the last save, whether or not the hash
        // was kept.
        QCOMPARE(QByteArray(loadUsers()[0].password), secondRemember ? second : QByteArray());
    }

    void userTextsMustFit()
    {
        LocalUserRecord u = userRecord("x", "y", 0, 1);
        // Filling the entire field leaves no room for the terminator. Such a text is refused
        // rather than cut, because a shortened name would belong to a different user.
        std::memset(u.name, 'n', sizeof u.name);
        QCOMPARE(cms_db_saveUser(&u, 1), TESSARO_E_TEXT_TOO_LONG);
        u = userRecord("x", "y", 0, 1);
        std::memset(u.password, 'p', sizeof u.password);
        QCOMPARE(cms_db_saveUser(&u, 1), TESSARO_E_TEXT_TOO_LONG);
        // Neither refused record may leave a row behind.
        QVERIFY(loadUsers().empty());
        // A 31-byte name and password are the longest that fit.
        const QByteArray n31(31, 'N'), p31(31, 'P');
        u = userRecord(n31.constData(), p31.constData(), 0, 1);
        QCOMPARE(cms_db_saveUser(&u, 1), 0);
        QCOMPARE(QByteArray(loadUsers()[0].password), p31);
        QCOMPARE(cms_db_checkUser(n31.constData(), p31.constData()), 0);
    }

    void devicesPerUserWithCountRule()
    {
        std::vector<DeviceDbRow> mine;
        for (int i = 0; i < 5; ++i)
            mine.push_back(deviceRow(qPrintable(QString("127.0.0.%1").arg(11 + i)), qPrintable(QString("cam %1").arg(i)), i == 4 ? 1 : 0));
        // The same devId as the first row of alice, to show that a devId has to be unique per user
        // and not in the whole table.
        DeviceDbRow theirs = deviceRow("127.0.0.11", "their camera");
        QCOMPARE(cms_db_saveDevices("alice", mine.data(), 5, 0), 0);
        QCOMPARE(cms_db_saveDevices("bob", &theirs, 1, 0), 0);
        // The save writes into the caller's rows: storeResult tells how each row fared, and id is
        // the number it got in the table. The comparison below needs these ids in the expected
        // rows.
        for (const DeviceDbRow &r : mine) {
            QCOMPARE(r.storeResult, 0);
            QVERIFY(r.id > 0);
        }

        std::vector<DeviceDbRow> all = loadDevices("alice");
        QCOMPARE(all.size(), size_t(5));
        for (size_t i = 0; i < all.size(); ++i) {
            DeviceDbRow expected = mine[i];
            expected.storeResult = 0;
            // Covers the full record with its padding. The load buffer was filled with a pattern
            // beforehand, so a byte the library left out shows up as a difference.
            QCOMPARE(std::memcmp(&all[i], &expected, sizeof expected), 0);
        }
        // Capacity below the stored rows: clamped, and nothing written past it.
        QCOMPARE(loadDevices("alice", 3).size(), size_t(3));
        // Rows come back in the order they were saved, so a capacity of 3 gives .11, .12 and .13
        // and drops the later ones.
        QCOMPARE(QByteArray(loadDevices("alice", 3)[2].devId), QByteArray("127.0.0.13"));
        int32_t zero = 0;
        DeviceDbRow dummy;
        // No room is a valid request that yields no rows, while a negative count is an error.
        QCOMPARE(cms_db_getDevices("alice", &dummy, &zero, 0), 0);
        QCOMPARE(zero, 0);
        int32_t negative = -1;
        QCOMPARE(cms_db_getDevices("alice", &dummy, &negative, 0), TESSARO_E_INVALID_ARG);

        std::vector<DeviceDbRow> bobs = loadDevices("bob");
        QCOMPARE(bobs.size(), size_t(1));
        QCOMPARE(QByteArray(bobs[0].name), QByteArray("their camera"));
        QVERIFY(loadDevices("carol").empty());

        // Saving a stored devId replaces that row (same id), whatever id the caller had.
        DeviceDbRow again = deviceRow("127.0.0.12", "renamed");
        again.id = 4711;
        QCOMPARE(cms_db_saveDevices("alice", &again, 1, 0), 0);
        // The made-up 4711 is overwritten in the caller's record with the id the row has had since
        // the first save.
        QCOMPARE(again.id, mine[1].id);
        all = loadDevices("alice");
        QCOMPARE(all.size(), size_t(5));
        QCOMPARE(QByteArray(all[1].name), QByteArray("renamed"));

        // Delete by devId; bob's device of the same address stays.
        DeviceDbRow gone = deviceRow("127.0.0.11", "");
        QCOMPARE(cms_db_delDevices("alice", &gone, 1), 0);
        // Deleting a device that is no longer there succeeds as well, so a caller can repeat the
        // call.
        QCOMPARE(cms_db_delDevices("alice", &gone, 1), 0);
        QCOMPARE(loadDevices("alice").size(), size_t(4));
        QCOMPARE(loadDevices("bob").size(), size_t(1));
    }

    void deviceRowsRefusedOneByOne()
    {
        DeviceDbRow rows[3] = {deviceRow("127.0.0.21", "ok"), deviceRow("127.0.0.22", "long"),
                               deviceRow("", "no key")};
        std::memset(rows[1].name, 'x', sizeof rows[1].name); // 64 characters: cut on its way in
        // The call returns 0 although two of the three rows are refused. With several rows only
        // storeResult tells which of them were stored, so a caller has to look at each.
        QCOMPARE(cms_db_saveDevices("alice", rows, 3, 0), 0);
        QCOMPARE(rows[0].storeResult, 0);
        QCOMPARE(rows[1].storeResult, TESSARO_E_TEXT_TOO_LONG);
        QCOMPARE(rows[2].storeResult, TESSARO_E_INVALID_ARG);
        QCOMPARE(loadDevices("alice").size(), size_t(1));

        // One row only, refused: the call fails.
        DeviceDbRow single = deviceRow("127.0.0.23", "x");
        // Another text field than the name, filled to its last byte: the length rule covers this
        // one too.
        std::memset(single.recentPlayText, '1', sizeof single.recentPlayText);
        QCOMPARE(cms_db_saveDevices("alice", &single, 1, 0), TESSARO_E_TEXT_TOO_LONG);
        QCOMPARE(loadDevices("alice").size(), size_t(1));

        // Two rows of one devId in one call: the second would replace the
        // first, which would then be reported stored; it is refused.
        DeviceDbRow pair[2] = {deviceRow("127.0.0.24", "first"), deviceRow("127.0.0.24", "second")};
        QCOMPARE(cms_db_saveDevices("alice", pair, 2, 0), 0);
        QCOMPARE(pair[0].storeResult, 0);
        QCOMPARE(pair[1].storeResult, TESSARO_E_CONFLICT);
        QCOMPARE(QByteArray(loadDevices("alice").back().name), QByteArray("first"));
    }

    void damagedDeviceTableIsSetAside()
    {
        // Enough rows for several leaf pages; then the second leaf is
        // overwritten on disk, as a disk fault leaves it.
        std::vector<DeviceDbRow> rows;
        for (int i = 0; i < 120; ++i)
            rows.push_back(deviceRow(qPrintable(QString("127.0.1.%1").arg(i + 1)), qPrintable(QString("cam %1").arg(i))));
        QCOMPARE(cms_db_saveDevices("alice", rows.data(), int32_t(rows.size()), 0), 0);
        // Closing brings the rows from the WAL into the main file and ends the library's use of
        // it. Damage done earlier could miss rows not yet written there, or stay hidden behind
        // pages held in memory.
        tessaro_close();
        // The index counts from 0, so 1 is the second leaf. The result is checked because the rest
        // of the test means nothing on an intact file.
        QVERIFY(damagedfile::damageDeviceTable(m_db, 1).done);
        QCOMPARE(cms_db_init(QFile::encodeName(m_db).constData(), 0), 0); // the header is whole
        // Calls the function directly, as loadDevices() would turn the error code into an empty
        // list.
        std::vector<DeviceDbRow> read(TESSARO_MAX_DEVICES);
        int32_t count = TESSARO_MAX_DEVICES;
        QCOMPARE(cms_db_getDevices("alice", read.data(), &count, 0), TESSARO_E_DAMAGED);

        // Starts at a value no rescue can produce, so a count that was never set is noticed.
        int32_t rescued = -1;
        const QByteArray copy = QFile::encodeName(m_dir->filePath("copy.db"));
        // Opening for writing creates an empty file, and the temporary object closes it at once. A
        // copy must not replace a file that is already there, so the first attempt fails; once the
        // file is removed, the same call succeeds.
        QFile(copy).open(QIODevice::WriteOnly);
        QCOMPARE(cms_db_setDamagedDevicesAside(copy.constData(), &rescued), TESSARO_E_OPEN_FAILED);
        QFile::remove(copy);
        QCOMPARE(cms_db_setDamagedDevicesAside(copy.constData(), &rescued), 0);
        // Every row outside the damaged page is back; the others are gone.
        const std::vector<DeviceDbRow> back = loadDevices("alice");
        QCOMPARE(int(back.size()), rescued);
        // Fewer than 120 shows that the damaged page did cost rows. More than 60 shows that the
        // rescue went on behind it: one that stopped at the second leaf would bring back only the
        // rows of the first.
        QVERIFY2(rescued > 60 && rescued < 120, qPrintable(QString::number(rescued)));
        QCOMPARE(QByteArray(back.front().name), QByteArray("cam 0"));
        QCOMPARE(QByteArray(back.front().password), QByteArray("dev-secret"));
        // This address lies outside the 127.0.1.x range used above, so the save adds a row and
        // replaces none. It shows that the new table takes writes.
        DeviceDbRow added = deviceRow("127.0.2.1", "new");
        QCOMPARE(cms_db_saveDevices("alice", &added, 1, 0), 0);
        QCOMPARE(int(loadDevices("alice").size()), rescued + 1);

        // The copy is the file as it was, damage included, owner-only.
        QCOMPARE(fileMode(QString::fromUtf8(copy)), 0600u);
        sqlite3 *db = nullptr;
        // Opened read-only so that looking at the copy cannot change it.
        QCOMPARE(sqlite3_open_v2(copy.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // The mask reduces an extended result code to its primary one: 267, an extended form of
        // SQLITE_CORRUPT, gives 267 & 0xFF = 11, which is SQLITE_CORRUPT itself.
        QCOMPARE(sqlite3_exec(db, "SELECT name FROM devices", nullptr, nullptr, nullptr) & 0xFF, SQLITE_CORRUPT);
        sqlite3_close(db);
        // The file with the damaged table set aside still opens as ours.
        tessaro_close();
        QCOMPARE(cms_db_init(QFile::encodeName(m_db).constData(), 0), 0);
        QCOMPARE(int(loadDevices("alice").size()), rescued + 1);
    }

    void modifyDevice()
    {
        DeviceDbRow rows[2] = {deviceRow("127.0.0.11", "front door"), deviceRow("127.0.0.12", "yard")};
        QCOMPARE(cms_db_saveDevices("alice", rows, 2, 0), 0);

        // The current row is found by devId; its id may be stale (0 here).
        DeviceDbRow current = deviceRow("127.0.0.11", "front door");
        DeviceDbRow changed = current;
        tessaro_put_text(changed.name, sizeof changed.name, "porch");
        tessaro_put_text(changed.devId, sizeof changed.devId, "127.0.0.15");
        // Two parts in one number, 3 * 65536 + 5 = 196613; a column or conversion of 16 bits would
        // lose the upper part.
        changed.recentPlayCode = (3 << 16) | 5;
        QCOMPARE(cms_db_modifyDevice("alice", &current, &changed, 0), 0);
        std::vector<DeviceDbRow> all = loadDevices("alice");
        QCOMPARE(all.size(), size_t(2));
        // The row keeps its id although its devId has changed, so it was updated in place and not
        // deleted and inserted again.
        QCOMPARE(all[0].id, rows[0].id);
        QCOMPARE(QByteArray(all[0].devId), QByteArray("127.0.0.15"));
        QCOMPARE(QByteArray(all[0].name), QByteArray("porch"));
        QCOMPARE(all[0].recentPlayCode, (3 << 16) | 5);

        // Moving onto another device's address is refused.
        DeviceDbRow clash = changed;
        tessaro_put_text(clash.devId, sizeof clash.devId, "127.0.0.12");
        // The device now has the address .15, so the record that was the new state in the first
        // call serves as the current one from here on.
        QCOMPARE(cms_db_modifyDevice("alice", &changed, &clash, 0), TESSARO_E_CONFLICT);
        // The row exists, but for alice. Under another user it counts as not found.
        QCOMPARE(cms_db_modifyDevice("bob", &changed, &changed, 0), TESSARO_E_NOT_FOUND);
        DeviceDbRow tooLong = changed;
        std::memset(tooLong.name, 'y', sizeof tooLong.name);
        QCOMPARE(cms_db_modifyDevice("alice", &changed, &tooLong, 0), TESSARO_E_TEXT_TOO_LONG);
        // None of the three refused calls may have altered the row.
        QCOMPARE(QByteArray(loadDevices("alice")[0].name), QByteArray("porch"));
    }

    // Several pairs in one call: each pair fares as it would alone.
    void modifyDevices()
    {
        DeviceDbRow rows[3] = {deviceRow("127.0.0.11", "front door"), deviceRow("127.0.0.12", "yard"),
                               deviceRow("127.0.0.13", "gate")};
        QCOMPARE(cms_db_saveDevices("alice", rows, 3, 0), 0);

        // The last two pairs aim at the same device. The first of them is refused and the second
        // must still go through, so one failure does not stop the pairs after it.
        DeviceDbRow current[5] = {rows[0], rows[1], deviceRow("127.0.0.99", "absent"), rows[2], rows[2]};
        DeviceDbRow changed[5] = {rows[0], rows[1], current[2], rows[2], rows[2]};
        changed[0].recentPlayCode = (3 << 16) | 5;
        tessaro_put_text(changed[0].recentPlayText, sizeof changed[0].recentPlayText, "9");
        tessaro_put_text(changed[1].devId, sizeof changed[1].devId, "127.0.0.13"); // taken
        std::memset(changed[3].name, 'y', sizeof changed[3].name);                   // no NUL
        tessaro_put_text(changed[4].name, sizeof changed[4].name, "back gate");
        // Filled with 1 so that an entry the call never writes cannot pass for a success, which is
        // 0.
        int32_t results[5] = {1, 1, 1, 1, 1};
        // The call itself returns 0 although three pairs fail; how each pair fared is only in
        // results.
        QCOMPARE(cms_db_modifyDevices("alice", current, changed, results, 5), 0);
        QCOMPARE(results[0], 0);
        QCOMPARE(results[1], TESSARO_E_CONFLICT);
        QCOMPARE(results[2], TESSARO_E_NOT_FOUND);
        QCOMPARE(results[3], TESSARO_E_TEXT_TOO_LONG);
        QCOMPARE(results[4], 0);

        const std::vector<DeviceDbRow> all = loadDevices("alice");
        QCOMPARE(all.size(), size_t(3));
        QCOMPARE(all[0].id, rows[0].id);
        QCOMPARE(all[0].recentPlayCode, (3 << 16) | 5);
        QCOMPARE(QByteArray(all[0].recentPlayText), QByteArray("9"));
        // The pair that ran into the taken address has left its own row as it was.
        QCOMPARE(QByteArray(all[1].devId), QByteArray("127.0.0.12"));
        QCOMPARE(QByteArray(all[1].name), QByteArray("yard"));
        QCOMPARE(QByteArray(all[2].name), QByteArray("back gate"));

        // An empty batch is an error here, and so is a missing results array, since the failures
        // of single pairs could not be reported without it.
        QCOMPARE(cms_db_modifyDevices("alice", current, changed, results, 0), TESSARO_E_INVALID_ARG);
        QCOMPARE(cms_db_modifyDevices("alice", current, changed, nullptr, 1), TESSARO_E_INVALID_ARG);
    }

    void textsStoredVerbatim_data()
    {
        // The texts hold what would upset SQL built from strings, a LIKE pattern or a format
        // string, and bytes outside ASCII. Each has to come back byte for byte.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("quotes") << QByteArray("it's \"the\" cam");
        QTest::newRow("statement") << QByteArray("x'); DROP TABLE devices; --");
        QTest::newRow("semicolons") << QByteArray(";;;");
        QTest::newRow("percent and wildcards") << QByteArray("%_%s%n\\");
        QTest::newRow("utf-8") << QByteArray("Kamera \xc3\xbc\xc3\x9f \xd0\x96");
    }
    void textsStoredVerbatim()
    {
        QFETCH(QByteArray, text);
        const char *t = text.constData();
        // The text serves as user, devId, name and group at once, so it passes through the key
        // columns and the lookup as well as through plain values.
        DeviceDbRow row = deviceRow(t, t);
        tessaro_put_text(row.groupName, sizeof row.groupName, t);
        QCOMPARE(cms_db_saveDevices(t, &row, 1, 0), 0);
        std::vector<DeviceDbRow> rows = loadDevices(t);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(QByteArray(rows[0].devId), text);
        QCOMPARE(QByteArray(rows[0].name), text);
        QCOMPARE(QByteArray(rows[0].groupName), text);

        DeviceGroupRecord g;
        std::memset(&g, 0, sizeof g);
        tessaro_put_text(g.name, sizeof g.name, t);
        QCOMPARE(cms_db_saveDeviceGroup(t, &g, 1), 0);
        DeviceGroupRecord gb[4];
        int32_t n = 4;
        QCOMPARE(cms_db_loadDeviceGroup(t, gb, &n), 0);
        QCOMPARE(n, 1);
        QCOMPARE(QByteArray(gb[0].name), text);

        // A limit of 31 bytes leaves room for the terminator in a field of 32. The longest text in
        // the table has 27 bytes, so none of them is really cut.
        auto s = scheme(text.left(31).constData());
        QCOMPARE(cms_db_saveRecordScheme(t, s.get(), 1), 0);
        std::vector<RecordScheme> sb(2);
        n = 2;
        QCOMPARE(cms_db_getRecordScheme(t, sb.data(), &n), 0);
        QCOMPARE(n, 1);
        QCOMPARE(QByteArray(sb[0].schName), text.left(31));

        LocalUserRecord u = userRecord(text.left(31).constData(), text.left(31).constData(), 0, 1);
        QCOMPARE(cms_db_saveUser(&u, 1), 0);
        QCOMPARE(QByteArray(loadUsers()[0].name), text.left(31));
        QCOMPARE(cms_db_checkUser(u.name, u.password), 0);
        // The other tables are all still there.
        QCOMPARE(loadDevices(t).size(), size_t(1));
    }

    void channelNames()
    {
        // Builds a record from the three parts of its key (owner, serial and channel) and the
        // name. Zeroing it first keeps the unused bytes of the texts defined.
        auto rec = [](const char *owner, const char *serial, int ch, const char *name) {
            NvrChannelNameRecord r;
            std::memset(&r, 0, sizeof r);
            tessaro_put_text(r.owner, sizeof r.owner, owner);
            tessaro_put_text(r.serialId, sizeof r.serialId, serial);
            r.channel = ch;
            tessaro_put_text(r.name, sizeof r.name, name);
            return r;
        };
        // Five saves, of which two rows remain for alice and NVR-1. The last save has the same
        // owner, serial and channel 3 as the first and replaces "gate" with "main gate"; the other
        // serial and the other owner must not show up in the result.
        for (const auto &r : {rec("alice", "NVR-1", 3, "gate"), rec("alice", "NVR-1", 1, "hall"),
                              rec("alice", "NVR-2", 1, "other nvr"), rec("bob", "NVR-1", 1, "bob's hall"),
                              rec("alice", "NVR-1", 3, "main gate")})
            QCOMPARE(cms_db_saveNVRChannelName(&r), 0);

        std::vector<NvrChannelNameRecord> out(TESSARO_MAX_CHANNEL_NAMES);
        int32_t count = TESSARO_MAX_CHANNEL_NAMES;
        QCOMPARE(cms_db_getNVRChannelName("alice", "NVR-1", out.data(), &count), 0);
        QCOMPARE(count, 2);
        // The result is sorted by channel: channel 3 was saved before channel 1 but comes second.
        QCOMPARE(out[0].channel, 1);
        QCOMPARE(QByteArray(out[0].name), QByteArray("hall"));
        QCOMPARE(out[1].channel, 3);
        QCOMPARE(QByteArray(out[1].name), QByteArray("main gate"));
        QCOMPARE(QByteArray(out[1].owner), QByteArray("alice"));
        QCOMPARE(QByteArray(out[1].serialId), QByteArray("NVR-1"));
        // Less room than stored rows is no error; the list is cut to fit.
        count = 1;
        QCOMPARE(cms_db_getNVRChannelName("alice", "NVR-1", out.data(), &count), 0);
        QCOMPARE(count, 1);

        // Channel 0 is refused even though the rest of the record is valid.
        NvrChannelNameRecord bad = rec("alice", "NVR-1", 0, "zero");
        QCOMPARE(cms_db_saveNVRChannelName(&bad), TESSARO_E_INVALID_ARG);
        bad = rec("alice", "NVR-1", 2, "");
        std::memset(bad.name, 'z', sizeof bad.name);
        QCOMPARE(cms_db_saveNVRChannelName(&bad), TESSARO_E_TEXT_TOO_LONG);
    }

    void deviceGroups()
    {
        DeviceGroupRecord g[2];
        std::memset(g, 0, sizeof g);
        tessaro_put_text(g[0].name, sizeof g[0].name, "Default");
        tessaro_put_text(g[1].name, sizeof g[1].name, "Garage");
        QCOMPARE(cms_db_saveDeviceGroup("alice", g, 2), 0);
        g[1].recordAll = 1;
        g[1].playAll = 1;
        QCOMPARE(cms_db_saveDeviceGroup("alice", &g[1], 1), 0); // same name: flags replaced

        DeviceGroupRecord out[TESSARO_MAX_GROUPS];
        int32_t count = TESSARO_MAX_GROUPS;
        QCOMPARE(cms_db_loadDeviceGroup("alice", out, &count), 0);
        QCOMPARE(count, 2);
        QCOMPARE(QByteArray(out[1].name), QByteArray("Garage"));
        QCOMPARE(out[1].recordAll, 1);
        QCOMPARE(out[1].playAll, 1);
        // The count was overwritten by the previous load, so it has to be set to the room in the
        // array again before each call.
        count = TESSARO_MAX_GROUPS;
        QCOMPARE(cms_db_loadDeviceGroup("bob", out, &count), 0);
        QCOMPARE(count, 0);

        // The group "Default" cannot be removed. Any other group can, and removing it a second
        // time succeeds too.
        QCOMPARE(cms_db_removeDeviceGroup("alice", "Default"), TESSARO_E_REFUSED);
        QCOMPARE(cms_db_removeDeviceGroup("alice", "Garage"), 0);
        QCOMPARE(cms_db_removeDeviceGroup("alice", "Garage"), 0);
        count = TESSARO_MAX_GROUPS;
        QCOMPARE(cms_db_loadDeviceGroup("alice", out, &count), 0);
        QCOMPARE(count, 1);
        QCOMPARE(QByteArray(out[0].name), QByteArray("Default"));

        std::memset(g[0].name, 'g', sizeof g[0].name);
        QCOMPARE(cms_db_saveDeviceGroup("alice", g, 1), TESSARO_E_TEXT_TOO_LONG);
    }

    void recordSchemes()
    {
        auto def = scheme("Default Strategy");
        def->iSchType = 0;
        // The count says two devices, yet entry 255 is filled as well, and so is the last range of
        // a day that uses only one. The record must be stored as a whole, including what lies
        // beyond its counts.
        def->iDevCount = 2;
        tessaro_put_text(def->devices[0].serialId, sizeof def->devices[0].serialId, "SN-0001");
        def->devices[1].channel = 3;
        def->devices[1].kind = 1;
        def->devices[255].streamType = 1;
        def->days[6].ranges[7].end = 1080;
        auto night = scheme("Night");
        QCOMPARE(cms_db_saveRecordScheme("alice", def.get(), 1), 0);
        QCOMPARE(cms_db_saveRecordScheme("alice", night.get(), 1), 0);
        QCOMPARE(cms_db_saveRecordScheme("bob", night.get(), 1), 0);

        std::vector<RecordScheme> out(TESSARO_MAX_SCHEMES);
        int32_t count = TESSARO_MAX_SCHEMES;
        QCOMPARE(cms_db_getRecordScheme("alice", out.data(), &count), 0);
        QCOMPARE(count, 2);
        QCOMPARE(std::memcmp(&out[0], def.get(), sizeof(RecordScheme)), 0);
        QCOMPARE(std::memcmp(&out[1], night.get(), sizeof(RecordScheme)), 0);

        // Saving the same name again replaces the stored scheme in its place.
        def->iTurnOn = 1;
        QCOMPARE(cms_db_saveRecordScheme("alice", def.get(), 1), 0);
        // With room for one scheme only the first comes back. That it is the changed one shows
        // that the replaced scheme kept its position.
        count = 1;
        QCOMPARE(cms_db_getRecordScheme("alice", out.data(), &count), 0);
        QCOMPARE(count, 1);
        QCOMPARE(out[0].iTurnOn, 1);

        // Bob has a scheme of the same name, which must survive the removal for alice.
        QCOMPARE(cms_db_delRecordScheme("alice", night.get(), 1), 0);
        count = TESSARO_MAX_SCHEMES;
        QCOMPARE(cms_db_getRecordScheme("alice", out.data(), &count), 0);
        QCOMPARE(count, 1);
        count = TESSARO_MAX_SCHEMES;
        QCOMPARE(cms_db_getRecordScheme("bob", out.data(), &count), 0);
        QCOMPARE(count, 1);

        std::memset(night->schName, 's', sizeof night->schName);
        QCOMPARE(cms_db_saveRecordScheme("alice", night.get(), 1), TESSARO_E_TEXT_TOO_LONG);
    }

    // One bad record in a batch (unterminated or empty key) refuses the whole
    // batch: nothing before it is stored or removed.
    void batchesAreAllOrNothing()
    {
        // The valid record comes first on purpose: a save that writes as it goes would have stored
        // "Yard" before meeting the bad one.
        DeviceGroupRecord g[2];
        std::memset(g, 0, sizeof g);
        tessaro_put_text(g[0].name, sizeof g[0].name, "Yard");
        std::memset(g[1].name, 'g', sizeof g[1].name);
        QCOMPARE(cms_db_saveDeviceGroup("alice", g, 2), TESSARO_E_TEXT_TOO_LONG);
        std::memset(g[1].name, 0, sizeof g[1].name);
        QCOMPARE(cms_db_saveDeviceGroup("alice", g, 2), TESSARO_E_INVALID_ARG);
        DeviceGroupRecord groupsOut[TESSARO_MAX_GROUPS];
        int32_t count = TESSARO_MAX_GROUPS;
        QCOMPARE(cms_db_loadDeviceGroup("alice", groupsOut, &count), 0);
        QCOMPARE(count, 0);

        std::vector<RecordScheme> schemes(2);
        schemes[0] = *scheme("Day");
        schemes[1] = *scheme("Night");
        QCOMPARE(cms_db_saveRecordScheme("alice", schemes.data(), 2), 0);
        // "Day" stays valid in this copy, so a removal that worked through the list one by one
        // would delete it before failing on the second name.
        std::vector<RecordScheme> bad = schemes;
        std::memset(bad[1].schName, 's', sizeof bad[1].schName);
        QCOMPARE(cms_db_saveRecordScheme("alice", bad.data(), 2), TESSARO_E_TEXT_TOO_LONG);
        QCOMPARE(cms_db_delRecordScheme("alice", bad.data(), 2), TESSARO_E_TEXT_TOO_LONG);
        std::vector<RecordScheme> schemesOut(TESSARO_MAX_SCHEMES);
        count = TESSARO_MAX_SCHEMES;
        QCOMPARE(cms_db_getRecordScheme("alice", schemesOut.data(), &count), 0);
        QCOMPARE(count, 2);

        // Saving devices judges each row by itself, but deleting them follows the rule for whole
        // batches: the valid first row has to stay when the second is refused.
        DeviceDbRow rows[2] = {deviceRow("127.0.0.21", "a"), deviceRow("127.0.0.22", "b")};
        QCOMPARE(cms_db_saveDevices("alice", rows, 2, 0), 0);
        std::memset(rows[1].devId, 'd', sizeof rows[1].devId);
        QCOMPARE(cms_db_delDevices("alice", rows, 2), TESSARO_E_TEXT_TOO_LONG);
        QCOMPARE(loadDevices("alice").size(), size_t(2));
    }

    void callsWithoutOpenDatabaseAreRefused()
    {
        tessaro_close();
        SystemConfigRecord config;
        std::memset(&config, 0, sizeof config);
        // The arguments are filled in as for a real call, so that the closed database and not a
        // bad argument is the reason for the refusal.
        LocalUserRecord users[1] = {userRecord("admin", "", 0, 0)};
        DeviceDbRow row = deviceRow("127.0.0.31", "cam");
        NvrChannelNameRecord channel;
        std::memset(&channel, 0, sizeof channel);
        tessaro_put_text(channel.serialId, sizeof channel.serialId, "SN-1");
        channel.channel = 1;
        DeviceGroupRecord group;
        std::memset(&group, 0, sizeof group);
        tessaro_put_text(group.name, sizeof group.name, "Yard");
        auto plan = scheme("Day");
        int32_t count = 1;
        // The calls run while the list is being built, and the code of each is kept beside its
        // name. The variable count is the room for the loading calls and also the results array of
        // one entry for modifyDevices.
        const std::vector<std::pair<const char *, int32_t>> calls = {
            {"getSystemConfig", cms_db_getSystemConfig("a", &config)},
            {"saveSystemConfig", cms_db_saveSystemConfig("a", &config)},
            {"loadUser", cms_db_loadUser(users, &count)},
            {"saveUser", cms_db_saveUser(users, 1)},
            {"checkUser", cms_db_checkUser("admin", "x")},
            {"saveDevices", cms_db_saveDevices("a", &row, 1, 0)},
            {"delDevices", cms_db_delDevices("a", &row, 1)},
            {"modifyDevice", cms_db_modifyDevice("a", &row, &row, 0)},
            {"modifyDevices", cms_db_modifyDevices("a", &row, &row, &count, 1)},
            {"getNVRChannelName", cms_db_getNVRChannelName("a", "SN-1", &channel, &count)},
            {"saveNVRChannelName", cms_db_saveNVRChannelName(&channel)},
            {"loadDeviceGroup", cms_db_loadDeviceGroup("a", &group, &count)},
            {"saveDeviceGroup", cms_db_saveDeviceGroup("a", &group, 1)},
            {"removeDeviceGroup", cms_db_removeDeviceGroup("a", "Yard")},
            {"getRecordScheme", cms_db_getRecordScheme("a", plan.get(), &count)},
            {"saveRecordScheme", cms_db_saveRecordScheme("a", plan.get(), 1)},
            {"delRecordScheme", cms_db_delRecordScheme("a", plan.get(), 1)},
        };
        // The name goes into the failure message, since the list position alone would not tell
        // which call answered differently.
        for (const auto &call : calls)
            QVERIFY2(call.second == TESSARO_E_NOT_OPEN, call.first);
    }

    void concurrentCallers()
    {
        // Several threads, one of them opening the same file again as the
        // playback layer does.
        const QByteArray path = QFile::encodeName(m_db);
        std::vector<std::thread> threads;
        // One slot per thread, so the threads never write to the same element and need no lock.
        // The main thread reads the slots only after the joins.
        std::vector<int> failures(4, 0);
        for (int t = 0; t < 4; ++t) {
            // The number t is copied because the loop goes on changing it, while failures can be a
            // reference because the threads are joined before it goes out of scope. The workers
            // only count: a failing QCOMPARE in here would return from the lambda and not from the
            // test.
            threads.emplace_back([t, &failures, path] {
                if (t == 0 && cms_db_init(path.constData(), 0) != 0)
                    ++failures[0];
                const std::string user = "user" + std::to_string(t);
                for (int i = 0; i < 25; ++i) {
                    DeviceDbRow r = deviceRow(("127.0.1." + std::to_string(i)).c_str(), "cam");
                    if (cms_db_saveDevices(user.c_str(), &r, 1, 0) != 0)
                        ++failures[static_cast<size_t>(t)];
                    DeviceDbRow rows[32];
                    int32_t n = 32;
                    // Each thread works under its own user, so after round i it must see exactly i
                    // + 1 rows, whatever the others are doing. The last round has 25, which fits
                    // the 32 rows of room.
                    if (cms_db_getDevices(user.c_str(), rows, &n, 0) != 0 || n != i + 1)
                        ++failures[static_cast<size_t>(t)];
                }
            });
        }
        for (auto &th : threads)
            th.join();
        for (int f : failures)
            QCOMPARE(f, 0);
        for (int t = 0; t < 4; ++t)
            QCOMPARE(loadDevices(("user" + std::to_string(t)).c_str()).size(), size_t(25));
    }

    void putText()
    {
        char field[8];
        // Seven characters and the terminator fill the 8 bytes exactly.
        QCOMPARE(tessaro_put_text(field, sizeof field, "1234567"), 0);
        QCOMPARE(QByteArray(field), QByteArray("1234567"));
        // Overwrites the terminator left from the first call, so the next check passes only if the
        // function writes a new one.
        std::memset(field, 'x', sizeof field);
        // Eight characters do not fit. The function reports it but still leaves a usable text, the
        // first seven characters and a terminator.
        QCOMPARE(tessaro_put_text(field, sizeof field, "12345678"), TESSARO_E_TEXT_TOO_LONG);
        QCOMPARE(QByteArray(field), QByteArray("1234567"));
        // A null text counts as empty: the call succeeds and the field becomes an empty string.
        QCOMPARE(tessaro_put_text(field, sizeof field, nullptr), 0);
        QCOMPARE(field[0], '\0');
    }
};

// The guiless main runs the tests with a QCoreApplication, so they need no display. The moc file
// has to be included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestTessaro)
#include "tst_tessaro.moc"
