/*
 * Runs the batch dialog: it builds the form, lists the online devices in a table and turns their
 * notices and replies into row texts. An action first passes refuseWhenBusy, then startOnTicked
 * yields the ticked online devices and drops their old verdicts, and accepted calls are marked in
 * maps keyed by login handle. onDeviceStatus and onDeviceResponse later find the device in the
 * registry and offer the event to the upgrade, configuration and restart handlers, which clear the
 * marks and set verdicts. Verdicts are kept apart from the table, so they survive a rebuild of the
 * rows. prepareToShow resets the state for a new opening.
 */
#include "batchoperationdlg.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "skinhelper.h"
#include "titlestrip.h"
#include "upgradefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

// The order must match both the header labels in initDeviceTable and the items appended in
// addDeviceRow.
constexpr int kColumnIp = 0;
constexpr int kColumnType = 1;
constexpr int kColumnVersion = 2;
constexpr int kColumnState = 3;
// Holds the device pointer in the IP cell. Qt::UserRole itself is taken by the sort key.
constexpr int kDeviceRole = Qt::UserRole + 1;

// Counts from the first call and wraps after 2^32 ms, about 49.7 days. Take differences in
// quint32, which stay right across the wrap: 5 - 4294967290 gives 11.
quint32 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return quint32(clock.elapsed());
}

// Copies a fixed character array up to its terminator, or whole if it has none, so a completely
// filled field is not read past its end.
QByteArray fixedText(const char *text, size_t size)
{
    return QByteArray(text, int(strnlen(text, size)));
}

// A file row inside a group box: label, read-only path, "Browse" and action.
struct FileRow
{
    QLabel *label;
    QLineEdit *edit;
    QPushButton *browse;
    QPushButton *action;
};

// The name is built into three object names: "Upload" gives m_UploadFilelineEdit, m_UploadFileBtn
// and m_UploadBtn. The widgets belong to the box, and y counts from its top, so the box's fixed
// height must leave room for y + 31.
FileRow makeFileRow(QWidget *box, int y, const char *objectName)
{
    FileRow r;
    r.label = new QLabel(box);
    r.label->setGeometry(8, y + 7, 145, 20);
    r.edit = new QLineEdit(box);
    r.edit->setGeometry(156, y, 335, 31);
    r.edit->setReadOnly(true);
    r.edit->setObjectName(QStringLiteral("m_%1FilelineEdit").arg(QLatin1String(objectName)));
    r.browse = new QPushButton(box);
    r.browse->setGeometry(510, y, 91, 31);
    r.browse->setObjectName(QStringLiteral("m_%1FileBtn").arg(QLatin1String(objectName)));
    r.action = new QPushButton(box);
    r.action->setGeometry(610, y, 130, 31);
    r.action->setObjectName(QStringLiteral("m_%1Btn").arg(QLatin1String(objectName)));
    return r;
}

} // namespace

// The order matters: initDeviceTable needs the view made by buildForm, and loadOnlineDevices needs
// the model made by initDeviceTable. The registry may be null; the table then stays empty.
BatchOperationDlg::BatchOperationDlg(DeviceRegistry *registry, QWidget *parent)
    : DropShadowWidget(parent), m_registry(registry), m_tick(monotonicMs)
{
    buildForm();
    initDeviceTable();
    loadOnlineDevices();
}

// The upgrade tasks and the checker are owned by the dialog and freed here; the widgets and the
// model go with their Qt parents.
BatchOperationDlg::~BatchOperationDlg()
{
    qDeleteAll(m_upgradeTasks);
    delete m_checker;
}

