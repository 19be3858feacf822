// What the main window hands to the live-view page.

#include "mainwindow.h"

#include "mainview.h"
#include "pavolenevent.h"
#include "systemconfigstore.h"

// A player's video decode thread failed (code 9): hardware decoding is
// switched off for good, then the live view reopens its panes.
void MainWindow::handlePlayerEvent(PavolenEvent *event)
{
    const std::unique_ptr<PlayerEventMsg> message = event->takePayload<PlayerEventMsg>();
    if (!message || message->type != 9)
        return;
    BasicConfig basic{};
    if (getSysConfig(CfgBasic, &basic) == 0) {
        basic[BasicHwAccel] = 0;
        setSysConfig(CfgBasic, &basic);
    }
    if (m_mainView)
        m_mainView->funcEventCallBack(message.get());
}
