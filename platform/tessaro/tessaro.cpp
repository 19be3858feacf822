// The local database over SQLite: one process-wide connection guarded by one
// mutex, one transaction per call, bound parameters only.

#include "tessaro.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

// Marks a file as ours in the SQLite header ("TSRO").
constexpr int32_t kApplicationId = 0x5453524F;
constexpr int kSaltSize = 16;
// Length of the derived key, and the exact length a stored pw_hash must have before it is compared
// or reused.
constexpr int kHashSize = 32;
// How long SQLite retries when another connection holds the file's lock. The mutex below orders
// only the threads of this process.
constexpr int kBusyTimeoutMs = 5000;

// Guards g_db and g_path. It is not recursive: closeLocked(), modifyOne(), copyPages() and
// unusedTableName() run with it held and must not take it again.
std::mutex g_mutex;
sqlite3 *g_db = nullptr;
// Canonical path of the open file, empty while nothing is open; cms_db_init() compares against it
// to recognise a repeated call.
std::string g_path;

// Run only on a fresh file, so an edit here does not reach databases that already exist. The
// UNIQUE and PRIMARY KEY column lists are the targets of the ON CONFLICT clauses further down; a
// list that no longer matches makes those statements fail to prepare. AUTOINCREMENT also matters:
// it makes SQLite keep sqlite_sequence, which cms_db_setDamagedDevicesAside() reads.
const char *const kSchema = R"sql(
CREATE TABLE system_config(
  owner TEXT PRIMARY KEY NOT NULL,
  record BLOB NOT NULL);
CREATE TABLE users(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL,
  login_type INTEGER NOT NULL,
  remember INTEGER NOT NULL,
  pw_salt BLOB,
  pw_hash BLOB,
  pw_iterations INTEGER,
  pw_readable TEXT,
  UNIQUE(name, login_type));
CREATE TABLE devices(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  owner TEXT NOT NULL,
  dev_id TEXT NOT NULL,
  name TEXT NOT NULL,
  serial_id TEXT NOT NULL,
  group_name TEXT NOT NULL,
  kind INTEGER NOT NULL,
  user_name TEXT NOT NULL,
  password TEXT NOT NULL,
  recent_play_code INTEGER NOT NULL,
  recent_play_text TEXT NOT NULL,
  device_port INTEGER NOT NULL,
  video_port INTEGER NOT NULL,
  channel_type INTEGER NOT NULL,
  UNIQUE(owner, dev_id));
CREATE TABLE device_groups(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  owner TEXT NOT NULL,
  name TEXT NOT NULL,
  record_all INTEGER NOT NULL,
  play_all INTEGER NOT NULL,
  UNIQUE(owner, name));
CREATE TABLE channel_names(
  owner TEXT NOT NULL,
  serial_id TEXT NOT NULL,
  channel INTEGER NOT NULL,
  name TEXT NOT NULL,
  PRIMARY KEY(owner, serial_id, channel));
CREATE TABLE record_schemes(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  owner TEXT NOT NULL,
  name TEXT NOT NULL,
  sch_type INTEGER NOT NULL,
  turn_on INTEGER NOT NULL,
  record BLOB NOT NULL,
  UNIQUE(owner, name));
)sql";

// The low byte is the primary result code, the rest details. SQLITE_CONSTRAINT_UNIQUE is 2067 = 8
// * 256 + 19, and 19 is SQLITE_CONSTRAINT, so it maps to a conflict. Busy and I/O errors fall to
// the default.
int32_t sqlError(int rc)
{
    switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT: return TESSARO_E_CONFLICT;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return TESSARO_E_DAMAGED;
    default: return TESSARO_E_SQL;
    }
}

