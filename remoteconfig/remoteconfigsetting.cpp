/*
 * Builds the configuration dialog when a device is bound and loads its pages on demand. setDevice
 * copies the capability record, then creates widgets, pages and tree; flags and null checks keep
 * the widgets and layouts from being built twice. A tree click finds the page through a record
 * address in the item, stops the other previews and sends the page's requests. The wait page then
 * stays up until another widget is shown, and its text changes on a time-out. The remaining code
 * paints and drags the title band and reads PTZ settings.
 */
#include "remoteconfigsetting.h"

#include "framepositionguard.h"
#include "hrx_wait_widge.h"
#include "pushbutton.h"
#include "remotecfg_widget.h"
#include "skinpaths.h"

#include <dravik.h>

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Also sets the height of the band that starts a drag, in mousePressEvent.
constexpr int kTitleMargin = 10;
constexpr int kTitleBandHeight = 37;

// Pages that get the dialog's capability record when chosen.
const QVector<int> kTakesDeviceInfo = {100, 101, 105, 108, 111, 201, 252, 253, 254, 255, 256, 257, 258,
                                       300, 302, 304, 306, 307, 504, 506, 700};
// Preview pages, in the order a tree click stops them, and the close button.
const QVector<int> kStopOnSelect = {300, 302, 307, 252, 253, 254, 257, 258, 201};
// The same nine ids as the list above in another order; a new preview page belongs in both.
const QVector<int> kStopOnClose = {302, 300, 307, 201, 252, 253, 254, 257, 258};

// The one page a click shows at once instead of the wait page.
constexpr int kMaintainPage = 504;

} // namespace

RemoteConfigSetting::RemoteConfigSetting(QWidget *parent, int64_t, int channel)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_channel(channel)
{
    setObjectName(QStringLiteral("RemoteConfigSetting"));
    FramePositionGuard::install(this);
}

RemoteConfigSetting::~RemoteConfigSetting()
{
    qDebug("~RemoteConfigSetting()");
    // Deleting a child widget takes it out of its parent, so the base destructor does not delete
    // it a second time. Pages without a parent are freed here too.
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        delete it.value();
        it.value() = nullptr;
    }
    delete m_waitPage;
    m_waitPage = nullptr;
    m_currentPage = nullptr;
}

int RemoteConfigSetting::setDevice(int64_t loginHandle, int channel)
{
    if (loginHandle == m_loginHandle)
        return 0;
    m_loginHandle = loginHandle;
    m_channel = channel;
    const auto capability = deviceCapabilityMap().constFind(loginHandle);
    // The dialog works on its own copy. A handle with no entry in the map leaves m_deviceCap as it
    // was.
    if (capability != deviceCapabilityMap().constEnd())
        m_deviceCap = *capability;

    if (!m_mainLayout)
        m_mainLayout = new QVBoxLayout;
    if (!m_widgetsCreated) {
        m_widgetsCreated = true;
        m_treePanel = new QWidget(this);
        m_treeView = new QTreeView(m_treePanel);
        m_treeModel = new QStandardItemModel(m_treeView);
        m_stackedWidget = new QStackedWidget(this);
        m_lblTitle = new QLabel(this);
        // Channel -1 gives the plain title, 0 the gun lens, and other values, such as 1, the ball
        // lens.
        m_lblTitle->setText(channel == -1  ? tr("Remote Config")
                            : channel == 0 ? tr("Remote Config [Gun-Channel]")
                                           : tr("Remote Config [Ball-Channel]"));
        m_btnClose = new PushButton(this);
        m_btnClose->setImage(SkinPaths::mainWindowFolder() + QStringLiteral("mw_close"));
        m_btnClose->setToolTip(tr("Close"));
    }
    if (!m_signalsConnected) {
        // Connecting again would run each slot twice per click.
        m_signalsConnected = true;
        connect(m_treeView, &QTreeView::clicked, this, &RemoteConfigSetting::onTreeViewTreeClicked);
        connect(m_treeView, &QTreeView::expanded, this, &RemoteConfigSetting::onTreeViewTreeExpanded);
        connect(m_btnClose, &QPushButton::clicked, this, &RemoteConfigSetting::onCloseBtnClick);
    }
    if (!m_titleLayoutBuilt) {
        m_titleLayoutBuilt = true;
        m_titleLayout = new QHBoxLayout;
        m_titleLayout->addStretch();
        m_titleLayout->addWidget(m_lblTitle);
        m_titleLayout->addStretch();
        m_titleLayout->addWidget(m_btnClose);
        m_titleLayout->setSpacing(20);
        m_titleLayout->setContentsMargins(kTitleMargin, kTitleMargin, kTitleMargin, kTitleMargin);
    }
    // The fixed sizes below come from the dialog's size at this moment, so it must be resized
    // before setDevice. At 1024 x 720 the panel becomes 204 x 720 and the tree 204 x 700.
    m_width = width();
    m_height = height();
    if (!m_treePanelLaidOut) {
        m_treePanelLaidOut = true;
        m_treePanel->setFixedSize(m_width / 5, m_height);
        m_treeView->setFixedSize(m_width / 5, qMax(0, m_height - 20));
        m_treeView->header()->hide();
        // Titles are never cut: a narrow tree scrolls sideways instead.
        m_treeView->setIndentation(12);
        m_treeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        m_treeView->header()->setStretchLastSection(false);
        m_treeView->setContextMenuPolicy(Qt::DefaultContextMenu);
        m_treeRowLayout = new QHBoxLayout;
        m_treeRowLayout->addWidget(m_treeView);
        m_treeColumnLayout = new QVBoxLayout;
        m_treeColumnLayout->addLayout(m_treeRowLayout);
        m_treeColumnLayout->addStretch();
        m_treeColumnLayout->setSpacing(8);
        m_treeColumnLayout->setContentsMargins(0, 0, 0, 0);
        m_treePanel->setLayout(m_treeColumnLayout);
    }
    // buildTree reads the page map, the page titles and the smart group count, so the pages come
    // first.
    createPages();
    buildTree();
    if (!m_bodyLayout) {
        m_bodyLayout = new QHBoxLayout;
        m_bodyLayout->addWidget(m_treePanel);
        m_bodyLayout->addWidget(m_stackedWidget);
        m_bodyLayout->addStretch();
    }
    if (!layout()) {
        m_mainLayout->addLayout(m_titleLayout);
        m_mainLayout->addLayout(m_bodyLayout);
        m_mainLayout->addStretch();
        m_mainLayout->setSpacing(10);
        m_mainLayout->setContentsMargins(10, 0, 0, 0);
        // Up to here the layouts have no parent widget; this call makes the dialog own them and
        // the widgets placed in them.
        setLayout(m_mainLayout);
    }
    return 0;
}

