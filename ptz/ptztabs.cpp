/*
 * Builds the PTZ panel's pages on a shared base that supplies one list filling the page without
 * margins. The methods that fill the list clear it first, so a repeated update replaces the rows
 * instead of adding to them. Nothing here sends a command to the device.
 */
#include "ptztabs.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PTZTabPage::PTZTabPage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_list = new QListWidget(this);
    layout->addWidget(m_list);
}

PTZPresetWidget::PTZPresetWidget(QWidget *parent)
    : PTZTabPage(parent)
{
    m_btnPresetWatch = new QPushButton(tr("Watch position"), this);
    m_btnPresetWatch->setObjectName(QStringLiteral("m_btnPresetWatch"));
    m_btnPresetWatch->hide();
    layout()->addWidget(m_btnPresetWatch);
}

void PTZPresetWidget::updatePresetList(const VEC_PTZPRESET &presets)
{
    m_list->clear();
    for (const PTZPRESET &preset : presets)
        m_list->addItem(tr("Preset %1").arg(QString::fromUtf8(preset.name)));
}

QStringList PTZPresetWidget::presetNames() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names.append(m_list->item(i)->text());
    return names;
}

// Stores the number for watchGuard() only; the list rows stay as they are.
void PTZPresetWidget::showWatchGuard(int preset)
{
    m_watchGuard = preset;
}

PTZOrbitWidget::PTZOrbitWidget(QWidget *parent)
    : PTZTabPage(parent)
{
}

void PTZOrbitWidget::updateRouteList(int routeCount)
{
    m_routeCount = routeCount;
    m_list->clear();
    // Only the rows are limited: a count of 100 lists Orbit 1 to Orbit 64 while routeCount() still
    // returns 100, and a negative count lists none.
    for (int i = 1; i <= qBound(0, routeCount, 64); ++i)
        m_list->addItem(tr("Orbit %1").arg(i));
}

PTZCruiseWidget::PTZCruiseWidget(QWidget *parent)
    : PTZTabPage(parent)
{
}

void PTZCruiseWidget::updateRouteList(const PTZ_ORBIT_LIMITS &limits)
{
    m_limits = limits;
    m_list->clear();
    for (int i = 1; i <= qBound(0, limits.normal_line_max, 64); ++i)
        m_list->addItem(tr("Cruise %1").arg(i));
}

PTZLocateWidget::PTZLocateWidget(QWidget *parent)
    : PTZTabPage(parent)
{
}

void PTZLocateWidget::setLocateCfg(const PTZ_LOCATE_CFG &cfg)
{
    m_cfg = cfg;
    m_list->clear();
    // A status other than 1 reads as off, including the default 0.
    m_list->addItem(cfg.status == 1 ? tr("3D positioning on") : tr("3D positioning off"));
}
