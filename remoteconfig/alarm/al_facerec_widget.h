#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_FACEREC_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_FACEREC_WIDGET_H

#include "smartpageframe.h"

// "Face recognition": the rule, its three schedules and the detection
// rectangle drawn on the live preview (answer 1407, set 1408).
class AL_FaceRec_Widget : public SmartPageFrame
{
    Q_OBJECT
public:
    explicit AL_FaceRec_Widget(QWidget *parent = nullptr);

    void getRemoteConfigCmd(int64_t loginHandle) override;
    // The set 1408 document of the controls, with the rectangle's plane text.
    QByteArray configText(const QString &coordinates) const;
    // The drawn rectangle on the plane, smaller corner first; empty: the stored one.
    QString rectangleText() const;

private slots:
    void onSaveBtnClicked() override;
    void onDefaultBtnClicked() override;

private:
    void refreshFromStore() override;
};

#endif
