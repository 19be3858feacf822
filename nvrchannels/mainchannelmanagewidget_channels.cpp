// The channel half of the video-management dialog: the channel list fills
// the table; found cameras are added as channels; channels are deleted.
// The table changes only through the next channel list, never after a
// command by itself.
#include "mainchannelmanagewidget.h"

#include "nvrchannelcommands.h"
#include "nvrchannelseams.h"
#include "skinhelper.h"

#include "deviceregistry.h"
#include "devinfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

namespace {
// The address cell is the key of a row: empty text means a free channel, and its Qt::UserRole data
// carries the raw bytes of the row's NvrChannelRecord. Deleting, adding and the preview stop all
// work from that cell.
enum ChannelColumn { ColChannel, ColAddress, ColProtocol, ColName, ColState, ColDelete };

// The caller owns the new item until it passes it to setItem, which hands it to the table and
// deletes the item that was in the cell before.
QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The NVR's address prefix: its text up to and including the last dot.
QString addressPrefix(const QString &address)
{
    // For a.b.c.7 the result is "a.b.c.", with the dot kept so that a.b.c.7 does not match
    // a.b.cc.7. Text without a dot gives an empty prefix, which callers must test, since every
    // string starts with an empty one.
    const int dot = address.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : address.left(dot + 1);
}
} // namespace

QString MainChannelManageWidget::rowAddress(int row) const
{
    const QTableWidgetItem *a = m_AddDevTableWidget->item(row, ColAddress);
    return a ? a->text() : QString();
}

bool MainChannelManageWidget::rowRecord(int row, NvrChannelRecord *out) const
{
    const QTableWidgetItem *a = m_AddDevTableWidget->item(row, ColAddress);
    const QByteArray bytes = a ? a->data(Qt::UserRole).toByteArray() : QByteArray();
    // An address cell without a record yields an empty array, so the size test keeps memcpy from
    // reading past it. On false, out is left untouched.
    if (bytes.size() != int(sizeof(NvrChannelRecord)))
        return false;
    std::memcpy(out, bytes.constData(), sizeof(NvrChannelRecord));
    return true;
}

// The record is stored as a plain byte copy, so NvrChannelRecord must stay trivially copyable,
// without pointers or Qt members that own memory. A row without an address item is silently
// skipped.
void MainChannelManageWidget::setRowRecord(int row, const NvrChannelRecord &record)
{
    if (QTableWidgetItem *a = m_AddDevTableWidget->item(row, ColAddress))
        a->setData(Qt::UserRole, QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record)));
}

int MainChannelManageWidget::occupiedRows() const
{
    int n = 0;
    for (int row = 0; row < m_AddDevTableWidget->rowCount(); ++row)
        n += !rowAddress(row).isEmpty();
    return n;
}