void BatchOperationDlg::buildForm()
{
    setObjectName(QStringLiteral("BatchOperationDlg"));
    setWindowTitle(tr("BatchOperationDlg"));
    resize(780, 700);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(5, 5, 5, 5);

    auto *titleRow = new QHBoxLayout;
    m_lblTextTitle = new QLabel(tr("Batch Operation"), this);
    m_lblTextTitle->setMinimumHeight(27);
    m_lblTextTitle->setAlignment(Qt::AlignCenter);
    m_lblTextTitle->setStyleSheet(QStringLiteral("color: white;"));
    m_btnClose = new QPushButton(this);
    m_btnClose->setFixedSize(21, 21);
    setButtonSkin(m_btnClose, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closA.png"),
                  QStringLiteral("mw_closeA.png"));
    titleRow->addWidget(m_lblTextTitle, 1);
    titleRow->addWidget(m_btnClose);
    layout->addLayout(titleRow);

    auto *tableHost = new QWidget(this);
    auto *tableLayout = new QVBoxLayout(tableHost);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_DevTableView = new QTableView(tableHost);
    m_DevTableView->setObjectName(QStringLiteral("m_DevTableView"));
    m_DevTableView->setMinimumSize(751, 241);
    tableLayout->addWidget(m_DevTableView);
    // The box lies over the header of the IP column instead of being in the layout. It is created
    // after the table because later siblings are stacked on top.
    m_BatchAllChkBox = new QCheckBox(tableHost);
    m_BatchAllChkBox->setObjectName(QStringLiteral("m_BatchAllChkBox"));
    m_BatchAllChkBox->setGeometry(4, 5, 16, 16);
    layout->addWidget(tableHost);

    m_DeviceUpgradeGroupBox = new QGroupBox(tr("Device Upgrade"), this);
    m_DeviceUpgradeGroupBox->setFixedHeight(105);
    const FileRow one = makeFileRow(m_DeviceUpgradeGroupBox, 20, "OneUpgrade");
    one.label->setText(tr("Upgrade File"));
    one.browse->setText(tr("Browse"));
    one.action->setText(tr("File Upgrade"));
    m_OneUpgradeFilelineEdit = one.edit;
    m_OneUpgradeFileBtn = one.browse;
    m_OneUpgradeBtn = one.action;
    const FileRow folder = makeFileRow(m_DeviceUpgradeGroupBox, 60, "Upgrade");
    folder.label->setText(tr("Upgrade Catalog"));
    folder.browse->setText(tr("Browse"));
    folder.action->setText(tr("Batch Upgrade"));
    m_UpgradeFilelineEdit = folder.edit;
    m_UpgradeFileBtn = folder.browse;
    m_UpgradeBtn = folder.action;
    layout->addWidget(m_DeviceUpgradeGroupBox);

    m_FileUpDownloadGroupBox = new QGroupBox(tr("File Upload And Download"), this);
    m_FileUpDownloadGroupBox->setFixedHeight(145);
    m_cbxFileType = new QComboBox(m_FileUpDownloadGroupBox);
    m_cbxFileType->setObjectName(QStringLiteral("m_cbxFileType"));
    m_cbxFileType->setGeometry(10, 25, 300, 26);
    m_ckbLockParameter = new QCheckBox(tr("Lock parameter"), m_FileUpDownloadGroupBox);
    m_ckbLockParameter->setObjectName(QStringLiteral("m_ckbLockParameter"));
    m_ckbLockParameter->setGeometry(590, 28, 165, 20);
    // setChecked does not run onckbLockParameterClicked, so the initial value of m_lockParameter
    // has to agree with this tick.
    m_ckbLockParameter->setChecked(true);
    const FileRow up = makeFileRow(m_FileUpDownloadGroupBox, 60, "Upload");
    up.label->setText(tr("Uplode File"));
    up.browse->setText(tr("Browse"));
    up.action->setText(tr("Upload"));
    m_lblUplodeTitle = up.label;
    m_UploadFilelineEdit = up.edit;
    m_UploadFileBtn = up.browse;
    m_UploadBtn = up.action;
    const FileRow down = makeFileRow(m_FileUpDownloadGroupBox, 100, "Download");
    down.label->setText(tr("Downlode File"));
    down.browse->setText(tr("Browse"));
    down.action->setText(tr("Download"));
    m_DownloadFilelineEdit = down.edit;
    m_DownloadFileBtn = down.browse;
    m_DownloadBtn = down.action;
    layout->addWidget(m_FileUpDownloadGroupBox);

    auto *group = new QGroupBox(tr("Restart and recovery"), this);
    auto *groupRow = new QHBoxLayout(group);
    m_btnRestart = new QPushButton(tr("Restart"), group);
    m_btnReset = new QPushButton(tr("Reset"), group);
    m_btnSynTime = new QPushButton(tr("Synchronization system time"), group);
    for (QPushButton *b : {m_btnRestart, m_btnReset, m_btnSynTime}) {
        b->setMinimumHeight(30);
        groupRow->addWidget(b);
    }
    m_btnRestart->setObjectName(QStringLiteral("m_btnRestart"));
    m_btnReset->setObjectName(QStringLiteral("m_btnReset"));
    m_btnSynTime->setObjectName(QStringLiteral("m_btnSynTime"));
    groupRow->addStretch();
    layout->addWidget(group);

    auto *bottom = new QHBoxLayout;
    m_lblExplainTitle = new QLabel(this);
    m_lblExplainTitle->setWordWrap(true);
    m_lblExplainTitle->setText(
        tr("The upgrade takes about 3 minutes.Do not power off during the process.After loading is successful")
        + QStringLiteral("\r\n") + tr("check whether the device version is updated"));
    m_lblErrorTitle = new QLabel(this);
    m_lblErrorTitle->setObjectName(QStringLiteral("m_lblErrorTitle"));
    m_lblErrorTitle->setWordWrap(true);
    QPalette red = m_lblErrorTitle->palette();
    // All three colour groups are set, so the text stays red when the window loses focus or is
    // disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        red.setColor(g, QPalette::WindowText, QColor(255, 0, 0));
    m_lblErrorTitle->setPalette(red);
    m_CancelBtn = new QPushButton(tr("Cancel"), this);
    bottom->addWidget(m_lblExplainTitle, 3);
    bottom->addWidget(m_lblErrorTitle, 2);
    bottom->addWidget(m_CancelBtn);
    layout->addLayout(bottom);

    m_infoBox = new QMessageBox(QMessageBox::Information, QString(), QString(), QMessageBox::Ok, this);
    // The one box is reused for all messages and does not block the dialog, so device notices go
    // on updating the rows while it is open.
    m_infoBox->setWindowModality(Qt::NonModal);

    connect(m_btnClose, &QPushButton::clicked, this, &BatchOperationDlg::onbtnCloseclicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &BatchOperationDlg::onbtnCancleClicked);
    connect(m_OneUpgradeFileBtn, &QPushButton::clicked, this, &BatchOperationDlg::onOneUpgradeFileBtnClicked);
    connect(m_OneUpgradeBtn, &QPushButton::clicked, this, &BatchOperationDlg::onOneUpgradeBtnClicked);
    connect(m_UpgradeFileBtn, &QPushButton::clicked, this, &BatchOperationDlg::onUpgradeFileBtnClicked);
    connect(m_UpgradeBtn, &QPushButton::clicked, this, &BatchOperationDlg::onUpgradeBtnClicked);
    connect(m_UploadFileBtn, &QPushButton::clicked, this, &BatchOperationDlg::onUploadFileBtnClicked);
    connect(m_UploadBtn, &QPushButton::clicked, this, &BatchOperationDlg::onUploadBtnClicked);
    connect(m_DownloadFileBtn, &QPushButton::clicked, this, &BatchOperationDlg::onDownloadFileBtnClicked);
    connect(m_DownloadBtn, &QPushButton::clicked, this, &BatchOperationDlg::onDownloadBtnClicked);
    // Connected before the entries are added, so the first addItem, which moves the index from -1
    // to 0, sets the visibility of the upload row and the lock box.
    connect(m_cbxFileType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BatchOperationDlg::onFileTypeComboBoxClicked);
    // clicked reports the user's clicks but not setChecked. This lets addDeviceRow and
    // BatchViewTableItemClicked change the box without ticking or unticking the rows.
    connect(m_BatchAllChkBox, &QCheckBox::clicked, this, &BatchOperationDlg::BatchAllChkBoxStateChanged);
    connect(m_ckbLockParameter, &QCheckBox::clicked, this, &BatchOperationDlg::onckbLockParameterClicked);
    connect(m_btnRestart, &QPushButton::clicked, this, &BatchOperationDlg::OnbtnRestartClicked);
    connect(m_btnReset, &QPushButton::clicked, this, &BatchOperationDlg::OnbtnResetClicked);
    connect(m_btnSynTime, &QPushButton::clicked, this, &BatchOperationDlg::OnbtnSynTimeClicked);
    connect(m_DevTableView, &QTableView::clicked, this, &BatchOperationDlg::BatchViewTableItemClicked);

    // Adding the first item runs the file-type slot once.
    m_cbxFileType->addItem(tr("Configuration file"));
    // The position of an entry is its meaning in batchconfigfiles.cpp: 0 is the plain
    // configuration, 1 the compressed one.
    m_cbxFileType->addItem(tr("Configuring compressed files"));
}

