// The search half of the video-management dialog: the NVR searches its LAN
// for cameras, the answers are merged into the search list, and the view is
// filled once the answers have stopped coming. Address changes of found
// cameras are sent and applied here.
#include "mainchannelmanagewidget.h"

#include "channelmodifyallipdlg.h"
#include "channelmodifyipdlg.h"
#include "nvrchannelcommands.h"
#include "nvrchannelseams.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "remoteconfighelper.h"

#include <dravik.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QHostAddress>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTextCodec>
#include <QTimer>

namespace {
constexpr int kHighestHost = 254;

// The text goes into UserRole as well because the model sorts by that role; a cell without it
// would have no sort value. appendSearchRow replaces the value with a number in the address
// column.
QStandardItem *searchCell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setData(text, Qt::UserRole);
    return item;
}

// Sort key of an address column: the address as a host-order number, all
// ones for text that is no address.
quint32 addressKey(const QString &text)
{
    QHostAddress a;
    // IPv6 text counts as no address too, so it goes to the end of an ascending sort together with
    // unreadable text.
    if (!a.setAddress(text) || a.protocol() != QAbstractSocket::IPv4Protocol)
        return 0xffffffffu;
    return a.toIPv4Address();
}

// Camera names are kept as GBK bytes in the records and become text only for display. Without a
// GBK codec in Qt the bytes are read as Latin-1, so ASCII names still show correctly.
QString gbkText(const char *bytes)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}
} // namespace

// Must run before any method that touches m_searchModel or m_searchHeader, as both are set here.
// The model is a child of the widget and is deleted with it.
void MainChannelManageWidget::buildSearchView()
{
    m_searchModel = new QStandardItemModel(0, 4, this);
    m_searchModel->setHorizontalHeaderLabels({tr("device Address"), tr("Protocol"), tr("Channel Names"),
                                              tr("File System Version")});
    // Sorting by UserRole lets the address column compare numbers while the other columns compare
    // their text.
    m_searchModel->setSortRole(Qt::UserRole);
    QTableView *v = m_SearchDevTableView;
    // The model has to be set before the widths: until then the header has no sections and
    // setColumnWidth would have no effect.
    v->setModel(m_searchModel);
    const int widths[] = {140, 70, 290, 230};
    for (int c = 0; c < 4; ++c)
        v->setColumnWidth(c, widths[c]);
    v->verticalHeader()->hide();
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setMouseTracking(true);
    m_searchHeader = v->horizontalHeader();
    // A header emits sectionClicked only while its sections are clickable.
    m_searchHeader->setSectionsClickable(true);
    // The select-all box lies over the first section: its text starts after it.
    m_searchHeader->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: rgb(235, 235, 235); }"
                                                 "QHeaderView::section:first { padding-left: 18px; }"));
}

// A search has two phases, collecting and waiting for quiet, each with its own timer.
// OnDevSearchTimer stops the first timer and starts the second in one call, so no gap shows
// between them.
bool MainChannelManageWidget::isSearching() const
{
    return m_searchTimer->isActive() || m_recvFinishTimer->isActive();
}

// Compares Latin-1 bytes of the address, which is the key of the search list. The entry still
// belongs to m_searchList, and the pointer dies with the next clearSearchList; null means the
// address was not found.
NvrCameraInfo *MainChannelManageWidget::searchEntry(const QString &address) const
{
    const QByteArray key = address.toLatin1();
    for (NvrCameraInfo *entry : m_searchList) {
        if (textOf(entry->ipAddress) == key)
            return entry;
    }
    return nullptr;
}

// Looks at the view, not at m_searchList: a camera that is already in the channel table has an
// entry but gets no row, so -1 does not mean the camera is unknown.
int MainChannelManageWidget::searchRowOf(const QString &address) const
{
    for (int row = 0; row < m_searchModel->rowCount(); ++row) {
        if (m_searchModel->item(row, 0)->text() == address)
            return row;
    }
    return -1;
}

// The list owns its entries. They are deleted before the pointers are dropped, and every pointer
// obtained from searchEntry is invalid afterwards.
void MainChannelManageWidget::clearSearchList()
{
    qDeleteAll(m_searchList);
    m_searchList.clear();
}

