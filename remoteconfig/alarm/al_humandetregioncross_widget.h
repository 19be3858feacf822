#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_HUMANDETREGIONCROSS_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_HUMANDETREGIONCROSS_WIDGET_H

#include "regioncrossframe.h"

// "Humanoid detection" by region intrusion and line crossing (answer 1402,
// set 1403). Older cameras save both rules in one document; on newer ones a
// tab's rule is saved alone and followed by the linkage of answer 1522
// (set 1523), which both tabs show.
class AL_HumanDetRegionCross_Widget : public RegionCrossFrame
{
    Q_OBJECT
public:
    explicit AL_HumanDetRegionCross_Widget(QWidget *parent = nullptr);

    void getRemoteConfigCmd(int64_t loginHandle) override;

public slots:
    // tab: 0 region, 1 line crossing
    void onRefreshUI(int tab);
    // The frame's refresh without a tab: builds only, and only with the
    // page's capability copy (the tabs depend on it).
    void onRefreshUI() { onRefreshUI(-1); }

private slots:
    void onSaveBtnClicked() override;
    void onDefaultBtnClicked() override;

protected:
    void buildGroupContent(QHBoxLayout *box) override;

private:
    void refreshTab(bool region);
    void refreshLinkage(AL_ItemWidgetFactory *target);
    void defaultTab(bool region);
    void saveVariantB(bool region);
    void saveCombined();
    QString combinedRule(bool region);
    QByteArray linkageText(AL_ItemWidgetFactory *source) const;
    bool pushShown() const;
    bool variantB(bool region) const;
};

#endif
