// A database file damaged the way a disk fault leaves it: pages of the
// device table overwritten in place, the file header intact.
#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QVector>

namespace damagedfile {

// Overwrites the leaf pages of the device table of a file no connection has
// open: all of them (leaf < 0) or only the leaf-th. False when the file has
// no such page or cannot be written.
inline bool damageDeviceTable(const QString &path, int leaf = -1)
{
    QVector<qint64> pages;
    qint64 pageSize = 0;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            pageSize = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name='devices' AND pagetype='leaf' ORDER BY pageno",
                               -1, &st, nullptr)
            == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                pages << sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    if (leaf >= 0)
        pages = leaf < pages.size() ? QVector<qint64>{pages[leaf]} : QVector<qint64>{};
    QFile file(path);
    if (pages.isEmpty() || pageSize <= 0 || !file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray garbage(int(pageSize), '\xFF');
    for (qint64 page : pages)
        if (!file.seek((page - 1) * pageSize) || file.write(garbage) != garbage.size())
            return false;
    return true;
}

} // namespace damagedfile