void BatchOperationDlg::initDeviceTable()
{
    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels({tr("IP"), tr("Device Type"), tr("File System Version"), tr("Connect State")});
    // Sorting uses the keys stored by addDeviceRow instead of the displayed text, so addresses are
    // ordered as numbers.
    m_model->setSortRole(Qt::UserRole);
    m_DevTableView->setModel(m_model);
    m_DevTableView->verticalHeader()->hide();
    m_DevTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_DevTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_DevTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_DevTableView->setMouseTracking(true);
    m_header = m_DevTableView->horizontalHeader();
    m_header->setHighlightSections(false);
    m_header->setSectionsClickable(true);
    // The state column takes the rest of the table: its verdicts are the
    // longest texts.
    const int widths[3] = {130, 90, 200};
    // These columns take 130 + 90 + 200 = 420 pixels, which leaves the state column roughly 330 of
    // the table's minimum width of 751.
    for (int c = 0; c < 3; ++c)
        m_DevTableView->setColumnWidth(c, widths[c]);
    m_DevTableView->horizontalHeader()->setStretchLastSection(true);
    connect(m_header, &QHeaderView::sectionClicked, this, &BatchOperationDlg::onDevTableViewSort);
}

// Rebuilds the table from the registry, so ticks are lost while verdicts return through
// connectStateText. The rows hold the registry's own pointers, so a row must be removed before its
// device is deleted.
void BatchOperationDlg::loadOnlineDevices()
{
    m_model->removeRows(0, m_model->rowCount());
    if (!m_registry)
        return;
    DeviceRegistry::DeviceMap devices;
    m_registry->getDevices(devices);
    for (DRV_DEV_INFO *d : qAsConst(devices)) {
        // An NVR is listed through its channel 0 entry only; its entries for other channels would
        // otherwise appear as further rows.
        if (d->online != 1 || (d->kind == DeviceKindNvr && d->channel != 0))
            continue;
        addDeviceRow(d);
    }
}