// Takes one channel-list answer and returns -1 when the handle belongs to no registered NVR.
// Channels the list does not name keep their rows as they are.
int MainChannelManageWidget::parseChannelList(int64_t loginHandle, const char *text)
{
    DeviceRegistry *registry = NvrChannelSeams::registry();
    DRV_DEV_INFO *nvr = nullptr;
    if (!text || !registry || registry->findByHandle(loginHandle, &nvr) != 0 || !nvr)
        return -1;
    // The protocol of registered channels is updated for any known NVR, but the table and the
    // search view change only when the answer comes from the NVR the dialog manages.
    const bool ours = nvr == m_nvr;
    const QVector<NvrChannelListEntry> list = NvrChannelText::parseChannelList(QByteArray(text));
    for (const NvrChannelListEntry &c : list) {
        DRV_DEV_INFO *channelRecord = nullptr;
        registry->findDevice(channelKey(nvr, c.channelId), &channelRecord);
        if (channelRecord)
            channelRecord->protocol = c.protocol;
        // The list counts channels from 1 and the table rows from 0, so channel 1 fills row 0. Ids
        // outside the table are ignored.
        const int row = c.channelId - 1;
        if (!ours || row < 0 || row >= m_AddDevTableWidget->rowCount())
            continue;
        const QString address = c.address();

        // A camera that is a channel leaves the search view, unless it was
        // just shown again after its channel was deleted.
        const int searchRow = address.isEmpty() ? -1 : searchRowOf(address);
        // The shown-again mark spares the row for one list only: it is reset here, so a later list
        // that still names the address removes the row. Only the view row goes; the entry stays in
        // m_searchList.
        if (searchRow >= 0) {
            NvrCameraInfo *entry = searchEntry(address);
            if (entry && entry->addState == NvrCameraShownAgain)
                entry->addState = NvrCameraNotAdded;
            else
                m_searchModel->removeRow(searchRow);
        }

        NvrChannelRecord record = zeroRecord<NvrChannelRecord>();
        // A row that keeps its address keeps its items too, so the operator's tick and the
        // selection survive the regular polls. A free row never counts as unchanged and is rebuilt
        // each time.
        const bool unchanged = !address.isEmpty() && rowAddress(row) == address
                               && m_AddDevTableWidget->item(row, ColAddress);
        // Starts from the stored record so that fields the list does not set below, such as the
        // name, are carried over.
        if (unchanged)
            rowRecord(row, &record);
        record.channelId = c.channelId;
        record.protocol = c.protocol;
        record.ctrlPort = c.ctrlPort;
        putText(record.userName, c.userName);
        putText(record.password, c.password);
        if (c.protocol == NvrProtocolRtsp || unchanged) {
            putText(record.rtspDomain, c.rtspDomain);
            record.rtspMainPort = c.rtspMainPort;
            putText(record.rtspMainPath, c.rtspMainPath);
            record.rtspSubPort = c.rtspSubPort;
            putText(record.rtspSubPath, c.rtspSubPath);
        }
        if (!unchanged) {
            putText(record.ipAddress, c.ipAddr.toLatin1());
            auto *number = centredItem(QString::number(c.channelId));
            number->setCheckState(Qt::Unchecked);
            m_AddDevTableWidget->setItem(row, ColChannel, number);
            m_AddDevTableWidget->setItem(row, ColAddress, centredItem(address));
            // A row whose channel has gone must lose its delete button, so the old one is removed
            // before the address is looked at.
            m_AddDevTableWidget->removeCellWidget(row, ColDelete);
            if (!address.isEmpty()) {
                auto *del = new QPushButton;
                del->setFixedSize(25, 25);
                setButtonSkin(del, SkinPtz, QStringLiteral("ptz_presetDelete.png"),
                              QStringLiteral("ptz_presetDeleteA.png"), QStringLiteral("ptz_presetDeleteA.png"));
                connect(del, &QPushButton::clicked, this, &MainChannelManageWidget::onDelBtnClicked);
                auto *holder = new QWidget;
                auto *layout = new QHBoxLayout(holder);
                layout->setContentsMargins(0, 0, 0, 0);
                layout->addWidget(del, 0, Qt::AlignCenter);
                m_AddDevTableWidget->setCellWidget(row, ColDelete, holder);
            }
        }
        // Must follow the setItem of the address cell above, because a new item replaces the old
        // one together with the record it held.
        if (!address.isEmpty())
            setRowRecord(row, record);
        m_AddDevTableWidget->setItem(row, ColProtocol, centredItem(address.isEmpty() ? QString() : c.protocolText));
        m_AddDevTableWidget->setItem(row, ColName, centredItem(c.name));
        m_AddDevTableWidget->setItem(row, ColState, centredItem(tr(NvrChannelText::statusText(c.status))));
    }
    return 0;
}

// Finds the registered channel through the record in the address cell, so it must run while the
// row still holds the deleted channel.
void MainChannelManageWidget::stopChannelPreview(int row)
{
    NvrChannelRecord record;
    DeviceRegistry *registry = NvrChannelSeams::registry();
    if (!m_host || !m_nvr || !registry || !rowRecord(row, &record))
        return;
    DRV_DEV_INFO *channel = nullptr;
    registry->findDevice(channelKey(m_nvr, record.channelId), &channel);
    if (channel)
        m_host->stopDevicePreview(channel);
}

void MainChannelManageWidget::onDelBtnClicked()
{
    auto *button = qobject_cast<QWidget *>(sender());
    if (!m_host || !button)
        return;
    // The button does not know its row, so the row is found from its position. indexAt expects
    // viewport coordinates, hence the mapping of the button's centre.
    const QPoint centre = button->mapTo(m_AddDevTableWidget->viewport(), button->rect().center());
    const QModelIndex index = m_AddDevTableWidget->indexAt(centre);
    if (!index.isValid() || index.column() != ColDelete || !m_AddDevTableWidget->cellWidget(index.row(), ColDelete))
        return;
    const int row = index.row();
    const QString address = rowAddress(row);
    if (address.isEmpty())
        return;
    // The command takes the zero-based row, not the channelId of the stored record, which is one
    // higher.
    if (deleteChannel(row) != 0)
        return;
    restoreSearchRow(address);
    stopChannelPreview(row);
    holdCommands(500);
}

void MainChannelManageWidget::onDelDevBtnClicked()
{
    if (!m_host)
        return;
    // Both lists are filled before the command goes out and run in parallel: addresses.at(i)
    // belongs to rows.at(i).
    QVector<int> rows;
    QStringList addresses;
    for (int row = 0; row < m_AddDevTableWidget->rowCount(); ++row) {
        const QString address = rowAddress(row);
        if (!address.isEmpty() && rowChecked(row)) {
            rows.append(row);
            addresses.append(address);
        }
    }
    if (rows.isEmpty() || deleteChannels(rows.constData(), rows.size()) != 0)
        return;
    for (int i = 0; i < rows.size(); ++i) {
        restoreSearchRow(addresses.at(i));
        stopChannelPreview(rows.at(i));
    }
}

