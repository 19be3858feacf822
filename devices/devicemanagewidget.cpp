// The device page: its form, layout and the table of the client's devices.
#include "devicemanagewidget.h"

#include "batchoperationdlg.h"

#include "deviceregistry.h"
#include "deviceseams.h"
#include "devinfo.h"
#include "lanimport.h"
#include "lansearchtexts.h"
#include "logger.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "textroom.h"

#include <dravik.h>
#include <tessaro.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <memory>

namespace {

// Any kind without a case of its own is shown as IPC.
QString addedKindText(int32_t kind)
{
    switch (kind) {
    case DeviceKindVideoServer:
        return QStringLiteral("DVS");
    case DeviceKindDecoder:
        return QStringLiteral("Decoder");
    case DeviceKindMultiDecoder:
        return QStringLiteral("Mdecode");
    case DeviceKindNvr:
        return QStringLiteral("NVR");
    default:
        return QStringLiteral("IPC");
    }
}

// The listed device whose serial the device at a record's address
// reports, by name and serial; the serial alone once no row holds it.
QString answeringDeviceText(const DRV_DEV_INFO *record)
{
    const QByteArray serial = fieldText(record->answeringSerial);
    DeviceRegistry *devices = g_sdkCore ? g_sdkCore->registry() : nullptr;
    // The record itself is passed along so that it does not count as the holder of its own serial.
    const DRV_DEV_INFO *holder = devices ? devices->otherHolderOfSerial(serial, record) : nullptr;
    if (!holder)
        return shownDeviceText(serial);
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(fieldText(holder->name)), shownDeviceText(serial));
}

// Text of the state column. After a failed login the loginHandle field can hold an error code, and
// it is tested first, because a refused address was not tried and so nothing answered there.
// Values of online other than 0, 1 and 2 give an empty text.
QString stateText(const DRV_DEV_INFO *record)
{
    switch (record->online) {
    case 1:
        return DeviceManageWidget::tr("connection succeed");
    case 0:
        // The library refused the address before trying it.
        if (record->loginHandle == QX_ERR_ADDRESS_NOT_ALLOWED)
            return DeviceManageWidget::tr("Connection failed: LAN devices are off");
        if (record->answeringSerial[0] != '\0')
            return DeviceManageWidget::tr("Connection failed: %1 answers at this address")
                .arg(answeringDeviceText(record));
        return DeviceManageWidget::tr("Connection failed");
    case 2:
        return DeviceManageWidget::tr("user or password error");
    default:
        return QString();
    }
}

// The whole story of a state the column can only name.
QString stateToolTip(const DRV_DEV_INFO *record)
{
    // Same tests in the same order as stateText, so the tip explains the reason that the column
    // names. Other states have no tip.
    if (record->online == 0 && record->loginHandle == QX_ERR_ADDRESS_NOT_ALLOWED)
        return DeviceManageWidget::tr("Devices outside 127.0.0.0/8 are reached only with AllowLanDevices=true in "
                                      "section Settings of pavolen.ini");
    if (record->online == 0 && record->answeringSerial[0] != '\0')
        return DeviceManageWidget::tr("The device at %1 reports the serial number of %2: it is not taken as this "
                                      "device. The client logs in again now and then, until this device answers "
                                      "there again.")
            .arg(QString::fromUtf8(fieldText(record->devId)), answeringDeviceText(record));
    return QString();
}

// The text serves as its own sort key. Whoever changes the text later has to set kSortRole as
// well, or the row sorts by the old value.
QStandardItem *textItem(const QString &text)
{
    return new SortKeyItem(text, text);
}

// Settings common to both tables; only the selection mode differs. The last column stretches, so
// adjustLayout leaves its width alone.
void setupTableView(QTableView *view, QStandardItemModel *model, QAbstractItemView::SelectionMode mode)
{
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(mode);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setMouseTracking(true);
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setStretchLastSection(true);
    // Sorting compares the keys under kSortRole and not the displayed text.
    model->setSortRole(kSortRole);
}

// Checks every row's column 0 item as `box` is, or sets `box` from them.
void checkAllRows(QStandardItemModel *model, QCheckBox *box)
{
    // item() returns null for an empty cell, so each row must be inserted with an item in column
    // 0.
    for (int r = 0; r < model->rowCount(); ++r)
        model->item(r, 0)->setCheckState(box->isChecked() ? Qt::Checked : Qt::Unchecked);
}

