#include "pagekit.h"

#include "remoteconfigsetting.h"

namespace pagekit {

RemoteConfigSetting *owningDialog(QWidget *page)
{
    for (QWidget *w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->inherits("RemoteConfigSetting"))
            return static_cast<RemoteConfigSetting *>(w);
    }
    return nullptr;
}

} // namespace pagekit