// One prepared statement, finalised when it goes out of scope.
class Stmt
{
public:
    // A failed prepare leaves the handle null, which sqlite3_finalize() accepts. Check ok() before
    // reading columns. Parameters count from 1, columns from 0.
    Stmt(sqlite3 *db, const char *sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Stmt() { sqlite3_finalize(m_stmt); }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;

    bool ok() const { return m_rc == SQLITE_OK; }
    int rc() const { return m_rc; }
    sqlite3_stmt *handle() const { return m_stmt; }

    void text(int i, const std::string &s)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary such as the result
        // of ownerArg() may be passed.
        sqlite3_bind_text(m_stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    void blob(int i, const void *p, size_t n)
    {
        sqlite3_bind_blob(m_stmt, i, p, static_cast<int>(n), SQLITE_TRANSIENT);
    }
    void integer(int i, int64_t v) { sqlite3_bind_int64(m_stmt, i, v); }
    void null(int i) { sqlite3_bind_null(m_stmt, i); }

    // SQLITE_ROW, SQLITE_DONE or an error code (also kept in rc()).
    int step()
    {
        int r = sqlite3_step(m_stmt);
        // Kept so that a caller can still turn the failure into a code after the step. reset()
        // does not clear it, so ok() stays false from then on.
        if (r != SQLITE_ROW && r != SQLITE_DONE)
            m_rc = r;
        return r;
    }
    void reset()
    {
        // sqlite3_reset() alone keeps the bound values. Clearing them makes a parameter that is
        // not bound again NULL instead of the previous row's value.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

    int64_t colInt(int i) const { return sqlite3_column_int64(m_stmt, i); }
    bool colNull(int i) const { return sqlite3_column_type(m_stmt, i) == SQLITE_NULL; }
    std::string colText(int i) const
    {
        // The text is fetched before its length: the fetch may convert the column, and the byte
        // count has to be that of the converted text.
        const unsigned char *p = sqlite3_column_text(m_stmt, i);
        int n = sqlite3_column_bytes(m_stmt, i);
        return p ? std::string(reinterpret_cast<const char *>(p), static_cast<size_t>(n)) : std::string();
    }
    std::vector<unsigned char> colBlob(int i) const
    {
        // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both come
        // out as an empty vector.
        const void *p = sqlite3_column_blob(m_stmt, i);
        int n = sqlite3_column_bytes(m_stmt, i);
        const auto *b = static_cast<const unsigned char *>(p);
        return p ? std::vector<unsigned char>(b, b + n) : std::vector<unsigned char>();
    }
    // Copies a text column into a fixed field, cut and NUL-terminated.
    void colField(int i, char *dst, size_t size) const
    {
        const unsigned char *p = sqlite3_column_text(m_stmt, i);
        size_t n = static_cast<size_t>(sqlite3_column_bytes(m_stmt, i));
        // A 40-byte text in a 32-byte field keeps 31 bytes and a NUL. `size` must be at least 1,
        // since size - 1 would wrap at 0. A NULL column has length 0 and leaves the field all
        // zeros.
        if (n > size - 1)
            n = size - 1;
        if (p)
            std::memcpy(dst, p, n);
        std::memset(dst + n, 0, size - n);
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A transaction that rolls back unless committed.
class Txn
{
public:
    Txn(sqlite3 *db, bool write) : m_db(db)
    {
        // BEGIN IMMEDIATE takes the write lock now, so a competing writer is met here and not
        // halfway through the work. The plain BEGIN lets reads see one consistent state.
        m_open = exec(db, write ? "BEGIN IMMEDIATE" : "BEGIN");
    }
    ~Txn()
    {
        if (m_open)
            exec(m_db, "ROLLBACK");
    }
    Txn(const Txn &) = delete;
    Txn &operator=(const Txn &) = delete;
    bool ok() const { return m_open; }
    bool commit()
    {
        if (!m_open)
            return false;
        // Cleared first, so the destructor does not roll back a second time. A COMMIT that fails,
        // for instance because the file is busy, can leave the transaction open, hence the
        // explicit ROLLBACK below.
        m_open = false;
        if (exec(m_db, "COMMIT"))
            return true;
        exec(m_db, "ROLLBACK");
        return false;
    }

private:
    sqlite3 *m_db;
    bool m_open = false;
};

// A text field of a record: it must hold its NUL within the field.
bool fieldText(const char *field, size_t size, std::string &out)
{
    // The search stops at the field's end, so a field filled to its last byte is refused instead
    // of being read past. An empty field is accepted here; callers that need a key test for it
    // themselves. `out` is unchanged on failure.
    const void *nul = std::memchr(field, 0, size);
    if (!nul)
        return false;
    out.assign(field, static_cast<const char *>(nul) - field);
    return true;
}

// A text argument read up to its NUL, at most `max` bytes.
std::string argText(const char *p, size_t max)
{
    return std::string(p, strnlen(p, max));
}

int32_t clampId(int64_t id)
{
    // SQLite ids have 64 bits, the records' ids 32: 3000000000 is reported as 2147483647, not
    // wrapped to a negative number.
    return id > INT32_MAX ? INT32_MAX : static_cast<int32_t>(id);
}

// False means the file could not be read; whether its content looks like a database is told apart
// through isDb.
bool readHeader(const std::string &path, bool &isDb)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char head[16] = {};
    ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    if (n < 0)
        return false;
    if (n == 0) {
        isDb = true; // an empty file is an empty database
        return true;
    }
    // The literal's 15 characters and its NUL make the 16 bytes of the header. A file of 1 to 15
    // bytes is not a database.
    isDb = n == 16 && std::memcmp(head, "SQLite format 3", 16) == 0;
    return true;
}

// Owner-only access for the file and its WAL companions.
bool protectFile(const std::string &path)
{
    // The companions exist only while SQLite uses them, so a missing one is skipped.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        std::string p = path + suffix;
        struct stat st;
        if (::stat(p.c_str(), &st) != 0)
            continue;
        // A failed chmod matters only if group or others can read or write. Mode 0644 is then
        // refused (0644 & 0066 is 0044), while 0700 is accepted.
        if ((st.st_mode & 0777) != 0600 && ::chmod(p.c_str(), 0600) != 0 && (st.st_mode & 0066) != 0)
            return false;
    }
    return true;
}

// Resolves the folder only, as the file itself may not exist yet: "./a.db" and "a.db" give the
// same result, and "/a.db" stays "/a.db" without a second slash. The result is empty when the
// folder does not exist or the path ends in a slash. A link in the last component is not followed.
std::string canonicalPath(const char *path)
{
    std::string p(path);
    std::string dir = ".";
    std::string base = p;
    size_t slash = p.find_last_of('/');
    if (slash != std::string::npos) {
        dir = slash == 0 ? "/" : p.substr(0, slash);
        base = p.substr(slash + 1);
    }
    if (base.empty())
        return std::string();
    char *real = ::realpath(dir.c_str(), nullptr);
    if (!real)
        return std::string();
    std::string out(real);
    std::free(real);
    if (out != "/")
        out += '/';
    return out + base;
}

// Checks an existing file without writing to it. 0, or the refusal code.
int32_t validateExisting(const std::string &path, bool &fresh)
{
    bool isDb = false;
    if (!readHeader(path, isDb))
        return TESSARO_E_OPEN_FAILED;
    if (!isDb)
        return TESSARO_E_NOT_A_DATABASE;

    sqlite3 *db = nullptr;
    // Opened read-only so that a file refused below, perhaps another program's, is not changed by
    // looking at it.
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed all the
        // same.
        sqlite3_close_v2(db);
        return TESSARO_E_OPEN_FAILED;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    int32_t result = TESSARO_OK;
    int64_t tables = 0, version = 0, appId = 0;
    {
        // Opening does not yet read the content; this query does, so damage shows here. Internal
        // entries such as sqlite_sequence are left out of the count. The block finalises the
        // statement before the connection is closed.
        Stmt s(db, "SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'");
        int r = s.ok() ? s.step() : s.rc();
        if (r == SQLITE_ROW) {
            tables = s.colInt(0);
        } else {
            int code = (r & 0xFF);
            result = (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) ? TESSARO_E_NOT_A_DATABASE
                                                                         : TESSARO_E_OPEN_FAILED;
        }
    }
    if (result == TESSARO_OK) {
        Stmt v(db, "PRAGMA user_version");
        Stmt a(db, "PRAGMA application_id");
        if (v.ok() && v.step() == SQLITE_ROW && a.ok() && a.step() == SQLITE_ROW) {
            version = v.colInt(0);
            appId = a.colInt(0);
        } else {
            result = TESSARO_E_NOT_A_DATABASE;
        }
    }
    sqlite3_close_v2(db);
    if (result != TESSARO_OK)
        return result;

    fresh = false;
    // Both numbers are 0 in a file nobody has stamped. With tables in it, it belongs to someone
    // else; without, it is an unused database and `fresh` asks the caller to create the schema.
    if (version == 0 && appId == 0) {
        if (tables != 0)
            return TESSARO_E_FOREIGN_DATABASE;
        fresh = true;
        return TESSARO_OK;
    }
    // The owner is settled before the version: the version number of another program's file means
    // nothing here.
    if (appId != kApplicationId || version < 0)
        return TESSARO_E_FOREIGN_DATABASE;
    if (version > TESSARO_SCHEMA_VERSION)
        return TESSARO_E_SCHEMA_TOO_NEW;
    return TESSARO_OK;
}

// Tables and stamps share one transaction. If the process dies halfway, SQLite rolls both back,
// and the next cms_db_init() finds version 0, id 0 and no tables, which is a fresh file again.
// Stamping separately could leave tables with id 0, which validateExisting() refuses as foreign.
int32_t createSchema(sqlite3 *db)
{
    Txn t(db, true);
    if (!t.ok() || !exec(db, kSchema))
        return TESSARO_E_SQL;
    char pragma[96];
    std::snprintf(pragma, sizeof pragma, "PRAGMA user_version=%d; PRAGMA application_id=%d",
                  TESSARO_SCHEMA_VERSION, kApplicationId);
    if (!exec(db, pragma) || !t.commit())
        return TESSARO_E_SQL;
    return TESSARO_OK;
}

// The caller holds g_mutex. Calling it with nothing open is harmless.
void closeLocked()
{
    if (g_db)
        sqlite3_close_v2(g_db);
    g_db = nullptr;
    g_path.clear();
}

// PBKDF2-HMAC-SHA-256 of a password.
bool hashPassword(const std::string &password, const unsigned char *salt, int saltLen, int iterations,
                  unsigned char *out)
{
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, saltLen, iterations,
                             EVP_sha256(), kHashSize, out)
        == 1;
}

// Validation of a device row's texts; fills `v` when every field holds its NUL.
struct DeviceTexts
{
    std::string devId, name, serialId, groupName, userName, password, recentPlayText;
};

// Each text must end within its field, and devId must not be empty because it is the row's key
// under its owner. On TESSARO_E_TEXT_TOO_LONG `v` may be partly filled and must not be used.
int32_t deviceTexts(const DeviceDbRow &r, DeviceTexts &v)
{
    if (!fieldText(r.devId, sizeof r.devId, v.devId) || !fieldText(r.name, sizeof r.name, v.name)
        || !fieldText(r.serialId, sizeof r.serialId, v.serialId)
        || !fieldText(r.groupName, sizeof r.groupName, v.groupName)
        || !fieldText(r.userName, sizeof r.userName, v.userName)
        || !fieldText(r.password, sizeof r.password, v.password)
        || !fieldText(r.recentPlayText, sizeof r.recentPlayText, v.recentPlayText))
        return TESSARO_E_TEXT_TOO_LONG;
    if (v.devId.empty())
        return TESSARO_E_INVALID_ARG;
    return TESSARO_OK;
}

// Binds parameters 2 to 13; 1 is the owner, bound by the caller. The device INSERT and
// kModifyDeviceSql both follow this numbering, so a new column changes all three places. The
// UPDATE adds 14 for the old devId.
void bindDevice(Stmt &s, const DeviceDbRow &r, const DeviceTexts &v)
{
    s.text(2, v.devId);
    s.text(3, v.name);
    s.text(4, v.serialId);
    s.text(5, v.groupName);
    s.integer(6, r.kind);
    s.text(7, v.userName);
    s.text(8, v.password);
    s.integer(9, r.recentPlayCode);
    s.text(10, v.recentPlayText);
    s.integer(11, r.devicePort);
    s.integer(12, r.videoPort);
    s.integer(13, r.channelType);
}

// A longer name is cut, not refused. Saving and reading cut it alike, so they still meet on the
// same key.
std::string ownerArg(const char *user)
{
    return argText(user, TESSARO_USER_NAME_SIZE);
}

// One call's hold on the connection: the lock, a transaction begun and one
// statement prepared, in that order. status() is 0 or the code to return.
class Call
{
public:
    // With no database open the optionals stay empty, so stmt() and commit() may be used only
    // after status() returned TESSARO_OK.
    Call(bool write, const char *sql) : m_lock(g_mutex)
    {
        if (!g_db) {
            m_status = TESSARO_E_NOT_OPEN;
            return;
        }
        m_txn.emplace(g_db, write);
        m_stmt.emplace(g_db, sql);
        if (!m_txn->ok() || !m_stmt->ok())
            m_status = TESSARO_E_SQL;
    }
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

    int32_t status() const { return m_status; }
    Stmt &stmt() { return *m_stmt; }
    int32_t commit() { return m_txn->commit() ? TESSARO_OK : TESSARO_E_SQL; }
    // Runs the bound statement, which returns no rows, and commits.
    int32_t runAndCommit()
    {
        int r = m_stmt->step();
        // Returning without commit() is enough to undo the work: the transaction rolls back when
        // the Call goes out of scope.
        if (r != SQLITE_DONE)
            return sqlError(r);
        return commit();
    }

private:
    // Declared first so that it is released last: members are destroyed in reverse order, and the
    // finalise and the rollback both still need the connection to themselves.
    std::lock_guard<std::mutex> m_lock;
    std::optional<Txn> m_txn;   // rolled back after the statement is finalised
    std::optional<Stmt> m_stmt;
    int32_t m_status = TESSARO_OK;
};

// Steps a bound SELECT into at most `capacity` records, each zeroed before
// `fill` copies its columns; `*count` gets the number read.
template<typename Rec, typename Fill>
int32_t readRows(Stmt &s, Rec *out, int32_t capacity, int32_t *count, Fill fill)
{
    int32_t n = 0;
    int r;
    // The callers' SELECTs carry LIMIT capacity, so the loop normally ends on SQLITE_DONE; the
    // test of n protects `out` if one does not. A capacity of 0 yields no row and a count of 0.
    // After an error *count keeps its old value, though some records may already be overwritten.
    while ((r = s.step()) == SQLITE_ROW && n < capacity) {
        Rec &rec = out[n];
        std::memset(&rec, 0, sizeof rec);
        fill(s, rec);
        ++n;
    }
    if (r != SQLITE_ROW && r != SQLITE_DONE)
        return sqlError(r);
    *count = n;
    return TESSARO_OK;
}

// Reads the caller's records of one kind; the SELECT takes the owner and the
// capacity as its two parameters.
template<typename Rec, typename Fill>
int32_t readOwned(const char *user, Rec *out, int32_t *count, const char *sql, Fill fill)
{
    if (!user || !out || !count || *count < 0)
        return TESSARO_E_INVALID_ARG;
    // *count is the room in `out` on entry and the number of records read on return, so the caller
    // sets it anew before each call.
    const int32_t capacity = *count;
    Call c(false, sql);
    if (c.status() != TESSARO_OK)
        return c.status();
    c.stmt().text(1, ownerArg(user));
    // The same number limits the query and the loop in readRows(). Rows beyond it are left out
    // without an error, so a full array may mean there are more.
    c.stmt().integer(2, capacity);
    return readRows(c.stmt(), out, capacity, count, fill);
}

// Runs the prepared statement once per record, bound afresh by `bind`
// (which may refuse a record with an error code); the first failure ends it.
template<typename Bind>
int32_t stepEach(Stmt &s, int32_t count, Bind bind)
{
    for (int32_t i = 0; i < count; ++i) {
        s.reset();
        int32_t check = bind(s, static_cast<size_t>(i));
        // Nothing is undone here. The caller leaves its Call uncommitted, and that takes back the
        // records already stepped.
        if (check != TESSARO_OK)
            return check;
        int r = s.step();
        if (r != SQLITE_DONE)
            return sqlError(r);
    }
    return TESSARO_OK;
}

// Stores records keyed by (owner, name) in one transaction. Every name is
// checked before the lock is taken; `bind` fills the parameters after them.
template<typename Rec, size_t N, typename Bind>
int32_t upsertNamed(const char *user, const Rec *recs, int32_t count, char (Rec::*nameField)[N], const char *sql,
                    Bind bind)
{
    if (!user || !recs || count < 1)
        return TESSARO_E_INVALID_ARG;
    std::vector<std::string> names(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // N is deduced from the field's own array type, so the search for the NUL covers exactly
        // that field.
        if (!fieldText(recs[i].*nameField, N, names[static_cast<size_t>(i)]))
            return TESSARO_E_TEXT_TOO_LONG;
        if (names[static_cast<size_t>(i)].empty())
            return TESSARO_E_INVALID_ARG;
    }
    const std::string owner = ownerArg(user);
    Call c(true, sql);
    if (c.status() != TESSARO_OK)
        return c.status();
    // A name that occurs twice is no error: the second record updates the row the first one wrote,
    // so the last one wins.
    int32_t r = stepEach(c.stmt(), count, [&](Stmt &s, size_t i) -> int32_t {
        s.text(1, owner);
        s.text(2, names[i]);
        bind(s, recs[i]);
        return TESSARO_OK;
    });
    // One failed record returns without a commit, so either the whole batch is stored or none of
    // it.
    return r != TESSARO_OK ? r : c.commit();
}

// Deletes records keyed by (owner, name) in one transaction; a name without
// its NUL ends the call with nothing removed.
template<typename Rec, size_t N>
int32_t deleteNamed(const char *user, const Rec *recs, int32_t count, char (Rec::*nameField)[N], const char *sql)
{
    if (!user || !recs || count < 1)
        return TESSARO_E_INVALID_ARG;
    const std::string owner = ownerArg(user);
    Call c(true, sql);
    if (c.status() != TESSARO_OK)
        return c.status();
    // Names are checked one by one inside the transaction, after earlier deletes have run; the
    // missing commit takes those back. A name that is not in the table deletes no row and still
    // counts as success.
    int32_t r = stepEach(c.stmt(), count, [&](Stmt &s, size_t i) -> int32_t {
        std::string name;
        if (!fieldText(recs[i].*nameField, N, name))
            return TESSARO_E_TEXT_TOO_LONG;
        s.text(1, owner);
        s.text(2, name);
        return TESSARO_OK;
    });
    return r != TESSARO_OK ? r : c.commit();
}

} // namespace

extern "C" {

// Opens the database at `path`, creating it only when `flag` is not 0. The order matters: an
// existing file is checked read-only, then its access is narrowed, then it is opened for writing,
// and only at the end is the connection published in g_db.
int32_t cms_db_init(const char *path, int32_t flag)
{
    if (!path || !*path)
        return TESSARO_E_INVALID_ARG;
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string canon = canonicalPath(path);
    if (canon.empty())
        return TESSARO_E_OPEN_FAILED;
    // Already open: the connection is kept and only the access rights are put right again.
    if (g_db && canon == g_path)
        return protectFile(canon) ? TESSARO_OK : TESSARO_E_OPEN_FAILED;
    // The former database is closed before the new one is checked, so after a failure below
    // nothing is open and calls answer TESSARO_E_NOT_OPEN.
    closeLocked();

    bool fresh = false;
    struct stat st;
    if (::stat(canon.c_str(), &st) != 0) {
        if (flag == 0)
            return TESSARO_E_NOT_FOUND;
        // Created here and not by SQLite, so that the file has mode 0600 from its first moment.
        // O_EXCL makes the call fail if something else created the file since the stat.
        int fd = ::open(canon.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return TESSARO_E_OPEN_FAILED;
        ::close(fd);
        fresh = true;
    } else {
        if (!S_ISREG(st.st_mode))
            return TESSARO_E_OPEN_FAILED;
        int32_t v = validateExisting(canon, fresh);
        if (v != TESSARO_OK)
            return v;
    }
    if (!protectFile(canon))
        return TESSARO_E_OPEN_FAILED;

    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE a file that vanished in the meantime is an error, not silently
    // made again with other access rights.
    if (sqlite3_open_v2(canon.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return TESSARO_E_OPEN_FAILED;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    bool wal = false;
    {
        Stmt s(db, "PRAGMA journal_mode=WAL");
        // Where WAL is not possible SQLite reports the mode it stayed in instead of failing, so
        // the returned text decides.
        wal = s.ok() && s.step() == SQLITE_ROW && s.colText(0) == "wal";
    }
    // secure_delete: a dropped password copy leaves no trace in free pages.
    if (!wal || !exec(db, "PRAGMA synchronous=NORMAL; PRAGMA secure_delete=ON")) {
        sqlite3_close_v2(db);
        return TESSARO_E_SQL;
    }
    // Covers both the file just created and an existing one without tables or stamps.
    if (fresh) {
        int32_t r = createSchema(db);
        if (r != TESSARO_OK) {
            sqlite3_close_v2(db);
            return r;
        }
    }
    protectFile(canon); // the WAL files now exist
    // Published last: each failure above closes its own handle and leaves g_db null.
    g_db = db;
    g_path = canon;
    return TESSARO_OK;
}

// Waits for a call in progress, as that call holds the mutex. Later calls answer
// TESSARO_E_NOT_OPEN until cms_db_init() succeeds again.
void tessaro_close(void)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    closeLocked();
}

// ---- Settings record ----

int32_t cms_db_getSystemConfig(const char *user, SystemConfigRecord *record)
{
    if (!user || !record)
        return TESSARO_E_INVALID_ARG;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_db)
        return TESSARO_E_NOT_OPEN;
    // A single SELECT is its own transaction, so the lock is enough and no Txn is opened.
    Stmt s(g_db, "SELECT record FROM system_config WHERE owner=?");
    if (!s.ok())
        return TESSARO_E_SQL;
    s.text(1, ownerArg(user));
    int r = s.step();
    if (r == SQLITE_DONE)
        return TESSARO_E_NOT_FOUND;
    if (r != SQLITE_ROW)
        return sqlError(r);
    std::vector<unsigned char> b = s.colBlob(0);
    // Zeroed first because the stored blob may be shorter than the record: its bytes fill the
    // front and the rest stays 0. A longer blob is cut at the record's size.
    std::memset(record, 0, sizeof *record);
    std::memcpy(record, b.data(), b.size() < sizeof *record ? b.size() : sizeof *record);
    return TESSARO_OK;
}

int32_t cms_db_saveSystemConfig(const char *user, const SystemConfigRecord *record)
{
    if (!user || !record)
        return TESSARO_E_INVALID_ARG;
    Call c(true, "INSERT INTO system_config(owner, record) VALUES(?, ?) "
                 "ON CONFLICT(owner) DO UPDATE SET record=excluded.record");
    if (c.status() != TESSARO_OK)
        return c.status();
    Stmt &s = c.stmt();
    s.text(1, ownerArg(user));
    // The record's memory is stored as it is, so the layout of the struct is the stored format.
    // Moving or resizing a field changes the meaning of records already saved; adding one at the
    // end reads as 0 from older blobs.
    s.blob(2, record, sizeof *record);
    return c.runAndCommit();
}

// ---- Users ----

int32_t cms_db_loadUser(LocalUserRecord *users, int32_t *count)
{
    if (!users || !count || *count < 0)
        return TESSARO_E_INVALID_ARG;
    const int32_t capacity = *count;
    Call c(false, "SELECT id, name, login_type, remember, pw_readable FROM users ORDER BY id LIMIT ?");
    if (c.status() != TESSARO_OK)
        return c.status();
    c.stmt().integer(1, capacity);
    return readRows(c.stmt(), users, capacity, count, [](const Stmt &s, LocalUserRecord &u) {
        u.id = clampId(s.colInt(0));
        s.colField(1, u.name, sizeof u.name);
        u.loginType = static_cast<int32_t>(s.colInt(2));
        u.rememberPassword = static_cast<int32_t>(s.colInt(3));
        // The password is handed out only for a remembered user. Otherwise the field keeps the
        // zeros readRows() put there.
        if (u.rememberPassword != 0 && !s.colNull(4))
            s.colField(4, u.password, sizeof u.password);
    });
}

// Works in four stages: check and copy the records, look up hashes that can be kept, hash the rest
// without the lock, then write all rows in one transaction. A refused record ends the call before
// anything is written.
int32_t cms_db_saveUser(const LocalUserRecord *users, int32_t count)
{
    if (!users || count < 1)
        return TESSARO_E_INVALID_ARG;

    // Validate and hash outside the lock: hashing is deliberately slow.
    struct Prepared
    {
        std::string name, password;
        int32_t loginType = 0;
        bool remember = false;
        bool hashStored = false; // salt and hash are the row's own
        unsigned char salt[kSaltSize];
        unsigned char hash[kHashSize];
    };
    std::vector<Prepared> rows(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const LocalUserRecord &u = users[i];
        Prepared &p = rows[static_cast<size_t>(i)];
        if (!fieldText(u.name, sizeof u.name, p.name) || !fieldText(u.password, sizeof u.password, p.password))
            return TESSARO_E_TEXT_TOO_LONG;
        if (p.name.empty())
            return TESSARO_E_INVALID_ARG;
        p.loginType = u.loginType;
        p.remember = u.rememberPassword != 0;
    }
    // A remembered row's readable copy is always the password of its hash:
    // saving that same password again (every log-in of a remembered user)
    // keeps the row's salt and hash instead of hashing anew.
    {
        // Held for the lookup only and released before the hashing. The row may change until the
        // lock is taken again; that does no harm, because a salt and hash copied here belong to
        // the password being saved and are written together.
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_db)
            return TESSARO_E_NOT_OPEN;
        Stmt stored(g_db, "SELECT pw_salt, pw_hash, pw_iterations, pw_readable FROM users "
                          "WHERE name=? AND login_type=?");
        if (!stored.ok())
            return TESSARO_E_SQL;
        for (Prepared &p : rows) {
            // An empty password means "leave the stored one", so there is nothing to look up or
            // hash.
            if (p.password.empty())
                continue;
            stored.reset();
            stored.text(1, p.name);
            stored.integer(2, p.loginType);
            const int r = stored.step();
            if (r != SQLITE_ROW) {
                if (r != SQLITE_DONE)
                    return sqlError(r);
                continue;
            }
            const std::vector<unsigned char> salt = stored.colBlob(0);
            const std::vector<unsigned char> hash = stored.colBlob(1);
            // Reuse needs salt and hash of full length, today's iteration count and the same
            // readable password. If TESSARO_PBKDF2_ITERATIONS is raised, the next save of a
            // remembered user therefore hashes with the new count.
            if (salt.size() == size_t(kSaltSize) && hash.size() == size_t(kHashSize)
                && stored.colInt(2) == TESSARO_PBKDF2_ITERATIONS && !stored.colNull(3)
                && stored.colText(3) == p.password) {
                std::memcpy(p.salt, salt.data(), kSaltSize);
                std::memcpy(p.hash, hash.data(), kHashSize);
                p.hashStored = true;
            }
        }
    }
    for (Prepared &p : rows) {
        if (!p.password.empty() && !p.hashStored) {
            // Each hash gets its own random salt, so two users with the same password have
            // different hashes.
            if (RAND_bytes(p.salt, kSaltSize) != 1
                || !hashPassword(p.password, p.salt, kSaltSize, TESSARO_PBKDF2_ITERATIONS, p.hash))
                return TESSARO_E_CRYPTO;
        }
    }

    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_db)
        return TESSARO_E_NOT_OPEN;
    // Declared before the two statements, so on an early return they are finalised before the
    // rollback.
    Txn t(g_db, true);
    if (!t.ok())
        return TESSARO_E_SQL;
    // New password: hash and readable copy replaced. Empty password: the hash
    // stays; the readable copy stays only while the user is remembered.
    Stmt withPw(g_db,
                "INSERT INTO users(name, login_type, remember, pw_salt, pw_hash, pw_iterations, pw_readable) "
                "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                "ON CONFLICT(name, login_type) DO UPDATE SET remember=excluded.remember, "
                "pw_salt=excluded.pw_salt, pw_hash=excluded.pw_hash, "
                "pw_iterations=excluded.pw_iterations, pw_readable=excluded.pw_readable");
    // A new user saved with an empty password gets NULL for salt and hash, and cms_db_checkUser()
    // answers TESSARO_E_NO_MATCH for that user. In the UPDATE part the bare pw_readable is the
    // existing row's value, while excluded holds the values offered.
    Stmt noPw(g_db,
              "INSERT INTO users(name, login_type, remember) VALUES(?1, ?2, ?3) "
              "ON CONFLICT(name, login_type) DO UPDATE SET remember=excluded.remember, "
              "pw_readable=CASE WHEN excluded.remember<>0 THEN pw_readable ELSE NULL END");
    if (!withPw.ok() || !noPw.ok())
        return TESSARO_E_SQL;
    for (const Prepared &p : rows) {
        Stmt &s = p.password.empty() ? noPw : withPw;
        s.reset();
        s.text(1, p.name);
        s.integer(2, p.loginType);
        s.integer(3, p.remember ? 1 : 0);
        // noPw has only three parameters; 4 to 7 exist in withPw alone.
        if (!p.password.empty()) {
            s.blob(4, p.salt, kSaltSize);
            s.blob(5, p.hash, kHashSize);
            s.integer(6, TESSARO_PBKDF2_ITERATIONS);
            if (p.remember)
                s.text(7, p.password);
            else
                s.null(7);
        }
        int r = s.step();
        if (r != SQLITE_DONE)
            return sqlError(r);
    }
    if (!t.commit())
        return TESSARO_E_SQL;
    // Fold the WAL into the file so that old copies of a password that is no
    // longer remembered do not linger in it.
    exec(g_db, "PRAGMA wal_checkpoint(TRUNCATE)");
    // The rows are committed by now, so a checkpoint that could not finish does not turn the save
    // into a failure.
    return TESSARO_OK;
}

// Checks a log-in against the stored hash; the readable copy plays no part. It looks only at rows
// with login_type 0, so the same name under another type is not found.
int32_t cms_db_checkUser(const char *name, const char *password)
{
    if (!name || !password)
        return TESSARO_E_INVALID_ARG;
    const std::string n = argText(name, 32);
    const std::string pw = argText(password, 32);
    std::vector<unsigned char> salt, hash;
    int64_t iterations = 0;
    {
        // The lock covers the read only. The slow hash below works on copies, so other calls need
        // not wait for it.
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_db)
            return TESSARO_E_NOT_OPEN;
        Stmt s(g_db, "SELECT pw_salt, pw_hash, pw_iterations FROM users WHERE name=? AND login_type=0");
        if (!s.ok())
            return TESSARO_E_SQL;
        s.text(1, n);
        int r = s.step();
        if (r == SQLITE_ROW) {
            salt = s.colBlob(0);
            hash = s.colBlob(1);
            iterations = s.colInt(2);
        } else if (r != SQLITE_DONE) {
            return sqlError(r);
        }
    }
    // NULL columns arrive as empty vectors and 0, so a user without a password is treated like an
    // unknown one. The upper bound keeps the cast to int exact.
    const bool known = !salt.empty() && hash.size() == kHashSize && iterations > 0 && iterations <= INT_MAX;
    unsigned char computed[kHashSize];
    if (!known) {
        // Spend the same work for an unknown user as for a known one.
        static const unsigned char dummySalt[kSaltSize] = {};
        hashPassword(pw, dummySalt, kSaltSize, TESSARO_PBKDF2_ITERATIONS, computed);
        return TESSARO_E_NO_MATCH;
    }
    // Uses the row's own iteration count, so a hash made with an earlier count can still be
    // checked.
    if (!hashPassword(pw, salt.data(), static_cast<int>(salt.size()), static_cast<int>(iterations), computed))
        return TESSARO_E_CRYPTO;
    // CRYPTO_memcmp takes the same time wherever the bytes differ. An empty password is refused
    // even if its hash would match.
    if (pw.empty() || CRYPTO_memcmp(computed, hash.data(), kHashSize) != 0)
        return TESSARO_E_NO_MATCH;
    return TESSARO_OK;
}