void RemoteConfigSetting::buildTree()
{
    if (m_treeBuilt)
        return;
    m_treeBuilt = true;
    const QString skin = SkinPaths::mainWindowFolder();
    m_groupIcon = QIcon(skin + QStringLiteral("master.png"));
    m_pageIcon = QIcon(skin + QStringLiteral("sub.png"));
    auto group = [this](const QString &title) {
        auto *item = new QStandardItem(m_groupIcon, title);
        item->setEditable(false);
        m_treeModel->appendRow(item);
        return item;
    };
    QStandardItem *network = group(tr("Network Setup"));
    QStandardItem *media = group(tr("Media Setup"));
    // Without smart pages the pointer stays null, and the loop below then skips ids 200 to 299.
    QStandardItem *smart = m_smartGroupCount >= 1 ? group(tr("Smart Analyze")) : nullptr;
    QStandardItem *system = group(tr("System Setup"));
    QStandardItem *hardware =
        m_deviceCap.HWCFG_INFO_IPC || m_deviceCap.HWCFG_INFO_IOT ? group(tr("Hardware setup")) : nullptr;

    // QMap iterates by ascending key, so pages stand in id order within their group. For example
    // 105 goes under network, 302 under media and 504 under system, while 450 falls in no range
    // and gets no item.
    for (auto it = m_pageMap.constBegin(); it != m_pageMap.constEnd(); ++it) {
        const int id = it.key();
        QStandardItem *parent = id >= 100 && id < 200 ? network
            : id >= 200 && id < 300                   ? smart
            : id >= 300 && id < 400                   ? media
            : id >= 500 && id < 600                   ? system
            : id >= 700 && id < 800                   ? hardware
                                                      : nullptr;
        // The cast is unchecked: the map may hold only RemoteCfg_Widget objects or null.
        auto *page = static_cast<RemoteCfg_Widget *>(it.value());
        if (!parent || !page)
            continue;
        // Each record has its own allocation, so its address stays the same when the vector grows.
        // The tree items depend on that.
        m_pageItems.push_back(std::make_unique<PageItem>(PageItem{id, page}));
        const quint64 address = quint64(reinterpret_cast<quintptr>(m_pageItems.back().get()));
        m_pageItemAddresses.insert(address);
        auto *item = new QStandardItem(m_pageIcon, page->m_title);
        item->setEditable(false);
        // Stored as quint64, the type itemRecord reads back under the same role.
        item->setData(QVariant::fromValue(address), Qt::UserRole + 1);
        parent->appendRow(item);
    }
    m_treeView->setModel(m_treeModel);
}

