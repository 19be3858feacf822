/*
 * Shows and saves the vehicle detection settings of one device, with region intrusion and line
 * crossing on two tabs. A refresh copies texts from the shared RemoteConfigStore into the controls
 * of one tab; a save turns the controls back into an XML text and sends it. A bool, true for
 * region and false for crossing, picks both the store fields and the item to work on. The device
 * capabilities decide which tabs exist and gate loading, defaults and saving.
 */
#include "al_vehicledetregioncoss_widget.h"

#include "al_itemwidgetfactory.h"
#include "humanoidlinkage.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int kGetVehicleShape = 1412;
constexpr int kSetVehicleShape = 1413;

// Returns pointers into the store singleton, not copies, so the texts read through them are those
// the store holds at that moment. The macro pastes each name of REGION_RULE_FIELDS between m_ and
// the suffix, _sc_vr for region or _sc_vcb for crossing.
RegionRuleTexts storedVehicleRule(bool region)
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    if (region) {
#define VEHICLE_REGION(n) &s.m_##n##_sc_vr,
        return RegionRuleTexts{REGION_RULE_FIELDS(VEHICLE_REGION)};
#undef VEHICLE_REGION
    }
#define VEHICLE_CROSS(n) &s.m_##n##_sc_vcb,
    return RegionRuleTexts{REGION_RULE_FIELDS(VEHICLE_CROSS)};
#undef VEHICLE_CROSS
}

} // namespace

AL_VehicleDetRegionCoss_Widget::AL_VehicleDetRegionCoss_Widget(QWidget *parent)
    : RegionCrossFrame(parent, QT_TR_NOOP("Vehicle detection"))
{
}

void AL_VehicleDetRegionCoss_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    if (m_deviceCap)
        requestGet(kGetVehicleShape);
}

void AL_VehicleDetRegionCoss_Widget::buildGroupContent(QHBoxLayout *box)
{
    const bool regionTab = m_deviceCap && m_deviceCap->VehicleRegionDet;
    const bool crossTab = m_deviceCap && m_deviceCap->VehicleCrossDet;
    buildTabs(box, AL_ItemWidgetFactory::VehicleRegion, AL_ItemWidgetFactory::VehicleCross, regionTab, crossTab);
}

void AL_VehicleDetRegionCoss_Widget::onRefreshUI(int kind)
{
    refreshPage([this, kind] {
        if (kind != AL_ItemWidgetFactory::VehicleRegion && kind != AL_ItemWidgetFactory::VehicleCross)
            return;
        const bool region = kind == AL_ItemWidgetFactory::VehicleRegion;
        const RegionRuleTexts texts = storedVehicleRule(region);
        // The stored shape goes into the frame's own point arrays, while fillRule clears the
        // overlay. ruleLines falls back to those arrays when the overlay has no first point.
        readStoredShape(region, texts);
        fillRule(region, texts);
        refreshPush(region ? regionItem : crossItem);
    });
}

void AL_VehicleDetRegionCoss_Widget::refreshPush(AL_ItemWidgetFactory *it)
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    // An empty OfflinePush text hides the push controls and their table column, and save() then
    // leaves the push element out. Both tabs read the same _sc_vsapt fields, so they share one
    // push schedule.
    const bool push = !s.m_OfflinePush_sc_vsapt.isEmpty();
    for (QWidget *w : {static_cast<QWidget *>(it->alarmPushCheck), static_cast<QWidget *>(it->pushArmingLabel),
                       static_cast<QWidget *>(it->pushArmingCombo)})
        w->setVisible(push);
    it->timeSlotTable->setColumnHidden(it->pushColumn, !push);
    if (!push)
        return;
    it->pushArmingCombo->setCurrentIndex(storedNumber(s.m_ScheduleMode_sc_vsapt));
    it->alarmPushCheck->setChecked(storedNumber(s.m_OfflinePush_sc_vsapt) != 0);
    // Pairs with both ends at 00:00:00 are dropped and the rest close up: with only pairs 0 and 2
    // in use, two slots are handed on.
    linkage::fillFromPairs(it, {{&s.m_AlarmStartTime_sc_vsapt, &s.m_AlarmEndTime_sc_vsapt, &s.m_AlarmStartTime1_sc_vsapt,
                                 &s.m_AlarmEndTime1_sc_vsapt, &s.m_AlarmStartTime2_sc_vsapt, &s.m_AlarmEndTime2_sc_vsapt,
                                 &s.m_AlarmStartTime3_sc_vsapt, &s.m_AlarmEndTime3_sc_vsapt}},
                           it->pushColumn);
}

void AL_VehicleDetRegionCoss_Widget::onDefaultBtnClicked()
{
    if (!m_deviceCap)
        return;
    if (onTab(true) && regionItem && m_deviceCap->VehicleRegionDet)
        defaultRule(true, storedVehicleRule(true));
    else if (onTab(false) && crossItem && m_deviceCap->VehicleCrossDet)
        defaultRule(false, storedVehicleRule(false));
}

void AL_VehicleDetRegionCoss_Widget::onSaveBtnClicked()
{
    if (!m_deviceCap || !tabWidget)
        return;
    if (onTab(true) && m_deviceCap->VehicleRegionDet)
        save(true);
    else if (onTab(false) && m_deviceCap->VehicleCrossDet)
        save(false);
}

void AL_VehicleDetRegionCoss_Widget::save(bool region)
{
    AL_ItemWidgetFactory *it = region ? regionItem : crossItem;
    QStringList lines = QStringList{QStringLiteral("<SmartConfig>")} +
                        ruleLines(region, region ? "VehicleRegion" : "VehicleCrossBoundary");
    // isHidden() reflects what refreshPush set on the check box itself; isVisible() would also
    // turn false with a hidden parent.
    if (!it->alarmPushCheck->isHidden()) {
        const QStringList times = linkage::columnTimes(it, it->pushColumn);
        lines << QStringLiteral("<VehicleShapeAlarmPushTime")
              << attributeLine("OfflinePush", checkValue(it->alarmPushCheck))
              << attributeLine("ScheduleMode", comboIndex(it->pushArmingCombo));
        // The first pair is named without a digit, AlarmStartTime, and the others carry 1 to 3,
        // like the store fields.
        for (const auto &pair : linkage::pairAttributes(times, true))
            lines << pair.first + QLatin1String("=\"") + pair.second + QLatin1Char('"');
        lines << QStringLiteral("/>");
    }
    lines << QStringLiteral("</SmartConfig>");
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(
        m_loginHandle, kSetVehicleShape, lines.join(QLatin1Char('\n')).toUtf8().constData(), m_channel);
    // After success the drawing can go, because ruleLines has already copied the sent points into
    // the frame's arrays. After a failure it stays on the overlay for another try.
    if (result >= 0)
        clearShape(region);
    showSaveResult(result);
}