// Reacts to a click in column 0 only. The box becomes checked when every row is checked, and one
// unchecked row ends the loop and clears it.
void syncAllBox(QStandardItemModel *model, QCheckBox *box, const QModelIndex &index)
{
    if (index.column() != 0)
        return;
    // An empty table leaves the box unchecked.
    bool all = model->rowCount() > 0;
    for (int r = 0; r < model->rowCount() && all; ++r)
        all = model->item(r, 0)->checkState() == Qt::Checked;
    box->setChecked(all);
}

} // namespace

// Null until g_sdkCore exists, so callers test the result.
DeviceRegistry *DeviceManageWidget::registry()
{
    return g_sdkCore ? g_sdkCore->registry() : nullptr;
}

// The order matters: initTables needs the views made by setupForm, connectSignals needs the
// headers stored by initTables, and reloadDeviceTable fills the model that initTables creates.
DeviceManageWidget::DeviceManageWidget(QWidget *parent)
    : QWidget(parent)
    , m_freePool(std::make_shared<FreeAddressPool>())
{
    setupForm();
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(236, 236, 236));
    setPalette(pal);
    setAutoFillBackground(true);
    initTables();
    m_hintBox = new QNvrWebMessageBox(this);
    m_searchTimer = new QTimer(this);
    connect(m_searchTimer, &QTimer::timeout, this, &DeviceManageWidget::OnDevSearchTimer);
    m_freeIpTimer = new QTimer(this);
    m_freeIpTimer->setSingleShot(true);
    connect(m_freeIpTimer, &QTimer::timeout, this, &DeviceManageWidget::slotGetFreeIPTimeout);
    connectSignals();
    reloadDeviceTable();
    // These two buttons are created and connected but kept hidden, and adjustLayout gives them no
    // place.
    m_ModifyAllIPBtn->hide();
    m_UpLoadConfigBtn->hide();
}

DeviceManageWidget::~DeviceManageWidget()
{
    // A free-address job still running holds its own reference to the pool.
    clearSearchTable();
}

// Creates the widgets without positions, which adjustLayout sets later. The helpers make each
// widget a child of this page, which deletes it, and give it an object name equal to its member
// name.
void DeviceManageWidget::setupForm()
{
    setObjectName(QStringLiteral("DeviceManageWidget"));
    setWindowTitle(tr("DeviceManageWidget"));
    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    auto check = [this](const char *name) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    auto table = [this](const char *name) {
        auto *t = new QTableView(this);
        t->setObjectName(QLatin1String(name));
        return t;
    };
    m_lblSearchTitle = label("m_lblSearchTitle", tr("Searched device"));
    m_lbSearchDevNum = label("m_lbSearchDevNum", QString());
    m_SearchDevBtn = button("m_SearchDevBtn", tr("Start SearchDev"));
    m_AddDevToClientBtn = button("m_AddDevToClientBtn", tr("Add Device"));
    m_OneClickAddBtn = button("m_OneClickAddBtn", tr("One-Click Add"));
    m_ModifyIPBtn = button("m_ModifyIPBtn", tr("Modify IP"));
    m_CloseDHCPBtn = button("m_CloseDHCPBtn", tr("Close DCHP"));
    m_OpenAllNetBtn = button("m_OpenAllNetBtn", tr("Open Full Netcom"));
    m_CloseAllNetBtn = button("m_CloseAllNetBtn", tr("Close Full Netcom"));
    m_RestoreBtn = button("m_RestoreBtn", tr("Restore Factory"));
    m_ModifyAllIPBtn = button("m_ModifyAllIPBtn", tr("Batch Modify"));
    m_SearchDevTableView = table("m_SearchDevTableView");
    m_SearchAllChkBox = check("m_SearchAllChkBox");
    m_lblAddTitle = label("m_lblAddTitle", tr("Added device"));
    m_AddDevBtn = button("m_AddDevBtn", tr("Manual Device"));
    m_DelDevBtn = button("m_DelDevBtn", tr("Delete"));
    m_EditDevBtn = button("m_EditDevBtn", tr("Edit"));
    m_BatchUpgradeBtn = button("m_BatchUpgradeBtn", tr("Batch Upgrades"));
    m_UpLoadConfigBtn = button("m_UpLoadConfigBtn", tr("Upload Configuration"));
    m_AddDevTableView = table("m_AddDevTableView");
    m_AddAllChkBox = check("m_AddAllChkBox");
    // The check boxes sit over the header of column 0.
    m_SearchAllChkBox->raise();
    m_AddAllChkBox->raise();
}

