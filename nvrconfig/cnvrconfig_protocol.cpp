// The window's side of the NVR protocol: binding a device, the requests a
// shown page sends, and handing each answer to the page that reads it.
#include "cnvrconfig.h"

#include "devinfo.h"
#include "nvrconfigpage.h"

void CNVRConfig::setDevice(DRV_DEV_INFO *device, int channel)
{
    const bool otherDevice = device != m_device;
    m_device = device;
    m_channel = channel;
    if (!device)
        return;
    QList<NvrNavEntry> &network = m_groups[NvrTabNetwork];
    const auto hasGb = [&network] {
        for (const NvrNavEntry &e : qAsConst(network)) {
            if (e.id == NvrPageGb28181)
                return true;
        }
        return false;
    };
    if (device->gb28181Nvr) {
        if (!hasGb())
            network.append({NvrPageGb28181, tr("GB28181")});
    } else {
        network.erase(std::remove_if(network.begin(), network.end(),
                                     [](const NvrNavEntry &e) { return e.id == NvrPageGb28181; }),
                      network.end());
    }
    for (NvrConfigPage *page : qAsConst(m_pageOrder)) {
        // What a page showed for another NVR is never saved to this one.
        if (otherDevice)
            page->forgetAnswers();
        page->deviceBound(device);
    }
}

void CNVRConfig::showPage(int pageId)
{
    for (NvrConfigPage *page : qAsConst(m_pageOrder))
        page->hide();
    NvrConfigPage *page = m_pages.value(pageId);
    if (!page) {
        m_shownPage = 0;
        return;
    }
    if (m_device)
        page->requestData(m_device);
    page->show();
    m_shownPage = pageId;
    page->pageShown(m_device, m_channel);
}

void CNVRConfig::onConfigResponse(const char *text, int command)
{
    // The whole answer word: a failed answer matches no command.
    for (NvrConfigPage *page : qAsConst(m_pageOrder)) {
        if (page->answerCommands().contains(command)) {
            page->onAnswer(command, text);
            return;
        }
    }
}

void CNVRConfig::setMultipleIpMode(bool mode)
{
    for (NvrConfigPage *page : qAsConst(m_pageOrder))
        page->multipleIpModeChanged(mode);
}