// ---- Devices ----

int32_t cms_db_getDevices(const char *user, DeviceDbRow *rows, int32_t *count, int32_t)
{
    // The column numbers in the lambda follow the order of the SELECT list, so a column added in
    // the middle shifts the ones after it.
    return readOwned(user, rows, count,
                     "SELECT id, dev_id, name, serial_id, group_name, kind, user_name, password, "
                     "recent_play_code, recent_play_text, device_port, video_port, channel_type "
                     "FROM devices WHERE owner=? ORDER BY id LIMIT ?",
                     [](const Stmt &s, DeviceDbRow &d) {
                         d.id = clampId(s.colInt(0));
                         s.colField(1, d.devId, sizeof d.devId);
                         s.colField(2, d.name, sizeof d.name);
                         s.colField(3, d.serialId, sizeof d.serialId);
                         s.colField(4, d.groupName, sizeof d.groupName);
                         d.kind = static_cast<int32_t>(s.colInt(5));
                         s.colField(6, d.userName, sizeof d.userName);
                         s.colField(7, d.password, sizeof d.password);
                         d.recentPlayCode = static_cast<int32_t>(s.colInt(8));
                         s.colField(9, d.recentPlayText, sizeof d.recentPlayText);
                         d.devicePort = static_cast<int32_t>(s.colInt(10));
                         d.videoPort = static_cast<int32_t>(s.colInt(11));
                         d.channelType = static_cast<int32_t>(s.colInt(12));
                     });
}

