// The remote playback window's record download: the "Record Backup" group
// drives the window's one RecordDownload, which reports back into the
// group's labels and the hint box.

#include "recordwnd.h"

#include "global.h"
#include "qnvrwebmessagebox.h"
#include "recorddownload.h"
#include "timeline.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>

RecordDownload *RecordWnd::download()
{
    if (m_download)
        return m_download;
    m_download = new RecordDownload(this);
    RecordDownload::Hooks hooks;
    hooks.showHint = [this](const QString &title, const QString &text) { showMessage(title, text); };
    hooks.hintVisible = [this] { return m_msgBox->isVisible(); };
    hooks.ask = [this](const QString &title, const QString &text) {
        m_msgBox->setTitle(title);
        m_msgBox->setText(text);
        m_msgBox->setCancelVisible(true);
        const int answer = m_msgBox->exec();
        m_msgBox->setCancelVisible(false);
        return answer == 1;
    };
    hooks.stopReplay = [this] { onBtnStopClicked(true); };
    hooks.lastRecordEnd = [this] { return int64_t(m_timeLine->lastRecordEnd()); };
    m_download->setHooks(hooks);
    connect(m_download, &RecordDownload::progressText, m_lblProgress, &QLabel::setText);
    connect(m_download, &RecordDownload::deviceText, this, [this](const QString &text) {
        m_lblBackup->setText(m_lblBackup->fontMetrics().elidedText(text, Qt::ElideRight, m_lblBackup->width()));
    });
    connect(m_download, &RecordDownload::downloadingChanged, this, [this] {
        m_downloadDevice = m_download->downloadingDevice();
        if (m_downloadDevice)
            m_backupId = m_downloadDevice->serialId;
    });
    return m_download;
}

void RecordWnd::onBtnStartDownoadClicked(bool)
{
    // The download's own checks come in order: a device chosen, none
    // running, then the span.
    PlayerDevicePtr dev = m_downloadDevice;
    if (!m_selectedId.isEmpty() && !dev) {
        dev = Global::instance()->findDevice(m_selectedId);
        if (!dev)
            return;
    }
    download()->start(dev, m_editStartTime->dateTime(), m_editEndTime->dateTime());
}

void RecordWnd::onBtnEndDownoadClicked(bool)
{
    if (m_download)
        m_download->stop();
}

void RecordWnd::onStartDownloadTimeout()
{
    if (m_download)
        m_download->onWatchdog();
}

void RecordWnd::onDeviceEvent(int64_t handle, int code, const QString &text)
{
    if (m_download)
        m_download->onDeviceEvent(handle, code, text);
}

void RecordWnd::onDownloadProgress(const QByteArray &message)
{
    // Platform message 8237: the XML text 36 bytes in.
    if (message.size() <= 36 || !m_download)
        return;
    const QByteArray xml = message.mid(36);
    m_download->onProgress(QString::fromUtf8(xml.constData(), int(qstrnlen(xml.constData(), uint(xml.size())))));
}

void RecordWnd::onDownloadResult(const PlayerDevicePtr &, int result, const QByteArray &)
{
    if (m_download)
        m_download->onDownloadResult(result);
}

void RecordWnd::updateDownloadControls(const PlayerDevicePtr &dev)
{
    // The labels of an ended download go when another device is chosen; a
    // running download keeps them, whatever is chosen meanwhile.
    if (!m_downloadDevice && !m_backupId.isEmpty() && (!dev || dev->serialId != m_backupId)) {
        m_backupId.clear();
        m_lblBackup->clear();
        m_lblProgress->clear();
    }
    const bool on = RecordDownload::controlsEnabled(dev);
    m_editStartTime->setEnabled(on);
    m_editEndTime->setEnabled(on);
    m_btnStartDownload->setEnabled(on);
    m_btnEndDownload->setEnabled(on);
}