// Here channel is the zero-based table row, unlike the ids in the channel list. Fields not copied,
// among them the RTSP ones, stay zero.
NvrChannelRecord MainChannelManageWidget::recordFromEntry(const NvrCameraInfo &entry, int channel) const
{
    NvrChannelRecord r = zeroRecord<NvrChannelRecord>();
    r.channelId = channel;
    r.protocol = entry.protocol;
    // The entry carries two control ports; every protocol other than NvrProtocolHrx uses the ONVIF
    // one.
    r.ctrlPort = entry.protocol != NvrProtocolHrx ? entry.onvifPort : entry.hrxPort;
    copyField(r.ipAddress, entry.ipAddress);
    copyField(r.userName, entry.userName);
    copyField(r.password, entry.password);
    copyField(r.name, entry.osdName);
    return r;
}

void MainChannelManageWidget::onAddDevBtnClicked()
{
    if (!m_nvr)
        return;
    const int occupied = occupiedRows();
    if (occupied >= m_nvr->channelCount) {
        tellOperator(tr("Every channel of the NVR is in use: delete a channel first"));
        return;
    }
    QVector<NvrChannelRecord> records;
    int lastRow = -1;
    for (int s = 0; s < m_searchModel->rowCount(); ++s) {
        const QStandardItem *cell = m_searchModel->item(s, 0);
        if (!cell || cell->checkState() != Qt::Checked)
            continue;
        // Ticks beyond the free channels are left out: with 8 channels and 6 occupied, the third
        // ticked camera ends the loop.
        if (occupied + records.size() >= m_nvr->channelCount)
            break;
        NvrCameraInfo *entry = searchEntry(cell->text());
        if (!entry)
            continue;
        // The table does not fill until the next list, so the search resumes after the last row
        // handed out; otherwise each camera would get the same free row. With rows 0 and 2
        // occupied, two cameras go to rows 1 and 3.
        int row = lastRow + 1;
        while (row < m_AddDevTableWidget->rowCount() && !rowAddress(row).isEmpty())
            ++row;
        if (row >= m_AddDevTableWidget->rowCount())
            break;
        entry->addState = NvrCameraAddRequested;
        records.append(recordFromEntry(*entry, row));
        lastRow = row;
    }
    if (!records.isEmpty())
        addChannels(records.constData(), records.size());
}

void MainChannelManageWidget::onAddAllDevBtnClicked()
{
    if (!m_nvr)
        return;
    const int free = m_nvr->channelCount - occupiedRows();
    if (free <= 0) {
        tellOperator(tr("Every channel of the NVR is in use: delete a channel first"));
        return;
    }
    const QString prefix = addressPrefix(QString::fromLatin1(textOf(m_nvr->devId)));
    QList<NvrCameraInfo *> taken;
    // Collects cameras until the free channels run out. m_searchList still holds cameras that are
    // already channels, so each address is checked against the table.
    const auto take = [&](bool samePrefix) {
        for (NvrCameraInfo *entry : qAsConst(m_searchList)) {
            if (taken.size() >= free)
                return;
            const QString address = QString::fromLatin1(textOf(entry->ipAddress));
            if (taken.contains(entry) || isAddressInChannelTable(address))
                continue;
            // The first pass wants cameras sharing the NVR's prefix, whatever their add state; the
            // second takes the others unless an add was already requested for them.
            if (samePrefix ? (prefix.isEmpty() || !address.startsWith(prefix))
                           : entry->addState == NvrCameraAddRequested)
                continue;
            entry->addState = NvrCameraAddRequested;
            taken.append(entry);
        }
    };
    // The order gives cameras with the NVR's own prefix first claim on the free channels.
    take(true);
    take(false);
    if (taken.isEmpty())
        return;
    QVector<NvrChannelRecord> records;
    for (int row = 0; row < m_AddDevTableWidget->rowCount() && records.size() < taken.size(); ++row) {
        // records.size() is also the index of the next camera, so the first free row gets the
        // first camera taken, the second free row the second, and so on.
        if (rowAddress(row).isEmpty())
            records.append(recordFromEntry(*taken.at(records.size()), row));
    }
    addChannels(records.constData(), records.size());
}

void MainChannelManageWidget::onSearchDevTableViewDoubleClicked(QModelIndex index)
{
    if (!m_nvr || !index.isValid() || occupiedRows() >= m_nvr->channelCount)
        return;
    const QStandardItem *cell = m_searchModel->item(index.row(), 0);
    NvrCameraInfo *entry = cell ? searchEntry(cell->text()) : nullptr;
    if (!entry)
        return;
    int row = 0;
    while (row < m_AddDevTableWidget->rowCount() && !rowAddress(row).isEmpty())
        ++row;
    if (row >= m_AddDevTableWidget->rowCount())
        return;
    const NvrChannelRecord record = recordFromEntry(*entry, row);
    // The entry is marked and the controls are held only when the command returns 0; after a
    // failure the camera can be tried again at once.
    if (addChannels(&record, 1) == 0) {
        entry->addState = NvrCameraAddRequested;
        holdCommands(100);
    }
}
