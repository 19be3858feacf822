// The local playback window's frame: construction and layout, the link to
// the player-device layer, the group menu, the pane map, task B's events,
// the timers and teardown.

#include "localvideoreplaywnd.h"

#include "devicetree.h"
#include "dravikevent.h"
#include "dravikimpl.h"
#include "global.h"
#include "mycalendar.h"
#include "playbackicons.h"
#include "qnvrwebmessagebox.h"
#include "timeline.h"
#include "videownd.h"

#include "audioplayer.h"
#include "systemconfigstore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMutexLocker>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <tessaro.h>

// The window as the player-device layer sees it: registry changes become
// the window's signals, which its device tree follows.
class LocalReplayLink : public PlaybackWindowLink
{
public:
    explicit LocalReplayLink(LocalVideoReplayWnd *window) : m_window(window) {}
    // Events posted to the playback window go to the window object itself, where customEvent()
    // takes them apart.
    QObject *eventReceiver() override { return m_window; }
    void devDataChange(const PlayerDevicePtr &oldDev, const PlayerDevicePtr &dev) override
    {
        emit m_window->devDataChange(oldDev, dev);
    }
    void devDataChange() override { emit m_window->devDataChange(); }
    void devStatusChange(const PlayerDevicePtr &dev) override { emit m_window->devStatusChange(dev); }
    void devStatusChange() override { emit m_window->devStatusChange(); }
    void removeDevice(const PlayerDevicePtr &dev) override { m_window->removeDevice(dev); }
    void stopDeviceReplay(const PlayerDevicePtr &dev) override { m_window->stopReplay(dev); }
    void addGroup(const QString &name) override { m_window->addGroup(name); }
    void delGroup(const QString &name) override { m_window->delGroup(name); }

private:
    // Not owned: the window holds this link in m_link, so the pointer stays valid for the link's
    // whole life.
    LocalVideoReplayWnd *m_window;
};

LocalVideoReplayWnd::LocalVideoReplayWnd(QWidget *parent)
    : QWidget(parent)
    , m_link(std::make_unique<LocalReplayLink>(this))
{
    // Changes the working directory of the whole process, so relative paths resolve beside the
    // program wherever it was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    applyStyleSheet();
    setObjectName(QStringLiteral("LocalVideoReplayWnd"));
    // As a child widget the window would otherwise show its parent's background and not the
    // palette colour set below.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::All, QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(p);
    // The application object raises showUp() when the program is started again.
    QObject *app = QCoreApplication::instance();
    // The signal is looked up by name because the application's class is not known here; without
    // the check, connect() would print a warning for an application object that lacks it.
    if (app && app->metaObject()->indexOfSignal("showUp()") >= 0)
        connect(app, SIGNAL(showUp()), this, SLOT(showUp()));
    // Must precede initGroupMenu(), which connects to the m_deviceTree created in here.
    initWindow();
    m_msgBox = new QNvrWebMessageBox(this);
    initGroupMenu();
}

void LocalVideoReplayWnd::applyStyleSheet()
{
    QFile css(QCoreApplication::applicationDirPath() + QStringLiteral("/replay.css"));
    // An unreadable replay.css gives an empty sheet, which then replaces whatever sheet the
    // application had.
    const QString sheet = css.open(QIODevice::ReadOnly) ? QString::fromUtf8(css.readAll()) : QString();
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
}

LocalVideoReplayWnd::~LocalVideoReplayWnd()
{
    // Nothing of the layer may call a window that is gone.
    if (Global::instance()->localReplayWnd() == m_link.get())
        Global::instance()->setLocalReplayWnd(nullptr);
    // Devices are shared and can outlive the window, so each one is given an empty cell before the
    // panes go. Devices and channels are separate lists, and both need it.
    for (const PlayerDevicePtr &d : Global::instance()->localDevices())
        setDeviceCell(*d, PaneCellRef());
    for (const PlayerDevicePtr &d : Global::instance()->localChannels())
        setDeviceCell(*d, PaneCellRef());
}

