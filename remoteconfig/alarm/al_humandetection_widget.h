#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_HUMANDETECTION_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_HUMANDETECTION_WIDGET_H

#include "smartpageframe.h"

// "Humanoid detection" of a camera with human-form detection: the rule, the
// detection box, and the light and audible alarms with their schedules
// (answer 1417, set 1416). No preview.
class AL_HumanDetection_Widget : public SmartPageFrame
{
    Q_OBJECT
public:
    explicit AL_HumanDetection_Widget(QWidget *parent = nullptr);

    void getRemoteConfigCmd(int64_t loginHandle) override;
    // The set 1416 document of the controls.
    QByteArray configText() const;

private slots:
    void onSaveBtnClicked() override;
    void onDefaultBtnClicked() override;

private:
    void refreshFromStore() override;
    bool hasControls() const;
};

#endif
