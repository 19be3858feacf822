#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_HIGHPARABOLA_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_HIGHPARABOLA_WIDGET_H

#include "smartpageframe.h"

// "High altitude parabola": the installed "HA" algorithm's rule and its
// watched area of up to four corners drawn on the live preview (get 1429
// with the algorithm's id, set 1430).
class AL_HighParabola_Widget : public SmartPageFrame
{
    Q_OBJECT
public:
    explicit AL_HighParabola_Widget(QWidget *parent = nullptr);

    void getRemoteConfigCmd(int64_t loginHandle) override;
    // Up to `count` (at most four) corners of "[x,y],..." into the stored points.
    void parseLineCoordinates(const QString &text, int count);
    // The area to send: drawn corners on the plane, else the stored ones;
    // each entry "[x,y]," and their number.
    QString areaText(int *entries) const;
    // The set 1430 document of the controls with an area list.
    QByteArray configText(const QString &area, int entries) const;

private slots:
    void onSaveBtnClicked() override;
    void onDefaultBtnClicked() override;

private:
    void refreshFromStore() override;
    bool hasControls() const;
};

#endif