// Builds the widgets, wires the window's signals to the tree and only then registers the link. The
// order matters: the connections need m_deviceTree from buildUi(), and a change forwarded by the
// link before they exist would reach no slot. Where a signal or slot is overloaded, qOverload
// picks the version by its arguments.
void LocalVideoReplayWnd::initWindow()
{
    setContentsMargins(0, 0, 0, 0);
    setMinimumSize(640, 480);
    buildUi();
    show();
    connect(this, qOverload<>(&LocalVideoReplayWnd::devDataChange), m_deviceTree, &DeviceTree::onDataChange);
    connect(this, qOverload<PlayerDevicePtr, PlayerDevicePtr>(&LocalVideoReplayWnd::devDataChange), m_deviceTree,
            qOverload<PlayerDevicePtr, PlayerDevicePtr>(&DeviceTree::onUpdateItem));
    connect(this, qOverload<>(&LocalVideoReplayWnd::devStatusChange), m_deviceTree, &DeviceTree::onStatusChange);
    connect(this, qOverload<PlayerDevicePtr>(&LocalVideoReplayWnd::devStatusChange), m_deviceTree,
            qOverload<PlayerDevicePtr>(&DeviceTree::onUpdateItem));
    connect(this, &LocalVideoReplayWnd::removeDev, m_deviceTree, qOverload<PlayerDevicePtr>(&DeviceTree::onRemoveItem));
    connect(this, &LocalVideoReplayWnd::addTreeGroup, m_deviceTree, &DeviceTree::onAddGroupItem);
    connect(this, &LocalVideoReplayWnd::delTreeGroup, m_deviceTree, &DeviceTree::onDelGroupItem);
    Global::instance()->setLocalReplayWnd(m_link.get());
    // The registry may hold devices already: the tree lists them now.
    for (const PlayerDevicePtr &d : Global::instance()->localDevices())
        m_deviceTree->onUpdateItem(d);
    // This timer works once: timerEvent() expands the tree and kills it. The 40 ms one below
    // repeats, about 25 times a second, until closeWindow().
    m_expandTimerId = startTimer(400, Qt::CoarseTimer);
    m_refreshTimerId = startTimer(40, Qt::CoarseTimer);
}