// Empties the rows and the list together, since a row finds its camera through the list by
// address. Without an NVR no command goes out, but the timers still run, and their end switches
// the controls on again.
void MainChannelManageWidget::startSearch()
{
    m_searchModel->removeRows(0, m_searchModel->rowCount());
    clearSearchList();
    // State 1 makes the next sort ascending, so a new result starts with the lowest address
    // whatever was clicked before.
    m_addressSortState = 1;
    m_otherSortState = 1;
    if (m_nvr) {
        m_lastCheckedSize = 0;
        int32_t unused = 0;
        QX_Loc_GetDVRConfig(m_nvr->loginHandle, NvrCommand::SearchStart, 0, "", 0, &unused, -1);
    }
    // The quiet timer of an earlier search may still be running and would end this one too early.
    m_recvFinishTimer->stop();
    m_searchTimer->start(NvrChannelSeams::searchCollectMs());
    setControlsEnabled(false);
}

void MainChannelManageWidget::onSearchDevBtnClicked()
{
    startSearch();
}

// Ends the collecting phase. The stop command is not sent yet, so answers that arrive during the
// quiet checks are still merged.
void MainChannelManageWidget::OnDevSearchTimer()
{
    m_searchTimer->stop();
    m_recvFinishTimer->start(NvrChannelSeams::searchQuietMs());
}

void MainChannelManageWidget::OnCheckDevSearchRecvFinshTimer()
{
    // Growth since the last tick means that cameras are still answering. With five found, one tick
    // stores 5 and waits; if the next still sees 5, the search ends. With none found, 0 is not
    // below 0 and the first tick ends it. An HRX answer for a known address does not lengthen the
    // list and so does not prolong the wait.
    if (m_lastCheckedSize < m_searchList.size()) {
        m_lastCheckedSize = m_searchList.size();
        return;
    }
    m_recvFinishTimer->stop();
    refreshSearchView();
    if (m_nvr) {
        int32_t unused = 0;
        QX_Loc_GetDVRConfig(m_nvr->loginHandle, NvrCommand::SearchStop, 0, "", 0, &unused, -1);
        m_searchTimer->stop();
    }
    setControlsEnabled(true);
}

void MainChannelManageWidget::setControlsEnabled(bool enabled)
{
    // A hold keeps the controls off until it ends.
    m_controlsWanted = enabled;
    // Only switching on is held back; a request to switch off takes effect during a hold too.
    // m_controlsWanted keeps the request as it was made.
    enabled = enabled && !isHoldingCommands();
    for (QWidget *w : {static_cast<QWidget *>(m_SearchDevTableView), static_cast<QWidget *>(m_AddDevTableWidget),
                       static_cast<QWidget *>(m_SearchDevBtn), static_cast<QWidget *>(m_ModifyIPBtn),
                       static_cast<QWidget *>(m_ModifyAllIPBtn), static_cast<QWidget *>(m_AddDevBtn),
                       static_cast<QWidget *>(m_AddAllDevBtn), static_cast<QWidget *>(m_DelDevBtn)})
        w->setEnabled(enabled);
}

// Merges one answer into the search list, with the address as key. Returns -1 for null or
// unreadable text and 0 otherwise, also when a known camera's answer is ignored. New cameras get
// no row here; refreshSearchView adds the rows later.
int MainChannelManageWidget::parseSearchResult(const char *text)
{
    NvrCameraInfo camera;
    if (!text || !NvrChannelText::parseCamera(QByteArray(text), &camera))
        return -1;
    const QString address = QString::fromLatin1(textOf(camera.ipAddress));
    NvrCameraInfo *known = searchEntry(address);
    if (!known) {
        // The list takes ownership of the heap copy.
        m_searchList.append(new NvrCameraInfo(camera));
        return 0;
    }
    // An HRX answer replaces what an ONVIF answer said; never the reverse.
    if (camera.protocol != NvrProtocolHrx)
        return 0;
    // Fields not named here keep their value from the first answer: an ONVIF answer with port 8000
    // leaves 8000 in onvifPort while hrxPort gets the new port. User name and password stay as
    // well.
    known->protocol = NvrProtocolHrx;
    known->hrxPort = camera.hrxPort;
    copyField(known->serialNumber, camera.serialNumber);
    copyField(known->macAddress, camera.macAddress);
    copyField(known->netmask, camera.netmask);
    copyField(known->gateway, camera.gateway);
    copyField(known->dns1, camera.dns1);
    copyField(known->dns2, camera.dns2);
    copyField(known->osdName, camera.osdName);
    copyField(known->ipcVersion, camera.ipcVersion);
    // Matters only for an answer that comes after the view was filled; before that there is no row
    // and the call changes nothing.
    updateSearchRow(address, gbkText(known->osdName), QString::fromLatin1(textOf(known->ipcVersion)));
    return 0;
}

