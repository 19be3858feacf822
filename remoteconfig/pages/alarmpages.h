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
#include "unbuiltpage.h"

// The alarm and smart-analysis pages of the configuration dialog, in the
// form the dialog drives them until they are built.

// The smart-analysis pages also take the device's model type (answer 1030).
class SmartUnbuiltPage : public UnbuiltPage
{
    Q_OBJECT
public:
    using UnbuiltPage::UnbuiltPage;
    int devMType() const { return m_devMType; }
public slots:
    void setDevMType(int type) { m_devMType = type; }
private:
    int m_devMType = 0;
};

#endif
