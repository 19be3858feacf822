/*
 * Registers two callbacks with the live view: one creates a hidden configuration window under the
 * grid, the other binds that window to an NVR and channel before it selects the tab.
 */
#include "nvrconfiglivehooks.h"

#include "cnvrconfig.h"
#include "mainviewvideowidget.h"

void installNvrConfigInLiveView()
{
    MainviewVideoWidget::NvrConfigHooks hooks;
    hooks.create = [](QWidget *grid) -> DropShadowWidget * {
        auto *window = new CNVRConfig(grid);
        window->layoutUi();
        window->hide();
        return window;
    };
    hooks.bind = [](DropShadowWidget *window, DRV_DEV_INFO *nvr, int channel, int tab) {
        auto *config = qobject_cast<CNVRConfig *>(window);
        if (!config)
            return;
        config->setDevice(nvr, channel);
        config->setTabIndex(-1);
        config->setCurrentTab(tab);
    };
    MainviewVideoWidget::setNvrConfigHooks(hooks);
}