void LocalVideoReplayWnd::buildUi()
{
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);

    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // Picks the size of the left column and the calendar: an available width of 2048 still gives
    // 260 by 220, while 2049 gives 433 by 366.
    const bool wide = desktop.width() >= 2049;
    const int w = wide ? 433 : 260;
    const int h = wide ? 366 : 220;
    auto *left = new QWidget(this);
    left->setFixedWidth(w);
    auto *grid = new QGridLayout(left);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    m_calendar = new MyCalendar(left);
    m_calendar->setObjectName(QStringLiteral("local_calendar"));
    SystemConfigRecord config{};
    // The language falls back to 0 when the configuration cannot be read.
    const int language = cms_db_getSystemConfig("admin", &config) == 0 ? int(config.language) : 0;
    m_calendar->setUpForReplay(QSize(w, h), language);
    connect(m_calendar, &QCalendarWidget::clicked, this, &LocalVideoReplayWnd::onCalendarClicked);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &LocalVideoReplayWnd::onCalendarSelectionChanged);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &LocalVideoReplayWnd::onCalendarCurrentPageChanged);
    grid->addWidget(m_calendar, 0, 0, 1, -1);
    auto *filter = new QLineEdit(left);
    filter->setObjectName(QStringLiteral("txt_filter"));
    connect(filter, &QLineEdit::textChanged, this, &LocalVideoReplayWnd::onTxtFilterChanged);
    grid->addWidget(filter, 1, 0);
    auto *filterButton = new QPushButton(left);
    filterButton->setObjectName(QStringLiteral("btn_filter"));
    // Kept hidden because its slot does nothing; the filter box filters on every text change
    // instead.
    filterButton->hide();
    connect(filterButton, &QPushButton::clicked, this, &LocalVideoReplayWnd::onBtnDeviceFilter);
    grid->addWidget(filterButton, 1, 1);
    m_deviceTree = new DeviceTree(left);
    // Has to be set before a change signal runs onDataChange(), which with the default of 1 would
    // list the remote registry in this window.
    m_deviceTree->setRegistryKind(0);
    m_deviceTree->setHeaderHidden(true);
    connect(m_deviceTree, &QTreeView::clicked, this, &LocalVideoReplayWnd::onDeviceItemClicked);
    grid->addWidget(m_deviceTree, 2, 0, 1, -1);
    main->addWidget(left);

    // The search choices stay hidden: the local scan takes every file.
    auto *query = new QWidget(this);
    auto *form = new QFormLayout(query);
    m_lblCurrentDevice = new QLabel(query);
    form->addRow(tr("Current Device:"), m_lblCurrentDevice);
    m_cbxSource = new QComboBox(query);
    m_cbxSource->addItem(tr("Local video"), 0);
    // Connected after the first addItem(), which moves the current index from -1 to 0, so the slot
    // does not run while the window is being built.
    connect(m_cbxSource, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &LocalVideoReplayWnd::onCbxSourceIndexChanged);
    m_cbxRecordType = new QComboBox(query);
    m_cbxRecordType->addItems({tr("All"), tr("Timed video"), tr("IO alarm"), tr("Motion Detection")});
    m_cbxMediaType = new QComboBox(query);
    m_cbxMediaType->addItem(tr("Audio and video"), QStringLiteral("AUDIOVIDEO"));
    m_cbxMediaType->addItem(tr("Video"), QStringLiteral("VIDEO"));
    m_cbxStream = new QComboBox(query);
    m_cbxStream->addItems({tr("All"), tr("Main stream"), tr("Sub-stream")});
    for (QComboBox *combo : {m_cbxSource, m_cbxRecordType, m_cbxMediaType, m_cbxStream}) {
        form->addRow(combo);
        combo->hide();
    }
    auto *queryButton = new QPushButton(tr("Inquire"), query);
    queryButton->setObjectName(QStringLiteral("btn_query"));
    connect(queryButton, &QPushButton::clicked, this, &LocalVideoReplayWnd::onBtnQueryClicked);
    form->addRow(queryButton);
    query->hide();

    auto *right = new QVBoxLayout;
    m_videoWnd = new VideoWnd(this, 0, playbackPaneCount);
    // Matches m_selectedPane, which starts at 0.
    m_videoWnd->setChecked(0, true);
    right->addWidget(m_videoWnd, 10);

    auto *controls = new QHBoxLayout;
    controls->addStretch();
    // One row of the button table. A hidden button is created but not shown; one that is not
    // placed gets no position in the control row, so btn_slow exists with its slot and name but
    // would need a layout before it could be shown properly.
    struct ButtonSpec
    {
        const char *name;
        const char *tip;
        void (LocalVideoReplayWnd::*slot)(bool);
        bool checkable, hidden, placed;
    };
    // QT_TR_NOOP only marks the texts for translation; the lookup happens in the tr() call of the
    // loop, so a new row needs the macro as well.
    const ButtonSpec buttons[] = {
        {"btn_play", QT_TR_NOOP("Play"), &LocalVideoReplayWnd::onBtnPlayClicked, true, false, true},
        {"btn_frame_skip", QT_TR_NOOP("Frame skip"), &LocalVideoReplayWnd::onBtnFrameSkipClicked, false, true, true},
        {"btn_stop", QT_TR_NOOP("Stop"), &LocalVideoReplayWnd::onBtnStopClicked, false, false, true},
        {"btn_fast", QT_TR_NOOP("Fast"), &LocalVideoReplayWnd::onBtnFastClicked, false, false, true},
        {"btn_slow", QT_TR_NOOP("Slow"), &LocalVideoReplayWnd::onBtnSlowClicked, false, true, false},
        {"btn_prev", QT_TR_NOOP("Previous"), &LocalVideoReplayWnd::onBtnPrevClicked, false, true, true},
        {"btn_next", QT_TR_NOOP("Next"), &LocalVideoReplayWnd::onBtnNextClicked, false, true, true},
        {"btn_capture", QT_TR_NOOP("Capture"), &LocalVideoReplayWnd::onBtnCaptureClicked, false, false, true},
        {"btn_full_screen", QT_TR_NOOP("Full screen"), &LocalVideoReplayWnd::onBtnFullScreenClicked, false, false,
         true},
        {"btn_volume", QT_TR_NOOP("Volume"), &LocalVideoReplayWnd::onBtnVolumeClicked, true, false, true},
    };
    for (const ButtonSpec &b : buttons) {
        // The parent must be the window itself, because button() searches direct children only.
        auto *btn = new QPushButton(this);
        btn->setObjectName(QLatin1String(b.name));
        btn->setToolTip(tr(b.tip));
        btn->setCheckable(b.checkable);
        connect(btn, &QPushButton::clicked, this, b.slot);
        if (b.placed) {
            // Together with the stretch at the start of the row this centres the playback buttons
            // and pushes the volume button and slider to the right end.
            if (qstrcmp(b.name, "btn_volume") == 0)
                controls->addStretch();
            controls->addWidget(btn);
        }
        if (b.hidden)
            btn->hide();
    }
    auto *volume = new QSlider(Qt::Horizontal, this);
    volume->setObjectName(QStringLiteral("sld_volume"));
    volume->setRange(0, 100);
    volume->setValue(100);
    // Connected after setValue(), so the initial 100 does not count as a volume change by the
    // user.
    connect(volume, &QSlider::valueChanged, this, &LocalVideoReplayWnd::onVolumeChanged);
    controls->addWidget(volume);
    right->addLayout(controls, 1);

    m_timeLine = new TimeLine(this);
    m_timeLine->setCursorColor(0xFF0000);
    connect(m_timeLine, &TimeLine::recordSelected, this, &LocalVideoReplayWnd::onTimeLineRecordSelected);
    right->addWidget(m_timeLine, 1);
    main->addLayout(right, 1);

    applyPlaybackButtonIcons(this);
    // The player is a shared instance; with the window as receiver, Qt drops the connection when
    // the window is destroyed.
    connect(AudioPlayer::instance(), &AudioPlayer::volumeEnable, this, &LocalVideoReplayWnd::onVolumeEnable);
    onUpdatePlayButtons();
}

