// The device page's buttons: search start and stop with the free-address
// refill, manual add, one-click add and the header sorts.
#include "devicemanagewidget.h"

#include "batchoperationdlg.h"

#include "addclientdevdlg.h"
#include "deviceseams.h"
#include "devinfo.h"
#include "lansearchtexts.h"
#include "logger.h"
#include "netutils.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"

#include <dravik.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QTimer>

void DeviceManageWidget::showHint(const QString &text)
{
    m_hintBox->setTitle(tr("Hint"));
    m_hintBox->setText(text);
    m_hintBox->show();
}

// One button both starts and stops the search, and m_searching decides which. The flag is set
// before slotGetFreeIPTimeout runs, because that slot counts the table rows only while a search is
// on.
void DeviceManageWidget::onSearchDevBtnClicked()
{
    if (!m_searching) {
        m_nextAddress = 0;
        m_searching = true;
        QX_StartSearchDevice();
        m_SearchDevBtn->setText(tr("Stop SearchDev"));
        m_OneClickAddBtn->setEnabled(false);
        clearSearchTable();
        m_searchList.clear();
        m_lbSearchDevNum->clear();
        // With both toggles back at 0, the first header click after a new search sorts ascending.
        m_searchIpSort = 0;
        m_searchOtherSort = 0;
        // The networks are read before slotGetFreeIPTimeout, which copies them for its job; an
        // empty list would make the job find nothing.
        DeviceSeams::readLocalNets(m_localNets);
        searchRound(1);
        m_searchTimer->start(DeviceSeams::waitMs(5000));
        m_SearchAllChkBox->setChecked(false);
        {
            // The inner scope releases the mutex before slotGetFreeIPTimeout locks it again;
            // QMutex is not recursive by default, so holding it across the call would deadlock.
            QMutexLocker lock(&m_freePool->mutex);
            m_freePool->refilling = true;
        }
        slotGetFreeIPTimeout();
        return;
    }
    m_searching = false;
    m_freeIpTimer->stop();
    {
        // A collector may still be running here. With refilling off, it empties the pool when it
        // ends instead of storing its result.
        QMutexLocker lock(&m_freePool->mutex);
        m_freePool->refilling = false;
        m_freePool->addresses.clear();
    }
    m_SearchDevBtn->setText(tr("Start SearchDev"));
    m_OneClickAddBtn->setEnabled(true);
    QX_StopSearchDevice();
    m_searchTimer->stop();
}

void DeviceManageWidget::freeAddressJob(const std::shared_ptr<FreeAddressPool> &pool, int rows,
                                        const std::vector<NetAdapterInfo> &local)
{
    QVector<NetAdapterInfo> found;
    if (rows > 0 && !local.empty()) {
        std::vector<NetAdapterInfo> free;
        // The count asked for is twice the rows: 10 found devices give 20.
        findFreeIpPerInterface(2 * rows, free, local);
        found = QVector<NetAdapterInfo>(free.begin(), free.end());
    }
    // The lock is taken only after the probing, so the GUI thread does not wait for the network
    // when it reads the pool. While refilling, a result replaces the old pool even when it is
    // empty, but a job started with 0 rows leaves the pool as it was.
    QMutexLocker lock(&pool->mutex);
    pool->jobRunning = false;
    if (pool->refilling && rows > 0)
        pool->addresses = found;
    else if (!pool->refilling)
        pool->addresses.clear();
}

void DeviceManageWidget::slotGetFreeIPTimeout()
{
    // The job gets copies of the shared pointer, the row count and the networks, so it never
    // reaches into the widget from the pool thread.
    const std::shared_ptr<FreeAddressPool> pool = m_freePool;
    const int rows = m_searching ? m_searchModel->rowCount() : 0;
    const std::vector<NetAdapterInfo> local = m_localNets;
    bool start = false;
    {
        // Probing a subnet can take longer than the period: one job at a time.
        QMutexLocker lock(&pool->mutex);
        // Test and set happen under one lock. If a job is already running, start stays false and
        // setting the flag again changes nothing.
        start = !pool->jobRunning;
        pool->jobRunning = true;
    }
    if (start)
        QThreadPool::globalInstance()->start([pool, rows, local] { freeAddressJob(pool, rows, local); });
    // The timer is armed again even when no job was started, so a skipped period is tried again at
    // the next one.
    m_freeIpTimer->start(DeviceSeams::waitMs(5000));
}

QVector<NetAdapterInfo> DeviceManageWidget::freeAddressPool()
{
    QMutexLocker lock(&m_freePool->mutex);
    // The caller gets its own copy, which a later refill does not change.
    return m_freePool->addresses;
}

void DeviceManageWidget::onAddDevBtnClicked()
{
    AddClientDevDlg dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        showHint(tr("Add device success"));
}

void DeviceManageWidget::onOneClickAddBtnClicked()
{
    // The repair reads a fresh search: what the table showed is stale.
    clearSearchTable();
    m_searchList.clear();
    m_lbSearchDevNum->clear();
    m_searchIpSort = 0;
    m_searchOtherSort = 0;
    QX_StartSearchDevice();
    // postEvent takes ownership of the event and returns at once; the repair runs later, from the
    // event loop.
    if (QObject *target = DeviceSeams::eventTarget(this))
        QCoreApplication::postEvent(target, new PavolenEvent(PE_LanAddressRepair, nullptr));
}

BatchOperationDlg *DeviceManageWidget::batchDialog()
{
    if (!m_batchDlg) {
        m_batchDlg = new BatchOperationDlg(registry(), this);
        // The lambda reads m_factoryModeQuery at each call, so a query set after the dialog was
        // made still counts; without one the answer is false.
        m_batchDlg->setFactoryModeQuery([this] { return m_factoryModeQuery && m_factoryModeQuery(); });
    }
    return m_batchDlg;
}

void DeviceManageWidget::notifyBatchDeviceStatus(qint64 loginHandle, int code)
{
    // The member is tested directly because batchDialog() would create the dialog just to deliver
    // a notice.
    if (m_batchDlg)
        m_batchDlg->onDeviceStatus(loginHandle, code);
}

int DeviceManageWidget::onBatchUpgradeBtnClicked()
{
    BatchOperationDlg *dialog = batchDialog();
    dialog->prepareToShow();
    return dialog->exec();
}

void DeviceManageWidget::onSearchDevTableViewSort(int column)
{
    // Column 0 has its own toggle and the others share one: a first click on column 2 sorts
    // ascending, then a click on column 3 sorts descending.
    int &toggle = column == 0 ? m_searchIpSort : m_searchOtherSort;
    const Qt::SortOrder order = toggle == 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_searchModel->setSortRole(kSortRole);
    m_searchModel->sort(column, order);
    m_searchHeader->setSortIndicatorShown(column == 0);
    if (column == 0)
        m_searchHeader->setSortIndicator(0, order);
    toggle = 1 - toggle;
}

void DeviceManageWidget::onAddDevTableViewSort(int column)
{
    // Columns 0 and 1 share a toggle, and the arrow is drawn on section 0 for both.
    int &toggle = column <= 1 ? m_addedNameSort : m_addedOtherSort;
    const Qt::SortOrder order = toggle == 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_addedModel->sort(column, order);
    m_addedHeader->setSortIndicatorShown(column <= 1);
    if (column <= 1)
        m_addedHeader->setSortIndicator(0, order);
    toggle = 1 - toggle;
}
