/*
 * Runs the video-management window: a table of searched devices, a table of the NVR's channels,
 * and the dialogs that act on them. setDevice has to come before prepareShow, which sizes the
 * channel table from the NVR and starts the timer that keeps asking for the channel list; reject
 * stops that timer and empties the table. Add and delete commands go out under the NVR's login
 * handle and return -1 when no NVR is set. The editing dialogs are filled from a table row each
 * time they open, and overlay answers are passed on to the name dialog.
 */
#include "mainchannelmanagewidget.h"

#include "addchanneldevdlg.h"
#include "channeleditdevdlg.h"
#include "channelmodifyallipdlg.h"
#include "channelmodifyipdlg.h"
#include "dialogform.h"
#include "editchannelnamedlg.h"
#include "nvrchannelcommands.h"
#include "nvrchannelseams.h"
#include "qnvrwebmessagebox.h"
#include "titlestrip.h"

#include "devinfo.h"
#include "remoteconfighelper.h"

#include <dravik.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace {
constexpr int kListPollMs = 3000;
// The order has to match the header labels and the widths in buildChannelTable.
enum ChannelColumn { ColChannel, ColAddress, ColProtocol, ColName, ColState, ColDelete };
} // namespace

MainChannelManageWidget::MainChannelManageWidget(QWidget *parent, ChannelManagerHost *host)
    : DropShadowWidget(parent), m_host(host)
{
    // buildForm comes first: buildChannelTable works on a table it creates, and connect needs the
    // widgets to exist.
    buildForm();
    buildChannelTable();
    buildSearchView();

    connect(m_btnClose, &QPushButton::clicked, this, &MainChannelManageWidget::onbtnCloseclicked);
    connect(m_SearchViewAllChkBox, &QCheckBox::clicked, this, &MainChannelManageWidget::SearchViewAllChkBoxStateChanged);
    connect(m_SearchDevTableView, &QTableView::clicked, this, &MainChannelManageWidget::SearchViewTableItemClicked);
    connect(m_SearchDevTableView, &QTableView::doubleClicked, this,
            &MainChannelManageWidget::onSearchDevTableViewDoubleClicked);
    connect(m_searchHeader, &QHeaderView::sectionClicked, this, &MainChannelManageWidget::onSearchDevTableViewSort);
    connect(m_AddDevTableWidget->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &MainChannelManageWidget::AddWidgetHeaderSectionPress);
    // Qt emits clicked for the operator's clicks but not for setChecked. Code can therefore update
    // this box to reflect the rows without changing all of them in return.
    connect(m_AddWidgetAllChkBox, &QCheckBox::clicked, this, &MainChannelManageWidget::AddWidgetAllChkBoxStateChanged);
    connect(m_AddDevTableWidget, &QTableWidget::itemClicked, this, &MainChannelManageWidget::AddWidgetTableItemClicked);
    connect(m_AddDevTableWidget, &QTableWidget::doubleClicked, this,
            &MainChannelManageWidget::onAddDevTableWidgetDoubleClicked);
    connect(m_SearchDevBtn, &QPushButton::clicked, this, &MainChannelManageWidget::onSearchDevBtnClicked);
    connect(m_ModifyIPBtn, &QPushButton::clicked, this, &MainChannelManageWidget::onModifyIPBtnClicked);
    connect(m_ModifyAllIPBtn, &QPushButton::clicked, this, &MainChannelManageWidget::onModifyAllIPBtnClicked);
    connect(m_AddDevBtn, &QPushButton::clicked, this, &MainChannelManageWidget::onAddDevBtnClicked);
    connect(m_AddAllDevBtn, &QPushButton::clicked, this, &MainChannelManageWidget::onAddAllDevBtnClicked);
    connect(m_DelDevBtn, &QPushButton::clicked, this, &MainChannelManageWidget::onDelDevBtnClicked);
    connect(m_EditDevBtn, &QPushButton::clicked, this, &MainChannelManageWidget::onEditDevBtnClicked);
    connect(m_NVRNetBtn, &QPushButton::clicked, this, &MainChannelManageWidget::onNVRNetBtnClicked);
    connect(m_EditChannelBtn, &QPushButton::clicked, this, &MainChannelManageWidget::onEditChannelBtnClicked);

    // The timers are only created here; the list timer starts in prepareShow, so a window that has
    // not been prepared sends no polls.
    m_searchTimer = new QTimer(this);
    m_recvFinishTimer = new QTimer(this);
    m_listTimer = new QTimer(this);
    connect(m_searchTimer, &QTimer::timeout, this, &MainChannelManageWidget::OnDevSearchTimer);
    connect(m_recvFinishTimer, &QTimer::timeout, this, &MainChannelManageWidget::OnCheckDevSearchRecvFinshTimer);
    connect(m_listTimer, &QTimer::timeout, this, &MainChannelManageWidget::OnGetNVRListTimer);

    // The dialogs are created once, owned by this window and reused. They keep the values of their
    // last use, so each opening has to fill them before show().
    m_modifyIpDlg = new ChannelModifyIPDlg(this);
    m_modifyAllIpDlg = new ChannelModifyAllIPDlg(this);
    m_editDlg = new ChannelEditDevDlg(this);
    m_addDlg = new AddChannelDevDlg(this);
    m_nameDlg = new EditChannelNameDlg(this);
}

