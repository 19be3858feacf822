/*
 * Runs, stops and edits the camera's orbit routes, which the commands call locus. The page lists
 * routes by number and hands the editor copies of the panel's route count and lines each time it
 * opens. The editor records a route with one start/stop button and switches tracking with a check
 * box. Its state changes follow the camera's answer: a refused command leaves the recording flag
 * as it was and puts the box back.
 */
#include "ptzorbitwidget.h"

#include "mainviewptzwidget.h"
#include "ptzcommands.h"
#include "qnvrwebmessagebox.h"
#include "skinhelper.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

// Used by both the page's list and the editor's box, so a route has the same name in each. Numbers
// start at 1.
QString routeName(int number)
{
    return QCoreApplication::translate("PTZOrbitWidget", "Orbit route") + QLatin1Char(':') + QString::number(number);
}

} // namespace

// ---- The orbit tab ----

PTZOrbitWidget::PTZOrbitWidget(QWidget *parent)
    : QWidget(parent)
    , m_panel(qobject_cast<MainviewPTZWidget *>(parent))
{
    setObjectName(QStringLiteral("PTZOrbitWidget"));
    m_listView = PtzTabs::buildListPage(
        this, 2, 6, 98,
        {{&m_btnOrbitRun, "m_btnOrbitRun", "ptz_presetRun", QT_TR_NOOP("Call orbit route")},
         {&m_btnOrbitStop, "m_btnOrbitStop", "ptz_cruiseStop", QT_TR_NOOP("Stop orbit route")},
         {&m_btnOrbitEdit, "m_btnOrbitEdit", "ptz_presetEdit", QT_TR_NOOP("Edit orbit route")}});
    m_model = new QStandardItemModel(this);
    m_listView->setModel(m_model);
    m_messageBox = new QNvrWebMessageBox(this);
    m_editor = new PTZOrbitEditWidget(this);
    // Must come after the buttons are built, since it finds them by object name.
    QMetaObject::connectSlotsByName(this);
}

void PTZOrbitWidget::updateRouteList(int count)
{
    m_model->clear();
    m_routeCount = count;
    for (int n = 1; n <= PtzTabs::boundedCount(count); ++n)
        m_model->appendRow(new QStandardItem(routeName(n)));
}

void PTZOrbitWidget::on_m_btnOrbitRun_clicked()
{
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows(0);
    if (rows.isEmpty()) {
        m_messageBox->setTitle(tr("Hint"));
        m_messageBox->setText(tr("Please select a orbit route"));
        m_messageBox->show();
        return;
    }
    // Rows count from 0 and routes from 1, so the first row calls route 1.
    PtzTabs::send(m_device.get(), PtzCommands::startLocus(rows.first().row() + 1));
}

void PTZOrbitWidget::on_m_btnOrbitStop_clicked()
{
    PtzTabs::send(m_device.get(), PtzCommands::stopLocus());
}

void PTZOrbitWidget::on_m_btnOrbitEdit_clicked()
{
    // Without a MainviewPTZWidget as parent the cast in the constructor gave null, and there are
    // no lists to hand over.
    if (!m_editor || !m_panel)
        return;
    // The count and lines must be set before initEditor, which fills the route box and the
    // tracking box from them.
    m_editor->setDevice(m_device.get());
    m_editor->setRouteCount(m_panel->lists().locusCount);
    m_editor->setLocusList(m_panel->lists().locusLines);
    m_editor->initEditor();
    m_editor->show();
}

// ---- The orbit editor ----

PTZOrbitEditWidget::PTZOrbitEditWidget(QWidget *parent)
    : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("PTZOrbitEditWidget"));
    setWindowTitle(QStringLiteral("PTZOrbitEditWidget"));
    setFixedSize(302, 187);
    m_cbbOrbitRoute = new QComboBox(this);
    m_cbbOrbitRoute->setObjectName(QStringLiteral("m_cbbOrbitRoute"));
    m_cbbOrbitRoute->setGeometry(10, 40, 281, 25);
    m_cbbOrbitRoute->setFixedHeight(25);
    m_ckbTrack = new QCheckBox(tr("Humanoid tracking"), this);
    m_ckbTrack->setObjectName(QStringLiteral("m_ckbTrack"));
    m_ckbTrack->setGeometry(10, 80, 161, 16);
    m_btnRecord = new QPushButton(this);
    m_btnRecord->setObjectName(QStringLiteral("m_btnRecord"));
    m_btnRecord->setGeometry(90, 140, 121, 25);
    m_btnRecord->setMaximumHeight(25);
    m_lblTitle = new QLabel(tr("Edit Orbit"), this);
    m_lblTitle->setObjectName(QStringLiteral("m_lblTitle"));
    m_lblTitle->setAlignment(Qt::AlignCenter);
    m_lblTitle->setGeometry(0, 0, 280, 22);
    m_lblTitle->setFixedHeight(22);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(280, 0, 22, 22);
    m_btnClose->setMaximumSize(22, 22);
    setButtonSkin(m_btnClose, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
    m_btnRecord->setText(tr("Start record"));
    m_messageBox = new QNvrWebMessageBox(this);
    // The tracking box stays hidden until showTrackingOf finds a route whose record allows
    // tracking.
    m_ckbTrack->hide();
    m_ckbTrack->setChecked(false);
    QMetaObject::connectSlotsByName(this);
}