int32_t cms_db_saveDevices(const char *user, DeviceDbRow *rows, int32_t count, int32_t)
{
    if (!user || !rows || count < 1)
        return TESSARO_E_INVALID_ARG;
    const std::string owner = ownerArg(user);
    // Results and ids are gathered here and copied to the caller's rows only after the commit; a
    // database error returns with those rows untouched.
    std::vector<int32_t> results(static_cast<size_t>(count), TESSARO_OK);
    std::vector<int32_t> ids(static_cast<size_t>(count), 0);
    int32_t stored = 0;
    {
        Call c(true, "INSERT INTO devices(owner, dev_id, name, serial_id, group_name, kind, user_name, "
                     "password, recent_play_code, recent_play_text, device_port, video_port, channel_type) "
                     "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) "
                     "ON CONFLICT(owner, dev_id) DO UPDATE SET name=excluded.name, "
                     "serial_id=excluded.serial_id, group_name=excluded.group_name, kind=excluded.kind, "
                     "user_name=excluded.user_name, password=excluded.password, "
                     "recent_play_code=excluded.recent_play_code, "
                     "recent_play_text=excluded.recent_play_text, device_port=excluded.device_port, "
                     "video_port=excluded.video_port, channel_type=excluded.channel_type "
                     "RETURNING id");
        if (c.status() != TESSARO_OK)
            return c.status();
        Stmt &s = c.stmt();
        std::vector<std::string> written;
        for (int32_t i = 0; i < count; ++i) {
            DeviceTexts v;
            int32_t check = deviceTexts(rows[i], v);
            // A second row of one devId would replace the first one, which
            // is then reported stored but is gone.
            if (check == TESSARO_OK && std::find(written.begin(), written.end(), v.devId) != written.end())
                check = TESSARO_E_CONFLICT;
            // A refused row does not stop the others. For devIds A, empty, A the results are OK,
            // TESSARO_E_INVALID_ARG and TESSARO_E_CONFLICT, and one row is stored.
            if (check != TESSARO_OK) {
                results[static_cast<size_t>(i)] = check;
                continue;
            }
            written.push_back(v.devId);
            s.reset();
            s.text(1, owner);
            bindDevice(s, rows[i], v);
            int r = s.step();
            // RETURNING makes the first step yield a row with the id, whether the device was
            // inserted or updated. The id is read before the second step, which ends the statement
            // and makes that row's columns unavailable.
            if (r != SQLITE_ROW)
                return sqlError(r);
            ids[static_cast<size_t>(i)] = clampId(s.colInt(0));
            if (s.step() != SQLITE_DONE)
                return sqlError(s.rc());
            ++stored;
        }
        // With nothing stored there is nothing to commit, and the open transaction is rolled back
        // when the Call ends.
        if (stored > 0 && c.commit() != TESSARO_OK)
            return TESSARO_E_SQL;
    }
    for (int32_t i = 0; i < count; ++i) {
        rows[i].storeResult = results[static_cast<size_t>(i)];
        if (results[static_cast<size_t>(i)] == TESSARO_OK)
            rows[i].id = ids[static_cast<size_t>(i)];
    }
    // TESSARO_OK means at least one row was stored, so callers need each row's storeResult. If
    // none was, the answer is the first row's refusal.
    return stored > 0 ? TESSARO_OK : results[0];
}

