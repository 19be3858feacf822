// The grid owns the NVR configuration window: it builds it once, hidden,
// when first asked for, and the device list and the panes' menus open it.
// The window itself comes from above (setNvrConfigHooks).
#include "mainviewvideowidget.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "dropshadowwidget.h"
#include "sdkcore.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
MainviewVideoWidget::NvrConfigHooks &nvrConfigHooks()
{
    static MainviewVideoWidget::NvrConfigHooks hooks;
    return hooks;
}
} // namespace

void MainviewVideoWidget::setNvrConfigHooks(const NvrConfigHooks &hooks)
{
    nvrConfigHooks() = hooks;
}

DropShadowWidget *MainviewVideoWidget::nvrConfig()
{
    if (!m_nvrConfig && nvrConfigHooks().create)
        m_nvrConfig = nvrConfigHooks().create(this);
    return m_nvrConfig;
}

DRV_DEV_INFO *MainviewVideoWidget::nvrRecordOf(const DRV_DEV_INFO *record)
{
    DeviceRegistry *reg = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!record || !reg)
        return nullptr;
    // On the LAN a channel's record carries the NVR's id; under the platform
    // log-in its own key "<NVR>-CH-<n>".
    QString key = QString::fromUtf8(fieldText(record->devId));
    DRV_DEV_INFO *nvr = nullptr;
    reg->findDevice(key, &nvr);
    if (nvr && nvr->channel == 0)
        return nvr;
    const int cut = key.lastIndexOf(QLatin1String("-CH-"));
    if (cut <= 0)
        return nullptr;
    nvr = nullptr;
    reg->findDevice(key.left(cut), &nvr);
    return nvr && nvr->channel == 0 ? nvr : nullptr;
}

void MainviewVideoWidget::openNvrConfig(DRV_DEV_INFO *nvr, int channel, int tab)
{
    if (!nvr || !nvrConfig() || !nvrConfigHooks().bind)
        return;
    nvrConfigHooks().bind(m_nvrConfig, nvr, channel, tab);
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        m_nvrConfig->move((area.width() - m_nvrConfig->width()) / 2 + area.left(),
                          (area.height() - m_nvrConfig->height()) / 2);
    }
    // The flag keeps the panes' menus from opening a second window; it is
    // cleared however the window ends (close button or Escape).
    setDialogOpen(true);
    m_nvrConfig->exec();
    setDialogOpen(false);
}
