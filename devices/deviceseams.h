#ifndef PAVOLEN_DEVICES_DEVICESEAMS_H
#define PAVOLEN_DEVICES_DEVICESEAMS_H

#include <netadapters.h>

#include <QObject>

#include <functional>
#include <vector>

// What the device pages take from outside and tests replace: the pace of
// their waits, the computer's addresses and the receiver of the events that
// go to the main window.
namespace DeviceSeams {

// A wait of `ms` milliseconds as the pages run it: ms * percent / 100 with
// the pace in percent (100 unless a test set another), at least 1.
int waitMs(int ms);
void setPacePercent(int percent);

// The computer's IPv4 addresses (getLocalNetInfo unless replaced).
using LocalNetProvider = std::function<void(std::vector<NetAdapterInfo> &list)>;
void readLocalNets(std::vector<NetAdapterInfo> &list);
void setLocalNetProvider(LocalNetProvider provider);

// Where the pages send events 1007, 1008 and 1021: the given object, or
// `page`'s top-level window when none was set.
QObject *eventTarget(QWidget *page);
void setEventTarget(QObject *target);

} // namespace DeviceSeams

#endif