MainChannelManageWidget::~MainChannelManageWidget()
{
    clearSearchList();
}

void MainChannelManageWidget::buildForm()
{
    setObjectName(QStringLiteral("MainChannelManageWidget"));
    setWindowTitle(tr("MainChannelManageWidget"));
    setFixedSize(900, 671);
    m_lblTextTitle = formLabel(this, "m_lblTextTitle", tr("Video Management"), QRect(390, 0, 141, 27));
    m_lblTextTitle->setAlignment(Qt::AlignCenter);
    m_btnClose = formButton(this, "m_btnClose", QString(), QRect(880, 0, 21, 23));
    skinCloseButton(m_btnClose, QStringLiteral("mw_closeA.png"));
    m_lblSearchTitle = formLabel(this, "m_lblSearchTitle", tr("Searched device"), QRect(20, 30, 201, 16));
    m_SearchDevTableView = new QTableView(this);
    m_SearchDevTableView->setObjectName(QStringLiteral("m_SearchDevTableView"));
    m_SearchDevTableView->setGeometry(10, 50, 751, 291);
    m_SearchViewAllChkBox = new QCheckBox(this);
    m_SearchViewAllChkBox->setObjectName(QStringLiteral("m_SearchViewAllChkBox"));
    // A provisional place: prepareShow moves both select-all boxes into the corner of their table.
    m_SearchViewAllChkBox->setGeometry(10, 60, 71, 16);
    m_lblAddTitle = formLabel(this, "m_lblAddTitle", tr("Added device"), QRect(20, 350, 201, 16));
    m_AddDevTableWidget = new QTableWidget(this);
    m_AddDevTableWidget->setObjectName(QStringLiteral("m_AddDevTableWidget"));
    m_AddDevTableWidget->setGeometry(10, 370, 751, 291);
    m_AddWidgetAllChkBox = new QCheckBox(this);
    m_AddWidgetAllChkBox->setObjectName(QStringLiteral("m_AddWidgetAllChkBox"));
    m_AddWidgetAllChkBox->setGeometry(10, 380, 71, 16);
    // The buttons share one column right of the tables, from 770 to 890 in a window 900 wide, so
    // callers give only the top. Tops 70 to 270 lie beside the search table, 410 to 560 beside the
    // channel table.
    const auto button = [this](const char *name, const QString &text, int top) {
        QPushButton *b = formButton(this, name, text, QRect(770, top, 121, 31));
        QFont font = b->font();
        font.setPixelSize(12);
        b->setFont(font);
        return b;
    };
    m_SearchDevBtn = button("m_SearchDevBtn", tr("Search Dev"), 70);
    m_ModifyIPBtn = button("m_ModifyIPBtn", tr("Modify IP"), 120);
    m_ModifyAllIPBtn = button("m_ModifyAllIPBtn", tr("Batch Modify"), 170);
    m_AddDevBtn = button("m_AddDevBtn", tr("Add Device"), 220);
    m_AddAllDevBtn = button("m_AddAllDevBtn", tr("Add All"), 270);
    m_DelDevBtn = button("m_DelDevBtn", tr("Delete"), 410);
    m_EditDevBtn = button("m_EditDevBtn", tr("Edit"), 460);
    m_NVRNetBtn = button("m_NVRNetBtn", tr("NVR Network Set"), 510);
    m_EditChannelBtn = button("m_EditChannelBtn", tr("Modify the Channel"), 560);
}

