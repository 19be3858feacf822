#ifndef PAVOLEN_REMOTECONFIG_NETWORKPAGES_H
#define PAVOLEN_REMOTECONFIG_NETWORKPAGES_H

#include "unbuiltpage.h"

#include "nw_ethernet_widget.h"

#include <string>

// The network pages of the configuration dialog, in the form the dialog
// drives them until they are built.

// A page whose save changes the device's network: after the device took the
// set, restartNetwork sends system control 1027 on the page's channel.
class NetworkUnbuiltPage : public UnbuiltPage
{
    Q_OBJECT
public:
    using UnbuiltPage::UnbuiltPage;
public slots:
    void restartNetwork();
};

class NW_NetWorkStatus_Widget : public UnbuiltPage
{
    Q_OBJECT
public:
    explicit NW_NetWorkStatus_Widget(QWidget *parent);
    int devMType() const { return m_devMType; }
public slots:
    void onRefreshUI() { countRefresh(); }
    void onShowUI(int devMType) { m_devMType = devMType; }
private:
    int m_devMType = 0;
};

// The cloud host page.
class NW_Ptz_Widget : public NetworkUnbuiltPage
{
    Q_OBJECT
public:
    explicit NW_Ptz_Widget(QWidget *parent);
public slots:
    void onRefreshUI() { countRefresh(); }
    // Writes the password typed on the page (UTF-8) into *target.
    void copyPasswordTo(std::string *target);
};

class NW_Meida_Widget : public NetworkUnbuiltPage
{
    Q_OBJECT
public:
    NW_Meida_Widget(QWidget *parent, DeviceCapability *capability);
public slots:
    void onRefreshUI() { countRefresh(); }
};

// Speaks to the device itself (-1) whatever the dialog's channel.
class NW_GB28181_Widget : public NetworkUnbuiltPage
{
    Q_OBJECT
public:
    explicit NW_GB28181_Widget(QWidget *parent);
public slots:
    void onRefreshUI() { countRefresh(); }
};

#endif