const RemoteConfigSetting::PageItem *RemoteConfigSetting::itemRecord(const QModelIndex &index) const
{
    const QVariant data = index.data(Qt::UserRole + 1);
    // Group titles carry no data under this role and end here.
    if (!data.isValid())
        return nullptr;
    bool ok = false;
    const quint64 address = data.toULongLong(&ok);
    // Only the records this dialog made are ever followed.
    if (!ok || !m_pageItemAddresses.contains(address))
        return nullptr;
    return reinterpret_cast<const PageItem *>(quintptr(address));
}

QModelIndex RemoteConfigSetting::pageIndex(int id) const
{
    if (!m_treeModel)
        return QModelIndex();
    // Searches the two levels that buildTree makes, groups and the pages below them.
    for (int g = 0; g < m_treeModel->rowCount(); ++g) {
        const QModelIndex group = m_treeModel->index(g, 0);
        for (int r = 0; r < m_treeModel->rowCount(group); ++r) {
            const QModelIndex index = m_treeModel->index(r, 0, group);
            const PageItem *record = itemRecord(index);
            if (record && record->id == id)
                return index;
        }
    }
    return QModelIndex();
}

void RemoteConfigSetting::stopPreviews(const QVector<int> &ids, const RemoteCfg_Widget *except)
{
    for (const int id : ids) {
        RemoteCfg_Widget *page = m_pages.value(id);
        // The slot is called by name because the base class does not declare it. The direct
        // connection runs it before this call returns, so a preview has had its stop call before
        // the caller goes on.
        if (page && page != except)
            QMetaObject::invokeMethod(page, "stopPreview", Qt::DirectConnection);
    }
}

void RemoteConfigSetting::onTreeViewTreeClicked(QModelIndex index)
{
    // Null for a group title, so clicking one only selects it.
    const PageItem *record = itemRecord(index);
    // The page on show stays; a page still waiting (or given up on) is asked again.
    if (!record || !record->page
        || (record->page == m_currentPage && m_stackedWidget->currentWidget() == record->page))
        return;
    RemoteCfg_Widget *page = record->page;
    // The clicked page is left out, so asking for it again does not stop its own preview.
    stopPreviews(kStopOnSelect, page);
    // The record goes in before the requests, so a page can already use it when it decides what to
    // ask for.
    if (kTakesDeviceInfo.contains(record->id))
        page->setDeviceInfo(&m_deviceCap);
    // The base class's request helpers read the channel from the page, so it must be set before
    // getRemoteConfigCmd.
    page->setChannel(m_channel);
    page->getRemoteConfigCmd(m_loginHandle);
    if (record->id == kMaintainPage) {
        m_stackedWidget->setCurrentWidget(page);
    } else {
        showLoadWait();
    }
    // Names the page asked for, even while the wait page is on show. That is why the early return
    // above also compares the stack's current widget.
    m_currentPage = page;
}

void RemoteConfigSetting::showLoadWait()
{
    // Set on each load, because an earlier time-out may have left the failure text.
    m_waitPage->setText(tr("Get System Config Information..."));
    m_stackedWidget->setCurrentWidget(m_waitPage);
    // The timer and its connections are made once and reused. Starting it again restarts the
    // count, so a second click gets the full wait. A time-out of zero or less is raised to 1
    // millisecond.
    if (!m_loadTimer) {
        m_loadTimer = new QTimer(this);
        m_loadTimer->setSingleShot(true);
        connect(m_loadTimer, &QTimer::timeout, this, &RemoteConfigSetting::onLoadTimedOut);
        // Any page on show ends the wait.
        connect(m_stackedWidget, &QStackedWidget::currentChanged, m_loadTimer, [this] {
            // Switching to the wait page also emits this signal, and must not stop the timer.
            if (m_stackedWidget->currentWidget() != m_waitPage)
                m_loadTimer->stop();
        });
    }
    // The device library gives up on a request after its time-out: so does the wait.
    m_loadTimer->start(qMax(1, int(QX_GetRequestTimeout())));
}

void RemoteConfigSetting::onLoadTimedOut()
{
    // Only a wait still on show may be turned into a failure.
    if (m_stackedWidget->currentWidget() != m_waitPage)
        return;
    m_waitPage->setText(tr("Get System Config Information failed: the device did not answer.\n"
                           "Choose the page again to load it."));
}

void RemoteConfigSetting::onTreeViewDoubleClicked(QModelIndex)
{
}

