/*
 * Lists the camera's normal and tracking cruise routes in one list view and turns the selected row
 * back into a route number and type for the run command. updateRouteList stores both counts and
 * builds the rows from them; the run handler later splits the row number by the same stored count,
 * so rows and commands agree. The edit handler copies the panel's current lists into the editor
 * before showing it.
 */
#include "ptzcruisewidget.h"

#include "mainviewptzwidget.h"
#include "ptzcommands.h"
#include "ptzcruiseeditwidget.h"
#include "qnvrwebmessagebox.h"

#include <QCoreApplication>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>

namespace PtzCruise {

// With 8 normal routes, index 7 gives route 8 of type 1 and index 8 gives route 1 of type 2. The
// index is not range-checked, so callers pass a row that exists.
Route routeOf(int index, int normalCount)
{
    if (index < normalCount)
        return {index + 1, 1};
    return {index - normalCount + 1, 2};
}

QStringList routeNames(int normalCount, int trackCount)
{
    QStringList names;
    for (int n = 1; n <= PtzTabs::boundedCount(normalCount); ++n)
        names << QCoreApplication::translate("PTZCruiseWidget", "Cruise route") + QLatin1Char(':') + QString::number(n);
    for (int n = 1; n <= PtzTabs::boundedCount(trackCount); ++n)
        names << QCoreApplication::translate("PTZCruiseWidget", "Tracking cruise") + QLatin1Char(':') + QString::number(n);
    return names;
}

} // namespace PtzCruise

PTZCruiseWidget::PTZCruiseWidget(QWidget *parent)
    : QWidget(parent)
    , m_panel(qobject_cast<MainviewPTZWidget *>(parent))
{
    setObjectName(QStringLiteral("PTZCruiseWidget"));
    setWindowTitle(QStringLiteral("PTZCruiseWidget"));
    m_listView = PtzTabs::buildListPage(
        this, 4, 4, 98,
        {{&m_btnCruiseRun, "m_btnCruiseRun", "ptz_presetRun", QT_TR_NOOP("Call cruise route")},
         {&m_btnCruiseStop, "m_btnCruiseStop", "ptz_cruiseStop", QT_TR_NOOP("Stop cruise route")},
         {&m_btnCruiseEdit, "m_btnCruiseEdit", "ptz_presetEdit", QT_TR_NOOP("Edit cruise route")}});
    m_editor = new PTZCruiseEditWidget(this);
    m_messageBox = new QNvrWebMessageBox(this);
    m_model = new QStandardItemModel(this);
    m_listView->setModel(m_model);
    // Matches slots to children by object name, so the buttons must exist by now and a renamed
    // button loses its slot.
    QMetaObject::connectSlotsByName(this);
}

PTZCruiseWidget::~PTZCruiseWidget() = default;

void PTZCruiseWidget::updateRouteList(const PTZ_ORBIT_LIMITS &limits)
{
    m_normalCount = limits.normal_line_max;
    m_trackCount = limits.track_line_max;
    m_model->clear();
    for (const QString &name : PtzCruise::routeNames(m_normalCount, m_trackCount))
        m_model->appendRow(new QStandardItem(name));
}

void PTZCruiseWidget::on_m_btnCruiseRun_clicked()
{
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows(0);
    if (rows.isEmpty()) {
        m_messageBox->setTitle(tr("Hint"));
        m_messageBox->setText(tr("Please select a cruise route"));
        m_messageBox->show();
        return;
    }
    // The count is bounded just as in routeNames; with the raw count, a shortened list would have
    // its tracking rows taken for normal routes.
    const PtzCruise::Route route = PtzCruise::routeOf(rows.first().row(), PtzTabs::boundedCount(m_normalCount));
    PtzTabs::send(m_device.get(), PtzCommands::autoOrbit(route.number, route.type));
}

void PTZCruiseWidget::on_m_btnCruiseStop_clicked()
{
    PtzTabs::send(m_device.get(), PtzCommands::stopOrbit());
}

void PTZCruiseWidget::on_m_btnCruiseEdit_clicked()
{
    // m_panel is null when the parent is not a MainviewPTZWidget; there are then no lists to edit.
    if (!m_editor || !m_panel)
        return;
    m_editor->setDevice(m_device.get());
    m_editor->setOrbitLimits(m_panel->lists().orbitLimits);
    m_editor->setPresets(m_panel->presets());
    m_editor->setCruisePoints(m_panel->lists().normalPoints);
    m_editor->setTrackPoints(m_panel->lists().trackPoints);
    m_editor->initEditor();
    m_editor->show();
}
