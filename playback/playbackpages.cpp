/*
 * Wraps each replay window in a page that the main window can hold, and passes the page's calls on
 * to it. hostWindow() builds the content in the constructor; after that the pages reach the window
 * through a QPointer, so calls made once it is closed or destroyed do nothing.
 */
#include "playbackpages.h"

#include "replaywindows.h"

#include "global.h"

#include <QHBoxLayout>

namespace {

// Both pages: the player-device layer set up, then the window as the
// page's only widget.
template <class Window>
Window *hostWindow(QWidget *page)
{
    // The layer is initialised before the window is constructed, so the window's constructor can
    // already rely on it.
    Global::instance()->init();
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The page is the parent, so Qt deletes the window with the page at the latest.
    auto *window = new Window(page);
    layout->addWidget(window);
    return window;
}

} // namespace

CDeviceVideoPlayback::CDeviceVideoPlayback(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CDeviceVideoPlayback"));
    m_window = hostWindow<RecordWnd>(this);
}

CDeviceVideoPlayback::~CDeviceVideoPlayback() = default;

void CDeviceVideoPlayback::adjustLayout()
{
}

void CDeviceVideoPlayback::moveOverlays()
{
    if (m_window)
        m_window->moveOverlays();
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

void CDeviceVideoPlayback::startElectronicZoom()
{
    if (m_window)
        m_window->setElectronicZoom(true);
}

void CDeviceVideoPlayback::stopElectronicZoom()
{
    if (m_window)
        m_window->setElectronicZoom(false);
}

void CDeviceVideoPlayback::closeReplayWindow()
{
    if (!m_window)
        return;
    m_window->stopAllReplay();
    m_window->closeWindow();
    m_window->hide();
    // The window is hidden and forgotten but not deleted here; it remains a child of the page.
    // From now on isDownloading() answers false and replayWindow() null.
    m_window = nullptr;
}

CLocalVideoPlayback::CLocalVideoPlayback(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CLocalVideoPlayback"));
    m_window = hostWindow<LocalVideoReplayWnd>(this);
}

CLocalVideoPlayback::~CLocalVideoPlayback() = default;

void CLocalVideoPlayback::adjustLayout()
{
}

void CLocalVideoPlayback::moveOverlays()
{
    if (m_window)
        m_window->moveOverlays();
}

void CLocalVideoPlayback::startElectronicZoom()
{
    if (m_window)
        m_window->setElectronicZoom(true);
}

void CLocalVideoPlayback::stopElectronicZoom()
{
    if (m_window)
        m_window->setElectronicZoom(false);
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
    // Unlike the remote page, this one deletes its window at once. The QPointer becomes null by
    // itself, so a second call returns early.
    delete m_window.data();
}