void DeviceManageWidget::initTables()
{
    // The labels below fix the column order; adjustLayout sets widths by the same indexes.
    m_searchModel = new QStandardItemModel(0, 8, this);
    m_searchModel->setHorizontalHeaderLabels({tr("IP"), tr("Device Type"), tr("Device SN"), tr("Cloud ID"),
                                              QStringLiteral("DHCP"), tr("Full Netcom"), tr("Channel Name"),
                                              tr("File System Version")});
    // This signal comes while the rows are still in the model, so the slot can still read the
    // items that are about to go. With rowsRemoved they would already be gone.
    connect(m_searchModel, &QStandardItemModel::rowsAboutToBeRemoved, this, &DeviceManageWidget::freeRowEntries);
    // The count beside "Searched device" is the number of rows the table
    // shows, whichever way a row came or went.
    const auto showCount = [this] {
        if (m_lbSearchDevNum)
            m_lbSearchDevNum->setText(QString::number(m_searchModel->rowCount()));
    };
    connect(m_searchModel, &QStandardItemModel::rowsInserted, this, showCount);
    connect(m_searchModel, &QStandardItemModel::rowsRemoved, this, showCount);
    // Other methods address these columns by number: 0 name, 1 IP, 2 serial, 3 type, 4 state, 5
    // version. Moving a label means changing those numbers too.
    m_addedModel = new QStandardItemModel(0, 6, this);
    m_addedModel->setHorizontalHeaderLabels({tr("Device Names"), tr("IP"), tr("Device SN"), tr("Device Type"),
                                             tr("Connect State"), tr("File System Version")});
    setupTableView(m_SearchDevTableView, m_searchModel, QAbstractItemView::SingleSelection);
    setupTableView(m_AddDevTableView, m_addedModel, QAbstractItemView::ExtendedSelection);
    m_searchHeader = m_SearchDevTableView->horizontalHeader();
    m_addedHeader = m_AddDevTableView->horizontalHeader();
}

void DeviceManageWidget::connectSignals()
{
    connect(m_SearchDevBtn, &QPushButton::clicked, this, &DeviceManageWidget::onSearchDevBtnClicked);
    connect(m_AddDevToClientBtn, &QPushButton::clicked, this, &DeviceManageWidget::onAddDevToClientBtnClicked);
    connect(m_OneClickAddBtn, &QPushButton::clicked, this, &DeviceManageWidget::onOneClickAddBtnClicked);
    connect(m_ModifyIPBtn, &QPushButton::clicked, this, &DeviceManageWidget::onModifyIPBtnClicked);
    connect(m_CloseDHCPBtn, &QPushButton::clicked, this, &DeviceManageWidget::slotCloseDHCPBtnClicked);
    connect(m_OpenAllNetBtn, &QPushButton::clicked, this, &DeviceManageWidget::onOpenAllNetBtnClicked);
    connect(m_CloseAllNetBtn, &QPushButton::clicked, this, &DeviceManageWidget::onCloseAllNetBtnClicked);
    connect(m_RestoreBtn, &QPushButton::clicked, this, &DeviceManageWidget::onRestoreBtnClicked);
    connect(m_ModifyAllIPBtn, &QPushButton::clicked, this, &DeviceManageWidget::onModifyAllIPBtnClicked);
    connect(m_SearchDevTableView, &QTableView::clicked, this, &DeviceManageWidget::SearchViewTableItemClicked);
    connect(m_SearchDevTableView, &QTableView::doubleClicked, this,
            &DeviceManageWidget::SearchDevTableViewDoubleClicked);
    // clicked comes from the user only. With a state-change signal, the setChecked call in
    // syncAllBox would run the select-all slot and clear the other rows' checks.
    connect(m_SearchAllChkBox, &QCheckBox::clicked, this, &DeviceManageWidget::SearchAllChkBoxStateChanged);
    connect(m_AddDevBtn, &QPushButton::clicked, this, &DeviceManageWidget::onAddDevBtnClicked);
    connect(m_DelDevBtn, &QPushButton::clicked, this, &DeviceManageWidget::onDelDevBtnClicked);
    connect(m_EditDevBtn, &QPushButton::clicked, this, &DeviceManageWidget::onEditDevBtnClicked);
    connect(m_BatchUpgradeBtn, &QPushButton::clicked, this, &DeviceManageWidget::onBatchUpgradeBtnClicked);
    connect(m_AddDevTableView, &QTableView::clicked, this, &DeviceManageWidget::AddViewTableItemClicked);
    connect(m_AddAllChkBox, &QCheckBox::clicked, this, &DeviceManageWidget::AddAllChkBoxStateChanged);
    connect(m_searchHeader, &QHeaderView::sectionClicked, this, &DeviceManageWidget::onSearchDevTableViewSort);
    connect(m_addedHeader, &QHeaderView::sectionClicked, this, &DeviceManageWidget::onAddDevTableViewSort);
}