void MainChannelManageWidget::buildChannelTable()
{
    QTableWidget *t = m_AddDevTableWidget;
    t->setColumnCount(6);
    t->setHorizontalHeaderLabels({tr("CH."), tr("device Address"), tr("Protocol"), tr("Channel Names"), tr("State"),
                                  tr("Delete")});
    // The widths add up to 730 in a table 751 wide, which leaves a little room for the frame and a
    // scroll bar.
    const int widths[] = {70, 120, 60, 300, 130, 50};
    for (int c = 0; c < 6; ++c)
        t->setColumnWidth(c, widths[c]);
    t->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(235, 235, 235); }"));
    t->verticalHeader()->hide();
    // Turns off text editing, so a double click is free to open a dialog. Check boxes in the cells
    // are not affected by this setting.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected at once; chosenRow settles on one for the dialogs that handle a
    // single channel.
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->setMouseTracking(true);
}

void MainChannelManageWidget::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

// ---- Opening and closing ----

int MainChannelManageWidget::setDevice(DRV_DEV_INFO *nvr)
{
    // Keeps the pointer and not a copy, so the record has to outlive its use here. Null means that
    // no NVR is managed.
    m_nvr = nvr;
    return 0;
}

// Handles of zero or below match nothing, so the -1 that nvrHandle gives without an NVR is not
// taken for a managed device.
bool MainChannelManageWidget::isManagedHandle(int64_t loginHandle) const
{
    return m_nvr && loginHandle > 0 && m_nvr->loginHandle == loginHandle;
}

int64_t MainChannelManageWidget::nvrHandle() const
{
    return m_nvr ? m_nvr->loginHandle : -1;
}

void MainChannelManageWidget::prepareShow()
{
    // Puts a select-all box over the top left corner of its table: the channel table at 10, 370
    // gets its box at 15, 375. The box and the table are siblings, so without raise() the table
    // could cover it. setChecked does not emit clicked, so no rows are changed.
    const auto place = [](QCheckBox *box, QWidget *table) {
        box->setGeometry(table->x() + 5, table->y() + 5, 20, 15);
        box->setChecked(false);
        box->raise();
    };
    place(m_SearchViewAllChkBox, m_SearchDevTableView);
    place(m_AddWidgetAllChkBox, m_AddDevTableWidget);
    // The first poll comes after one full interval, not at once.
    m_listTimer->start(kListPollMs);
    // A negative count is treated as zero. New rows have no cell items yet, which is why the
    // methods that read cells test item() for null.
    m_AddDevTableWidget->setRowCount(m_nvr ? std::max(0, m_nvr->channelCount) : 0);
}

void MainChannelManageWidget::OnGetNVRListTimer()
{
    // While commands are held back, a tick only sets a flag. Several ticks in that time leave one
    // due request, not a queue of them.
    if (isHoldingCommands()) {
        m_listDue = true;
        return;
    }
    // No buffer is passed, so the channel list cannot come back through this call.
    if (m_nvr)
        QX_Loc_GetDVRConfig(m_nvr->loginHandle, NvrCommand::ChannelList, 0, nullptr, 0, nullptr, -1);
}

bool MainChannelManageWidget::isPollingChannels() const
{
    return m_listTimer->isActive();
}

void MainChannelManageWidget::onbtnCloseclicked()
{
    reject();
}

void MainChannelManageWidget::reject()
{
    // The poll stops before the rows go, so no further list is requested for a window that is
    // closing. The select-all boxes are reset by the next prepareShow.
    m_listTimer->stop();
    clearChannelRows();
    if (m_host)
        m_host->setDialogOpen(false);
    DropShadowWidget::reject();
}

void MainChannelManageWidget::clearChannelRows()
{
    // clearContents leaves the header labels in place, so the table can be filled again without
    // being rebuilt.
    m_AddDevTableWidget->clearContents();
    m_AddDevTableWidget->setRowCount(0);
}

// ---- Commands ----

