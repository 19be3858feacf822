// The main window's share of patrol: the settings page restarts it.
#include "mainwindow.h"

#include "csystemconfig.h"

CSystemConfig *MainWindow::createSystemConfig()
{
    auto *page = new CSystemConfig(this);
    connect(page, &CSystemConfig::patrolSettingsSaved, this, [this] { m_live.restartPatrol(); });
    return page;
}