// Places everything by hand for the current size, the search half above the middle line m and the
// added half below it. It has to be called again after a resize.
void DeviceManageWidget::adjustLayout()
{
    const int w = width();
    const int h = height();
    const int m = h / 2;
    m_lblSearchTitle->setGeometry(20, 5, 120, 22);
    m_lbSearchDevNum->setGeometry(145, 5, 120, 22);
    // The buttons of a row 120 wide, 5 apart, or as wide as their texts need.
    const auto buttonRow = [](std::initializer_list<QPushButton *> row, int y) {
        int x = 20;
        for (QPushButton *b : row) {
            placeText(b, QRect(x, y, 120, 30));
            // right() is the last pixel inside the button, so adding 6 leaves a gap of 5: a button
            // at 20 that is 120 wide ends at 139, and the next one starts at 145. A button widened
            // by its text pushes the rest along.
            x = b->geometry().right() + 6;
        }
    };
    buttonRow({m_SearchDevBtn, m_AddDevToClientBtn, m_OneClickAddBtn, m_ModifyIPBtn, m_CloseDHCPBtn, m_OpenAllNetBtn,
               m_CloseAllNetBtn, m_RestoreBtn},
              32);
    // At a height of 700, m is 350: this table runs from 64 to 340, 10 above the next title, and
    // the lower one from 409 to 690, 10 above the edge.
    m_SearchDevTableView->setGeometry(20, 64, w - 40, m - 74);
    m_SearchAllChkBox->setGeometry(25, 69, 20, 15);
    m_lblAddTitle->setGeometry(20, m, 120, 22);
    buttonRow({m_AddDevBtn, m_DelDevBtn, m_EditDevBtn, m_BatchUpgradeBtn}, m + 27);
    m_AddDevTableView->setGeometry(20, m + 59, w - 40, h - m - 69);
    m_AddAllChkBox->setGeometry(25, m + 64, 20, 15);
    m_SearchAllChkBox->setChecked(false);
    m_AddAllChkBox->setChecked(false);
    // The form's widths, widened where the interface font needs more room
    // for a twelve-digit cloud id or the longest connection state.
    const QFontMetrics metrics(m_SearchDevTableView->font());
    const int cloudId = metrics.horizontalAdvance(QStringLiteral("000000000000")) + 16;
    const int state = metrics.horizontalAdvance(tr("user or password error")) + 16;
    // Six widths for eight columns: column 6 keeps its default width and the last one stretches.
    const int searchWidths[] = {150, 100, 150, qMax(100, cloudId), 100, 300};
    for (int c = 0; c < 6; ++c)
        m_SearchDevTableView->setColumnWidth(c, searchWidths[c]);
    for (int c = 0; c < 5; ++c)
        m_AddDevTableView->setColumnWidth(c, c == 4 ? qMax(150, state) : 150);
}

// Rebuilds the table from the registry, so check marks and selection are lost. Without a registry
// the table stays empty.
void DeviceManageWidget::reloadDeviceTable()
{
    m_addedModel->removeRows(0, m_addedModel->rowCount());
    DeviceRegistry *devices = registry();
    if (!devices)
        return;
    DeviceRegistry::DeviceMap map;
    devices->getDevices(map);
    for (DRV_DEV_INFO *record : qAsConst(map)) {
        // One row per device: of an NVR or a dual-channel camera only the channel 0 record is
        // listed, while other devices are listed whatever their channel.
        if (record->channel == 0 || (record->kind != DeviceKindNvr && !isDualChannelCamera(record)))
            addDeviceRow(record);
    }
}