// Call this before the dialog is shown again. The rows are reloaded first, then stale work is
// dropped, and tracking restarts at the end with what is still pending.
int BatchOperationDlg::prepareToShow()
{
    loadOnlineDevices();
    m_tableNeedsUpdate = true;
    // A new opening starts from a clean slate: the uploads, configuration
    // transfers and package checks of earlier openings are no longer
    // followed, so a device that never reported its end blocks nothing.
    // The restart marks stay until the devices go offline or come back.
    stopTimers();
    for (UpgradeTask *t : qAsConst(m_upgradeTasks)) {
        // Tasks in the Rebooting state are left alone, so a device that comes back after the
        // reopening still gets its upgrade verdict in onDeviceStatus.
        if (t->state == UpgradeTask::Uploading || t->state == UpgradeTask::Checking)
            t->state = UpgradeTask::Failed;
    }
    m_uploadHandles.clear();
    m_downloadHandles.clear();
    // Devices the registry no longer knows will not report their restart.
    for (auto it = m_restartHandles.begin(); it != m_restartHandles.end();) {
        DRV_DEV_INFO *d = nullptr;
        // erase() returns the next entry, so the iterator is advanced only when the current one is
        // kept.
        if (!m_registry || m_registry->findByHandle(it.key(), &d) != 0)
            it = m_restartHandles.erase(it);
        else
            ++it;
    }
    // Runs after the clean-up, so tracking starts from the entries that are left.
    startTracking();
    return 0;
}

