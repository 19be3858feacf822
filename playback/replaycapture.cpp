#include "replaycapture.h"

#include "dravikimpl.h"
#include "global.h"

#include <dravik.h>

#include <QFile>
#include <QImage>

#include <vector>

bool saveCapturedFrame(const QString &path, int width, int height, const int *lineSizes, int frameFormat,
                       const char *data, int size)
{
    if (path.isEmpty() || !data || size <= 0)
        return false;
    if (path.endsWith(QLatin1String(".yuv"), Qt::CaseInsensitive)) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite | QIODevice::Truncate) && file.write(data, size) == size;
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return false;
    const qint64 halfHeight = (height + 1) / 2;
    std::vector<uchar> rgb(size_t(width) * size_t(height) * 3);
    auto impl = DravikImpl::instance();
    int ret;
    if (frameFormat != 0) {
        if (!lineSizes || lineSizes[0] < width || lineSizes[1] < width / 2 || lineSizes[2] < width / 2)
            return false;
        const qint64 need = qint64(lineSizes[0]) * height + qint64(lineSizes[1] + lineSizes[2]) * halfHeight;
        if (need > size)
            return false;
        int sizes[4] = {lineSizes[0], lineSizes[1], lineSizes[2], 0};
        ret = impl->yuvToRgbStrided(width, height, sizes, data, rgb.data(), 24);
    } else {
        if (qint64(width) * height * 3 / 2 > size)
            return false;
        ret = impl->yuvToRgb(width, height, data, rgb.data());
    }
    if (ret != 0)
        return false;
    const QImage image(rgb.data(), width, height, width * 3, QImage::Format_RGB888);
    return image.save(path);
}

int startManualRecord(const PlayerDevicePtr &device, const QString &folder)
{
    if (!device)
        return -1;
    const QByteArray path = folder.toLocal8Bit();
    const int ret = Global::instance()->loginType == 1
                        ? QX_StartRecord(device->serialId.toUtf8().constData(), path.constData(), 60000)
                        : QX_Loc_StartReplayRecord(device->loginHandle, path.constData());
    if (ret == 0)
        device->manualRecording = 1;
    return ret;
}

int stopManualRecord(const PlayerDevicePtr &device)
{
    if (!device || !device->manualRecording)
        return -1;
    device->manualRecording = 0;
    return Global::instance()->loginType == 1 ? QX_StopRecord(device->serialId.toUtf8().constData())
                                              : QX_Loc_StopReplayRecord(device->loginHandle);
}