void DeviceManageWidget::setAddedName(int row, const QString &name)
{
    auto *item = m_addedModel->item(row, 0);
    item->setText(name);
    if (isIpv4Text(name))
        item->setData(ipv4Key(name), kSortRole);
    else
        item->setData(name, kSortRole);
}

// Appends the record's row, then sorts the table again by name. The sort may move the row, so row
// is valid only up to that point, and the return value is 0 for success and not a position.
int DeviceManageWidget::addDeviceRow(DRV_DEV_INFO *record)
{
    if (!record)
        return -1;
    const int row = m_addedModel->rowCount();
    const QString address = QString::fromUtf8(fieldText(record->devId));
    // Starts empty; setAddedName fills in the text and the matching key once the item is in the
    // model.
    auto *name = new SortKeyItem(QString(), QString());
    name->setCheckable(true);
    auto *ip = new SortKeyItem(address, ipv4Key(address));
    const QByteArray serial = fieldText(record->serialId);
    // An id containing DV_ is not shown as a serial. The cell stays empty, and findAddedRow works
    // with that empty text.
    const QString sn = serial.contains("DV_") ? QString() : QString::fromLatin1(serial);
    m_addedModel->insertRow(row, {name, ip, textItem(sn), textItem(addedKindText(record->kind)), textItem(stateText(record)),
                                  textItem(QString::fromUtf8(fieldText(record->model)))});
    m_addedModel->item(row, 4)->setToolTip(stateToolTip(record));
    setAddedName(row, QString::fromUtf8(fieldText(record->name)));
    // Both sort flags are cleared and the name flag is set again after sorting, so that flags,
    // header arrow and actual order agree: by name, ascending.
    m_addedNameSort = 0;
    m_addedOtherSort = 0;
    m_addedModel->sort(0, Qt::AscendingOrder);
    m_addedHeader->setSortIndicatorShown(true);
    m_addedHeader->setSortIndicator(0, Qt::AscendingOrder);
    m_addedNameSort = 1;
    return 0;
}

// Rows are found by address. Each record removes at most one row and is then handed to
// restoreSearchRow.
void DeviceManageWidget::removeDevices(const DRV_DEV_INFO *records, int count)
{
    if (!records)
        return;
    for (int i = 0; i < count; ++i) {
        const QString address = QString::fromUtf8(fieldText(records[i].devId));
        for (int r = 0; r < m_addedModel->rowCount(); ++r) {
            if (m_addedModel->item(r, 1)->text() == address) {
                m_addedModel->removeRow(r);
                restoreSearchRow(&records[i]);
                // Stops here because the removal has shifted the row numbers behind r.
                break;
            }
        }
    }
}

// Builds the database row by way of a freshly initialised record, so that only the fields copied
// here come from the source and the others keep their initial values. Does nothing when any
// pointer is null.
void DeviceManageWidget::fillDeviceDbRow(const DRV_DEV_INFO *source, DRV_DEV_INFO *out, DeviceDbRow *row)
{
    if (!source || !out || !row)
        return;
    DeviceRegistry::initDeviceInfo(out);
    copyField(out->devId, source->devId);
    copyField(out->serialId, source->serialId);
    copyField(out->name, source->name);
    copyField(out->userName, source->userName);
    copyField(out->password, source->password);
    copyField(out->groupName, source->groupName);
    out->kind = source->kind;
    out->channel = source->channel;
    out->channelCount = source->channelCount;
    out->loginHandle = source->loginHandle;
    out->feature = source->feature;
    out->dbId = source->dbId;
    DeviceRegistry::toDeviceDbRow(out, row);
    // The play history is left out: an empty text and code 0.
    row->recentPlayCode = 0;
    row->recentPlayText[0] = '\0';
}

// Deletes from the database first and tells the main window only when that worked, so a failed
// deletion leaves the table as it was. The row itself is not removed here; removeDevices does
// that.
void DeviceManageWidget::deleteDevice(const DRV_DEV_INFO *record)
{
    DeviceRegistry *devices = registry();
    if (!record || !devices)
        return;
    // Freed when this method returns, so the message's receiver must not keep the pointer.
    auto copy = std::make_unique<DRV_DEV_INFO>();
    DeviceDbRow row{};
    fillDeviceDbRow(record, copy.get(), &row);
    const int result = cms_db_delDevices(devices->user().constData(), &row, 1);
    if (result != 0) {
        writeLog(1, "deleteDevice: %s not deleted (%d)", record->devId, result);
        return;
    }
    sendToMainWindow(PE_DevicesDeleted, copy.get(), 1);
    m_AddAllChkBox->setChecked(false);
}