void LocalVideoReplayWnd::initGroupMenu()
{
    // With this policy the tree emits customContextMenuRequested and opens no menu of its own. A
    // chosen action runs the window's slot, which emits MenuAscOrder or MenuDesOrder, and the tree
    // sorts on that signal.
    m_deviceTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_deviceTree, &QWidget::customContextMenuRequested, this, &LocalVideoReplayWnd::onGroupMenu);
    m_groupMenu = new QMenu(this);
    m_actAscSort = m_groupMenu->addAction(tr("Ascending sort"));
    m_actDescSort = m_groupMenu->addAction(tr("Descending sort"));
    connect(m_actAscSort, &QAction::triggered, this, &LocalVideoReplayWnd::onMenuAscOrder);
    connect(m_actDescSort, &QAction::triggered, this, &LocalVideoReplayWnd::onMenuDesOrder);
    connect(this, &LocalVideoReplayWnd::MenuAscOrder, m_deviceTree, &DeviceTree::onGroupAscOrder);
    connect(this, &LocalVideoReplayWnd::MenuDesOrder, m_deviceTree, &DeviceTree::onGroupDesOrder);
}

// The position is in the tree's viewport coordinates, as indexAt() expects, while popup() needs
// the global cursor position. A click beside the rows is ignored.
void LocalVideoReplayWnd::onGroupMenu(QPoint pos)
{
    const QModelIndex index = m_deviceTree->indexAt(pos);
    if (!index.isValid())
        return;
    // popup() returns at once and the sort signals carry no index, so the current row is what
    // records which row was clicked.
    m_deviceTree->setCurrentIndex(index);
    // Only rows without a device number, such as groups, get the sort menu.
    if (!m_deviceTree->deviceAt(index).isValid())
        m_groupMenu->popup(QCursor::pos());
}

void LocalVideoReplayWnd::onMenuAscOrder()
{
    emit MenuAscOrder();
}

void LocalVideoReplayWnd::onMenuDesOrder()
{
    emit MenuDesOrder();
}

void LocalVideoReplayWnd::showUp()
{
    // The window may be embedded as a page, so the top-level window around it is the one to
    // activate.
    window()->activateWindow();
    window()->raise();
}

void LocalVideoReplayWnd::onTxtFilterChanged(QString text)
{
    m_deviceTree->setFilterText(text);
}

void LocalVideoReplayWnd::onBtnDeviceFilter(bool)
{
}

void LocalVideoReplayWnd::onRenderMousePress(QMouseEvent *)
{
}

void LocalVideoReplayWnd::onRenderFullScreen(bool)
{
}

void LocalVideoReplayWnd::onCalendarSelectionChanged()
{
}

void LocalVideoReplayWnd::addGroup(const QString &name)
{
    emit addTreeGroup(name);
}

void LocalVideoReplayWnd::delGroup(const QString &name)
{
    emit delTreeGroup(name);
}

