#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_VEHICLEDETREGIONCOSS_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_VEHICLEDETREGIONCOSS_WIDGET_H

#include "regioncrossframe.h"

// "Vehicle shape detection": vehicle region intrusion and line crossing with
// their schedules and the alarm push schedule (answer 1412, set 1413).
class AL_VehicleDetRegionCoss_Widget : public RegionCrossFrame
{
    Q_OBJECT
public:
    explicit AL_VehicleDetRegionCoss_Widget(QWidget *parent = nullptr);

    void getRemoteConfigCmd(int64_t loginHandle) override;

public slots:
    // kind: 10 region, 11 line crossing
    void onRefreshUI(int kind);

private slots:
    void onSaveBtnClicked() override;
    void onDefaultBtnClicked() override;

protected:
    void buildGroupContent(QHBoxLayout *box) override;

private:
    void refreshPush(AL_ItemWidgetFactory *target);
    void save(bool region);
};

#endif