int MainChannelManageWidget::addChannels(const NvrChannelRecord *records, int count)
{
    // Nothing is sent without records or an NVR. The count is passed on unchecked, so it must not
    // exceed the array.
    if (!records || !m_nvr)
        return -1;
    const QByteArray text = NvrChannelText::addChannels(records, count);
    return int(RemoteConfigHelper::instance().setQXLocDVRConfig(nvrHandle(), NvrCommand::AddChannels,
                                                                text.constData(), -1));
}

// A device counts as added when one row shows both its protocol and its address. The same address
// under another protocol does not count.
bool MainChannelManageWidget::isChannelAdded(const NvrChannelRecord *record) const
{
    if (!record)
        return false;
    const QString protocol = NvrChannelText::protocolName(record->protocol);
    const QString ip = QString::fromLatin1(textOf(record->ipAddress));
    const QString domain = QString::fromLatin1(textOf(record->rtspDomain));
    for (int row = 0; row < m_AddDevTableWidget->rowCount(); ++row) {
        const QTableWidgetItem *p = m_AddDevTableWidget->item(row, ColProtocol);
        if (!p || p->text() != protocol)
            continue;
        const QString address = rowAddress(row);
        // The emptiness tests matter because a record may lack an address or a domain; an empty
        // text would otherwise match a row whose address is empty.
        if ((!ip.isEmpty() && address == ip) || (!domain.isEmpty() && address == domain))
            return true;
    }
    return false;
}

// Compares the address cell alone, whatever the protocol, so it can find a match where
// isChannelAdded does not.
bool MainChannelManageWidget::isAddressInChannelTable(const QString &address) const
{
    for (int row = 0; row < m_AddDevTableWidget->rowCount(); ++row) {
        const QTableWidgetItem *a = m_AddDevTableWidget->item(row, ColAddress);
        if (a && a->text() == address)
            return true;
    }
    return false;
}

int MainChannelManageWidget::deleteChannel(int channel)
{
    if (!m_nvr)
        return -1;
    const QByteArray text = NvrChannelText::deleteChannel(channel);
    return int(RemoteConfigHelper::instance().setQXLocDVRConfig(nvrHandle(), NvrCommand::DeleteChannel,
                                                                text.constData(), -1));
}

int MainChannelManageWidget::deleteChannels(const int *channels, int count)
{
    // The array must hold at least count channels, as the count is not checked here.
    if (!channels || !m_nvr)
        return -1;
    const QByteArray text = NvrChannelText::deleteChannels(channels, count);
    return int(RemoteConfigHelper::instance().setQXLocDVRConfig(nvrHandle(), NvrCommand::DeleteChannels,
                                                                text.constData(), -1));
}

// ---- Channel table check boxes ----