// Returns 0 when a row was added, -1 for a null device and -2 when the id is already listed. The
// id, not the login handle, makes a row unique.
int BatchOperationDlg::addDeviceRow(DRV_DEV_INFO *device)
{
    // A new row starts unticked, so "all" can no longer hold.
    m_BatchAllChkBox->setChecked(false);
    if (!device)
        return -1;
    const QByteArray devId = fixedText(device->devId, sizeof device->devId);
    if (rowOfDevId(devId) >= 0)
        return -2;
    auto *ip = new QStandardItem(QString::fromLatin1(devId));
    // The address as a number is the sort key: as text, an address ending in 10 would come before
    // one ending in 9. An id that is not an address gets 0.
    ip->setData(QHostAddress(QString::fromLatin1(devId)).toIPv4Address(), Qt::UserRole);
    // The pointer is stored, not a copy, so later reads of the online state and login handle see
    // the current values.
    ip->setData(QVariant::fromValue<void *>(device), kDeviceRole);
    ip->setCheckable(true);
    // Kinds other than these two get an empty type cell but still have a row.
    const QString type = device->kind == DeviceKindNvr ? tr("NVR")
                         : device->kind == DeviceKindIpc ? tr("IPC")
                                                         : QString();
    auto *kind = new QStandardItem(type);
    kind->setData(int(device->kind), Qt::UserRole);
    const QString model = QString::fromLatin1(fixedText(device->model, sizeof device->model));
    auto *version = new QStandardItem(model);
    version->setData(model, Qt::UserRole);
    const QString state = connectStateText(device);
    auto *stateCell = new QStandardItem(state);
    stateCell->setToolTip(state);
    m_model->appendRow({ip, kind, version, stateCell});
    return 0;
}

// Gives the text for the state cell. A verdict counts only while the device is online; an offline
// device shows the failed connection, and its verdict returns with it. An online value other than
// 0 or 1 gives an empty text.
QString BatchOperationDlg::connectStateText(const DRV_DEV_INFO *device) const
{
    // A device back from an action shows how the action ended.
    const auto verdict = m_verdicts.constFind(device->loginHandle);
    if (device->online == 1 && verdict != m_verdicts.constEnd())
        return *verdict;
    return device->online == 1 ? tr("connection succeed")
           : device->online == 0 ? tr("Connection failed")
                                 : QString();
}

// Rewrites the state cell from the device's current online value, so the registry entry has to be
// updated before the notice arrives.
void BatchOperationDlg::showConnectState(const DRV_DEV_INFO *device)
{
    const int row = rowOfDevId(fixedText(device->devId, sizeof device->devId));
    if (row < 0)
        return;
    const QString text = connectStateText(device);
    QStandardItem *cell = m_model->item(row, kColumnState);
    cell->setText(text);
    cell->setToolTip(text);
}

// The device's pending work is ended through deviceLeft even when it has no row. Only a null
// device gives -1.
int BatchOperationDlg::removeDeviceRow(DRV_DEV_INFO *device)
{
    if (!device)
        return -1;
    const int row = rowOfDevId(fixedText(device->devId, sizeof device->devId));
    if (row >= 0)
        m_model->removeRow(row);
    deviceLeft(device->loginHandle);
    return 0;
}

