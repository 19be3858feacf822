// The main window's links to the playback pages: the live view's
// electronic-zoom button drives the panes of both playback windows, and a
// remote replay under a platform log-in takes the platform streams over.

#include "mainwindow.h"

#include "mainview.h"
#include "mainviewconsoleform.h"
#include "playbackpages.h"

#include <QPointer>

void MainWindow::connectPlaybackPages()
{
    RecordWnd::setLiveViewRelease([window = QPointer<MainWindow>(this)] {
        if (window)
            window->releaseLiveViewForReplay();
    });
    MainViewConsoleForm *console = m_mainView ? m_mainView->consoleForm() : nullptr;
    if (!console)
        return;
    connect(console, &MainViewConsoleForm::electronicZoomChanged, this,
            [this](bool on) {
                if (m_remotePlayback)
                    on ? m_remotePlayback->startElectronicZoom() : m_remotePlayback->stopElectronicZoom();
                if (m_localPlayback)
                    on ? m_localPlayback->startElectronicZoom() : m_localPlayback->stopElectronicZoom();
            });
}
