#ifndef PAVOLEN_REMOTECONFIG_SYSTEMPAGES_H
#define PAVOLEN_REMOTECONFIG_SYSTEMPAGES_H

// The system pages of the configuration dialog (remoteconfig/network/).
#include "sy_account_widget.h"
#include "sy_clocktime_widget.h"
#include "sy_devlanguage_widget.h"
#include "sy_log_widget.h"
#include "sy_systemmaintain_widget.h"
#include "sy_timemaintain_widget.h"
#include "sy_versioninfor_widget.h"

#endif
