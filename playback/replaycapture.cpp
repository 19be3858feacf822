/*
 * Turns a pane's YUV frame into a file, has the device library record a replay, and builds the
 * result message and the pane menu. Both recording functions choose the library call by loginType:
 * by serial number for 1, by login handle otherwise. They share the device's manualRecording flag,
 * which a start must set before a stop does anything.
 */
#include "replaycapture.h"

#include "dravikimpl.h"
#include "global.h"

#include <dravik.h>

#include "qnvrwebmessagebox.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMenu>

#include <vector>

bool saveCapturedFrame(const QString &path, int width, int height, const int *, int frameFormat,
                       const char *data, int size)
{
    if (path.isEmpty() || !data || size <= 0)
        return false;
    // Raw output comes before the size checks, so width and height play no part in it.
    if (path.endsWith(QLatin1String(".yuv"), Qt::CaseInsensitive)) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite | QIODevice::Truncate) && file.write(data, size) == size;
    }
    // The upper limit also bounds the RGB buffer below: 16384 x 16384 x 3 bytes is 768 MiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return false;
    // An odd height rounds the colour rows up, so 5 rows of Y go with 3 of colour. A 1920 x 1080
    // frame needs 2073600 bytes of Y and 2 x 960 x 540 of colour, 3110400 in all.
    const qint64 halfHeight = (height + 1) / 2;
    std::vector<uchar> rgb(size_t(width) * size_t(height) * 3);
    auto impl = DravikImpl::instance();
    int ret;
    // The cell packs the picture without row padding whatever line sizes the
    // decoder had: Y, then V and U (three planes) or the U,V pairs.
    if (qint64(width) * height + 2 * qint64(width / 2) * halfHeight > size)
        return false;
    if (frameFormat != 0) {
        int packed[4] = {width, width / 2, width / 2, 0};
        ret = impl->yuvToRgbStrided(width, height, packed, data, rgb.data(), 24);
    } else {
        ret = impl->yuvToRgb(width, height, data, rgb.data());
    }
    if (ret != 0)
        return false;
    // QImage uses the buffer without copying it, so rgb must live until save returns. The row
    // length is given because QImage otherwise expects rows aligned to 4 bytes, and a width of
    // 1918 makes rows of 5754.
    const QImage image(rgb.data(), width, height, width * 3, QImage::Format_RGB888);
    return image.save(path);
}

int startReplayRecording(const PlayerDevicePtr &device, const QString &folder)
{
    if (!device)
        return -1;
    const QByteArray path = folder.toLocal8Bit();
    const int ret = Global::instance()->loginType == 1
                        ? QX_StartRecord(device->serialId.toUtf8().constData(), path.constData(), 60000)
                        : QX_Loc_StartReplayRecord(device->loginHandle, path.constData());
    // The flag is set only on success, so a refused start leaves nothing for stopReplayRecording
    // to end.
    if (ret == 0)
        device->manualRecording = 1;
    return ret;
}

int stopReplayRecording(const PlayerDevicePtr &device)
{
    if (!device || !device->manualRecording)
        return -1;
    device->manualRecording = 0;
    return Global::instance()->loginType == 1 ? QX_StopRecord(device->serialId.toUtf8().constData())
                                              : QX_Loc_StopReplayRecord(device->loginHandle);
}

void showCaptureResult(QNvrWebMessageBox *box, const QString &path, bool saved)
{
    if (saved) {
        box->setTitle(QCoreApplication::translate("ReplayCapture", "prompt"));
        box->setText(QCoreApplication::translate("ReplayCapture", "Save path:%1").arg(path));
    } else {
        box->setTitle(QCoreApplication::translate("ReplayCapture", "Hint"));
        box->setText(QCoreApplication::translate("ReplayCapture", "Failed to save the picture"));
    }
    box->show();
}

void execPaneMenu(QObject *window, int displayMode, bool browse, const QPoint &globalPos)
{
    // The slots are connected by name, so the compiler does not check that the window has them;
    // renaming one there breaks its entry at run time.
    QMenu menu;
    if (displayMode == 4)
        menu.addAction(QCoreApplication::translate("ReplayCapture", "Full screen display"), window,
                       SLOT(onActFullMode()));
    else
        menu.addAction(QCoreApplication::translate("ReplayCapture", "Standard display"), window,
                       SLOT(onActStandardMode()));
    menu.addAction(QCoreApplication::translate("ReplayCapture", "Capture"), window, SLOT(onActCapture()));
    if (browse)
        menu.addAction(QCoreApplication::translate("ReplayCapture", "Browse the catalog"), window,
                       SLOT(onOpenDirectory()));
    // exec returns only once the menu has closed, which lets the menu live on the stack.
    menu.exec(globalPos);
}
