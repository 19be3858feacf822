// Fuzz target: arbitrary bytes as what a drive holds of the client's own
// recordings of one day: the day folder's record.idx (the minute types) and
// the names of its files, read by the layer's day and month scans as the
// local playback asks for them. Every file is a hard link to one real
// two-second recording, so that each name that passes reaches the index.
//
// The first byte: bit 0 leaves record.idx out, bits 1-2 the media type
// asked for (audio and video, video only, any), bits 3-4 the stream (any,
// first, second), bit 5 the month scan too. The rest: the index bytes up to
// the first NUL, then one file name per line (names with '/' or of more
// than 200 bytes are no file names and are passed over).
#include "dravikimpl.h"
#include "draviktask.h"
#include "fuzzsupport.h"
#include "global.h"
#include "playerdevice.h"
#include "volumetable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include <unistd.h>

namespace {

const QString kAddress = QStringLiteral("127.0.0.99");
const QString kDay = QStringLiteral("20260105");

struct Drive
{
    QTemporaryDir root;
    QString recording;
    QString day;
    PlayerDevicePtr device;

    Drive()
    {
        recording = root.filePath(QStringLiteral("recording.mp4"));
        if (!QFile::copy(QStringLiteral(PAVOLEN_RECORDING), recording))
            qFatal("no recording to link the day's files to");
        VolumeTable::instance().setVolume(QLatin1Char('D'), root.filePath(QStringLiteral("D")));
        day = root.filePath(QStringLiteral("D/record/") + safeFolderName(kAddress) + QLatin1Char('/') + kDay);
        device = std::make_shared<PlayerDevice>();
        device->serialId = QStringLiteral("HX-") + kAddress;
        device->connInfo.address = kAddress.toLatin1();
        device->localPlayback = 1;
        device->loginBorrowed = 1;
        Global::instance()->addLocalDevice(device, false);
    }
};

Drive &drive()
{
    fuzzsupport::quiet();
    static Drive *d = new Drive; // lives to the end: libFuzzer exits without unwinding
    return *d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    Drive &d = drive();
    QDir(d.day).removeRecursively();
    if (!QDir().mkpath(d.day))
        return 0;
    const QByteArray none;
    const fuzzsupport::TwoTexts texts = fuzzsupport::twoTexts(data + 1, size - 1, &none);
    if (!(data[0] & 1)) {
        QFile idx(d.day + QStringLiteral("/record.idx"));
        if (!idx.open(QIODevice::WriteOnly) || idx.write(texts.first) != texts.first.size())
            return 0;
    }
    const QByteArray recording = QFile::encodeName(d.recording);
    for (const QByteArray &name : texts.second.split('\n')) {
        if (name.isEmpty() || name.contains('/') || name.size() > 200 || name == "." || name == "..")
            continue;
        ::link(recording.constData(), (QFile::encodeName(d.day) + '/' + name).constData());
    }
    const int media[] = {0, 1, 10, 10};
    d.device->mediaTypeIndex = media[(data[0] >> 1) & 3];
    d.device->queryStreamIndex = (data[0] >> 3) & 3;
    DravikTask *task = Global::instance()->taskB;
    task->scanLocalDay(d.device->serialId, kDay);
    if (data[0] & 0x20)
        task->scanLocalMonth(d.device->serialId, kDay);
    // Every input starts from an empty day.
    d.device->clearDayRecords();
    return 0;
}
