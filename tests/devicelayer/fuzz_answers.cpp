// Fuzz target: arbitrary bytes as the record answers of the player-device
// layer. The first byte picks the answer (3001 minute map, 3017 slices,
// 8217 platform map, 8249 platform slices, 1021 file list, 1020
// abilities); the rest is its text or payload.
#include "dravikimpl.h"
#include "draviktask.h"
#include "fuzzsupport.h"
#include "global.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr int64_t kCamera = 1;
constexpr int64_t kNvr = 2;

QList<PlayerDevicePtr> g_devices;

PlayerDevicePtr add(const char *id, int type, int64_t handle, int channels)
{
    auto d = std::make_shared<PlayerDevice>();
    d->serialId = QString::fromLatin1(id);
    d->type = type;
    d->queryDate = QStringLiteral("20260105");
    Global::instance()->addRemoteDevice(d, false);
    if (handle)
        DravikImpl::instance()->registerLoginHandle(handle, d);
    Global::instance()->createChannels(d, channels);
    g_devices.append(d);
    for (const auto &c : d->channels()) {
        c.second->queryDate = d->queryDate;
        g_devices.append(c.second);
    }
    return d;
}

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    fuzzsupport::quiet();
    add("cam", 0, kCamera, 0);
    add("nvr", 1, kNvr, 8);
    add("cloud", 3, 0, 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    setUp();
    DravikTask *task = Global::instance()->taskA;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QString latin = QString::fromLatin1(body.constData()); // as the answers arrive: to the first NUL
    const int64_t handle = (data[0] & 0x80) ? kNvr : kCamera;
    switch (data[0] & 0x7F) {
    case 0:
        task->parseDayMinuteMap(handle, latin);
        break;
    case 1:
        task->parseDaySlices(handle, latin);
        break;
    case 2:
    case 3: {
        const uint32_t type = (data[0] & 0x7F) == 2 ? 8217 : 8249;
        std::unique_ptr<QDravikEvent> e(DravikTask::sdkMessageEvent(type, body.constData(), uint32_t(body.size())));
        if (e)
            task->handleSdkMessage(*e);
        break;
    }
    case 4:
        task->parseRecordFileList(handle, QByteArray(body.constData()));
        break;
    case 5:
        task->parseSystemConfigString(handle, latin);
        break;
    default:
        break;
    }
    // Every input starts from empty days: records left behind would make each
    // later file list slower to insert into (and look like leaks to libFuzzer).
    for (const PlayerDevicePtr &d : g_devices)
        d->clearDayRecords();
    return 0;
}
