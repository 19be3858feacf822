#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_HUMANDETREGIONCROSS_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_HUMANDETREGIONCROSS_WIDGET_H

#include "smartpageframe.h"

class QTabWidget;

// "Humanoid detection" by region intrusion and line crossing: a region tab
// and a line tab, each a rule item with its own live preview (answer 1402,
// set 1403); on newer cameras the linkage of answer 1522 shows on both items
// and a tab's save is followed by set 1523.
class AL_HumanDetRegionCross_Widget : public SmartPageFrame
{
    Q_OBJECT
public:
    explicit AL_HumanDetRegionCross_Widget(QWidget *parent = nullptr);
    ~AL_HumanDetRegionCross_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    // Up to `count` (at most eight) points of "[x,y],..." into the region points.
    void parseRegionPoints(const QString &text, int count);
    // The point lists a save sends (plane points, each "[x,y],") and their counts.
    QString regionListText(int *count) const;
    QString lineListText(const QWidget *sizeView, int *count) const;
    // The corner count of the stored region: 3 to 8, else 3.
    int regionCornerCount() const;

    QTabWidget *tabWidget = nullptr;
    AL_ItemWidgetFactory *regionItem = nullptr;
    AL_ItemWidgetFactory *crossItem = nullptr;
    int regionTabIndex = -1;
    int crossTabIndex = -1;
    QPoint regionPoints[8];
    QPoint crossLinePoints[2];

public slots:
    // tab: 0 region, 1 line crossing
    void onRefreshUI(int tab);
    void startPreview();
    void stopPreview();
    void setDefaultShape() override;
    void setDefaultRegionShape();

private slots:
    void onSaveBtnClicked() override;
    void onDefaultBtnClicked() override;
    void onTabwidget_currentChange(int index);

protected:
    void buildGroupContent(QHBoxLayout *box) override;
    void refreshFromStore() override {}
    void timerEvent(QTimerEvent *event) override;

private:
    void refreshTab(bool region);
    void refreshLinkage(AL_ItemWidgetFactory *target);
    void defaultTab(bool region);
    void saveVariantB(bool region);
    void saveCombined();
    QString ruleAttributes(AL_ItemWidgetFactory *rule, bool region, bool variantB, QString *list) ;
    QByteArray linkageText(AL_ItemWidgetFactory *source) const;
    bool pushShown() const;
};

#endif