// Compares with the displayed text of the IP cell, so that text has to remain the plain id.
// Returns -1 when there is no match.
int BatchOperationDlg::rowOfDevId(const QByteArray &devId) const
{
    const QString id = QString::fromLatin1(devId);
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->item(r, kColumnIp)->text() == id)
            return r;
    }
    return -1;
}

// Reads the login handle through the stored pointer on each call, so a device that logged in again
// is found under its new handle.
int BatchOperationDlg::rowOfHandle(qint64 handle) const
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        auto *d = static_cast<DRV_DEV_INFO *>(m_model->item(r, kColumnIp)->data(kDeviceRole).value<void *>());
        if (d && d->loginHandle == handle)
            return r;
    }
    return -1;
}

// Writes to the cell only, so the text is lost when the row is rebuilt; use setVerdict for a
// result that should last. A handle without a row is ignored.
void BatchOperationDlg::setRowStatus(qint64 loginHandle, const QString &text)
{
    const int row = rowOfHandle(loginHandle);
    if (row < 0)
        return;
    QStandardItem *cell = m_model->item(row, kColumnState);
    cell->setText(text);
    // A text wider than the column can still be read whole.
    cell->setToolTip(text);
}

QString BatchOperationDlg::rowStatus(qint64 handle) const
{
    const int row = rowOfHandle(handle);
    return row >= 0 ? m_model->item(row, kColumnState)->text() : QString();
}

// Dropping the old verdicts keeps the result of an earlier action from reappearing during the new
// one. Call it after refuseWhenBusy, so that a refused action changes nothing.
QList<DRV_DEV_INFO *> BatchOperationDlg::startOnTicked()
{
    const QList<DRV_DEV_INFO *> devices = tickedDevices();
    for (const DRV_DEV_INFO *d : devices)
        m_verdicts.remove(d->loginHandle);
    return devices;
}

// Stores the text even when the device has no row at the moment; connectStateText shows it once
// the device is listed and online.
void BatchOperationDlg::setVerdict(qint64 handle, const QString &text)
{
    m_verdicts.insert(handle, text);
    setRowStatus(handle, text);
}

QList<DRV_DEV_INFO *> BatchOperationDlg::tickedDevices() const
{
    // A ticked row whose device is offline keeps its tick for when the
    // device is back; no action reaches it meanwhile.
    QList<DRV_DEV_INFO *> out;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStandardItem *item = m_model->item(r, kColumnIp);
        auto *d = static_cast<DRV_DEV_INFO *>(item->data(kDeviceRole).value<void *>());
        // The online value is read at the time of the call, so a device that dropped out since it
        // was ticked is left out.
        if (item->checkState() == Qt::Checked && d && d->online == 1)
            out.append(d);
    }
    return out;
}

bool BatchOperationDlg::anyRowTicked() const
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->item(r, kColumnIp)->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

void BatchOperationDlg::showNothingTicked()
{
    // With no online device ticked, a ticked row is one of an offline device.
    showInformation(anyRowTicked() ? tr("The ticked devices are offline")
                                   : tr("Please select the device for this operation"));
}

// Returns true, with a message, when one of the kinds of work named in flags is running. The
// caller must then stop before it touches any device.
bool BatchOperationDlg::refuseWhenBusy(int flags)
{
    // The order is the priority of the messages, as only the first match is shown: with an upload
    // and a restart both running and both asked for, the upload is named. QT_TR_NOOP only marks
    // the texts; tr() below translates them.
    const struct {
        int flag;
        bool set;
        const char *text;
    } order[] = {
        {BusyUpgrade, isUpgrading(), QT_TR_NOOP("Upgrading...")},
        {BusyUpload, !m_uploadHandles.isEmpty(), QT_TR_NOOP("Config file upload...")},
        {BusyRestart, isRestarting(), QT_TR_NOOP("Device restart...")},
        {BusyDownload, !m_downloadHandles.isEmpty(), QT_TR_NOOP("Config file download...")},
    };
    for (const auto &o : order) {
        if ((flags & o.flag) && o.set) {
            showInformation(tr(o.text));
            return true;
        }
    }
    return false;
}

