// Fuzz target: arbitrary bytes as the answers and platform messages the
// remote playback window reads, handed to a real window (on the offscreen
// platform) as the player-device layer posts them. Its devices: a camera, a
// dual-lens camera, an NVR of four channels (each with a day's recording,
// so that a day answer starts a replay) and a platform camera; panes 0 and
// 1 show the camera and the NVR's first channel, the camera selected. Each
// input starts from that state again.
//
// The first byte picks the event: bits 0-1 an answer under the log-in of
// the camera, the dual-lens camera, the NVR or no device (AuxResponse), a
// platform message or a device event of the window's download (bits 2-3:
// 0 and 1 answer, 2 platform message, 3 device event); the next two bytes
// (little-endian) pick the answer's command, the message type or the
// event's code from those the window reads (any other number: one of them),
// the fourth is the answer's result byte; the rest is the text or payload.
#include "dravikevent.h"
#include "dravikimpl.h"
#include "fuzzsupport.h"
#include "global.h"
#include "layertestutil.h"
#include "playbackpages.h"
#include "qnvrwebmessagebox.h"
#include "recordwnd.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int64_t kCamera = 11;
constexpr int64_t kDualLens = 12;
constexpr int64_t kNvr = 13;
constexpr int64_t kNobody = 14;
const QString kDay = QStringLiteral("20260105");

constexpr uint16_t kAnswers[] = {1021, 3001, 3002, 3010, 3013, 3016, 3017, 3500};
constexpr uint16_t kMessages[] = {3500, 8217, 8227, 8229, 8236, 8237, 8249};
constexpr uint16_t kDeviceEvents[] = {3, 55, 80};

template <size_t N>
int pick(const uint16_t (&list)[N], int number)
{
    for (const uint16_t n : list) {
        if (n == number)
            return n;
    }
    return list[size_t(number) % N];
}

void giveDay(const PlayerDevicePtr &d)
{
    d->queryDate = kDay;
    auto r = std::make_shared<ArchiveRecord>();
    r->deviceId = d->serialId;
    r->setSpan(QDateTime(QDate(2026, 1, 5), QTime(8, 0)).toMSecsSinceEpoch(), 600000);
    r->typeCode = QStringLiteral("0");
    d->addRecord(r, kDay);
}

PlayerDevicePtr add(const QString &id, int type, int64_t feature, int64_t handle, int channels)
{
    const PlayerDevicePtr d = device(id, type, feature);
    d->online = 1;
    Global::instance()->addRemoteDevice(d, false);
    if (handle)
        DravikImpl::instance()->registerLoginHandle(handle, d);
    if (channels)
        Global::instance()->createChannels(d, channels);
    giveDay(d);
    for (const auto &c : d->channels()) {
        c.second->online = 1;
        giveDay(c.second);
    }
    return d;
}

struct Window
{
    QTemporaryDir folder;
    CDeviceVideoPlayback *page = nullptr;
    RecordWnd *wnd = nullptr;
    QList<PlayerDevicePtr> devices;
    PlayerDevicePtr camera;
    PlayerDevicePtr nvrChannel;

    Window()
    {
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
        if (!useLayerFolder(folder.path()))
            qFatal("the layer's database does not open");
        page = new CDeviceVideoPlayback;
        page->resize(1280, 800);
        page->show();
        wnd = page->replayWindow();
        camera = add(QStringLiteral("cam"), 0, 0, kCamera, 0);
        const PlayerDevicePtr dual = add(QStringLiteral("dual"), 0, 1, kDualLens, 2);
        const PlayerDevicePtr nvr = add(QStringLiteral("nvr"), 1, 0, kNvr, 4);
        const PlayerDevicePtr platform = add(QStringLiteral("P100"), 2, 0, 0, 0);
        nvrChannel = nvr->channel(0);
        for (const PlayerDevicePtr &d : {camera, dual, nvr, platform}) {
            devices << d;
            for (const auto &c : d->channels())
                devices << c.second;
        }
        wnd->download();
        restore();
    }

    // Every input starts from the same window: an answer may have emptied a
    // day, cleared a pane or moved the selection.
    void restore()
    {
        for (const PlayerDevicePtr &d : devices) {
            if (d->dayRecords(kDay).isEmpty())
                giveDay(d);
        }
        if (wnd->paneDevice(0) != camera)
            wnd->assignPane(0, camera);
        if (wnd->paneDevice(1) != nvrChannel)
            wnd->assignPane(1, nvrChannel);
        if (wnd->selectedPane() != 0 || wnd->selectedDevice() != camera)
            wnd->selectPane(0);
    }
};

Window &window()
{
    fuzzsupport::offscreenApplication();
    static Window *w = new Window; // lives to the end, as the window of the running client does
    return *w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    Window &w = window();
    const int number = data[1] | data[2] << 8;
    const QByteArray body = fuzzsupport::text(data + 4, size - 4);
    const int kind = (data[0] >> 2) & 3;
    if (kind < 2) {
        QDravikEvent e(QDravikEvent::AuxResponse);
        const int64_t handles[] = {kCamera, kDualLens, kNvr, kNobody};
        e.handle = handles[data[0] & 3];
        e.code = int64_t(uint32_t(data[3]) << 24 | uint32_t(pick(kAnswers, number)));
        e.result = int8_t(data[3]);
        e.value = body;
        QCoreApplication::sendEvent(w.wnd, &e);
    } else if (kind == 2) {
        QDravikEvent e(QDravikEvent::SdkMessage);
        const int type = pick(kMessages, number);
        e.code = type;
        e.handle = body.size();
        // The disk check comes as a text, the slices' device id beside the payload.
        e.value = type == 3500 ? QVariant(QString::fromUtf8(body)) : QVariant(body);
        e.value2 = QString::fromLatin1(body.left(32));
        QCoreApplication::sendEvent(w.wnd, &e);
    } else {
        QDravikEvent e(QDravikEvent::DeviceEvent);
        e.handle = (data[0] & 1) ? kNvr : kCamera;
        e.code = pick(kDeviceEvents, number);
        e.value = QString::fromUtf8(body);
        QCoreApplication::sendEvent(w.wnd, &e);
    }
    QCoreApplication::sendPostedEvents();
    QNvrWebMessageBox::clearTestRecords();
    w.restore();
    return 0;
}
