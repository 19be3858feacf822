#include "playbackpages.h"

#include "replaywindows.h"

CDeviceVideoPlayback::CDeviceVideoPlayback(QWidget *parent)
    : QWidget(parent)
    , m_window(new RecordWnd(this))
{
    setObjectName(QStringLiteral("CDeviceVideoPlayback"));
}

CDeviceVideoPlayback::~CDeviceVideoPlayback() = default;

void CDeviceVideoPlayback::adjustLayout()
{
}

void CDeviceVideoPlayback::moveOverlays()
{
}

bool CDeviceVideoPlayback::isDownloading() const
{
    return m_window && m_window->isDownloading();
}

void CDeviceVideoPlayback::stopAllReplay()
{
    if (m_window)
        m_window->stopAllReplay();
}

void CDeviceVideoPlayback::closeReplayWindow()
{
    if (!m_window)
        return;
    m_window->stopAllReplay();
    m_window->close();
    delete m_window.data();
}

void CDeviceVideoPlayback::resizeEvent(QResizeEvent *)
{
    if (m_window)
        m_window->setGeometry(rect());
}

CLocalVideoPlayback::CLocalVideoPlayback(QWidget *parent)
    : QWidget(parent)
    , m_window(new LocalVideoReplayWnd(this))
{
    setObjectName(QStringLiteral("CLocalVideoPlayback"));
}

CLocalVideoPlayback::~CLocalVideoPlayback() = default;

void CLocalVideoPlayback::adjustLayout()
{
}

void CLocalVideoPlayback::moveOverlays()
{
}

void CLocalVideoPlayback::stopAllReplay()
{
    if (m_window)
        m_window->stopAllReplay();
}

void CLocalVideoPlayback::closeReplayWindow()
{
    if (!m_window)
        return;
    m_window->stopAllReplay();
    m_window->closeWindow();
    delete m_window.data();
}

void CLocalVideoPlayback::resizeEvent(QResizeEvent *)
{
    if (m_window)
        m_window->setGeometry(rect());
}
