#include "alarmpages.h"

AL_HumanDetRegionCross_Widget::AL_HumanDetRegionCross_Widget(QWidget *parent)
    : SmartUnbuiltPage(parent, {{Get, 1402}})
{
}

AL_VehicleDetRegionCoss_Widget::AL_VehicleDetRegionCoss_Widget(QWidget *parent)
    : SmartUnbuiltPage(parent, {{Get, 1412}})
{
}
