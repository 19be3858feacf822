/*
 * Turns the scenario's devices into rows of the client's database, at most once per folder. The
 * marker file is looked for before the database is opened, and written once the rows are stored or
 * when the user turns out to have devices already. A run that fails leaves no marker, so the next
 * one tries again. All rows are built before the first is stored: one device that does not fit
 * stops the seeding with nothing added.
 */
#include "seedclient.h"

#include <tessaro.h>

#include <QDir>
#include <QFile>

#include <cstring>
#include <vector>

namespace devsim {

namespace {

// Counts UTF-8 bytes, not characters, and keeps one byte for the terminator: a char[16] takes 15
// bytes at most. Longer text is refused rather than cut, and the field stays as it was.
template <size_t N>
bool put(char (&field)[N], const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() >= int(N))
        return false;
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return true;
}

int kindOf(const DeviceSpec &spec)
{
    switch (spec.kind) {
    case DeviceKind::Nvr:
        return 1;
    case DeviceKind::VideoServer:
        return 5;
    case DeviceKind::Decoder:
        return 6;
    case DeviceKind::Camera:
        break;
    }
    return 0;
}

} // namespace

QString seedMarkerPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral(".devsim-seeded"));
}

SeedResult seedClientDatabase(const Scenario &scenario, const QString &folder, const QByteArray &user,
                              QString *message)
{
    if (QFile::exists(seedMarkerPath(folder))) {
        *message = QStringLiteral("the client's device list was filled before; left as it is");
        return SeedResult::AlreadySeeded;
    }
    const QByteArray path = QDir(folder).filePath(QStringLiteral(TESSARO_DB_FILE_NAME)).toUtf8();
    const int opened = cms_db_init(path.constData(), 1);
    if (opened != 0) {
        *message = QStringLiteral("cannot open %1 (%2)").arg(QString::fromUtf8(path)).arg(opened);
        return SeedResult::Failed;
    }
    std::vector<DeviceDbRow> stored(TESSARO_MAX_DEVICES);
    int32_t count = TESSARO_MAX_DEVICES;
    if (cms_db_getDevices(user.constData(), stored.data(), &count, 0) == 0 && count > 0) {
        QFile(seedMarkerPath(folder)).open(QIODevice::WriteOnly);
        *message = QStringLiteral("user %1 has devices already; left as they are").arg(QString::fromUtf8(user));
        return SeedResult::AlreadySeeded;
    }

    std::vector<DeviceDbRow> rows;
    for (const DeviceSpec &spec : scenario.devices) {
        DeviceDbRow row{};
        // value(0) yields an empty Account for a device without accounts, so its row has an empty
        // user and password.
        const Account account = spec.accounts.value(0);
        if (!put(row.devId, spec.address) || !put(row.name, spec.name.isEmpty() ? spec.address : spec.name)
            || !put(row.groupName, QStringLiteral("Default")) || !put(row.userName, account.user)
            || !put(row.password, account.password)) {
            *message = QStringLiteral("device \"%1\" does not fit a device row").arg(spec.id);
            return SeedResult::Failed;
        }
        row.kind = kindOf(spec);
        row.devicePort = int32_t(spec.effectivePort());
        row.videoPort = 554;
        row.channelType = row.kind == 0 ? (spec.dualLens ? 2 : 1) : 0;
        rows.push_back(row);
    }
    // A scenario without devices skips the save but still gets its marker, so devices added to it
    // later are not seeded into this folder.
    if (!rows.empty()) {
        const int saved = cms_db_saveDevices(user.constData(), rows.data(), int32_t(rows.size()), 0);
        if (saved != 0) {
            *message = QStringLiteral("the device rows were not stored (%1)").arg(saved);
            return SeedResult::Failed;
        }
    }
    QFile marker(seedMarkerPath(folder));
    if (!marker.open(QIODevice::WriteOnly)) {
        *message = QStringLiteral("cannot write %1").arg(marker.fileName());
        return SeedResult::Failed;
    }
    *message = QStringLiteral("added %1 device(s) to the device list of %2")
                   .arg(rows.size())
                   .arg(QString::fromUtf8(user));
    return SeedResult::Seeded;
}

} // namespace devsim
