#include "alarmpages.h"

AL_VehicleDetRegionCoss_Widget::AL_VehicleDetRegionCoss_Widget(QWidget *parent)
    : SmartUnbuiltPage(parent, {{Get, 1412}})
{
}
