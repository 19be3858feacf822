// The record schedule page's world: the real record manager of an SDK core
// over a temporary database file, drives D, E and F on temporary folders
// with scripted free space, device records in the registry, and the seams
// that answer message boxes and modal dialogs.
#pragma once

#include "deviceregistry.h"
#include "devinfo.h"
#include "qnvrwebmessagebox.h"
#include "recordmanager.h"
#include "recordschedule.h"
#include "scheduledialogs.h"
#include "sdkcore.h"
#include "volumetable.h"

#include <tessaro.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace schedtest {

// Builds the surroundings a schedule page needs and takes them down again. The database is opened
// once per process, while start() sets up a new core, user name and volume table for each object,
// after which devices and strategies can be added. Several of these are process-wide, such as
// g_sdkCore, the volume table and the free space query, so only one World should be live at a
// time. start() must succeed before the helpers are used, as they go through core and manager
// without checking.
class World
{
public:
    // Opens the database once per process.
    static bool openDatabase()
    {
        // Both statics are initialised on the first call only, and the folder stays until the
        // process ends, so later worlds share one database file.
        static QTemporaryDir dir;
        static const bool opened =
            dir.isValid()
            && cms_db_init(QFile::encodeName(dir.filePath(QStringLiteral(TESSARO_DB_FILE_NAME))).constData(), 1) == 0;
        if (opened)
            installRecordManagerForSdk();
        return opened;
    }

    // A fresh core, user and volumes (D, E and F mapped, 100 GiB free each).
    bool start()
    {
        // Counts up across all worlds in the process. Together with the process id it gives each
        // one its own user name, such as user1-4242, so strategies stored by an earlier test are
        // not loaded.
        static int user = 0;
        if (!openDatabase() || !volumes.isValid())
            return false;
        VolumeTable table;
        for (const char letter : {'D', 'E', 'F'}) {
            const QString folder = volumes.filePath(QString(QLatin1Char(letter)));
            QDir().mkpath(folder);
            table.setVolume(QLatin1Char(letter), folder);
        }
        // The table is filled on the side and put in place before the core is created.
        VolumeTable::instance() = table;
        free = {{'D', 100}, {'E', 100}, {'F', 100}};
        RecordManager::setFreeBytesQuery([this](const QString &path, qint64 &bytes) {
            QMutexLocker lock(&freeMutex);
            // An empty path or an unmapped letter gives -1, which is reported as a failed query
            // with 0 bytes.
            const qint64 value = path.isEmpty() ? -1 : free.value(path[0].toLatin1(), -1);
            // The map holds GiB, and the shift by 30 turns them into bytes: 100 becomes
            // 107374182400.
            bytes = qMax<qint64>(value, 0) << 30;
            return value >= 0;
        });
        QNvrWebMessageBox::clearTestRecords();
        // answer is read at each box, so a test can change it between two clicks.
        QNvrWebMessageBox::setTestResponder([this](const QString &) { return answer; });
        core = std::make_unique<SdkCore>(&owner);
        g_sdkCore = core.get();
        if (core->init(0) != 0)
            return false;
        manager = RecordManager::fromSdk();
        userName = "user" + QByteArray::number(++user) + "-" + QByteArray::number(QCoreApplication::applicationPid());
        return manager && manager->loadSchemes(userName) == 0;
    }

    ~World()
    {
        // Schedules stop while the core still exists, then the core is shut down, and the global
        // pointer is cleared before the object behind it is destroyed. The checks cover a start()
        // that failed half way.
        if (manager)
            manager->stopAllSchedules();
        if (core)
            core->uninit();
        g_sdkCore = nullptr;
        core.reset();
        RecordManager::setFreeBytesQuery(nullptr);
        QNvrWebMessageBox::clearTestResponder();
        QNvrWebMessageBox::clearTestRecords();
        ScheduleDialogs::setRunner(nullptr);
        RecordSchedule::setStateListener(nullptr);
        VolumeTable::instance() = VolumeTable();
    }

    // A device record in the registry, online unless told.
    DRV_DEV_INFO *addRecord(const QByteArray &devId, int kind, int channel = 0, const QByteArray &group = "Default",
                            int online = 1, int channelCount = 0)
    {
        auto *record = new DRV_DEV_INFO;
        // reset() must come before the fields are set, as it puts the record in its starting
        // state.
        record->reset();
        record->kind = kind;
        record->channel = channel;
        record->channelCount = channelCount;
        record->online = online;
        setFieldText(record->devId, devId);
        setFieldText(record->serialId, "SN-" + devId);
        setFieldText(record->name, "cam " + devId);
        setFieldText(record->groupName, group);
        // Device and channels share the devId, so the channel number keeps the keys apart: cam1
        // for the device, cam1-CH-2 for its second channel.
        QString key = QString::fromLatin1(devId);
        if (channel > 0)
            key += QStringLiteral("-CH-%1").arg(channel);
        // Only a refused record is deleted here. After success it stays with the registry, and the
        // returned pointer is just for access.
        if (core->registry()->addDevice(key, record) != 0) {
            delete record;
            return nullptr;
        }
        return record;
    }

