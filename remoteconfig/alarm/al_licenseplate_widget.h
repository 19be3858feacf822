#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_LICENSEPLATE_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_LICENSEPLATE_WIDGET_H

#include "smartpageframe.h"

// "License Plate Recognition": the rule, its detection mode, strong light
// suppression, three schedules and the plate rectangle drawn on the live
// preview (answer 1404, set 1405).
class AL_LicensePlate_Widget : public SmartPageFrame
{
    Q_OBJECT
public:
    explicit AL_LicensePlate_Widget(QWidget *parent = nullptr);

    void getRemoteConfigCmd(int64_t loginHandle) override;
    // The set 1405 document of the controls, with the rectangle's plane text.
    QByteArray configText(const QString &coordinates) const;

private slots:
    void onSaveBtnClicked() override;
    void onDefaultBtnClicked() override;

private:
    void refreshFromStore() override;
    bool hasControls() const;
};

#endif
