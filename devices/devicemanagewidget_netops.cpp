// The device page's operations on searched devices before they are added:
// address changes (one device or a batch), full-netcom and DHCP switches,
// and the factory restore.
#include "devicemanagewidget.h"

#include "deviceseams.h"
#include "devinfo.h"
#include "lansearchtexts.h"
#include "logger.h"
#include "modifyallipdlg.h"
#include "modifynetinfodlg.h"
#include "qnvrwebmessagebox.h"

#include <dravik.h>

#include <QStandardItemModel>
#include <QTimer>

namespace {

// Changes settings on devices the LAN search found, starting from the ticked rows and reaching the
// devices through QX_ calls or dialogs. A row's LanSearchEntry, whose pointer sits in column 0,
// and m_searchList are separate copies of a device, so applyNetSwitch and applySearchEntries write
// an accepted change to both. onModifyIPBtnClicked and applyNetSwitch work between pauseSearch and
// resumeSearch, which keeps search rounds from running during a change. The factory restore asks
// the operator first and does not pause the search.
LanSearchEntry *entryOfRow(const QStandardItemModel *model, int row)
{
    const QStandardItem *item = model->item(row, 0);
    return item ? reinterpret_cast<LanSearchEntry *>(item->data(kEntryRole).toLongLong()) : nullptr;
}

void setCell(QStandardItemModel *model, int row, int column, const QString &text, const QVariant &key)
{
    QStandardItem *item = model->item(row, column);
    item->setText(text);
    item->setData(key, kSortRole);
}

// Video servers, decoders and NVRs have no full-netcom switch (their row
// says "Not Support").
bool withoutFullNetcom(const QByteArray &type)
{
    // "NVR-" in the type rules a device out even if its kind text is IPC.
    return searchKindText(type) != QLatin1String("IPC") || type.contains("NVR-");
}

} // namespace

// Rows come in ascending order, which addSearchedDevices needs for removing from the bottom up.
// The numbers hold only until the table is sorted or loses a row.
QList<int> DeviceManageWidget::tickedSearchRows() const
{
    QList<int> rows;
    for (int r = 0; r < m_searchModel->rowCount(); ++r)
        if (m_searchModel->item(r, 0)->checkState() == Qt::Checked)
            rows << r;
    return rows;
}

bool DeviceManageWidget::askOperator(const QString &question)
{
    QNvrWebMessageBox box(this);
    box.setTitle(tr("Pavolen"));
    box.setCancelVisible(true);
    box.setButtonTexts(tr("Yes"), tr("No"));
    box.setText(question);
    // Any result but 1 counts as a no.
    return box.exec() == 1;
}

// Leaves m_searching as it is, so resumeSearch can tell whether a search was on before the pause.
void DeviceManageWidget::pauseSearch()
{
    QX_StopSearchDevice();
    m_searchTimer->stop();
}

void DeviceManageWidget::resumeSearch()
{
    if (!m_searching)
        return;
    // With several local addresses this starts on the next one in turn, not on the one
    // interrupted.
    searchRound(1);
    m_searchTimer->start(DeviceSeams::waitMs(5000));
}

void DeviceManageWidget::onModifyIPBtnClicked()
{
    const QList<int> ticked = tickedSearchRows();
    if (ticked.isEmpty())
        return;
    pauseSearch();
    if (ticked.size() > 1) {
        onModifyAllIPBtnClicked();
        resumeSearch();
        return;
    }
    const int row = ticked.first();
    const QString address = m_searchModel->item(row, 0)->text();
    // If this stays -1, no found device has the address; no dialog opens and the search just
    // resumes.
    int listed = -1;
    for (int i = 0; i < m_searchList.size() && listed < 0; ++i)
        if (QString::fromLatin1(fieldText(m_searchList[i].result.net.ip)) == address)
            listed = i;
    if (listed >= 0) {
        // The dialog changes a copy, so a cancel leaves the list and the row as they were.
        LanSearchEntry copy = m_searchList[listed];
        ModifyNetInfoDlg dialog(this, [this](const QString &ip) {
            return isAddressInSearchTable(ip) || isAddressInDeviceTable(ip);
        });
        dialog.setDevice(&copy.result, copy.index);
        if (dialog.exec() == QDialog::Accepted) {
            // The rows may have been re-sorted while the dialog was open.
            applySearchEntries({copy});
        }
    }
    resumeSearch();
}