// Replaces columns 1 to 3 and leaves the address cell alone, so its check mark and sort key
// survive. The model deletes the cells that setItem replaces. The protocol is fixed because
// parseSearchResult gets here only with an HRX answer.
bool MainChannelManageWidget::updateSearchRow(const QString &address, const QString &name, const QString &version)
{
    const int row = searchRowOf(address);
    if (row < 0)
        return false;
    m_searchModel->setItem(row, 1, searchCell(QStringLiteral("HRX")));
    m_searchModel->setItem(row, 2, searchCell(name));
    m_searchModel->setItem(row, 3, searchCell(version));
    return true;
}

void MainChannelManageWidget::appendSearchRow(const NvrCameraInfo &camera)
{
    const QString address = QString::fromLatin1(textOf(camera.ipAddress));
    auto *addressCell = searchCell(address);
    // Overwrites the text that searchCell stored for sorting with the numeric address.
    addressCell->setData(addressKey(address), Qt::UserRole);
    addressCell->setCheckable(true);
    addressCell->setCheckState(Qt::Unchecked);
    m_searchModel->appendRow({addressCell,
                              searchCell(camera.protocol == NvrProtocolHrx ? QStringLiteral("HRX")
                                                                           : QStringLiteral("ONVIF")),
                              searchCell(gbkText(camera.osdName)),
                              searchCell(QString::fromLatin1(textOf(camera.ipcVersion)))});
}

// Each call sorts and then flips the state, so repeated calls alternate between ascending and
// descending. Callers that need ascending order set m_addressSortState to 1 first.
void MainChannelManageWidget::sortByAddress()
{
    const Qt::SortOrder order = m_addressSortState == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_addressSortState = m_addressSortState == 1 ? 2 : 1;
    m_searchHeader->setSortIndicatorShown(true);
    m_searchHeader->setSortIndicator(0, order);
    m_searchModel->sort(0, order);
}

// Appends without looking for existing rows and therefore relies on startSearch having emptied the
// model. Cameras already in the channel table are left out of the view but stay in m_searchList,
// from where restoreSearchRow can bring them back.
void MainChannelManageWidget::refreshSearchView()
{
    for (const NvrCameraInfo *entry : qAsConst(m_searchList)) {
        if (!isAddressInChannelTable(QString::fromLatin1(textOf(entry->ipAddress))))
            appendSearchRow(*entry);
    }
    sortByAddress();
}

void MainChannelManageWidget::restoreSearchRow(const QString &address)
{
    if (searchRowOf(address) >= 0)
        return;
    if (NvrCameraInfo *entry = searchEntry(address)) {
        appendSearchRow(*entry);
        entry->addState = NvrCameraShownAgain;
    }
    // Set back so that the sort below does not turn a list the user sees in ascending order
    // around.
    m_addressSortState = 1;
    sortByAddress();
}

void MainChannelManageWidget::onSearchDevTableViewSort(int index)
{
    if (index == 0) {
        sortByAddress();
        return;
    }
    m_searchHeader->setSortIndicatorShown(false);
    const Qt::SortOrder order = m_otherSortState == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
    // Columns 1 to 3 share this state: after an ascending sort by column 1, a click on column 2
    // sorts descending.
    m_otherSortState = m_otherSortState == 1 ? 2 : 1;
    m_searchModel->sort(index, order);
}

void MainChannelManageWidget::SearchViewAllChkBoxStateChanged()
{
    const Qt::CheckState state = m_SearchViewAllChkBox->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < m_searchModel->rowCount(); ++row)
        m_searchModel->item(row, 0)->setCheckState(state);
}

void MainChannelManageWidget::SearchViewTableItemClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    m_SearchDevTableView->selectRow(index.row());
    if (index.column() != 0)
        return;
    // The select-all box follows the rows: the loop stops at the first unchecked one, and an empty
    // view counts as not all selected.
    bool all = m_searchModel->rowCount() > 0;
    for (int row = 0; row < m_searchModel->rowCount() && all; ++row)
        all = m_searchModel->item(row, 0)->checkState() == Qt::Checked;
    m_SearchViewAllChkBox->setChecked(all);
}

