#ifndef PAVOLEN_REMOTECONFIG_NETWORK_PAGEKIT_H
#define PAVOLEN_REMOTECONFIG_NETWORK_PAGEKIT_H

#include "pagewidgets.h"

class RemoteConfigSetting;

// What only the network and system pages need besides the shared page
// widgets.
namespace pagekit {

// The configuration dialog a page lives in (the page sits in the dialog's
// page stack), found by class name so this library needs nothing of the
// dialog's but its header; null outside one.
RemoteConfigSetting *owningDialog(QWidget *page);

} // namespace pagekit

#endif