// A new message replaces the one on display, so of several in a row only the last can be read.
void BatchOperationDlg::showInformation(const QString &text)
{
    m_infoBox->setText(text);
    m_infoBox->show();
}

QString BatchOperationDlg::lastMessage() const
{
    return m_infoBox->text();
}

// Codes 2, 3 and 5 are handled as the device going away and 4 as its return; other codes are
// offered to the upgrade and then the configuration handler. A handle the registry does not know
// is ignored.
void BatchOperationDlg::onDeviceStatus(qint64 handle, int code)
{
    DRV_DEV_INFO *device = nullptr;
    if (!m_registry || m_registry->findByHandle(handle, &device) != 0 || !device)
        return;
    switch (code) {
    case 2:
    case 3:
    case 5:
        // The row stays where it is, with its tick, and shows the state.
        deviceLeft(handle);
        // The row is found by id here, and its text then reflects the device's online value rather
        // than the last action's progress.
        showConnectState(device);
        m_restartHandles.remove(handle);
        break;
    case 4:
        // A device back from its upgrade's restart is done with it; its
        // version report completes the verdict.
        if (UpgradeTask *t = taskOf(handle, UpgradeTask::Rebooting)) {
            t->state = UpgradeTask::Upgraded;
            // Put into the map directly because the row is written just below: showConnectState or
            // addDeviceRow picks the verdict up through connectStateText.
            m_verdicts.insert(handle, tr("Upgrade succeed"));
        }
        // A listed device keeps its row, tick and place.
        if (rowOfDevId(fixedText(device->devId, sizeof device->devId)) >= 0)
            showConnectState(device);
        else
            addDeviceRow(device);
        // A device that is back has finished its restart, even if no notice of its leaving was
        // seen.
        m_restartHandles.remove(handle);
        break;
    default:
        if (!upgradeNoticed(device, code))
            configNoticed(device, code);
        break;
    }
}

// Returns -1 for an unknown handle and 0 otherwise, whether or not a handler took the reply.
int BatchOperationDlg::onDeviceResponse(qint64 handle, int code, const QByteArray &)
{
    DRV_DEV_INFO *device = nullptr;
    if (!m_registry || m_registry->findByHandle(handle, &device) != 0 || !device)
        return -1;
    // The top byte is a signed result and the lower 24 bits are the command. 0xFF0003E9 splits
    // into -1 and 1001, giving the key -1001, a refused upload; 0x000003E9 gives 1001, an accepted
    // one. Replies with a positive result are dropped.
    const int result = int(int8_t(quint32(code) >> 24));
    const int command = code & 0xFFFFFF;
    int key = 0;
    if (result < 0)
        key = -command;
    else if (result == 0)
        key = command;
    else
        return 0;
    // The handlers are asked in turn until one returns true, so a key must not be claimed by an
    // earlier handler when a later one needs it.
    if (!upgradeReplied(device, key) && !configReplied(device, key))
        restartReplied(device, key);
    return 0;
}

