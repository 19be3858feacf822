// A database file damaged the way a disk fault leaves it: pages of the
// device table overwritten in place, the file header intact.
#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QVector>

namespace damagedfile {

struct Damage
{
    qint64 pageSize = 0;
    QVector<qint64> pages; // page numbers overwritten
    bool done = false;
};

// Overwrites the leaf pages of the device table of a file no connection has
// open: all of them (leaf < 0) or only the leaf-th.
inline Damage damageDeviceTable(const QString &path, int leaf = -1)
{
    Damage damage;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            damage.pageSize = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name='devices' AND pagetype='leaf' ORDER BY pageno",
                               -1, &st, nullptr)
            == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                damage.pages << sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    if (leaf >= 0)
        damage.pages = leaf < damage.pages.size() ? QVector<qint64>{damage.pages[leaf]} : QVector<qint64>{};
    QFile file(path);
    if (damage.pages.isEmpty() || damage.pageSize <= 0 || !file.open(QIODevice::ReadWrite))
        return damage;
    const QByteArray garbage(int(damage.pageSize), '\xFF');
    damage.done = true;
    for (qint64 page : damage.pages)
        damage.done = damage.done && file.seek((page - 1) * damage.pageSize) && file.write(garbage) == garbage.size();
    return damage;
}

// Whether the damaged pages are still as damageDeviceTable() left them:
// nothing was written over them.
inline bool isStillDamaged(const QString &path, const Damage &damage)
{
    QFile file(path);
    if (!damage.done || !file.open(QIODevice::ReadOnly))
        return false;
    for (qint64 page : damage.pages) {
        if (!file.seek((page - 1) * damage.pageSize) || file.read(damage.pageSize) != QByteArray(int(damage.pageSize), '\xFF'))
            return false;
    }
    return true;
}

} // namespace damagedfile
