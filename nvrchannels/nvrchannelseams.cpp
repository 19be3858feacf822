#include "nvrchannelseams.h"

#include "sdkcore.h"

#include <QThread>

namespace NvrChannelSeams {

namespace {
SelectorFactory &selectorFactory()
{
    static SelectorFactory factory;
    return factory;
}

std::function<void(int)> &waiter()
{
    static std::function<void(int)> w;
    return w;
}

DeviceRegistry *g_testRegistry = nullptr;
} // namespace

void setSelectorFactory(SelectorFactory factory)
{
    selectorFactory() = std::move(factory);
}

ChannelCopySelector *makeSelector(QWidget *owner)
{
    return selectorFactory() ? selectorFactory()(owner) : nullptr;
}

void wait(int ms)
{
    if (waiter())
        waiter()(ms);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

void setWaiter(std::function<void(int)> w)
{
    waiter() = std::move(w);
}

DeviceRegistry *registry()
{
    if (g_testRegistry)
        return g_testRegistry;
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

void setRegistry(DeviceRegistry *registry)
{
    g_testRegistry = registry;
}

} // namespace NvrChannelSeams