int32_t cms_db_delDevices(const char *user, const DeviceDbRow *rows, int32_t count)
{
    return deleteNamed(user, rows, count, &DeviceDbRow::devId, "DELETE FROM devices WHERE owner=? AND dev_id=?");
}

namespace {

// ?14 is the devId the row has now and ?2 the one it gets, so a device can change its devId and
// keep its id.
const char *const kModifyDeviceSql =
    "UPDATE devices SET dev_id=?2, name=?3, serial_id=?4, group_name=?5, kind=?6, "
    "user_name=?7, password=?8, recent_play_code=?9, recent_play_text=?10, "
    "device_port=?11, video_port=?12, channel_type=?13 WHERE owner=?1 AND dev_id=?14";

// Replaces the row of current->devId with `changed` inside the caller's
// transaction; a failed pair leaves the row as it was.
int32_t modifyOne(Stmt &s, const std::string &owner, const DeviceDbRow &current, const DeviceDbRow &changed)
{
    std::string oldDevId;
    if (!fieldText(current.devId, sizeof current.devId, oldDevId))
        return TESSARO_E_TEXT_TOO_LONG;
    DeviceTexts v;
    int32_t check = deviceTexts(changed, v);
    if (check != TESSARO_OK)
        return check;
    // Needed because cms_db_modifyDevices() runs the same statement once per pair; the bindings of
    // the pair before must not carry over.
    s.reset();
    s.text(1, owner);
    bindDevice(s, changed, v);
    s.text(14, oldDevId);
    int r = s.step();
    // A new devId that another row of this owner already has breaks UNIQUE(owner, dev_id) and
    // becomes TESSARO_E_CONFLICT. SQLite undoes just that statement, so the transaction can go on
    // with the next pair.
    if (r != SQLITE_DONE)
        return sqlError(r);
    // sqlite3_changes() counts the rows of the UPDATE just run on the shared connection, which is
    // why g_mutex must be held. 0 means no row had the old devId.
    return sqlite3_changes(g_db) == 0 ? TESSARO_E_NOT_FOUND : TESSARO_OK;
}

} // namespace

