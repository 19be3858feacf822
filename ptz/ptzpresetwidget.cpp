/*
 * Shows the camera's presets and calls or deletes the selected one by name. updatePresetList keeps
 * a copy of the list for the watch dialog and fills the rows from it; the run and delete handlers
 * read the name from the selected row. Without a selection both go through noSelection, which
 * opens a dialog for entering a number or shows a hint. Commands and dialogs use the device last
 * given to setDevice.
 */
#include "ptzpresetwidget.h"

#include "presetdialogs.h"
#include "ptzcommands.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "watchpresetdlg.h"

#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>

PTZPresetWidget::PTZPresetWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PTZPresetWidget"));
    setWindowTitle(tr("Form"));
    m_listView = PtzTabs::buildListPage(
        this, 2, 4, 78,
        {{&m_btnPresetWatch, "m_btnPresetWatch", "ptz_watch", QT_TR_NOOP("set watch points")},
         {&m_btnPresetRun, "m_btnPresetRun", "ptz_presetRun", QT_TR_NOOP("Call preset point")},
         {&m_btnPresetEdit, "m_btnPresetEdit", "ptz_presetEdit", QT_TR_NOOP("Add a preset point")},
         {&m_btnPresetDelte, "m_btnPresetDelte", "ptz_presetDelete", QT_TR_NOOP("Delete preset points")}});
    m_model = new QStandardItemModel(this);
    m_listView->setModel(m_model);
    m_addDlg = new AddPresetDlg(this);
    m_runDlg = new RunPresetDlg(this);
    m_delDlg = new DelPresetDlg(this);
    m_watchDlg = new WatchPresetDlg(this);
    m_messageBox = new QNvrWebMessageBox(this);
    // Finds the buttons by object name, so the odd spelling of m_btnPresetDelte must stay the same
    // in the name and the slot.
    QMetaObject::connectSlotsByName(this);
}

PTZPresetWidget::~PTZPresetWidget() = default;

void PTZPresetWidget::updatePresetList(const VEC_PTZPRESET &list)
{
    m_presets = list;
    PtzTabs::fillPresetRows(m_model, list, tr("Preset point"));
}

void PTZPresetWidget::showWatchGuard(int presetNumber)
{
    m_watchDlg->showWatchGuard(presetNumber);
}

// The name comes from the row's text and not from m_presets, so rows that the add dialog put into
// the model work too. Both outputs are written only when a row is selected.
bool PTZPresetWidget::selectedName(QString *name, int *row) const
{
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return false;
    *row = rows.first().row();
    *name = PtzTabs::presetNameOfRow(rows.first().data(Qt::DisplayRole).toString());
    return true;
}

void PTZPresetWidget::noSelection(QWidget *numberDialog)
{
    // Rows that exist but are not selected lead to the hint, as does a missing g_sdkCore.
    if (g_sdkCore && g_sdkCore->loginType() == 1 && m_model->rowCount() == 0) {
        numberDialog->show();
        return;
    }
    m_messageBox->setTitle(tr("Hint"));
    m_messageBox->setText(tr("Please select a preset point"));
    m_messageBox->show();
}

void PTZPresetWidget::on_m_btnPresetRun_clicked()
{
    QString name;
    int row = -1;
    if (!selectedName(&name, &row)) {
        // The dialog gets the current device before noSelection decides whether to show it, so it
        // does not open with an earlier one.
        m_runDlg->setDevice(m_device.get());
        noSelection(m_runDlg);
        return;
    }
    if (!name.isEmpty())
        PtzTabs::send(m_device.get(), PtzCommands::callPreset(name.toUtf8()));
}

void PTZPresetWidget::on_m_btnPresetDelte_clicked()
{
    QString name;
    int row = -1;
    if (!selectedName(&name, &row)) {
        m_delDlg->setDevice(m_device.get());
        noSelection(m_delDlg);
        return;
    }
    DRV_DEV_INFO *device = m_device.get();
    // A row without a name cannot be addressed by this command, so nothing is sent.
    if (name.isEmpty() || !device)
        return;
    // The row goes only when the device took the delete.
    const int result = PtzTabs::send(device, PtzCommands::clearPreset(name.toUtf8()));
    if (result == 0)
        m_model->removeRow(row);
    else
        PtzTabs::showHint(this, PtzTabs::failureText(result));
}

void PTZPresetWidget::on_m_btnPresetEdit_clicked()
{
    m_addDlg->setDevice(m_device.get());
    m_addDlg->updateLayout();
    m_addDlg->show();
}

void PTZPresetWidget::on_m_btnPresetWatch_clicked()
{
    // Loaded again at each opening, with the presets from the last updatePresetList.
    m_watchDlg->loadPresets(m_device.get(), m_presets);
    m_watchDlg->show();
}
