/*
 * Keeps the process-wide values the channel dialogs read: the selector factory, two search times
 * and a registry override. Each setter replaces its value for later calls.
 */
#include "nvrchannelseams.h"

#include "sdkcore.h"

namespace NvrChannelSeams {

namespace {
SelectorFactory &selectorFactory()
{
    // Built on first use, so a factory can be set even during static initialisation.
    static SelectorFactory factory;
    return factory;
}

DeviceRegistry *g_testRegistry = nullptr;
int g_collectMs = 10000;
int g_quietMs = 3000;
} // namespace

void setSelectorFactory(SelectorFactory factory)
{
    selectorFactory() = std::move(factory);
}

ChannelCopySelector *makeSelector(QWidget *owner)
{
    return selectorFactory() ? selectorFactory()(owner) : nullptr;
}

int searchCollectMs()
{
    return g_collectMs;
}

int searchQuietMs()
{
    return g_quietMs;
}

void setSearchTiming(int collectMs, int quietMs)
{
    g_collectMs = collectMs;
    g_quietMs = quietMs;
}

DeviceRegistry *registry()
{
    // A set registry wins; setting null brings back the core's.
    if (g_testRegistry)
        return g_testRegistry;
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

void setRegistry(DeviceRegistry *registry)
{
    g_testRegistry = registry;
}

} // namespace NvrChannelSeams
