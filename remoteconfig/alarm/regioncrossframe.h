#ifndef PAVOLEN_REMOTECONFIG_ALARM_REGIONCROSSFRAME_H
#define PAVOLEN_REMOTECONFIG_ALARM_REGIONCROSSFRAME_H

#include "smartpageframe.h"

#include <string>

class QTabWidget;

// The stored texts of one region or line rule with schedules.
#define REGION_RULE_FIELDS(X)                                                                                       \
    X(Enable) X(DetectionAttr) X(DetectionSens) X(LightAlarmEnable) X(Lightduration) X(LightScheduleMode)          \
    X(LightAlarmPeriodNum) X(LightAlarmPeriod) X(AudioAlarmEnable) X(AudioAlarmTimes) X(AudioScheduleMode)         \
    X(AudioAlarmPeriodNum) X(AudioAlarmPeriod) X(ShowAlarmCount) X(ShowAlarmLine) X(MaxCoordinateCapability)       \
    X(LineCoordinatesNum) X(LineCoordinates) X(DefEnable) X(DefDetectionSens) X(DefDetectionSensRange)             \
    X(DefLightAlarmEnable) X(DefLightduration) X(DefLightdurationRange) X(DefLightScheduleMode)                    \
    X(DefAudioAlarmEnable) X(DefAudioAlarmTimes) X(DefAudioAlarmTimesRange) X(DefAudioScheduleMode)

struct RegionRuleTexts
{
#define REGION_RULE_MEMBER(n) const std::string *n;
    REGION_RULE_FIELDS(REGION_RULE_MEMBER)
#undef REGION_RULE_MEMBER
};

// What the two tab pages share (humanoid and vehicle region intrusion and
// line crossing): a region tab and a line tab, each a rule item with its own
// live preview; the stored polygon (eight points) and line (two points) on
// the plane; and the refresh, Default and rule lines of a rule with schedules.
class RegionCrossFrame : public SmartPageFrame
{
    Q_OBJECT
public:
    RegionCrossFrame(QWidget *parent, const char *groupTitle);
    ~RegionCrossFrame() override;

    // Up to `count` (at most eight) points of "[x,y],..." into the region points.
    void parseRegionPoints(const QString &text, int count);
    // The point lists a save sends (plane points, each "[x,y],") and their counts.
    QString regionListText(int *count) const;
    QString lineListText(const QWidget *sizeView, int *count) const;

    QTabWidget *tabWidget = nullptr;
    AL_ItemWidgetFactory *regionItem = nullptr;
    AL_ItemWidgetFactory *crossItem = nullptr;
    int regionTabIndex = -1;
    int crossTabIndex = -1;
    QPoint regionPoints[8];
    QPoint crossLinePoints[2];

public slots:
    void startPreview();
    void stopPreview();
    void setDefaultShape() override;
    void setDefaultRegionShape();

protected slots:
    void onTabwidget_currentChange(int index);

protected:
    void refreshFromStore() override {}
    void timerEvent(QTimerEvent *event) override;
    void buildTabs(QHBoxLayout *box, int regionKind, int crossKind, bool regionTab, bool crossTab);
    // The corner count of a stored region: 3 to 8, else 3.
    static int cornerCount(const RegionRuleTexts &texts);
    // The stored points of a tab from its rule's texts.
    void readStoredShape(bool region, const RegionRuleTexts &texts);
    // A rule with schedules into its item, the preview's shape cleared.
    void fillRule(bool region, const RegionRuleTexts &texts);
    // Default of a rule with schedules: the device's defaults and the whole picture.
    void defaultRule(bool region, const RegionRuleTexts &texts);
    void showDefaultShape(bool region);
    // The rule's element lines (from "<name" to "/>"); the stored shape takes what is sent.
    QStringList ruleLines(bool region, const char *element);
    void clearShape(bool region);
    // Whether the current tab is that tab.
    bool onTab(bool region) const;
};

int ruleNumber(const std::string *text);
QString ruleText(const std::string *text);
QString attributeLine(const char *name, const QString &value);
QString attributeLine(const char *name, int value);
int checkValue(const class QCheckBox *check);

#endif