    // An NVR (or a dual-lens camera) with its channel records.
    QList<DRV_DEV_INFO *> addWithChannels(const QByteArray &devId, int kind, int channels, bool dualLens = false,
                                          const QByteArray &group = "Default")
    {
        // The device comes first in the list, so the index equals the channel number. The ids must
        // be new to the registry, as the records are used without a null check.
        QList<DRV_DEV_INFO *> out;
        DRV_DEV_INFO *device = addRecord(devId, kind, 0, group, 1, channels);
        if (dualLens)
            device->feature |= 1;
        out << device;
        for (int n = 1; n <= channels; ++n) {
            DRV_DEV_INFO *channel = addRecord(devId, kind, n, group, 1, channels);
            std::memcpy(channel->serialId, device->serialId, sizeof channel->serialId);
            // As the registry names them.
            setFieldText(channel->name, QByteArray("CH_") + QByteArray::number(n).rightJustified(2, '0'));
            // Channels carry the same feature bits as their device, including the dual-lens bit.
            channel->feature = device->feature;
            out << channel;
        }
        return out;
    }

    // A stored strategy with the given devices, paths ("DE" = D:\ and E:\)
    // and running flag.
    RecordScheme addScheme(const QString &name, const QList<DRV_DEV_INFO *> &devices, const QByteArray &paths = "D",
                           int turnOn = 0)
    {
        RecordScheme s;
        std::memset(&s, 0, sizeof s);
        // An existing strategy is reused, so calling this again with the same name changes it in
        // place. If adding fails, the zeroed scheme is returned.
        if (!manager->containsScheme(name.toUtf8()) && manager->addScheme(name) != 0)
            return s;
        manager->getScheme(name.toUtf8(), &s);
        std::memset(s.storagePath, 0, sizeof s.storagePath);
        s.iStoragePathCount = paths.size();
        for (int i = 0; i < paths.size(); ++i)
            qsnprintf(s.storagePath[i], sizeof s.storagePath[i], "%c:\\", paths[i]);
        // Restarting at zero replaces the device list instead of extending it. The given devices
        // must fit in the fixed array.
        s.iDevCount = 0;
        for (const DRV_DEV_INFO *d : devices) {
            RecordSchemeDevice &e = s.devices[s.iDevCount++];
            std::memcpy(e.serialId, d->serialId, sizeof e.serialId);
            e.kind = d->kind;
            e.channel = d->channel;
        }
        s.iTurnOn = turnOn;
        // The manager's copy and the stored one are set separately, so both scheme() and stored()
        // are meant to see the change.
        manager->updateScheme(&s);
        manager->saveScheme(s);
        return s;
    }

    RecordScheme scheme(const QString &name) const
    {
        RecordScheme s;
        std::memset(&s, 0, sizeof s);
        manager->getScheme(name.toUtf8(), &s);
        return s;
    }

    // The strategy as the database holds it (a fresh load).
    RecordScheme stored(const QString &name) const
    {
        std::vector<RecordScheme> all(256);
        // Goes in as the capacity of the vector and is read afterwards as the number of records to
        // search.
        int32_t count = 256;
        cms_db_getRecordScheme(userName.constData(), all.data(), &count);
        for (int i = 0; i < count; ++i) {
            if (QString::fromUtf8(all[size_t(i)].schName) == name)
                return all[size_t(i)];
        }
        RecordScheme none;
        std::memset(&none, 0, sizeof none);
        return none;
    }

    void setFree(char letter, qint64 gb)
    {
        // The query takes the same lock, so free space can be changed while recording threads ask
        // for it.
        QMutexLocker lock(&freeMutex);
        free[letter] = gb;
    }

    static QStringList entryIds(const RecordScheme &s)
    {
        QStringList out;
        for (int i = 0; i < s.iDevCount; ++i)
            out << QStringLiteral("%1/%2").arg(QString::fromLatin1(s.devices[i].serialId)).arg(s.devices[i].channel);
        return out;
    }

    QTemporaryDir volumes;
    QObject owner;
    std::unique_ptr<SdkCore> core;
    RecordManager *manager = nullptr;
    QByteArray userName;
    QMutex freeMutex;
    QMap<char, qint64> free;
    int answer = 1; // what message boxes answer
};

} // namespace schedtest