// Goes by the selected row, whereas onModifyAllIPBtnClicked and batchModifyIp go by the check
// marks.
void MainChannelManageWidget::onModifyIPBtnClicked()
{
    const QModelIndexList rows = m_SearchDevTableView->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const NvrCameraInfo *entry = searchEntry(m_searchModel->item(rows.first().row(), 0)->text());
    if (!entry)
        return;
    const NvrCameraInfo copy = *entry;
    m_modifyIpDlg->setCamera(&copy, m_nvr);
    m_modifyIpDlg->show();
}

// The first checked row is enough to open the dialog; with none checked nothing happens.
void MainChannelManageWidget::onModifyAllIPBtnClicked()
{
    for (int row = 0; row < m_searchModel->rowCount(); ++row) {
        if (m_searchModel->item(row, 0)->checkState() == Qt::Checked) {
            m_modifyAllIpDlg->show();
            m_modifyAllIpDlg->setNvr(m_nvr);
            return;
        }
    }
}

// Returns 0 when the address is free, with its normalised form in out; -1 for a null argument or
// an address already in the search view or the channel table; -2 when the last part exceeds 255.
// Except on 0, out is not written. It must have room for 64 bytes: 63 characters and the final
// zero.
int MainChannelManageWidget::checkIpAvailable(char *out, const char *address)
{
    if (!out || !address)
        return -1;
    const QString text = QString::fromLatin1(address);
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    const QString tail = text.mid(dot + 1);
    int digits = 0;
    while (digits < tail.size() && digits < 9 && tail.at(digits).isDigit())
        ++digits;
    const qlonglong n = tail.left(digits).toLongLong();
    if (n > 255)
        return -2;
    const QString normalised = text.left(dot + 1) + QString::number(n);
    if (searchRowOf(normalised) >= 0 || isAddressInChannelTable(normalised))
        return -1;
    const QByteArray bytes = normalised.toLatin1().left(63);
    std::memcpy(out, bytes.constData(), size_t(bytes.size()) + 1);
    return 0;
}

// Gives consecutive addresses to the checked cameras in the order the view shows them, so the
// current sort decides which camera gets which address. The view itself changes only when the NVR
// has answered.
void MainChannelManageWidget::batchModifyIp(const QString &startAddress, const QString &netmask,
                                            const QString &gateway)
{
    if (startAddress.isEmpty() || netmask.isEmpty() || gateway.isEmpty())
        return;
    const int dot = startAddress.lastIndexOf(QLatin1Char('.'));
    const QString prefix = startAddress.left(dot + 1);
    const int start = startAddress.mid(dot + 1).toInt();
    QVector<NvrIpModifyRecord> records;
    for (int row = 0; row < m_searchModel->rowCount(); ++row) {
        const QStandardItem *cell = m_searchModel->item(row, 0);
        const NvrCameraInfo *entry = cell->checkState() == Qt::Checked ? searchEntry(cell->text()) : nullptr;
        if (!entry)
            continue;
        // Numbers past the last host address of the segment are not given out.
        const int host = start + records.size();
        if (host > kHighestHost)
            break;
        NvrIpModifyRecord r = zeroRecord<NvrIpModifyRecord>();
        // The copy comes first because it brings the camera's old netmask and gateway, which the
        // next lines replace.
        copyCameraFields(&r, *entry);
        putText(r.netmask, netmask.toLatin1());
        putText(r.gateway, gateway.toLatin1());
        putText(r.newIpAddress, (prefix + QString::number(host)).toLatin1());
        records.append(r);
    }
    sendBatchModifyIp(records.constData(), records.size());
}

// Returns -1 without records or NVR, otherwise the result of the send call. That result does not
// show whether a camera changed its address; onBatchModifyIpResponse learns that from the answer.
int MainChannelManageWidget::sendBatchModifyIp(const NvrIpModifyRecord *records, int count)
{
    if (!records || !m_nvr)
        return -1;
    const QByteArray text = NvrChannelText::batchModifyIp(records, count);
    const int rc = int(RemoteConfigHelper::instance().setQXLocDVRConfig(m_nvr->loginHandle, NvrCommand::BatchModifyIp,
                                                                        text.constData(), -1));
    // The request carries passwords in plain text, so the log gets the version with empty values.
    writeLog(0, "NVRChannelBatchModifyIP is xmlbody=%s", NvrChannelText::withoutPasswords(text).constData());
    holdCommands(100);
    return rc;
}

