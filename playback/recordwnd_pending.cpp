// Download, capture, manual recording and the record-type filter of the
// remote playback window: their slots are in place so the window's controls
// are wired, and do nothing yet beyond ending a download.

#include "recordwnd.h"

#include <QPoint>

void RecordWnd::onDeviceEvent(int64_t, int, const QString &)
{
}

void RecordWnd::onDownloadProgress(const QByteArray &)
{
}

void RecordWnd::onDownloadResult(const PlayerDevicePtr &, int, const QByteArray &)
{
}

void RecordWnd::updateDownloadControls(const PlayerDevicePtr &)
{
}

void RecordWnd::stopManualRecord(const PlayerDevicePtr &)
{
}

void RecordWnd::onBtnStartDownoadClicked(bool)
{
}

void RecordWnd::onBtnEndDownoadClicked(bool)
{
    m_downloadTimer->stop();
    m_downloadDevice.reset();
}

void RecordWnd::onStartDownloadTimeout()
{
}

void RecordWnd::onBtnCaptureClicked(bool)
{
}

void RecordWnd::onBtnManualRecordClicked(bool)
{
}

void RecordWnd::onCaptured(char *, int, int, int *, int, char *, int)
{
}

void RecordWnd::onRenderCustomContextMenuRequested(const QPoint &)
{
}

void RecordWnd::onBtnOrdinaryClicked(bool)
{
}

void RecordWnd::onBtnMoveClicked(bool)
{
}

void RecordWnd::onBtnAlarmClicked(bool)
{
}

void RecordWnd::onBtnVehicleShapeClicked(bool)
{
}

void RecordWnd::onBtnHumanShapeClicked(bool)
{
}

void RecordWnd::onBtnLicensePlateClicked(bool)
{
}

void RecordWnd::onBtnHumanFaceClicked(bool)
{
}

void RecordWnd::onBtnAnimalClicked(bool)
{
}

void RecordWnd::onBtnHighParabolaClicked(bool)
{
}
