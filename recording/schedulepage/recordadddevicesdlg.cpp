/*
 * Fills a table with the recordable cameras and channels that no scheme lists yet, and appends the
 * rows the user selects to a RecordScheme owned by the caller. The constructor notes how many
 * entries the scheme has and fills the table from the device registry. The user data of column 0
 * holds a row's record as a plain pointer, which OK reads back, so the records must outlive the
 * dialog. OK changes just the caller's scheme in memory; applying and storing it is left to the
 * caller.
 */
#include "recordadddevicesdlg.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "recordmanager.h"
#include "scheduledialogs.h"
#include "sdkcore.h"
#include "skinhelper.h"
#include "ui_recordadddevicesdlg.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include <cstring>

namespace ScheduleMembers {

bool inAnyScheme(const DRV_DEV_INFO *record, QStringList *names)
{
    RecordManager *manager = RecordManager::fromSdk();
    QStringList found;
    const bool any = manager && manager->getSchemeNamesWithDevice(record, found);
    // The list is replaced even when the result is false, so without a record manager the caller
    // gets an empty list and not its old content.
    if (names)
        *names = found;
    return any;
}

bool appendEntry(RecordScheme &scheme, const DRV_DEV_INFO *record)
{
    // The clamp keeps the index inside devices[] whatever the stored count says: -3 is taken as 0,
    // and 300 becomes 256, which the next test refuses.
    const int count = qBound(0, scheme.iDevCount, 256);
    if (count >= 256)
        return false;
    RecordSchemeDevice &entry = scheme.devices[count];
    // Clearing the whole entry removes what an earlier device left in the slot. It also supplies
    // the terminator of serialId, because the copy below stops one byte short of the field.
    std::memset(&entry, 0, sizeof entry);
    std::memcpy(entry.serialId, record->serialId, strnlen(record->serialId, sizeof entry.serialId - 1));
    entry.kind = record->kind;
    entry.channel = record->channel;
    // For the first entry of a scheme, devices[0] is the entry just cleared, so its stream type is
    // 0; later entries take the value of slot 0.
    entry.streamType = scheme.devices[0].streamType;
    scheme.iDevCount = count + 1;
    return true;
}

bool hasChannels(const DRV_DEV_INFO *record)
{
    return isNvrDevice(record) || isDualChannelCamera(record);
}

bool neverRecorded(const DRV_DEV_INFO *record)
{
    return record->kind == DeviceKindVideoServer || record->kind == DeviceKindDecoder
           || record->kind == DeviceKindMultiDecoder;
}

} // namespace ScheduleMembers

using namespace ScheduleMembers;

recordAddDevicesDlg::recordAddDevicesDlg(RecordScheme *scheme, QWidget *parent)
    : DropShadowWidget(parent)
    , ui(new Ui::recordAddDevicesDlg)
    , m_pScheme(scheme)
{
    ui->setupUi(this);
    const QString folder = skinApplicationFolder() + QStringLiteral("/Skin/Default/Playback/");
    m_icnOnline = QIcon(folder + QStringLiteral("icnOnline.png"));
    m_icnOffline = QIcon(folder + QStringLiteral("icnOffline.png"));
    m_icnRecord = QIcon(folder + QStringLiteral("icnRecord.png"));
    m_icnPlay = QIcon(folder + QStringLiteral("icnPlay.png"));
    m_icnPlayRecord = QIcon(folder + QStringLiteral("icnPlayRecord.png"));
    m_icnErrPw = QIcon(folder + QStringLiteral("icnErrPwCamera.png"));
    ScheduleDialogs::skinButtons(ui->m_btnOK, ui->m_btnCancle, ui->m_btnClose);
    ui->m_lblTitle->setStyleSheet(QStringLiteral("color: white;"));
    // The count is taken once, on opening, and the limit check in the OK handler adds the selected
    // rows to it.
    m_iCountAtOpen = scheme ? qBound(0, scheme->iDevCount, 256) : 0;
    ui->m_prompt->setText(tr("Hold down the CTRL key to select more, press CTRL+A to select all."));
    initTable();
    fillDevices();
}

recordAddDevicesDlg::~recordAddDevicesDlg()
{
    delete ui;
}

void recordAddDevicesDlg::initTable()
{
    QTableWidget *t = ui->m_twDevice;
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setHighlightSections(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are selected, so the OK handler needs just the top and bottom row of a range and
    // can ignore its columns.
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->setFrameShape(QFrame::NoFrame);
    t->setColumnCount(5);
    const QStringList labels{QStringLiteral("IP"), tr("Name"), tr("Type"), tr("State"), tr("SN")};
    for (int c = 0; c < labels.size(); ++c) {
        auto *item = new QTableWidgetItem(labels[c]);
        item->setBackground(QColor(235, 235, 235));
        t->setHorizontalHeaderItem(c, item);
    }
    t->setColumnWidth(0, 150);
    t->setColumnWidth(1, 200);
    t->setColumnWidth(2, 100);
    t->setColumnWidth(4, 100);
}

void recordAddDevicesDlg::fillDevices()
{
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!registry)
        return;
    DeviceRegistry::DeviceMap devices;
    registry->getDevices(devices);
    for (DRV_DEV_INFO *record : qAsConst(devices)) {
        if (!record || record->devId[0] == 0 || neverRecorded(record))
            continue;
        // A record without channels gets a row of its own, but just for the two camera kinds
        // tested here; other kinds are passed over.
        if (!hasChannels(record)) {
            if ((record->kind == DeviceKindIpc || record->kind == DeviceKindPlatformCamera) && !inAnyScheme(record))
                addRow(record);
            continue;
        }
        // Channel records are skipped because the loop below reaches them through their device;
        // handling them here too would expand them a second time.
        if (record->channel > 0)
            continue;
        // Channel numbers start at 1, so a channelCount of 4 looks up 1 to 4. A channel the
        // registry does not find leaves the pointer null and gets no row.
        for (int n = 1; n <= record->channelCount && n <= DeviceRegistry::kMaxChannels; ++n) {
            DRV_DEV_INFO *channel = nullptr;
            registry->findDevice(channelKey(record, n), &channel);
            if (channel && !inAnyScheme(channel))
                addRow(channel);
        }
    }
}