// Finds the row for an address and id. An exact match of both wins and empties rows. Otherwise
// rows collects the rows at that address whose shown serial is not a real one. If the id is not a
// real serial either, the first of these is returned. If it is real, the result is -1 and rows is
// left for the caller to decide, as updateDeviceStatus does.
int DeviceManageWidget::findAddedRow(const QString &address, const QString &id, QList<int> &rows) const
{
    rows.clear();
    for (int r = 0; r < m_addedModel->rowCount(); ++r) {
        if (m_addedModel->item(r, 1)->text() != address)
            continue;
        const QString shown = m_addedModel->item(r, 2)->text();
        // An empty id must not match here, or it would equal the empty cell of any device without
        // a shown serial.
        if (!id.isEmpty() && shown == id) {
            rows.clear();
            return r;
        }
        if (!isRealSerialId(shown.toLatin1().constData()))
            rows << r;
    }
    if (rows.isEmpty() || isRealSerialId(id.toLatin1().constData()))
        return -1;
    return rows.first();
}

// Uses only the row that findAddedRow returns and ignores its list of candidates. An open batch
// dialog is told only when such a row exists.
int DeviceManageWidget::updateDeviceVersion(const DRV_DEV_INFO *record)
{
    if (!record)
        return -1;
    QList<int> rows;
    const int row = findAddedRow(QString::fromUtf8(fieldText(record->devId)),
                                 QString::fromLatin1(fieldText(record->serialId)), rows);
    if (row < 0)
        return 0;
    const QString model = QString::fromUtf8(fieldText(record->model));
    if (!m_addedModel->item(row, 5))
        m_addedModel->setItem(row, 5, textItem(QString()));
    m_addedModel->item(row, 5)->setText(model);
    // The key is set along with the text, so that sorting by this column follows the new version.
    m_addedModel->item(row, 5)->setData(model, kSortRole);
    if (m_batchDlg)
        m_batchDlg->updateDeviceVersion(const_cast<DRV_DEV_INFO *>(record));
    return 0;
}

// Gives the device at an address a new serial, in the database, the registry and the table.
// Returns -1 for missing arguments, no registry, an id that is too long or a record that cannot be
// converted, and -2 when another device holds the serial. 0 also covers an address without a row
// and a change the database refused.
int DeviceManageWidget::setDeviceId(const char *newId, const char *address)
{
    DeviceRegistry *devices = registry();
    if (!newId || !address || !devices)
        return -1;
    // strnlen stops at the field's size, so a long text is not read to its end. An id that fills
    // the whole field leaves no room for the closing zero and is refused below.
    const QByteArray id(newId, int(strnlen(newId, sizeof DRV_DEV_INFO::serialId)));
    if (id.size() >= int(sizeof DRV_DEV_INFO::serialId)) {
        writeLog(1, "setDeviceId: an id of more than 31 bytes for %s refused", address);
        return -1;
    }
    const QString where = QString::fromUtf8(address);
    for (int r = 0; r < m_addedModel->rowCount(); ++r) {
        if (m_addedModel->item(r, 1)->text() != where)
            continue;
        DRV_DEV_INFO *record = nullptr;
        devices->findDevice(where, &record);
        if (!record)
            continue;
        // A serial belongs to one device: the database never holds it twice.
        if (const DRV_DEV_INFO *holder = devices->otherHolderOfSerial(id, record)) {
            writeLog(1, "setDeviceId: %s keeps its id, %s belongs to %s", address, id.constData(),
                     fieldText(holder->devId).constData());
            return -2;
        }
        // The database call takes the row as it is and the row as it should be, and the two differ
        // only in the serial.
        DeviceDbRow current{};
        if (DeviceRegistry::toDeviceDbRow(record, &current) != 0)
            return -1;
        DeviceDbRow changed = current;
        // Cleared first, because a shorter id would otherwise keep the tail of the old one: XYZ
        // copied over ABCDEF would read XYZDEF.
        std::memset(changed.serialId, 0, sizeof changed.serialId);
        std::memcpy(changed.serialId, id.constData(), size_t(id.size()));
        const int result = cms_db_modifyDevice(devices->user().constData(), &current, &changed, 0);
        if (result != 0) {
            writeLog(1, "setDeviceId: %s keeps its id (%d)", address, result);
            return 0;
        }
        // Reached only after the database accepted the change, so the registry and the table do
        // not show a serial that was not stored.
        devices->setSerial(record, id);
        const QString text = QString::fromLatin1(id);
        m_addedModel->item(r, 2)->setText(text);
        m_addedModel->item(r, 2)->setData(text, kSortRole);
        return 0;
    }
    return 0;
}