int32_t cms_db_modifyDevice(const char *user, const DeviceDbRow *current, const DeviceDbRow *changed, int32_t)
{
    if (!user || !current || !changed)
        return TESSARO_E_INVALID_ARG;
    // modifyOne() makes the same checks; doing them here first turns bad input away before the
    // lock and a write transaction are taken.
    std::string oldDevId;
    if (!fieldText(current->devId, sizeof current->devId, oldDevId))
        return TESSARO_E_TEXT_TOO_LONG;
    DeviceTexts v;
    int32_t check = deviceTexts(*changed, v);
    if (check != TESSARO_OK)
        return check;
    const std::string owner = ownerArg(user);
    Call c(true, kModifyDeviceSql);
    if (c.status() != TESSARO_OK)
        return c.status();
    const int32_t result = modifyOne(c.stmt(), owner, *current, *changed);
    return result != TESSARO_OK ? result : c.commit();
}

int32_t cms_db_modifyDevices(const char *user, const DeviceDbRow *current, const DeviceDbRow *changed,
                             int32_t *results, int32_t count)
{
    if (!user || !current || !changed || !results || count < 1)
        return TESSARO_E_INVALID_ARG;
    const std::string owner = ownerArg(user);
    std::vector<int32_t> outcome(static_cast<size_t>(count), TESSARO_OK);
    {
        Call c(true, kModifyDeviceSql);
        if (c.status() != TESSARO_OK)
            return c.status();
        for (int32_t i = 0; i < count; ++i) {
            // Pairs run in order and see each other's effect: with only A stored, the pairs A to B
            // and B to C both succeed and leave C. If B already exists as another device, A to B
            // is a conflict.
            const int32_t r = modifyOne(c.stmt(), owner, current[i], changed[i]);
            // An I/O, busy or damage error ends the call with nothing stored.
            if (r == TESSARO_E_SQL || r == TESSARO_E_DAMAGED)
                return r;
            outcome[static_cast<size_t>(i)] = r;
        }
        if (c.commit() != TESSARO_OK)
            return TESSARO_E_SQL;
    }
    // Written only after the commit, so on an error return `results` says nothing about the pairs.
    std::copy(outcome.begin(), outcome.end(), results);
    return TESSARO_OK;
}

