#ifndef PAVOLEN_REMOTECONFIG_NETWORKPAGES_H
#define PAVOLEN_REMOTECONFIG_NETWORKPAGES_H

// The network pages of the configuration dialog (remoteconfig/network/).
#include "nw_ethernet_widget.h"
#include "nw_gb28181_widget.h"
#include "nw_meida_widget.h"
#include "nw_networkstatus_widget.h"
#include "nw_ptz_widget.h"

#endif