// Called when a device has reported its version. It refreshes the cell and its sort key together,
// so that sorting follows the new text; a device without a row is no error and gives 0.
int BatchOperationDlg::updateDeviceVersion(DRV_DEV_INFO *device)
{
    if (!device)
        return -1;
    const int row = rowOfDevId(fixedText(device->devId, sizeof device->devId));
    if (row < 0)
        return 0;
    const QString model = QString::fromLatin1(fixedText(device->model, sizeof device->model));
    QStandardItem *cell = m_model->item(row, kColumnVersion);
    if (!cell) {
        cell = new QStandardItem;
        m_model->setItem(row, kColumnVersion, cell);
    }
    cell->setText(model);
    cell->setData(model, Qt::UserRole);
    // The version is added to the verdict only once the task is Upgraded, a state that
    // onDeviceStatus sets when the device is back. An empty version leaves the shorter verdict in
    // place.
    if (taskOf(device->loginHandle, UpgradeTask::Upgraded) && !model.isEmpty())
        setVerdict(device->loginHandle, tr("Upgrade succeed, version %1").arg(model));
    // An NVR that reports its version has finished with its package.
    if (device->kind == DeviceKindNvr || device->kind == DeviceKindPlatformNvr) {
        if (UpgradeTask *t = taskOf(device->loginHandle))
            t->state = UpgradeTask::Rebooting;
        startTracking();
    }
    return 0;
}

// Ticks or unticks the rows of offline devices too; tickedDevices leaves those out when an action
// starts.
void BatchOperationDlg::BatchAllChkBoxStateChanged()
{
    const Qt::CheckState state = m_BatchAllChkBox->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_model->item(r, kColumnIp)->setCheckState(state);
}

// Brings the "all" box into line after a click in the IP column, the only one with tick boxes.
// Clicks elsewhere just select the row.
void BatchOperationDlg::BatchViewTableItemClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_DevTableView->selectRow(index.row());
    if (index.column() != kColumnIp)
        return;
    bool all = m_model->rowCount() > 0;
    // Stops at the first unticked row, since one is enough to clear the "all" box.
    for (int r = 0; r < m_model->rowCount() && all; ++r)
        all = m_model->item(r, kColumnIp)->checkState() == Qt::Checked;
    m_BatchAllChkBox->setChecked(all);
}

// One toggle serves all columns, so the direction alternates from click to click even when the
// column changes: after an ascending sort by IP, a first click on the type column sorts
// descending.
void BatchOperationDlg::onDevTableViewSort(int column)
{
    m_header->setSortIndicatorShown(true);
    const Qt::SortOrder order = m_sortToggle == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_model->sort(column, order);
    m_sortToggle = m_sortToggle == 1 ? 2 : 1;
    // Set explicitly because the header changes its own indicator on a click, which need not match
    // the order used here.
    m_header->setSortIndicator(column, order);
}

// Clears the paths and messages and ends the polling, but keeps the marks of running work;
// prepareToShow sorts those out at the next opening.
void BatchOperationDlg::onbtnCloseclicked()
{
    stopTimers();
    m_lblErrorTitle->clear();
    for (QLineEdit *e : {m_OneUpgradeFilelineEdit, m_UpgradeFilelineEdit, m_UploadFilelineEdit, m_DownloadFilelineEdit}) {
        e->clear();
        e->update();
    }
    reject();
}

// An id of 0 stands for "not running", so the ids are reset and a second call does nothing.
void BatchOperationDlg::stopTimers()
{
    if (m_progressTimerId)
        killTimer(m_progressTimerId);
    if (m_checkTimerId)
        killTimer(m_checkTimerId);
    m_progressTimerId = 0;
    m_checkTimerId = 0;
}

void BatchOperationDlg::onbtnCancleClicked()
{
    onbtnCloseclicked();
}

// Timers other than the dialog's own two go to the base class, which may be using some itself.
void BatchOperationDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_progressTimerId)
        pollProgress();
    else if (event->timerId() == m_checkTimerId)
        superviseChecks();
    else
        DropShadowWidget::timerEvent(event);
}

void BatchOperationDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    // Painted after the base class, so the title strip lies on top of the background.
    paintTitleStrip(this);
    // prepareToShow sets the flag, and the first paint after it repaints the table once. Clearing
    // the flag keeps later paints from requesting another update each time.
    if (m_tableNeedsUpdate) {
        m_DevTableView->viewport()->update();
        m_tableNeedsUpdate = false;
    }
}