void DeviceManageWidget::onModifyAllIPBtnClicked()
{
    QList<LanSearchEntry> devices;
    for (int r : tickedSearchRows())
        if (const LanSearchEntry *e = entryOfRow(m_searchModel, r))
            devices << *e;
    if (devices.isEmpty())
        return;
    ModifyAllIPDlg dialog(this);
    connect(&dialog, &ModifyAllIPDlg::signalModifyIPCompleted, this, &DeviceManageWidget::slotModifyIPCompleted);
    dialog.setDevices(devices);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A run closed without accepting may already have given some devices their new address, so the
    // entries are taken over in that case too.
    if (accepted || dialog.hasRun()) {
        QList<LanSearchEntry> changed;
        dialog.getDevices(changed);
        applySearchEntries(changed);
    }
    if (dialog.refusedCount() > 0)
        showHint(tr("%1 devices did not accept their new address").arg(dialog.refusedCount()));
}

void DeviceManageWidget::slotModifyIPCompleted(int finishCnt, int totalCnt)
{
    // Only a shortfall is reported: 3 of 5 opens the box, 5 of 5 does not.
    if (finishCnt >= totalCnt)
        return;
    // A box of its own: the page's hint box may speak about the same run.
    auto *box = new QNvrWebMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTitle(tr("Pavolen"));
    box->setButtonTexts(tr("Yes"), QString());
    box->setText(tr("Insufficient available IP addresses, some devices have not been modified!"));
    box->show();
}

void DeviceManageWidget::setFullNetcom(int state)
{
    // The field and the column belong together: column 5 shows fullNetcomState. Only devices with
    // a support value of 255 that are not ruled out by type are switched.
    applyNetSwitch(&QX_NetParams::fullNetcomState, state, 5, "setFullNetcom", [](const LanSearchEntry &e) {
        return !withoutFullNetcom(fieldText(e.result.deviceType)) && e.result.net.fullNetcomSupport == 255;
    });
}

void DeviceManageWidget::setDhcp(int state)
{
    applyNetSwitch(&QX_NetParams::dhcp, state, 4, "setDhcp", [](const LanSearchEntry &) { return true; });
}

// Sends the switch to every ticked row that offers it and is not in that
// state yet; the row and the search list change only when the device took it.
void DeviceManageWidget::applyNetSwitch(int32_t QX_NetParams::*field, int state, int column, const char *what,
                                        const std::function<bool(const LanSearchEntry &)> &offers)
{
    const QList<int> ticked = tickedSearchRows();
    if (ticked.isEmpty())
        return;
    pauseSearch();
    for (int r : ticked) {
        LanSearchEntry *e = entryOfRow(m_searchModel, r);
        // States are compared as on or off, so a stored 2 counts as on when state is 1 and nothing
        // is sent.
        if (!e || !offers(*e) || (state != 0) == (e->result.net.*field != 0))
            continue;
        // The new value goes out in a copy, because a refusal must leave the row's entry
        // unchanged.
        QX_LanSearchResult changed = e->result;
        changed.net.*field = state;
        const int result = QX_ModifyDeviceNetParam(e->index, &changed, changed.modifyTag);
        if (result != 0) {
            writeLog(1, "%s: %s refused (%d)", what, fieldText(e->result.deviceId).constData(), result);
            continue;
        }
        e->result.net.*field = state;
        const QString text = state ? tr("Open") : tr("Close");
        setCell(m_searchModel, r, column, text, text);
        // Without this step m_searchList would keep the old state while the row shows the new one.
        const int at = searchListIndexOfId(fieldText(e->result.deviceId));
        if (at >= 0)
            m_searchList[at].result.net.*field = state;
    }
    resumeSearch();
    m_searchModel->setSortRole(kSortRole);
}

void DeviceManageWidget::onOpenAllNetBtnClicked()
{
    setFullNetcom(1);
}

void DeviceManageWidget::onCloseAllNetBtnClicked()
{
    setFullNetcom(0);
}

void DeviceManageWidget::slotCloseDHCPBtnClicked()
{
    setDhcp(0);
}

void DeviceManageWidget::onRestoreBtnClicked()
{
    const QList<int> ticked = tickedSearchRows();
    // Copied before the question, so the devices restored are those counted in it, even if the
    // table changes while the box is open.
    QList<LanSearchEntry> devices;
    for (int r : ticked)
        if (const LanSearchEntry *e = entryOfRow(m_searchModel, r))
            devices << *e;
    if (devices.isEmpty())
        return;
    // A factory restore cannot be undone: ask first.
    if (!askOperator(tr("Restore the factory settings of %1 device(s)? Their settings will be lost.")
                         .arg(devices.size())))
        return;
    // One refusal does not stop the others; refusals are counted and reported together.
    int refused = 0;
    for (LanSearchEntry &e : devices) {
        const int result = QX_RestoreSearchDevice(e.index, &e.result);
        if (result != 0) {
            writeLog(1, "restore: %s refused (%d)", fieldText(e.result.deviceId).constData(), result);
            ++refused;
        }
    }
    if (refused == 0)
        showHint(tr("Restore success"));
    else
        showHint(tr("%1 of %2 devices refused the factory restore").arg(refused).arg(devices.size()));
}
