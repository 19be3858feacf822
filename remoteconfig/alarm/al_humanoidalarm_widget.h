#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_HUMANOIDALARM_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_HUMANOIDALARM_WIDGET_H

#include "smartpageframe.h"

// "Humanoid detection" of an IoT camera: what it does when it sees a
// humanoid — light, audible, push, tracking and red-and-blue-light actions
// with their schedules (extended get 1522, set 1523). No preview.
class AL_HumanoidAlarm_Widget : public SmartPageFrame
{
    Q_OBJECT
public:
    explicit AL_HumanoidAlarm_Widget(QWidget *parent = nullptr);

    void getRemoteConfigCmd(int64_t loginHandle) override;
    // The set 1523 document of the controls.
    QByteArray configText() const;

private slots:
    void onSaveBtnClicked() override;
    void onDefaultBtnClicked() override;

private:
    void refreshFromStore() override;
    void applyStoredSwitches();
    bool hasControls() const;
};

#endif