void PTZOrbitEditWidget::hint(const QString &text)
{
    m_messageBox->setTitle(tr("Hint"));
    m_messageBox->setText(text);
    m_messageBox->show();
}

// With quiet set, the change does not reach onTrackStatusChange, which would otherwise send a
// command to the camera for a state the user did not choose. The earlier blocking state is put
// back afterwards.
void PTZOrbitEditWidget::setTrackChecked(bool checked, bool quiet)
{
    const bool blocked = m_ckbTrack->blockSignals(quiet);
    m_ckbTrack->setChecked(checked);
    m_ckbTrack->blockSignals(blocked);
}

void PTZOrbitEditWidget::showTrackingOf(int routeNumber)
{
    // The box shows what the device reported; only the user's click sends.
    for (const PTZ_LOCUS_LINE &line : qAsConst(m_lines)) {
        // Bit 0 of flags allows tracking, and type 2 means it is on: flags 3 with type 2 shows a
        // ticked box, flags 1 with type 1 an empty one.
        if (line.id == routeNumber && (line.flags & 1)) {
            m_ckbTrack->show();
            setTrackChecked(line.type == 2, true);
        }
    }
}

void PTZOrbitEditWidget::initEditor()
{
    // Clearing and filling change the current index; unblocked, that would run orbitRouteChange on
    // a half-filled box.
    m_cbbOrbitRoute->blockSignals(true);
    m_cbbOrbitRoute->clear();
    for (int n = 1; n <= PtzTabs::boundedCount(m_routeCount); ++n)
        m_cbbOrbitRoute->addItem(routeName(n));
    m_cbbOrbitRoute->blockSignals(false);
    // This function runs at every opening. Without UniqueConnection each opening would add another
    // connection, and one click would then send the command several times.
    connect(m_cbbOrbitRoute, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PTZOrbitEditWidget::orbitRouteChange, Qt::UniqueConnection);
    connect(m_ckbTrack, &QCheckBox::stateChanged, this, &PTZOrbitEditWidget::onTrackStatusChange,
            Qt::UniqueConnection);
    m_ckbTrack->hide();
    m_btnRecord->setText(tr("Start record"));
    // Every opening starts as not recording, with the route box unlocked to match.
    m_recording = false;
    m_cbbOrbitRoute->setEnabled(true);
    m_cbbOrbitRoute->setCurrentIndex(0);
    if (m_cbbOrbitRoute->count() == 0)
        return;
    // Called directly because no signal comes: filling the box already made index 0 current while
    // signals were blocked, so setCurrentIndex(0) changes nothing.
    showTrackingOf(1);
}

void PTZOrbitEditWidget::orbitRouteChange(int iIndex)
{
    if (iIndex >= 0 && iIndex < m_cbbOrbitRoute->count())
        showTrackingOf(iIndex + 1);
}

// Reached when the box changes state other than through a quiet setTrackChecked. A ticked box
// sends type 2 and an empty one type 1, for the route number index + 1.
void PTZOrbitEditWidget::onTrackStatusChange(int iStatus)
{
    if (m_cbbOrbitRoute->count() == 0) {
        hint(tr("No optional track lines"));
        return;
    }
    const int index = m_cbbOrbitRoute->currentIndex();
    DRV_DEV_INFO *device = m_device.get();
    const int type = iStatus != 0 ? 2 : 1;
    // A missing device counts as a failure, -1: the box is put back, but no hint appears, as there
    // is no device error to explain.
    const int result = device ? PtzTabs::send(device, PtzCommands::setLocus(index + 1, type)) : -1;
    if (result != 0) {
        // The box goes back to what the device has.
        setTrackChecked(iStatus == 0, true);
        if (device)
            hint(PtzTabs::failureText(result));
        return;
    }
    if (index < m_lines.size())
        m_lines[index].type = type;
    PtzTabs::send(device, PtzCommands::getLocusList()); // a failure is logged
}

// One button both starts and stops; m_recording decides which command goes out.
void PTZOrbitEditWidget::on_m_btnRecord_clicked()
{
    if (m_cbbOrbitRoute->count() == 0) {
        hint(tr("No optional track lines"));
        return;
    }
    DRV_DEV_INFO *device = m_device.get();
    if (!device)
        return;
    const int route = m_cbbOrbitRoute->currentIndex() + 1;
    const int result = PtzTabs::send(device, m_recording ? PtzCommands::stopRecordLocus(route)
                                                         : PtzCommands::recordLocus(route));
    if (result != 0) {
        hint(PtzTabs::failureText(result));
        return;
    }
    // The flag turns over only after the camera accepted the command, so a failed stop can be
    // tried again with the same button.
    m_recording = !m_recording;
    // The route box is locked while recording, so that the stop command names the same route as
    // the start did.
    m_cbbOrbitRoute->setEnabled(!m_recording);
    m_btnRecord->setText(m_recording ? tr("Stop record") : tr("Start record"));
}

void PTZOrbitEditWidget::on_m_btnClose_clicked()
{
    // Closing now would leave the camera recording, and the next initEditor would reset
    // m_recording, so the button would offer a start instead of the stop still due.
    if (m_recording) {
        hint(tr("Please finish recording track first"));
        return;
    }
    close();
}

void PTZOrbitEditWidget::paintEvent(QPaintEvent *event)
{
    // The base class paints first; the title strip goes on top of it.
    DropShadowWidget::paintEvent(event);
    PtzTabs::paintTitleStrip(this);
}
