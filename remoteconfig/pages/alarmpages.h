#ifndef PAVOLEN_REMOTECONFIG_ALARMPAGES_H
#define PAVOLEN_REMOTECONFIG_ALARMPAGES_H

#include "al_facerec_widget.h"
#include "al_highparabola_widget.h"
#include "al_humandetection_widget.h"
#include "al_humandetregioncross_widget.h"
#include "al_humanoidalarm_widget.h"
#include "al_ioinput_widget.h"
#include "al_licenseplate_widget.h"
#include "al_vehicledetregioncoss_widget.h"
#include "al_movedetect_widget.h"

// The alarm and smart-analysis pages of the configuration dialog, built in
// remoteconfig/alarm.

#endif