namespace {

// A raw copy of every page of the open file into a new file.
int32_t copyPages(const std::string &path)
{
    // O_EXCL refuses a path that already exists, so an earlier backup is not overwritten. Mode
    // 0600 applies because the copy holds the same passwords as the original.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return TESSARO_E_OPEN_FAILED;
    ::close(fd);
    sqlite3 *copy = nullptr;
    int32_t result = TESSARO_E_OPEN_FAILED;
    if (sqlite3_open_v2(path.c_str(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // The backup copies pages without reading the tables in them.
        sqlite3_backup *b = sqlite3_backup_init(copy, "main", g_db, "main");
        // -1 copies all pages in one step; the end of the copy is reported as SQLITE_DONE, not
        // SQLITE_OK.
        int r = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(copy);
        if (b)
            sqlite3_backup_finish(b);
        result = r == SQLITE_DONE ? TESSARO_OK : sqlError(r);
    }
    sqlite3_close_v2(copy);
    // A partial copy is removed, so a file left at `path` by this call is a complete one.
    if (result != TESSARO_OK)
        ::unlink(path.c_str());
    return result;
}

// Copies of column values, freed with their owner.
struct ValueRows
{
    // Holds values made by sqlite3_value_dup(), which outlive the statement they came from.
    // Copying is disabled because two owners would free the same values twice.
    std::vector<std::vector<sqlite3_value *>> list;
    ValueRows() = default;
    ValueRows(const ValueRows &) = delete;
    ValueRows &operator=(const ValueRows &) = delete;
    ~ValueRows()
    {
        for (const auto &row : list)
            for (sqlite3_value *v : row)
                sqlite3_value_free(v);
    }
};

// Tries devices_damaged_1, devices_damaged_2 and so on until the schema has no such name, so
// tables set aside earlier are kept. The caller holds g_mutex.
std::string unusedTableName(const std::string &base)
{
    for (int n = 1;; ++n) {
        const std::string name = base + "_" + std::to_string(n);
        Stmt s(g_db, "SELECT 1 FROM sqlite_master WHERE name=?");
        s.text(1, name);
        if (s.step() != SQLITE_ROW)
            return name;
    }
}

} // namespace

// Rebuilds the devices table from the rows that can still be read, after copying the whole file to
// `backupPath`. The damaged table is renamed, not dropped. *rescued is 0 unless everything was
// committed.
int32_t cms_db_setDamagedDevicesAside(const char *backupPath, int32_t *rescued)
{
    if (!backupPath || !*backupPath || !rescued)
        return TESSARO_E_INVALID_ARG;
    *rescued = 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_db)
        return TESSARO_E_NOT_OPEN;
    // Comes first: if the copy cannot be made, the database is left as it is.
    const int32_t copied = copyPages(backupPath);
    if (copied != TESSARO_OK)
        return copied;

    // Every id ever given, each row read on its own and before the write
    // transaction (a damage met inside one spoils it): a damaged page loses
    // only the rows in it.
    int64_t last = 0;
    {
        // sqlite_sequence holds the highest id ever given, including those of deleted rows. The
        // cap bounds the loop below at a million lookups. If the entry cannot be read, `last`
        // stays 0 and no row is looked up.
        Stmt s(g_db, "SELECT seq FROM sqlite_sequence WHERE name='devices'");
        if (s.ok() && s.step() == SQLITE_ROW)
            last = std::min<int64_t>(s.colInt(0), 1000000);
    }
    ValueRows rows;
    int columns = 0;
    {
        Stmt s(g_db, "SELECT * FROM devices WHERE id=?");
        if (!s.ok())
            return sqlError(s.rc());
        columns = sqlite3_column_count(s.handle());
        for (int64_t id = 1; id <= last; ++id) {
            s.reset();
            s.integer(1, id);
            // A deleted id and a row on a damaged page look alike here, and both are skipped;
            // reset() makes the statement usable for the next id.
            if (s.step() != SQLITE_ROW)
                continue;
            std::vector<sqlite3_value *> row;
            for (int i = 0; i < columns; ++i)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(s.handle(), i)));
            rows.list.push_back(std::move(row));
        }
    }

    // From here on each early return rolls back the new table, its rows and the renames, since
    // SQLite treats schema changes as part of the transaction. The backup file stays.
    Txn t(g_db, true);
    if (!t.ok())
        return TESSARO_E_SQL;
    // The table as this file defines it, under a new name.
    std::string create;
    {
        Stmt s(g_db, "SELECT sql FROM sqlite_master WHERE type='table' AND name='devices'");
        if (s.step() != SQLITE_ROW)
            return TESSARO_E_NOT_FOUND;
        create = s.colText(0);
    }
    // Replaces the first "devices" in the statement: in "CREATE TABLE devices(" it stands at 13,
    // and its 7 letters become "devices_rebuilt". The columns and the UNIQUE rule are taken over
    // unchanged. A quoted name works as well, because only the letters between the quotes are
    // replaced.
    const size_t at = create.find("devices");
    if (at == std::string::npos)
        return TESSARO_E_SQL;
    create.replace(at, 7, "devices_rebuilt");
    if (!exec(g_db, create.c_str()))
        return TESSARO_E_SQL;
    {
        // One placeholder per column of the source row: the 14 columns of kSchema give "?" and
        // thirteen ",?". The id is among them, so rescued devices keep theirs.
        std::string insert = "INSERT INTO devices_rebuilt VALUES(?";
        for (int i = 1; i < columns; ++i)
            insert += ",?";
        insert += ")";
        Stmt s(g_db, insert.c_str());
        if (!s.ok())
            return TESSARO_E_SQL;
        for (const std::vector<sqlite3_value *> &row : rows.list) {
            s.reset();
            for (size_t i = 0; i < row.size(); ++i)
                sqlite3_bind_value(s.handle(), int(i) + 1, row[i]);
            if (s.step() != SQLITE_DONE)
                return sqlError(s.rc());
        }
    }
    // Table names are ours, never taken from outside.
    const std::string renameOld = "ALTER TABLE devices RENAME TO " + unusedTableName("devices_damaged");
    // The old table has to give up its name before the new one can take it.
    if (!exec(g_db, renameOld.c_str()) || !exec(g_db, "ALTER TABLE devices_rebuilt RENAME TO devices"))
        return TESSARO_E_SQL;
    if (!t.commit())
        return TESSARO_E_SQL;
    *rescued = int32_t(rows.list.size());
    return TESSARO_OK;
}

// ---- NVR channel names ----

int32_t cms_db_getNVRChannelName(const char *owner, const char *serialId, NvrChannelNameRecord *records,
                                 int32_t *count)
{
    if (!owner || !serialId || !records || !count || *count < 0)
        return TESSARO_E_INVALID_ARG;
    const int32_t capacity = *count;
    // Owner and serial number are cut at this length before the lookup, and the same copies fill
    // the returned records.
    const std::string o = argText(owner, TESSARO_CHANNEL_TEXT_SIZE);
    const std::string sn = argText(serialId, TESSARO_CHANNEL_TEXT_SIZE);
    Call c(false, "SELECT channel, name FROM channel_names WHERE owner=? AND serial_id=? "
                  "ORDER BY channel LIMIT ?");
    if (c.status() != TESSARO_OK)
        return c.status();
    c.stmt().text(1, o);
    c.stmt().text(2, sn);
    c.stmt().integer(3, capacity);
    return readRows(c.stmt(), records, capacity, count, [&](const Stmt &s, NvrChannelNameRecord &r) {
        // The query does not return owner and serial number, as both are fixed by its WHERE
        // clause; they are copied from the arguments. A text that fills the field loses its last
        // byte to the NUL.
        std::memcpy(r.owner, o.data(), o.size() < sizeof r.owner ? o.size() : sizeof r.owner - 1);
        std::memcpy(r.serialId, sn.data(), sn.size() < sizeof r.serialId ? sn.size() : sizeof r.serialId - 1);
        r.owner[sizeof r.owner - 1] = 0;
        r.serialId[sizeof r.serialId - 1] = 0;
        r.channel = static_cast<int32_t>(s.colInt(0));
        s.colField(1, r.name, sizeof r.name);
    });
}