// Does nothing when the NVR reports no change or the old address is not in the search list.
void MainChannelManageWidget::applyIpAnswer(bool changed, const QByteArray &oldAddress, const QByteArray &newAddress,
                                            const QByteArray &netmask, const QByteArray &gateway)
{
    const NvrCameraInfo *entry = changed ? searchEntry(QString::fromLatin1(oldAddress)) : nullptr;
    if (!entry)
        return;
    NvrIpModifyRecord r = zeroRecord<NvrIpModifyRecord>();
    // Starting from the known entry keeps login, protocol and ports: applyIpChange writes these
    // back from the record, and a record holding only the new addresses would blank them.
    copyCameraFields(&r, *entry);
    putText(r.newIpAddress, newAddress);
    putText(r.netmask, netmask);
    putText(r.gateway, gateway);
    applyIpChange(r);
}

// Accepts the answer only if the registry knows the login handle. A return of 0 means the text was
// read, even when the NVR reports that the address did not change.
int MainChannelManageWidget::onModifyIpResponse(int64_t loginHandle, const char *text)
{
    DeviceRegistry *registry = NvrChannelSeams::registry();
    DRV_DEV_INFO *device = nullptr;
    if (!text || qstrlen(text) <= 2 || !registry || registry->findByHandle(loginHandle, &device) != 0)
        return -1;
    NvrIpChangeAnswer a;
    if (!NvrChannelText::parseIpChange(QByteArray(text), &a))
        return -1;
    applyIpAnswer(a.changed, a.oldAddress, a.newAddress, a.netmask, a.gateway);
    return 0;
}

int MainChannelManageWidget::onBatchModifyIpResponse(const char *text)
{
    if (!text)
        return 0;
    for (const NvrIpChangeAnswer &a : NvrChannelText::parseIpChangeList(QByteArray(text)))
        applyIpAnswer(a.changed, a.oldAddress, a.newAddress, a.netmask, a.gateway);
    return 0;
}

// Updates the row and the list entry independently, because a camera can have an entry without a
// row. Both lookups use the old address, so the entry is found before its address is overwritten.
void MainChannelManageWidget::applyIpChange(const NvrIpModifyRecord &record)
{
    const QString oldAddress = QString::fromLatin1(textOf(record.ipAddress));
    const QString newAddress = QString::fromLatin1(textOf(record.newIpAddress));
    const int row = searchRowOf(oldAddress);
    if (row >= 0) {
        QStandardItem *cell = m_searchModel->item(row, 0);
        cell->setText(newAddress);
        // The sort key must follow the text, or the row would still sort by its old address. The
        // row keeps its place until the next sort.
        cell->setData(addressKey(newAddress), Qt::UserRole);
    }
    NvrCameraInfo *entry = searchEntry(oldAddress);
    if (!entry)
        return;
    putText(entry->ipAddress, textOf(record.newIpAddress));
    copyField(entry->netmask, record.netmask);
    copyField(entry->gateway, record.gateway);
    copyField(entry->userName, record.userName);
    copyField(entry->password, record.password);
    entry->protocol = record.protocol;
    if (record.protocol == NvrProtocolRtsp) {
        entry->rtspMainPort = record.rtspMainPort;
        entry->rtspSubPort = record.rtspSubPort;
        copyField(entry->rtspMainPath, record.rtspMainPath);
        copyField(entry->rtspSubPath, record.rtspSubPath);
    } else {
        // Ports and paths of an RTSP stream must not remain on a camera that now uses another
        // protocol. Below, only the port field of the new protocol is written; the other one keeps
        // its value.
        entry->rtspMainPort = 0;
        entry->rtspSubPort = 0;
        entry->rtspMainPath[0] = '\0';
        entry->rtspSubPath[0] = '\0';
        (record.protocol == NvrProtocolOnvif ? entry->onvifPort : entry->hrxPort) =
            record.protocol == NvrProtocolOnvif ? record.onvifPort : record.hrxPort;
    }
}