void RemoteConfigSetting::onTreeViewTreeExpanded(QModelIndex index)
{
    const QAbstractItemModel *model = index.model();
    if (!model)
        return;
    // Opens the direct children as well; a child with rows of its own would emit expanded and
    // bring the slot back for the next level.
    for (int r = 0; r < model->rowCount(index); ++r)
        m_treeView->expand(model->index(r, 0, index));
}

void RemoteConfigSetting::onCloseBtnClick()
{
    // No page is spared here, so the current one is stopped too, before the window closes.
    stopPreviews(kStopOnClose, nullptr);
    if (m_treeView)
        m_treeView->collapseAll();
    close();
}

QWidget *RemoteConfigSetting::shownWidget() const
{
    return m_stackedWidget ? m_stackedWidget->currentWidget() : nullptr;
}

QString RemoteConfigSetting::titleText() const
{
    return m_lblTitle ? m_lblTitle->text() : QString();
}

void RemoteConfigSetting::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // QDialog would close on Escape and press a default button on Return or Enter. Swallowing
        // the keys keeps Escape from closing the dialog without the preview stop in
        // onCloseBtnClick.
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void RemoteConfigSetting::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // With a label 17 pixels high the band is 2 * 10 + 17 = 37, and presses at y from 1 to 36
    // start a drag.
    const int band = 2 * kTitleMargin + (m_lblTitle ? m_lblTitle->height() : 0);
    const int y = event->pos().y();
    if (y > 0 && y < band) {
        m_dragging = true;
        // The distance from the window's corner to the cursor, kept constant while dragging. A
        // press at (500, 300) with the window at (400, 280) gives (100, 20); moving to (510, 300)
        // puts the window at (410, 280).
        m_dragOffset = event->globalPos() - pos();
    }
}

void RemoteConfigSetting::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
}

void RemoteConfigSetting::mouseReleaseEvent(QMouseEvent *)
{
    // Releasing whichever button ends the drag.
    m_dragging = false;
}

void RemoteConfigSetting::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The image is stretched to the dialog's current width.
    painter.drawPixmap(QRect(0, 0, width(), kTitleBandHeight),
                       QPixmap(SkinPaths::mainWindowFolder() + QStringLiteral("drop_title.png")));
    // Without a pen the rectangle below is filled with no outline. It starts under the band: a
    // height of 720 leaves 683 rows.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(239, 239, 239));
    painter.drawRect(QRect(0, kTitleBandHeight, width(), height() - kTitleBandHeight));
}

void RemoteConfigSetting::parsePtzConfig(const char *text)
{
    if (!text)
        return;
    QDomDocument doc;
    doc.setContent(QString::fromLatin1(text));
    const QDomElement root = doc.documentElement();
    // Text without a root element, or with another root tag, leaves the stored settings untouched.
    if (root.tagName() != QLatin1String("PTZConfig"))
        return;
    // Pairs each attribute name with the member it fills, so a further setting needs a member and
    // a row here.
    const struct {
        const char *name;
        QString PtzConfigRecord::*field;
    } kFields[] = {{"Protocol", &PtzConfigRecord::Protocol},       {"ComPort", &PtzConfigRecord::ComPort},
                   {"BaudRate", &PtzConfigRecord::BaudRate},       {"DataBits", &PtzConfigRecord::DataBits},
                   {"StopBits", &PtzConfigRecord::StopBits},       {"Verify", &PtzConfigRecord::Verify},
                   {"FlowControl", &PtzConfigRecord::FlowControl}, {"BootAction", &PtzConfigRecord::BootAction}};
    for (const auto &f : kFields) {
        const QString name = QString::fromLatin1(f.name);
        // A missing attribute keeps the value of an earlier answer, while one that is present but
        // empty overwrites it.
        if (root.hasAttribute(name))
            m_ptzConfig.*f.field = root.attribute(name);
    }
    // Only the first child node is looked at: when something else, such as an XML comment, stands
    // before AdvanceConfig, no functions are read.
    const QDomElement advance = root.firstChild().toElement();
    if (advance.tagName() != QLatin1String("AdvanceConfig"))
        return;
    for (QDomElement e = advance.firstChildElement(QStringLiteral("FunctionConfig")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("FunctionConfig"))) {
        // Entries are added behind those already held, so two answers with three entries each
        // leave six. A missing attribute becomes an empty string.
        m_ptzConfig.functions.append({e.attribute(QStringLiteral("FunctionName")),
                                      e.attribute(QStringLiteral("PresetNumber")),
                                      e.attribute(QStringLiteral("Function"))});
    }
}
