#include "alarmpages.h"

AL_HumanDetRegionCross_Widget::AL_HumanDetRegionCross_Widget(QWidget *parent)
    : SmartUnbuiltPage(parent, {{Get, 1402}})
{
}

// The rule of an installed algorithm is asked for by its id.
AL_HighParabola_Widget::AL_HighParabola_Widget(QWidget *parent)
    : SmartUnbuiltPage(parent, {{Get, 1429, "<config algorithmId=\"HA\"/>"}})
{
}

AL_VehicleDetRegionCoss_Widget::AL_VehicleDetRegionCoss_Widget(QWidget *parent)
    : SmartUnbuiltPage(parent, {{Get, 1412}})
{
}
