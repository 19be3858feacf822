#include "ptzcruisewidget.h"

#include "mainviewptzwidget.h"
#include "ptzcommands.h"
#include "ptzcruiseeditwidget.h"
#include "qnvrwebmessagebox.h"
#include "skinhelper.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace PtzCruise {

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
    resize(205, 213);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(4);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(4);
    row->addSpacerItem(new QSpacerItem(98, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const struct { QPushButton **button; const char *name; const char *image; const char *tip; } buttons[] = {
        {&m_btnCruiseRun, "m_btnCruiseRun", "ptz_presetRun", QT_TR_NOOP("Call cruise route")},
        {&m_btnCruiseStop, "m_btnCruiseStop", "ptz_cruiseStop", QT_TR_NOOP("Stop cruise route")},
        {&m_btnCruiseEdit, "m_btnCruiseEdit", "ptz_presetEdit", QT_TR_NOOP("Edit cruise route")},
    };
    for (const auto &b : buttons) {
        *b.button = new QPushButton(this);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setFixedSize(20, 20);
        const QString active = QLatin1String(b.image) + QStringLiteral("A.png");
        setButtonSkin(*b.button, SkinPtz, QLatin1String(b.image) + QStringLiteral(".png"), active, active);
        (*b.button)->setToolTip(tr(b.tip));
        row->addWidget(*b.button);
    }
    vertical->addLayout(row);
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("m_listView"));
    vertical->addWidget(m_listView);

    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(202, 203, 205));
    setPalette(pal);
    setAutoFillBackground(true);
    m_editor = new PTZCruiseEditWidget(this);
    m_messageBox = new QNvrWebMessageBox(this);
    m_model = new QStandardItemModel(this);
    m_listView->setModel(m_model);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    const PtzCruise::Route route = PtzCruise::routeOf(rows.first().row(), PtzTabs::boundedCount(m_normalCount));
    PtzTabs::send(m_device.get(), PtzCommands::autoOrbit(route.number, route.type));
}

void PTZCruiseWidget::on_m_btnCruiseStop_clicked()
{
    PtzTabs::send(m_device.get(), PtzCommands::stopOrbit());
}

void PTZCruiseWidget::on_m_btnCruiseEdit_clicked()
{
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