int32_t cms_db_saveNVRChannelName(const NvrChannelNameRecord *record)
{
    if (!record)
        return TESSARO_E_INVALID_ARG;
    std::string owner, serial, name;
    if (!fieldText(record->owner, sizeof record->owner, owner)
        || !fieldText(record->serialId, sizeof record->serialId, serial)
        || !fieldText(record->name, sizeof record->name, name))
        return TESSARO_E_TEXT_TOO_LONG;
    // Channels count from 1. The owner may be empty, and such rows are then found under the empty
    // owner.
    if (serial.empty() || record->channel < 1)
        return TESSARO_E_INVALID_ARG;
    Call c(true, "INSERT INTO channel_names(owner, serial_id, channel, name) VALUES(?, ?, ?, ?) "
                 "ON CONFLICT(owner, serial_id, channel) DO UPDATE SET name=excluded.name");
    if (c.status() != TESSARO_OK)
        return c.status();
    Stmt &s = c.stmt();
    s.text(1, owner);
    s.text(2, serial);
    s.integer(3, record->channel);
    s.text(4, name);
    return c.runAndCommit();
}

// ---- Device groups ----

int32_t cms_db_loadDeviceGroup(const char *user, DeviceGroupRecord *groups, int32_t *count)
{
    // *count is the capacity on entry and the number read on return; groups come in the order they
    // were first saved, since an update keeps the id.
    return readOwned(user, groups, count,
                     "SELECT id, name, record_all, play_all FROM device_groups WHERE owner=? ORDER BY id LIMIT ?",
                     [](const Stmt &s, DeviceGroupRecord &g) {
                         g.id = clampId(s.colInt(0));
                         s.colField(1, g.name, sizeof g.name);
                         g.recordAll = static_cast<int32_t>(s.colInt(2));
                         g.playAll = static_cast<int32_t>(s.colInt(3));
                     });
}

int32_t cms_db_saveDeviceGroup(const char *user, const DeviceGroupRecord *groups, int32_t count)
{
    return upsertNamed(user, groups, count, &DeviceGroupRecord::name,
                       "INSERT INTO device_groups(owner, name, record_all, play_all) VALUES(?, ?, ?, ?) "
                       "ON CONFLICT(owner, name) DO UPDATE SET record_all=excluded.record_all, "
                       "play_all=excluded.play_all",
                       [](Stmt &s, const DeviceGroupRecord &g) {
                           s.integer(3, g.recordAll);
                           s.integer(4, g.playAll);
                       });
}

int32_t cms_db_removeDeviceGroup(const char *user, const char *name)
{
    if (!user || !name)
        return TESSARO_E_INVALID_ARG;
    const std::string n = argText(name, sizeof(DeviceGroupRecord::name));
    // An exact comparison on the cut name: "default" is not protected. A group that does not exist
    // is removed with success.
    if (n == "Default")
        return TESSARO_E_REFUSED;
    Call c(true, "DELETE FROM device_groups WHERE owner=? AND name=?");
    if (c.status() != TESSARO_OK)
        return c.status();
    Stmt &s = c.stmt();
    s.text(1, ownerArg(user));
    s.text(2, n);
    return c.runAndCommit();
}

// ---- Record schemes ----

int32_t cms_db_getRecordScheme(const char *user, RecordScheme *schemes, int32_t *count)
{
    return readOwned(user, schemes, count,
                     "SELECT name, record FROM record_schemes WHERE owner=? ORDER BY id LIMIT ?",
                     [](const Stmt &s, RecordScheme &sc) {
                         std::vector<unsigned char> b = s.colBlob(1);
                         // The blob fills the whole struct, the name included, so the key column
                         // has to be copied after it. readRows() has zeroed the record, and a
                         // shorter blob leaves the rest 0.
                         std::memcpy(&sc, b.data(), b.size() < sizeof sc ? b.size() : sizeof sc);
                         s.colField(0, sc.schName, sizeof sc.schName); // the key column is the truth
                     });
}

int32_t cms_db_saveRecordScheme(const char *user, const RecordScheme *schemes, int32_t count)
{
    return upsertNamed(user, schemes, count, &RecordScheme::schName,
                       "INSERT INTO record_schemes(owner, name, sch_type, turn_on, record) VALUES(?, ?, ?, ?, ?) "
                       "ON CONFLICT(owner, name) DO UPDATE SET sch_type=excluded.sch_type, "
                       "turn_on=excluded.turn_on, record=excluded.record",
                       [](Stmt &s, const RecordScheme &sc) {
                           // sch_type and turn_on repeat what is in the blob;
                           // cms_db_getRecordScheme() reads the blob alone, so changing only these
                           // columns would have no effect there.
                           s.integer(3, sc.iSchType);
                           s.integer(4, sc.iTurnOn);
                           s.blob(5, &sc, sizeof sc);
                       });
}

int32_t cms_db_delRecordScheme(const char *user, const RecordScheme *schemes, int32_t count)
{
    // Only schName of each record is used. Schemes are matched by name, not by content.
    return deleteNamed(user, schemes, count, &RecordScheme::schName,
                       "DELETE FROM record_schemes WHERE owner=? AND name=?");
}

// ---- Helpers ----

const char *tessaro_error_text(int32_t code)
{
    // The texts are literals, so callers must not free them. A code added to the header needs its
    // case here or reads as "unknown error".
    switch (code) {
    case TESSARO_OK: return "ok";
    case TESSARO_E_INVALID_ARG: return "invalid argument";
    case TESSARO_E_NOT_OPEN: return "database not open";
    case TESSARO_E_OPEN_FAILED: return "database file cannot be opened";
    case TESSARO_E_NOT_A_DATABASE: return "file is not a database";
    case TESSARO_E_SCHEMA_TOO_NEW: return "database written by a newer version";
    case TESSARO_E_FOREIGN_DATABASE: return "database of another program";
    case TESSARO_E_NOT_FOUND: return "not found";
    case TESSARO_E_TEXT_TOO_LONG: return "text too long for its field";
    case TESSARO_E_CONFLICT: return "key already in use";
    case TESSARO_E_REFUSED: return "refused";
    case TESSARO_E_NO_MATCH: return "user or password does not match";
    case TESSARO_E_SQL: return "database error";
    case TESSARO_E_CRYPTO: return "password hash failed";
    case TESSARO_E_DAMAGED: return "database file damaged";
    default: return "unknown error";
    }
}

int32_t tessaro_put_text(char *dst, size_t size, const char *src)
{
    if (!dst || size == 0)
        return TESSARO_E_INVALID_ARG;
    if (!src)
        src = "";
    // strnlen looks at no more than `size` bytes. With size 8, "abcdefg" gives 7 and fits with its
    // NUL; "abcdefgh" gives 8, is cut to 7 and reported as too long, though the cut text is still
    // stored.
    size_t n = strnlen(src, size);
    int32_t result = TESSARO_OK;
    if (n >= size) {
        n = size - 1;
        result = TESSARO_E_TEXT_TOO_LONG;
    }
    std::memcpy(dst, src, n);
    // Fills the whole rest of the field, not just one NUL, so a record that is stored as raw bytes
    // carries nothing left over from an earlier text.
    std::memset(dst + n, 0, size - n);
    return result;
}

} // extern "C"
