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

// A green group of a fixed size that grows, and only as far as needed, when
// its rows need more room than that size (longer texts, a larger font): the
// group is refitted whenever its layout asks for it.
QGroupBox *makeRoomyGroup(const QString &title, QWidget *parent, int width, int height);
// The same for a group that already exists: its present size is the least.
void keepRoomFor(QWidget *group);
// A scroll area holding `group` at the top left: as tall as the group where
// the page has the room, scrolling it vertically where the page has not, so
// that a tall group on a small screen is neither squeezed nor cut. It asks
// for room for its scroll bar beside the group.
QWidget *makeScrollingHolder(QWidget *group, QWidget *page);

} // namespace pagekit

#endif