void MainChannelManageWidget::setAllRowsChecked(bool checked)
{
    for (int row = 0; row < m_AddDevTableWidget->rowCount(); ++row) {
        if (QTableWidgetItem *c = m_AddDevTableWidget->item(row, ColChannel))
            c->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

void MainChannelManageWidget::AddWidgetAllChkBoxStateChanged()
{
    setAllRowsChecked(m_AddWidgetAllChkBox->isChecked());
}

// Pressing the header of the channel column works like the select-all box. setChecked does not
// emit clicked, so the rows have to be set here as well.
void MainChannelManageWidget::AddWidgetHeaderSectionPress(int logicalIndex)
{
    if (logicalIndex != ColChannel)
        return;
    m_AddWidgetAllChkBox->setChecked(!m_AddWidgetAllChkBox->isChecked());
    setAllRowsChecked(m_AddWidgetAllChkBox->isChecked());
}

void MainChannelManageWidget::AddWidgetTableItemClicked(QTableWidgetItem *item)
{
    if (!item || item->column() != ColChannel)
        return;
    // An empty table gives false, so the select-all box is not ticked over nothing. The loop ends
    // at the first unchecked row: with row 1 of three unchecked, row 2 is not read.
    bool all = m_AddDevTableWidget->rowCount() > 0;
    for (int row = 0; row < m_AddDevTableWidget->rowCount() && all; ++row)
        all = rowChecked(row);
    m_AddWidgetAllChkBox->setChecked(all);
}

bool MainChannelManageWidget::rowChecked(int row) const
{
    const QTableWidgetItem *c = m_AddDevTableWidget->item(row, ColChannel);
    // A row without an item in the channel column counts as unchecked.
    return c && c->checkState() == Qt::Checked;
}

// ---- The channel dialogs ----

void MainChannelManageWidget::openEditDialog(int row)
{
    NvrChannelRecord r;
    // A row without an address has no device to edit, and a row whose record cannot be read is
    // left alone too.
    if (rowAddress(row).isEmpty() || !rowRecord(row, &r))
        return;
    // Starts from zeroes, so the fields of the other protocols stay empty in what the dialog
    // receives.
    NvrCameraInfo camera = zeroRecord<NvrCameraInfo>();
    camera.protocol = r.protocol;
    // The channel record has one control port, which goes to the field of its protocol. RTSP uses
    // separate main and sub ports and paths instead.
    if (r.protocol == NvrProtocolHrx) {
        camera.hrxPort = r.ctrlPort;
    } else if (r.protocol == NvrProtocolOnvif) {
        camera.onvifPort = r.ctrlPort;
    } else if (r.protocol == NvrProtocolRtsp) {
        camera.rtspMainPort = r.rtspMainPort;
        camera.rtspSubPort = r.rtspSubPort;
        copyField(camera.rtspDomain, r.rtspDomain);
        copyField(camera.rtspMainPath, r.rtspMainPath);
        copyField(camera.rtspSubPath, r.rtspSubPath);
    }
    copyField(camera.ipAddress, r.ipAddress);
    copyField(camera.userName, r.userName);
    copyField(camera.password, r.password);
    // camera ends with this method while show() returns at once, so its address must not be used
    // after setChannel.
    m_editDlg->setChannel(&camera, m_nvr, row);
    m_editDlg->show();
}

void MainChannelManageWidget::onAddDevTableWidgetDoubleClicked(QModelIndex index)
{
    if (!index.isValid() || !m_AddDevTableWidget->item(index.row(), ColAddress))
        return;
    const int row = index.row();
    // A row with an address opens the edit dialog; an empty one opens the add dialog for that
    // channel.
    if (!rowAddress(row).isEmpty()) {
        openEditDialog(row);
        return;
    }
    // Without an NVR the RTSP choice is passed as false.
    m_addDlg->setChannel(row, m_nvr && m_nvr->supportRtspAdd);
    m_addDlg->show();
}

// A selected row wins over a ticked one: with row 4 selected and row 1 ticked, the result is 4.
// Ticks are searched from the top, and -1 means that neither exists.
int MainChannelManageWidget::chosenRow() const
{
    const QModelIndexList rows = m_AddDevTableWidget->selectionModel()->selectedRows();
    if (!rows.isEmpty())
        return rows.first().row();
    for (int row = 0; row < m_AddDevTableWidget->rowCount(); ++row) {
        if (rowChecked(row))
            return row;
    }
    return -1;
}

void MainChannelManageWidget::tellOperator(const QString &text)
{
    auto *box = new QNvrWebMessageBox(this);
    // show() does not wait, so the box has to delete itself when closed; otherwise each message
    // would remain as a child until this window is destroyed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTitle(tr("Hint"));
    box->setText(text);
    box->show();
}

void MainChannelManageWidget::onEditDevBtnClicked()
{
    const int row = chosenRow();
    if (row < 0)
        tellOperator(tr("Please select a channel first"));
    else if (rowAddress(row).isEmpty())
        tellOperator(tr("This channel has no device to edit"));
    else
        openEditDialog(row);
}

void MainChannelManageWidget::onEditChannelBtnClicked()
{
    const int row = chosenRow();
    // Unlike the Edit button, this one gives no message when no row is chosen or the row has no
    // device.
    if (row < 0 || rowAddress(row).isEmpty())
        return;
    // Table rows and the dialog's channel list both count from 0, so the row serves directly as
    // the list index. Filling the dialog also sends the overlay request.
    m_nameDlg->setNvr(m_nvr, row);
    m_nameDlg->show();
}

void MainChannelManageWidget::onNVRNetBtnClicked()
{
    if (m_host && m_nvr)
        m_host->runNvrNetworkConfig(m_nvr, m_nvr->channel);
}

// Passes an overlay answer to the name dialog. The result is -1 for a null text and 0 otherwise,
// even if no record was updated.
int MainChannelManageWidget::onOverlayResponse(const char *text)
{
    if (!text)
        return -1;
    m_nameDlg->parseOverlay(text);
    return 0;
}
