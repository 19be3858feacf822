/*
 * The editor shows the preset stops of one route at a time and adds or deletes them on the device.
 * The index in the route box becomes a type and a number through PtzCruise::routeOf(); type 1 uses
 * the cruise points, any other type the track points. Add and Delete first send the command, and
 * only when it was handed over do they change the local list, redraw the table and ask the device
 * for its orbit list. initEditor() builds the table model and fills the boxes from the current
 * limits and presets, so these must be set before it runs.
 */
#include "ptzcruiseeditwidget.h"

#include "ptzcommands.h"
#include "ptzcruisewidget.h"
#include "qnvrwebmessagebox.h"
#include "skinhelper.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Looks the text up under the form's own lower-case context. The QT_TRANSLATE_NOOP marks in
// buildForm() file the texts under that same name, so the two must match.
QString formText(const char *text)
{
    return QCoreApplication::translate("ptzcruiseeditwidget", text);
}

QStandardItem *centred(int value)
{
    auto *item = new QStandardItem(QString::number(value));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

PTZCruiseEditWidget::PTZCruiseEditWidget(QWidget *parent)
    : DropShadowWidget(parent)
{
    // The form has to exist first, since the lines below use its widgets.
    buildForm();
    setButtonSkin(m_btnClose, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
    m_messageBox = new QNvrWebMessageBox(this);
    m_cbbStayTime->hide();
    // Connects slots such as on_m_btnAdd_clicked() to the child of that object name. It must
    // follow buildForm(), and renaming a widget there would silently cut its button off.
    QMetaObject::connectSlotsByName(this);
}

// The widgets, the message box and the table model all have this widget as parent, so Qt deletes
// them.
PTZCruiseEditWidget::~PTZCruiseEditWidget() = default;

void PTZCruiseEditWidget::buildForm()
{
    setObjectName(QStringLiteral("ptzcruiseeditwidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("ptzcruiseeditwidget", "AddOrbitDlg")));
    resize(370, 298);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout_6"));
    vertical->setContentsMargins(0, 0, 0, 0);

    auto *titleRow = new QHBoxLayout;
    m_lblTitle = new QLabel(formText(QT_TRANSLATE_NOOP("ptzcruiseeditwidget", "Edit Cruise")), this);
    m_lblTitle->setObjectName(QStringLiteral("m_lblTitle"));
    m_lblTitle->setAlignment(Qt::AlignCenter);
    m_lblTitle->setFixedHeight(22);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setMaximumSize(22, 22);
    titleRow->addWidget(m_lblTitle, 9);
    titleRow->addWidget(m_btnClose, 1);
    vertical->addLayout(titleRow);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(9, 4, 9, 9);
    m_cbblCruiseRoute = new QComboBox(this);
    m_cbblCruiseRoute->setObjectName(QStringLiteral("m_cbblCruiseRoute"));
    m_cbblCruiseRoute->setFixedHeight(25);
    body->addWidget(m_cbblCruiseRoute);

    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    m_lblCruisePreset = new QLabel(formText(QT_TRANSLATE_NOOP("ptzcruiseeditwidget", "Cruise Preset")), this);
    m_lblCruisePreset->setObjectName(QStringLiteral("m_lblCruisePreset"));
    m_tbvCruisePreset = new QTableView(this);
    m_tbvCruisePreset->setObjectName(QStringLiteral("m_tbvCruisePreset"));
    m_tbvCruisePreset->setFixedSize(184, 153);
    left->addWidget(m_lblCruisePreset, 0, Qt::AlignBottom);
    left->addWidget(m_tbvCruisePreset);
    left->addStretch(1);
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    m_lblAddPreset = new QLabel(formText(QT_TRANSLATE_NOOP("ptzcruiseeditwidget", "AddPreset")), this);
    m_lblAddPreset->setObjectName(QStringLiteral("m_lblAddPreset"));
    m_cbbAddPreset = new QComboBox(this);
    m_cbbAddPreset->setObjectName(QStringLiteral("m_cbbAddPreset"));
    m_lblStayTime = new QLabel(formText(QT_TRANSLATE_NOOP("ptzcruiseeditwidget", "StayTime")), this);
    m_lblStayTime->setObjectName(QStringLiteral("m_lblStayTime"));
    m_leStayTime = new QLineEdit(this);
    m_leStayTime->setObjectName(QStringLiteral("m_leStayTime"));
    m_cbbStayTime = new QComboBox(this);
    m_cbbStayTime->setObjectName(QStringLiteral("m_cbbStayTime"));
    m_btnAdd = new QPushButton(formText(QT_TRANSLATE_NOOP("ptzcruiseeditwidget", "Add")), this);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnDelete = new QPushButton(formText(QT_TRANSLATE_NOOP("ptzcruiseeditwidget", "Delete")), this);
    m_btnDelete->setObjectName(QStringLiteral("m_btnDelete"));
    // The casts give the braced list one common element type, which the loop needs to compile.
    for (QWidget *w : {static_cast<QWidget *>(m_lblAddPreset), static_cast<QWidget *>(m_cbbAddPreset),
                       static_cast<QWidget *>(m_lblStayTime), static_cast<QWidget *>(m_leStayTime),
                       static_cast<QWidget *>(m_cbbStayTime)})
        right->addWidget(w);
    right->addStretch(1);
    right->addWidget(m_btnAdd);
    right->addWidget(m_btnDelete);
    columns->addLayout(right);
    body->addLayout(columns);
    vertical->addLayout(body);
}

// Lists the stay times a track route may use. A minimum above the maximum gives an empty list.
QList<int> PTZCruiseEditWidget::trackStayTimes(const PTZ_ORBIT_LIMITS &limits)
{
    QList<int> times;
    // Counting in 64 bits lets the last step go past a large maximum without overflowing an int.
    const qint64 max = limits.track_time_max;
    if (limits.tarck_time_step <= 0) {
        // No usable step (also before the first orbit list): no stepping.
        if (limits.track_time_min <= max)
            times << limits.track_time_min;
        return times;
    }
    // With minimum 10, maximum 30 and step 10 this gives 10, 20 and 30; with maximum 35 it still
    // ends at 30. The row limit stops a tiny step over a wide range from filling the box
    // endlessly.
    for (qint64 t = limits.track_time_min; t <= max && times.size() < PtzTabs::kMaxRows; t += limits.tarck_time_step)
        times << int(t);
    return times;
}

QString PTZCruiseEditWidget::stayTimeLabel(int min, int max) const
{
    // A range of 5 to 60 reads "Stay Time(5-60s)", with the heading translated.
    return tr("Stay Time") + QStringLiteral("(%1-%2s)").arg(min).arg(max);
}

void PTZCruiseEditWidget::initEditor()
{
    // Clearing and filling the box changes its current index. Blocked signals keep
    // cruiseRouteChange() from running on a half-filled box when the editor is set up again.
    m_cbblCruiseRoute->blockSignals(true);
    m_cbblCruiseRoute->clear();
    m_cbblCruiseRoute->addItems(PtzCruise::routeNames(m_limits.normal_line_max, m_limits.track_line_max));
    m_cbblCruiseRoute->blockSignals(false);
    // The editor may be set up more than once; the unique connection keeps one change of route
    // from calling the slot several times.
    connect(m_cbblCruiseRoute, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PTZCruiseEditWidget::cruiseRouteChange, Qt::UniqueConnection);

    m_cbbAddPreset->clear();
    // The items keep the order of m_presets, because on_m_btnAdd_clicked() uses the box index to
    // find the preset in that list.
    for (const PTZPRESET &preset : qAsConst(m_presets))
        m_cbbAddPreset->addItem(tr("Preset") + QLatin1Char(':') + QString::fromUtf8(PtzTabs::presetName(preset)));
    if (m_cbbAddPreset->count() > 0)
        m_cbbAddPreset->setCurrentIndex(0);

    // The model is rebuilt on each set-up, and the old one would otherwise stay alive as a child
    // of this widget.
    delete m_tableModel;
    m_tableModel = new QStandardItemModel(this);
    m_tableModel->setHorizontalHeaderLabels({tr("Preset"), tr("Stay Time(s)")});
    m_tbvCruisePreset->setModel(m_tableModel);
    m_tbvCruisePreset->horizontalHeader()->setHighlightSections(false);
    // The stay time as wide as its heading (and its values) need, the
    // preset the rest.
    m_tbvCruisePreset->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tbvCruisePreset->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_tbvCruisePreset->setStyleSheet(
        QStringLiteral("QHeaderView::section{border: 0px solid white;min-height: 32px; background-color:white}"));
    m_tbvCruisePreset->setShowGrid(false);
    m_tbvCruisePreset->setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole rows are selected, one at a time, and on_m_btnDelete_clicked() relies on this to find
    // its stop.
    m_tbvCruisePreset->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tbvCruisePreset->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_lblStayTime->setText(stayTimeLabel(m_limits.time_min, m_limits.time_max));
    m_leStayTime->setValidator(new QIntValidator(m_limits.time_min, m_limits.time_max, m_leStayTime));
    m_leStayTime->setText(QString::number(m_limits.time_min));
    m_leStayTime->setFocus();
    m_leStayTime->show();

    m_cbbStayTime->clear();
    for (int t : trackStayTimes(m_limits))
        m_cbbStayTime->addItem(QString::number(t));
    m_cbbStayTime->hide();

    m_cbblCruiseRoute->setCurrentIndex(0);
    // The box usually stands at 0 already after being filled, and then setCurrentIndex() emits
    // nothing, so the table is filled by a direct call.
    cruiseRouteChange(0);
}

// Rebuilds the table and the stay time input for the route at this index. Add and Delete also call
// it to show a changed list.
void PTZCruiseEditWidget::cruiseRouteChange(int iIndex)
{
    // There is no table to fill until initEditor() has run.
    if (!m_tableModel)
        return;
    m_tableModel->removeRows(0, m_tableModel->rowCount());
    // The index is -1 when the box is empty; the table has been cleared by then and stays empty.
    if (iIndex < 0 || iIndex >= m_cbblCruiseRoute->count())
        return;
    const PtzCruise::Route route = PtzCruise::routeOf(iIndex, normalCount());
    const bool cruise = route.type == 1;
    // A cruise route takes any typed time within its limits, a track route only one of the listed
    // steps, so just one input is visible.
    m_leStayTime->setVisible(cruise);
    m_cbbStayTime->setVisible(!cruise);
    m_lblStayTime->setText(cruise ? stayTimeLabel(m_limits.time_min, m_limits.time_max)
                                  : stayTimeLabel(m_limits.track_time_min, m_limits.track_time_max));
    for (const PTZ_CRUISE_POINT &point : cruise ? m_cruisePoints : m_trackPoints) {
        // Stops appear in list order, so row n is the n-th point of this route. Deleting depends
        // on that.
        if (point.orbit_id == route.number)
            m_tableModel->appendRow({centred(point.preset_id), centred(point.time)});
    }
}

void PTZCruiseEditWidget::hint(const QString &text)
{
    m_messageBox->setTitle(tr("Hint"));
    m_messageBox->setText(text);
    // show() returns at once, so callers must leave by themselves after a hint.
    m_messageBox->show();
}

void PTZCruiseEditWidget::refresh(DRV_DEV_INFO *device)
{
    // This only sends the request; the device's answer does not come back through this call.
    PtzTabs::send(device, PtzCommands::getOrbitList()); // a failure is logged
}

void PTZCruiseEditWidget::on_m_btnAdd_clicked()
{
    if (m_cbblCruiseRoute->count() == 0) {
        hint(tr("No patrol route to choose from"));
        return;
    }
    if (m_cbbAddPreset->count() == 0) {
        hint(tr("No preset points are available"));
        return;
    }
    bool numeric = false;
    const int typed = m_leStayTime->text().toInt(&numeric);
    // The validator lets unfinished input stand, such as an empty field or 1 when the minimum is
    // 5, so the range is checked again here.
    if (!numeric || typed < m_limits.time_min || typed > m_limits.time_max) {
        hint(tr("Please enter a correct stay time"));
        return;
    }
    // The table holds the selected route alone, so the limit counts per route: with preset_max 32,
    // the 33rd stop is refused.
    if (m_tableModel && m_tableModel->rowCount() >= m_limits.preset_max) {
        hint(tr("Added preset points to the upper limit"));
        return;
    }
    const PtzCruise::Route route = PtzCruise::routeOf(m_cbblCruiseRoute->currentIndex(), normalCount());
    const int seconds = route.type == 1 ? typed : m_cbbStayTime->currentText().toInt();
    const int presetIndex = m_cbbAddPreset->currentIndex();
    int presetId = 0;
    // The preset's name read as a number is its id, so the name "12" gives 12.
    if (presetIndex >= 0 && presetIndex < m_presets.size())
        presetId = PtzTabs::presetName(m_presets[presetIndex]).toInt();
    // The device is fetched right before sending and may be null, in which case nothing is sent or
    // changed.
    DRV_DEV_INFO *device = m_device.get();
    if (!device)
        return;
    const int result = PtzTabs::send(device, PtzCommands::addOrbit(route.number, route.type, presetId, seconds));
    // On failure the lists stay as they were, so the table does not show a stop that was never
    // sent.
    if (result != 0) {
        hint(PtzTabs::failureText(result));
        return;
    }
    // The new stop goes into the local list so that the table shows it at once, without waiting
    // for the device.
    PTZ_CRUISE_POINT point;
    point.orbit_id = route.number;
    point.preset_id = presetId;
    point.time = seconds;
    (route.type == 1 ? m_cruisePoints : m_trackPoints).append(point);
    cruiseRouteChange(m_cbblCruiseRoute->currentIndex());
    refresh(device);
}

void PTZCruiseEditWidget::on_m_btnDelete_clicked()
{
    // The view has no selection model until a model was set, so an early click counts as no
    // selection.
    const QModelIndexList rows = m_tbvCruisePreset->selectionModel()
        ? m_tbvCruisePreset->selectionModel()->selectedRows(0) : QModelIndexList();
    if (rows.isEmpty()) {
        hint(tr("Please select a preset point"));
        return;
    }
    const int row = rows.first().row();
    const PtzCruise::Route route = PtzCruise::routeOf(m_cbblCruiseRoute->currentIndex(), normalCount());
    DRV_DEV_INFO *device = m_device.get();
    if (!device)
        return;
    // The device counts stops from 1 and the table from 0: the third row is row 2 and sends
    // preset_index 3.
    const int result = PtzTabs::send(device, PtzCommands::clearOrbit(route.number, route.type, row + 1));
    if (result != 0) {
        hint(PtzTabs::failureText(result));
        return;
    }
    VEC_CRUISE_POINT &points = route.type == 1 ? m_cruisePoints : m_trackPoints;
    // The list mixes the points of several routes, so the row is found by counting only those of
    // this route. With orbit ids 1, 2, 1, 1 and row 1 of route 1, index 0 raises the count to 1,
    // index 1 is passed over and index 2 is removed.
    int seen = 0;
    for (int i = 0; i < points.size(); ++i) {
        if (points[i].orbit_id == route.number && seen++ == row) {
            points.removeAt(i);
            // The later points have moved down by one after the removal, and only one stop is to
            // go.
            break;
        }
    }
    cruiseRouteChange(m_cbblCruiseRoute->currentIndex());
    refresh(device);
}

void PTZCruiseEditWidget::on_m_btnClose_clicked()
{
    close();
}

void PTZCruiseEditWidget::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so that the title strip lies on top of its background.
    DropShadowWidget::paintEvent(event);
    PtzTabs::paintTitleStrip(this);
}