// Returns a shared pointer by value, so the device stays alive for the caller after the lock is
// released. m_paneMutex is not recursive: calling this, assignPane() or clearPane() while holding
// it would deadlock.
PlayerDevicePtr LocalVideoReplayWnd::paneDevice(int pane)
{
    QMutexLocker lock(&m_paneMutex);
    // operator[] inserts an empty pointer for a pane not yet in the map, so even this read
    // modifies it and needs the lock.
    return m_paneDevices[pane];
}

void LocalVideoReplayWnd::assignPane(int pane, const PlayerDevicePtr &device)
{
    QMutexLocker lock(&m_paneMutex);
    m_paneDevices[pane] = device;
}

void LocalVideoReplayWnd::clearPane(int pane)
{
    QMutexLocker lock(&m_paneMutex);
    // Drops the key as well, whereas assignPane() with an empty pointer would keep an entry;
    // paneDevice() gives an empty pointer in both cases.
    m_paneDevices.remove(pane);
}

// Finds a button by the object name given in buildUi(). The result is null for an unknown name and
// for btn_query, which sits inside the hidden query widget and is no direct child.
QPushButton *LocalVideoReplayWnd::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Receives the results of background work on the GUI thread. Command 2 is a finished scan: code 0
// is a day scan identified by devId, any other code a month scan with the device in params and the
// day in value. Command 3 reports the end of a local file. The type check must come first, as the
// cast below relies on it.
void LocalVideoReplayWnd::customEvent(QEvent *event)
{
    if (event->type() != QEvent::Type(QDravikEvent::Command))
        return;
    const auto *e = static_cast<const QDravikEvent *>(event);
    if (e->command == 2) {
        if (e->code == 0)
            onLocalDayScanned(e->devId);
        else
            onLocalMonthScanned(e->params.value(QStringLiteral("devId")).toString(), e->value.toString());
    } else if (e->command == 3) {
        // Only the end of the file playing moves on: a second notice of a
        // file already left would skip or pause the one that followed it.
        const PlayerDevicePtr d = Global::instance()->findLocalDevice(e->devId);
        // If the end of one file is reported twice, the first notice starts the next file, and the
        // second no longer names the file playing and is dropped. Without a registered device
        // there is nothing to compare, so the notice is passed on by its id.
        if (!d || d->isPlayingLocalFile(e->arg))
            playNextRecord(e->devId);
    }
}

void LocalVideoReplayWnd::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_expandTimerId) {
        m_deviceTree->expandAll();
        killTimer(m_expandTimerId);
        m_expandTimerId = 0;
    } else if (event->timerId() == m_refreshTimerId) {
        // Only render choice 0 needs the panes repainted from here, and just the full-screen grid
        // while there is one. The time line is refreshed for every choice.
        if (PlayerDevice::renderChoice() == 0)
            (m_fullScreenWnd ? static_cast<QWidget *>(m_fullScreenWnd) : m_videoWnd)->update();
        m_timeLine->update();
    }
}

void LocalVideoReplayWnd::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void LocalVideoReplayWnd::paintEvent(QPaintEvent *event)
{
    // Runs inside the window's paint event, so nothing it calls may repaint() this window
    // synchronously, or the painting would recurse.
    onUpdateSurface();
    QWidget::paintEvent(event);
}

void LocalVideoReplayWnd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void LocalVideoReplayWnd::closeEvent(QCloseEvent *event)
{
    // Only closeWindow ends the window.
    if (!m_closed)
        event->ignore();
}

// The show() in initWindow() can bring the first of these during construction, when the panes
// exist but m_msgBox, the group menu and the tree connections do not. Code run from here must not
// rely on them.
void LocalVideoReplayWnd::showEvent(QShowEvent *)
{
    m_videoWnd->updateAll();
    // Recordings made while the page was hidden appear.
    searchAgain();
}

// Ends the window for good. The refresh timer stops first, so no tick reaches the layers being
// shut down.
void LocalVideoReplayWnd::closeWindow()
{
    if (m_refreshTimerId) {
        killTimer(m_refreshTimerId);
        m_refreshTimerId = 0;
    }
    Global::instance()->uninit();
    DravikImpl::instance()->uninit();
    // Withdrawn only after both uninit() calls, so that a notice raised during them still has a
    // window to go to. The destructor then finds another pointer registered and leaves it alone.
    Global::instance()->setLocalReplayWnd(nullptr);
    // Has to be set before close(), which sends the close event at once; closeEvent() would refuse
    // it otherwise.
    m_closed = true;
    close();
}
