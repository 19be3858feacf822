// Shared by the player-device layer tests: a playback window that records
// what the registry and the tasks tell it, and a renderer that counts frames.
#pragma once

#include "dravikevent.h"
#include "global.h"
#include "playerdevice.h"
#include "replayrender.h"

#include <lumeno.h>
#include <tessaro.h>

#include <QDir>
#include <QObject>
#include <QStringList>

#include <cstring>

#include <atomic>
#include <vector>

// The layer's database and its picture, record and video folders in the
// test's `folder`, never beside the program; false when the database does
// not open.
inline bool useLayerFolder(const QString &folder)
{
    const QString db = QDir(folder).filePath(QStringLiteral(TESSARO_DB_FILE_NAME));
    if (cms_db_init(QFile::encodeName(db).constData(), 1) != 0)
        return false;
    Global::instance()->databasePath = db;
    PathConfig paths;
    std::memset(&paths, 0, sizeof paths);
    const auto put = [&folder](char *field, const char *name) {
        qstrncpy(field, QFile::encodeName(QDir(folder).filePath(QLatin1String(name))).constData(), 300);
    };
    put(paths.videoFolder, "video");
    put(paths.pictureFolder, "picture");
    put(paths.recordFolder, "record");
    return Global::instance()->setPathConfig(paths);
}

// A player device as the registry would make it: id, type, feature bits,
// and the id as its address.
inline PlayerDevicePtr device(const QString &id, int type, int64_t feature = 0)
{
    auto d = std::make_shared<PlayerDevice>();
    d->serialId = id;
    d->type = type;
    d->feature = feature;
    d->connInfo.address = id.toLatin1();
    return d;
}

class FakeWindow : public QObject, public PlaybackWindowLink
{
public:
    QObject *eventReceiver() override { return this; }
    void devDataChange(const PlayerDevicePtr &oldDev, const PlayerDevicePtr &dev) override
    {
        dataChanges.push_back({oldDev, dev});
    }
    void devDataChange() override { ++channelChanges; }
    void devStatusChange(const PlayerDevicePtr &dev) override { statusChanges.push_back(dev); }
    void devStatusChange() override { ++allStatusChanges; }
    void removeDevice(const PlayerDevicePtr &dev) override { removed.push_back(dev); }
    void stopDeviceReplay(const PlayerDevicePtr &dev) override { replayStops.push_back(dev); }
    void addGroup(const QString &name) override { groups << "+" + name; }
    void delGroup(const QString &name) override { groups << "-" + name; }

    struct Answer
    {
        int type;
        int64_t command, result, handle, code;
        QString devId;
        QVariant value;
    };
    std::vector<std::pair<PlayerDevicePtr, PlayerDevicePtr>> dataChanges;
    std::vector<PlayerDevicePtr> statusChanges;
    std::vector<PlayerDevicePtr> removed;
    std::vector<PlayerDevicePtr> replayStops;
    std::vector<Answer> answers;
    QStringList groups;
    int channelChanges = 0;
    int allStatusChanges = 0;

protected:
    void customEvent(QEvent *event) override
    {
        auto *e = static_cast<QDravikEvent *>(event);
        answers.push_back({int(e->type()), e->command, e->result, e->handle, e->code,
                           e->params.value(QStringLiteral("devId")).toString(), e->value});
    }
};

class CountingRender : public ReplayRender
{
public:
    void draw(const YuvFrame *frame, int, const ReplayZoomInfo *) override
    {
        width = frame->width;
        lastTime = frame->timeStamp;
        ++frames;
    }
    void capturePicture(const QString &) override {}
    void setPause(bool) override {}
    void setStop(bool s) override { stopped = s; }
    void setTimeoutCheck(bool) override {}
    bool isStopped() const override { return stopped; }
    void refresh() override { ++refreshes; }
    std::atomic<int> frames{0};
    std::atomic<int> width{0};
    std::atomic<int> lastTime{0};
    std::atomic<bool> stopped{true};
    int refreshes = 0;
};