// Refreshes the name, and with it the name's sort key, in each row at the record's address. The
// table is not sorted again here.
void DeviceManageWidget::updateDeviceAddress(const DRV_DEV_INFO *record)
{
    if (!record)
        return;
    // Further channels of recorders and dual-channel cameras are skipped; the device is
    // represented by its channel 0 record.
    if (record->channel != 0
        && (record->kind == DeviceKindNvr || record->kind == DeviceKindPlatformNvr || isDualChannelCamera(record)))
        return;
    // With addressChanged set, the row is looked up under the new address, so the IP column must
    // already show it.
    const QString address = QString::fromUtf8(record->addressChanged ? fieldText(record->newAddress)
                                                                     : fieldText(record->devId));
    for (int r = 0; r < m_addedModel->rowCount(); ++r)
        if (m_addedModel->item(r, 1)->text() == address)
            setAddedName(r, QString::fromUtf8(fieldText(record->name)));
}

bool DeviceManageWidget::isAddressInDeviceTable(const QString &address) const
{
    for (int r = 0; r < m_addedModel->rowCount(); ++r)
        if (m_addedModel->item(r, 1)->text() == address)
            return true;
    return false;
}

// Wider than the table test: the registry also holds records that have no row, such as the further
// channels of an NVR. It counts only when findDevice returns 0 and also delivers a record.
bool DeviceManageWidget::isAddressListed(const QString &address) const
{
    if (isAddressInDeviceTable(address))
        return true;
    DeviceRegistry *devices = registry();
    DRV_DEV_INFO *stored = nullptr;
    return devices && devices->findDevice(address, &stored) == 0 && stored;
}

// Called with a record whose login state may have changed; rewrites the text, sort key and tip of
// column 4 and leaves the rest of the row alone.
void DeviceManageWidget::updateDeviceStatus(const DRV_DEV_INFO *record)
{
    if (!record)
        return;
    const QString state = stateText(record);
    QList<int> rows;
    // A real serial that no row shows gives -1 but can still fill rows, which the fallback below
    // uses.
    int row = findAddedRow(QString::fromUtf8(fieldText(record->devId)),
                           QString::fromLatin1(fieldText(record->serialId)), rows);
    // A row with this address whose stored id is not a real serial (a
    // device added by hand) is the device's row too.
    if (row < 0 && !rows.isEmpty())
        row = rows.first();
    if (row < 0)
        return;
    m_addedModel->item(row, 4)->setText(state);
    m_addedModel->item(row, 4)->setData(state, kSortRole);
    m_addedModel->item(row, 4)->setToolTip(stateToolTip(record));
    // A state that names another device is read whole: the column widens
    // (the version column beside it gives way), up to a limit.
    const int wanted = qMin(m_AddDevTableView->fontMetrics().horizontalAdvance(state) + 16, 480);
    // The column only grows here: a shorter state later leaves the width as it is, until
    // adjustLayout sets it again.
    if (wanted > m_AddDevTableView->columnWidth(4))
        m_AddDevTableView->setColumnWidth(4, wanted);
}

void DeviceManageWidget::AddAllChkBoxStateChanged()
{
    checkAllRows(m_addedModel, m_AddAllChkBox);
}

// A click on any cell selects the whole row, but only one in column 0, where the check mark is,
// can change the box above the table.
void DeviceManageWidget::AddViewTableItemClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_AddDevTableView->selectRow(index.row());
    syncAllBox(m_addedModel, m_AddAllChkBox, index);
}

// Sets all search rows to the state the box has just taken.
void DeviceManageWidget::SearchAllChkBoxStateChanged()
{
    checkAllRows(m_searchModel, m_SearchAllChkBox);
}

void DeviceManageWidget::SearchViewTableItemClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_SearchDevTableView->selectRow(index.row());
    syncAllBox(m_searchModel, m_SearchAllChkBox, index);
}