void recordAddDevicesDlg::addRow(DRV_DEV_INFO *record)
{
    QTableWidget *t = ui->m_twDevice;
    const int row = t->rowCount();
    t->insertRow(row);
    const QByteArray name = fieldText(record->name);
    const bool local8 = isNvrDevice(record) || isDualChannelCamera(record);
    const bool ipc = record->kind == 0 || record->kind == 2 || record->kind == 4;
    // Device names are stored as UTF-8, channel names in the local code page.
    const QString texts[5] = {QString::fromUtf8(fieldText(record->devId)),
                              local8 ? QString::fromLocal8Bit(name) : QString::fromUtf8(name),
                              ipc ? QStringLiteral("IPC") : QStringLiteral("NVR"), QString(),
                              QString::fromUtf8(fieldText(record->serialId))};
    for (int c = 0; c < 5; ++c) {
        auto *item = new QTableWidgetItem(texts[c]);
        if (c != 3)
            item->setTextAlignment(Qt::AlignCenter);
        else
            item->setIcon(stateIcon(record));
        t->setItem(row, c, item);
    }
    // The pointer travels as a 64-bit integer in the variant; listedRecords and the OK handler
    // turn it back the same way, so all three must change together.
    t->item(row, 0)->setData(Qt::UserRole, QVariant::fromValue<qint64>(reinterpret_cast<qintptr>(record)));
}

QIcon recordAddDevicesDlg::stateIcon(const DRV_DEV_INFO *record) const
{
    switch (record->online) {
    case 1: {
        bool playing = false, recording = false;
        // The flags are gathered over all streams: a preview on one stream and a recording on
        // another together give the combined icon.
        for (const DevStreamSlot &slot : record->streams) {
            playing = playing || slot.previewing;
            recording = recording || slot.manualRecording || slot.scheduleRecording;
        }
        if (playing && recording)
            return m_icnPlayRecord;
        if (playing)
            return m_icnPlay;
        return recording ? m_icnRecord : m_icnOnline;
    }
    case 2:
        return m_icnErrPw;
    default:
        return m_icnOffline;
    }
}

QList<DRV_DEV_INFO *> recordAddDevicesDlg::listedRecords() const
{
    QList<DRV_DEV_INFO *> out;
    for (int row = 0; row < ui->m_twDevice->rowCount(); ++row)
        out << reinterpret_cast<DRV_DEV_INFO *>(qintptr(ui->m_twDevice->item(row, 0)->data(Qt::UserRole).toLongLong()));
    return out;
}

void recordAddDevicesDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    ScheduleDialogs::paintTitle(this, 0, width());
}

void recordAddDevicesDlg::on_m_btnOK_clicked()
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange &range : ui->m_twDevice->selectedRanges()) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows << row;
    }
    if (rows.isEmpty() || !m_pScheme)
        return;
    // The limit is checked for the whole selection before anything is appended. With 18 entries at
    // opening, 2 rows make 20 and pass, while 3 rows make 21 and none of them is added.
    if (rows.size() + m_iCountAtOpen > maxDevices) {
        ScheduleDialogs::hint(tr("Only 20 devices are allowed to be added to a single strategy"));
        return;
    }
    for (int row : qAsConst(rows)) {
        QTableWidgetItem *cell = ui->m_twDevice->item(row, 0);
        auto *record = cell ? reinterpret_cast<DRV_DEV_INFO *>(qintptr(cell->data(Qt::UserRole).toLongLong())) : nullptr;
        if (!record)
            continue;
        // Membership was tested when the table was filled, but it may have changed while the
        // dialog was open, so it is tested again before the record is appended.
        if (inAnyScheme(record)) {
            QString text = QString::fromUtf8(fieldText(record->devId));
            if (record->channel > 0)
                text += QLatin1Char('_');
            text += QString::fromUtf8(fieldText(record->name)) + tr("The other strategy have been added!");
            ScheduleDialogs::hint(text, false);
            // With a single row selected the dialog stays open for another choice; with several,
            // this one is skipped and the rest are still added.
            if (rows.size() == 1)
                return;
            continue;
        }
        appendEntry(*m_pScheme, record);
    }
    // This is also reached when each of several rows was skipped, so an accepted dialog does not
    // prove that the scheme has grown.
    accept();
}

void recordAddDevicesDlg::on_m_btnCancle_clicked()
{
    reject();
}

void recordAddDevicesDlg::on_m_btnClose_clicked()
{
    reject();
}
