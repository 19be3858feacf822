// The remote playback window's frame: construction and widget tree, the
// registry's notices, the event intake, the timers and the time-line cursor,
// full screen and teardown.

#include "recordwnd.h"

#include "devicetree.h"
#include "dravikevent.h"
#include "dravikimpl.h"
#include "flowrow.h"
#include "global.h"
#include "mycalendar.h"
#include "playbackicons.h"
#include "timeline.h"
#include "videownd.h"

#include "audioplayer.h"
#include "qnvrwebmessagebox.h"
#include "systemconfigstore.h"
#include "systemutils.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMutexLocker>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QTimerEvent>

#include <cstring>

RecordWnd::RecordWnd(QWidget *parent)
    : QWidget(parent)
{
    // The current directory belongs to the whole process: from here on, relative paths resolve
    // against the program's folder, wherever the program was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QFile css(QCoreApplication::applicationDirPath() + QStringLiteral("/replay.css"));
    // A style sheet that cannot be opened is no error: the window then keeps its default look.
    if (css.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(css.readAll()));
    setObjectName(QStringLiteral("RecordWnd"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The constructor taken here ignores the alpha byte, so 0xF0F0F0 is an opaque light grey, not
    // a transparent one.
    pal.setColor(QPalette::All, QPalette::Window, QColor(0xF0F0F0));
    setPalette(pal);
    // The single-instance application tells of a second start.
    if (qApp && qApp->metaObject()->indexOfSignal("showUp()") >= 0)
        connect(qApp, SIGNAL(showUp()), this, SLOT(showUp()), Qt::UniqueConnection);
    m_downloadTimer = new QTimer(this);
    connect(m_downloadTimer, &QTimer::timeout, this, &RecordWnd::onStartDownloadTimeout);
    // initGroupMenu works on the tree that initWindow builds, so it has to follow. The message box
    // is made in between, which means that nothing run from inside initWindow may call
    // showMessage.
    initWindow();
    m_msgBox = new QNvrWebMessageBox(this);
    initGroupMenu();
}

RecordWnd::~RecordWnd()
{
    // The registry entry is cleared only while it still names this window. closeWindow may have
    // cleared it already, and another window's entry must not be wiped.
    if (Global::instance()->recordWnd() == this)
        Global::instance()->setRecordWnd(nullptr);
    delete m_fullScreenWnd;
}

// The order matters: the tree must exist before its signals are connected, and both must be done
// before the window is registered and the device layer started, so that a notice raised during
// init() already reaches the tree.
void RecordWnd::initWindow()
{
    setContentsMargins(0, 0, 0, 0);
    setMinimumSize(640, 480);
    buildUi();
    show();
    connect(this, qOverload<>(&RecordWnd::devDataChanged), m_deviceTree, &DeviceTree::onDataChange);
    connect(this, qOverload<PlayerDevicePtr, PlayerDevicePtr>(&RecordWnd::devDataChanged), m_deviceTree,
            qOverload<PlayerDevicePtr, PlayerDevicePtr>(&DeviceTree::onUpdateItem));
    connect(this, qOverload<>(&RecordWnd::devStatusChanged), m_deviceTree, &DeviceTree::onStatusChange);
    connect(this, qOverload<PlayerDevicePtr>(&RecordWnd::devStatusChanged), m_deviceTree,
            qOverload<PlayerDevicePtr>(&DeviceTree::onUpdateItem));
    connect(this, &RecordWnd::removeDev, m_deviceTree, qOverload<PlayerDevicePtr>(&DeviceTree::onRemoveItem));
    connect(this, &RecordWnd::addTreeGroup, m_deviceTree, &DeviceTree::onAddGroupItem);
    connect(this, &RecordWnd::delTreeGroup, m_deviceTree, &DeviceTree::onDelGroupItem);
    Global::instance()->setRecordWnd(this);
    DravikImpl::instance()->init();
    // Drives timerEvent about 25 times a second (1000 / 40). A coarse timer may be off by 5%, so a
    // tick comes roughly every 38 to 42 ms.
    m_refreshTimerId = startTimer(40, Qt::CoarseTimer);
}

// Builds a grid of two columns: the calendar in row 0, the filter in row 1, the device tree in row
// 2 and the download controls in row 3. The width is fixed, so resizing the window changes the
// video side alone.
QWidget *RecordWnd::buildLeftColumn(int width, int calendarHeight)
{
    auto *left = new QWidget(this);
    left->setFixedWidth(width);
    auto *grid = new QGridLayout(left);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);

    m_calendar = new MyCalendar(left);
    m_calendar->setObjectName(QStringLiteral("remote_calendar"));
    int language = 0;
    // A failed read may have left something in the variable, so it is set back to 0 before the
    // calendar gets it.
    if (getSysConfig(CfgLanguage, &language) != 0)
        language = 0;
    m_calendar->setUpForReplay(QSize(width, calendarHeight), language);
    connect(m_calendar, &QCalendarWidget::clicked, this, &RecordWnd::onCalendarClicked);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &RecordWnd::onCalendarSelectionChanged);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &RecordWnd::onCalendarCurrentPageChanged);
    grid->addWidget(m_calendar, 0, 0, 1, 2);

    m_editFilter = new QLineEdit(left);
    m_editFilter->setPlaceholderText(tr("Filter"));
    connect(m_editFilter, &QLineEdit::textChanged, this, &RecordWnd::onTxtFilterChanged);
    grid->addWidget(m_editFilter, 1, 0);
    auto *filterButton = new QPushButton(this);
    filterButton->setObjectName(QStringLiteral("btn_filter"));
    filterButton->hide();
    connect(filterButton, &QPushButton::clicked, this, &RecordWnd::onBtnDeviceFilter);
    grid->addWidget(filterButton, 1, 1);
    filterButton->hide();

    m_deviceTree = new DeviceTree(left);
    m_deviceTree->header()->hide();
    connect(m_deviceTree, &QTreeView::clicked, this, &RecordWnd::onDeviceItemClicked);
    grid->addWidget(m_deviceTree, 2, 0, 1, 2);

    auto *download = new QVBoxLayout;
    auto *form = new QFormLayout;
    form->setSpacing(5);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The time fields go under their labels when the column is narrow.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_lblBackup = new QLabel(left);
    m_lblBackup->setObjectName(QStringLiteral("m_lblBackup"));
    form->addRow(tr("Record Backup"), m_lblBackup);
    // Both time fields start from this one reading, so the default span is exactly 300 seconds,
    // for example 11:55:00 to 12:00:00.
    const QDateTime now = QDateTime::currentDateTime();
    m_editStartTime = new QDateTimeEdit(now.addSecs(-300), left);
    m_editStartTime->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    form->addRow(tr("Start Time"), m_editStartTime);
    m_editEndTime = new QDateTimeEdit(now, left);
    m_editEndTime->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    form->addRow(tr("End Time"), m_editEndTime);
    // Keeps the full date and time readable: a row too long for the column then wraps below its
    // label instead of shrinking the field.
    for (QDateTimeEdit *edit : {m_editStartTime, m_editEndTime})
        edit->setMinimumWidth(edit->sizeHint().width());
    m_lblProgress = new QLabel(left);
    m_lblProgress->setObjectName(QStringLiteral("m_lblProgress"));
    form->addRow(tr("Download Progress:"), m_lblProgress);
    download->addLayout(form);
    auto *buttons = new QHBoxLayout;
    // Adding their layout to the grid makes both download buttons children of the left column.
    // button() looks at the window's direct children and so does not find them; use the members.
    m_btnStartDownload = new QPushButton(tr("Start Download"), this);
    m_btnStartDownload->setObjectName(QStringLiteral("btn_Start_Download"));
    m_btnStartDownload->setToolTip(tr("Start Download"));
    connect(m_btnStartDownload, &QPushButton::clicked, this, &RecordWnd::onBtnStartDownoadClicked);
    m_btnEndDownload = new QPushButton(tr("End Download"), this);
    m_btnEndDownload->setObjectName(QStringLiteral("btn_End_Download"));
    m_btnEndDownload->setToolTip(tr("End Download"));
    connect(m_btnEndDownload, &QPushButton::clicked, this, &RecordWnd::onBtnEndDownoadClicked);
    buttons->addWidget(m_btnStartDownload);
    buttons->addWidget(m_btnEndDownload);
    download->addLayout(buttons);
    grid->addLayout(download, 3, 0, 1, 2);
    return left;
}

// Creates the playback buttons from a table and adds the volume controls. The buttons stay direct
// children of the window, which is what lets button() and setButtonEnabled() find them by object
// name.
void RecordWnd::buildControlBar(QBoxLayout *layout)
{
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    struct Spec
    {
        const char *name;
        const char *tip;
        void (RecordWnd::*slot)(bool);
        bool checkable;
        bool hidden;
    };
    // QT_TR_NOOP merely marks a tip for the translation tools; the lookup happens at tr(s.tip) in
    // the loop. A tip added without the macro would not be collected for translation.
    const Spec specs[] = {
        {"btn_play", QT_TR_NOOP("Play"), &RecordWnd::onBtnPlayClicked, true, false},
        {"btn_frame_skip", QT_TR_NOOP("Frame skip"), &RecordWnd::onBtnFrameSkipClicked, false, true},
        {"btn_stop", QT_TR_NOOP("Stop"), &RecordWnd::onBtnStopClicked, false, false},
        {"btn_fast", QT_TR_NOOP("Fast"), &RecordWnd::onBtnFastClicked, false, false},
        {"btn_prev", QT_TR_NOOP("Previous"), &RecordWnd::onBtnPrevClicked, false, true},
        {"btn_next", QT_TR_NOOP("Next"), &RecordWnd::onBtnNextClicked, false, true},
        {"btn_capture", QT_TR_NOOP("Capture"), &RecordWnd::onBtnCaptureClicked, false, false},
        {"btn_manual_record", QT_TR_NOOP("Record"), &RecordWnd::onBtnManualRecordClicked, false, false},
        {"btn_full_screen", QT_TR_NOOP("Full screen"), &RecordWnd::onBtnFullScreenClicked, false, false},
    };
    for (const Spec &s : specs) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(s.name));
        b->setToolTip(tr(s.tip));
        b->setCheckable(s.checkable);
        // Without keyboard focus, a button that was clicked does not react to a later press of the
        // space bar.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, s.slot);
        bar->addWidget(b);
        if (s.hidden)
            b->hide();
    }
    // Found by name, so this has to come after the loop, and the name has to match the table's
    // entry.
    m_btnPlay = button("btn_play");
    bar->addStretch();
    auto *volume = new QPushButton(this);
    volume->setObjectName(QStringLiteral("btn_volume"));
    volume->setToolTip(tr("Volume"));
    volume->setCheckable(true);
    volume->setFocusPolicy(Qt::NoFocus);
    connect(volume, &QPushButton::clicked, this, &RecordWnd::onBtnVolumeClicked);
    bar->addWidget(volume);
    m_sldVolume = new QSlider(Qt::Horizontal, this);
    m_sldVolume->setObjectName(QStringLiteral("sld_volume"));
    m_sldVolume->setRange(0, 100);
    // Set before the signal is connected, so the starting value of 100 does not run
    // onVolumeChanged.
    m_sldVolume->setValue(100);
    m_sldVolume->setMaximumWidth(120);
    connect(m_sldVolume, &QSlider::valueChanged, this, &RecordWnd::onVolumeChanged);
    bar->addWidget(m_sldVolume);
    // This button is hidden and not part of the bar's layout, yet it exists as a child of the
    // window and can be found by name.
    auto *slow = new QPushButton(this);
    slow->setObjectName(QStringLiteral("btn_slow"));
    slow->setToolTip(tr("Slow"));
    slow->hide();
    connect(slow, &QPushButton::clicked, this, &RecordWnd::onBtnSlowClicked);
    layout->addLayout(bar, 2);
    // The call is handed the window rather than the buttons, so it comes after the last of them
    // has been created.
    applyPlaybackButtonIcons(this);
}

// Builds one box and label pair for each record type. A click runs the type's slot with the new
// checked state.
void RecordWnd::buildRecordTypeRow(QBoxLayout *layout)
{
    struct Spec
    {
        const char *name;
        const char *text;
        void (RecordWnd::*slot)(bool);
    };
    const Spec specs[] = {
        {"btn_ordinary", QT_TR_NOOP("Ordinary"), &RecordWnd::onBtnOrdinaryClicked},
        {"btn_move", QT_TR_NOOP("Move"), &RecordWnd::onBtnMoveClicked},
        {"btn_alarm", QT_TR_NOOP("Alarm"), &RecordWnd::onBtnAlarmClicked},
        {"btn_vehicle_shape", QT_TR_NOOP("Vehicle shape"), &RecordWnd::onBtnVehicleShapeClicked},
        {"btn_human_shape", QT_TR_NOOP("Human shape"), &RecordWnd::onBtnHumanShapeClicked},
        {"btn_license_plate", QT_TR_NOOP("License plate"), &RecordWnd::onBtnLicensePlateClicked},
        {"btn_human_face", QT_TR_NOOP("Human face"), &RecordWnd::onBtnHumanFaceClicked},
        {"btn_animal", QT_TR_NOOP("animal"), &RecordWnd::onBtnAnimalClicked},
        {"btn_high_parabola", QT_TR_NOOP("high altitude parabola"), &RecordWnd::onBtnHighParabolaClicked},
    };
    // On a narrow window the row goes on in a second line rather than cut
    // its labels.
    auto *row = new FlowRow;
    QFont font = this->font();
    font.setPointSize(12);
    for (const Spec &spec : specs) {
        // The box and its label share a layout that is added as one unit, so a line break falls
        // between pairs and not inside one.
        auto *pair = new QHBoxLayout;
        pair->setSpacing(4);
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(spec.name));
        b->setCheckable(true);
        // The slots listen to clicked, which setChecked does not emit, so starting with every box
        // on runs none of them.
        b->setChecked(true);
        // A small box, filled while the record type is on.
        b->setFixedSize(14, 14);
        b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid rgb(122, 134, 153); background: white; }"
                                        "QPushButton:checked { background: rgb(46, 125, 216); }"));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, spec.slot);
        pair->addWidget(b);
        auto *label = new QLabel(tr(spec.text), this);
        label->setObjectName(QLatin1String("lbl") + QLatin1String(spec.name + 3)); // "btn_move": "lbl_move"
        label->setFont(font);
        pair->addWidget(label);
        row->addRowLayout(pair);
    }
    layout->addLayout(row, 1);
}

// Puts the window together: the left column, then on the right the panes, control bar, time line
// and record types. Selectors that are not shown are still created, so that their current values
// can be read.
void RecordWnd::buildUi()
{
    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the rectangle is empty and its width 0, which selects the narrow
    // layout.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // Measured in device-independent pixels: a 2560 wide desktop gets a column of 433 with a
    // calendar height of 366, while one of 2048 or less gets 260 and 220.
    const bool wide = available.width() >= 2049;
    main->addWidget(buildLeftColumn(wide ? 433 : 260, wide ? 366 : 220));

    // The panel of the current-device label and the query button stays
    // hidden: the search triggers the button itself.
    auto *panel = new QWidget(this);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *form = new QFormLayout;
    m_lblCurrentDevice = new QLabel(panel);
    form->addRow(tr("Current Device:"), m_lblCurrentDevice);
    panelLayout->addLayout(form);
    // A child of the window and not of the hidden panel, so button("btn_query") can find it.
    auto *query = new QPushButton(tr("Inquire"), this);
    query->setObjectName(QStringLiteral("btn_query"));
    query->hide();
    connect(query, &QPushButton::clicked, this, &RecordWnd::onBtnQueryClicked);
    panelLayout->addStretch(4);
    panel->hide();

    m_cbxSource = new QComboBox(this);
    m_cbxSource->addItem(tr("Front end video"), 1);
    m_cbxRecordType = new QComboBox(this);
    m_cbxRecordType->addItems({tr("All"), tr("Timed video"), tr("IO alarm"), tr("Motion Detection")});
    m_cbxMediaType = new QComboBox(this);
    m_cbxMediaType->addItem(tr("Audio and video"), QStringLiteral("AUDIOVIDEO"));
    m_cbxMediaType->addItem(tr("Video"), QStringLiteral("VIDEO"));
    m_cbxStream = new QComboBox(this);
    m_cbxStream->addItems({tr("All"), tr("Main stream"), tr("Sub-stream")});
    for (QComboBox *c : {m_cbxSource, m_cbxRecordType, m_cbxMediaType, m_cbxStream})
        c->hide();
    // Connected after the item was added: the first item moves the index from -1 to 0, which would
    // otherwise run the slot during construction.
    connect(m_cbxSource, qOverload<int>(&QComboBox::currentIndexChanged), this, &RecordWnd::onCbxSourceIndexChanged);

    auto *right = new QVBoxLayout;
    m_videoWnd = new VideoWnd(this, 1, 4);
    m_videoWnd->setChecked(0, true);
    // The right side's stretch factors are 20, 2, 2 and 1, so the panes are given about 20 of 25
    // parts of the height.
    right->addWidget(m_videoWnd, 20);
    buildControlBar(right);
    m_timeLine = new TimeLine(this);
    m_timeLine->setCursorColor(0xFF0000);
    connect(m_timeLine, &TimeLine::recordSelected, this, &RecordWnd::onTimeLineRecordSelected);
    connect(m_timeLine, &TimeLine::timestampOverAllRecord, this, &RecordWnd::onTimestampOverAllRecord);
    right->addWidget(m_timeLine, 2);
    buildRecordTypeRow(right);
    main->addLayout(right, 1);

    connect(AudioPlayer::instance(), &AudioPlayer::volumeEnable, this, &RecordWnd::onVolumeEnable);
    // Comes last, when the buttons, panes and time line have all been created.
    onUpdatePlayButtons();
}

// A menu choice travels from the action to onMenuAscOrder or onMenuDesOrder, which emit the
// window's own signal, and from there to the tree, which does the sorting.
void RecordWnd::initGroupMenu()
{
    m_deviceTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_deviceTree, &QWidget::customContextMenuRequested, this, &RecordWnd::onGroupMenu);
    m_groupMenu = new QMenu(this);
    m_actAscSort = m_groupMenu->addAction(tr("Ascending sort"));
    m_actDescSort = m_groupMenu->addAction(tr("Descending sort"));
    connect(m_actAscSort, &QAction::triggered, this, &RecordWnd::onMenuAscOrder);
    connect(m_actDescSort, &QAction::triggered, this, &RecordWnd::onMenuDesOrder);
    connect(this, &RecordWnd::MenuAscOrder, m_deviceTree, &DeviceTree::onGroupAscOrder);
    connect(this, &RecordWnd::MenuDesOrder, m_deviceTree, &DeviceTree::onGroupDesOrder);
}

// Returns null for an unknown name. The search stops at direct children, so a button of the same
// name inside a nested widget or the message box is not picked up.
QPushButton *RecordWnd::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void RecordWnd::setButtonEnabled(const char *name, bool on)
{
    // A name without a button is passed over silently, so a misspelt one shows no error.
    if (QPushButton *b = button(name))
        b->setEnabled(on);
}

void RecordWnd::showMessage(const QString &title, const QString &text)
{
    // One box serves all messages: a new one replaces the title and text of a message that is
    // still showing.
    m_msgBox->setTitle(title);
    m_msgBox->setText(text);
    m_msgBox->show();
}

void RecordWnd::showUp()
{
    activateWindow();
    raise();
}

// ---- Registry notices ----

void RecordWnd::devDataChange(const PlayerDevicePtr &oldDev, const PlayerDevicePtr &dev)
{
    // The notice methods only emit. The tree is reached through the connections made in
    // initWindow, where the overloads with and without a device lead to different tree slots.
    emit devDataChanged(oldDev, dev);
}

void RecordWnd::devDataChange()
{
    emit devDataChanged();
}

void RecordWnd::devStatusChange(const PlayerDevicePtr &dev)
{
    emit devStatusChanged(dev);
}

void RecordWnd::devStatusChange()
{
    emit devStatusChanged();
}

void RecordWnd::addGroup(const QString &name)
{
    emit addTreeGroup(name);
}

void RecordWnd::delGroup(const QString &name)
{
    emit delTreeGroup(name);
}

// ---- Tree menu and filter ----

void RecordWnd::onGroupMenu(const QPoint &pos)
{
    const QModelIndex index = m_deviceTree->indexAt(pos);
    // A click on the empty area below the rows has no index and opens no menu.
    if (!index.isValid())
        return;
    m_deviceTree->setCurrentIndex(index);
    // toULongLong also gives 0 for text that is empty or not a number, so the menu opens on rows
    // without a device id. The cursor position is used because popup wants screen coordinates,
    // while pos is relative to the tree.
    if (m_deviceTree->deviceAt(index).toULongLong() == 0)
        m_groupMenu->popup(QCursor::pos());
}

void RecordWnd::onMenuAscOrder()
{
    emit MenuAscOrder();
}

void RecordWnd::onMenuDesOrder()
{
    emit MenuDesOrder();
}

void RecordWnd::onTxtFilterChanged(const QString &text)
{
    m_deviceTree->setFilterText(text);
}

void RecordWnd::onBtnDeviceFilter(bool)
{
}

void RecordWnd::onCalendarSelectionChanged()
{
}

// ---- Event intake ----

void RecordWnd::customEvent(QEvent *event)
{
    const int type = int(event->type());
    // The cast below is valid for the layer's own event class only, so other types must be turned
    // away first. The test relies on DeviceEvent being the lowest and SdkMessage the highest of
    // the types; one added outside that range would be dropped here.
    if (type < QDravikEvent::DeviceEvent || type > QDravikEvent::SdkMessage)
        return;
    const auto *e = static_cast<const QDravikEvent *>(event);
    switch (type) {
    case QDravikEvent::DeviceEvent:
        onDeviceEvent(e->handle, int(e->code), e->value.toString());
        break;
    case QDravikEvent::AuxResponse:
        onDeviceResponse(e->handle, int(e->code), e->value.toByteArray(), *e);
        break;
    case QDravikEvent::SdkMessage:
        onPlatformMessage(*e);
        break;
    default: // commands: only the layer's start-up notice comes here
        break;
    }
}

// Sorts a device's answer by command and passes it to its handler. An answer whose log-in handle
// no longer belongs to a known device is dropped.
void RecordWnd::onDeviceResponse(int64_t handle, int code, const QByteArray &text, const QDravikEvent &event)
{
    const PlayerDevicePtr dev = DravikImpl::instance()->deviceByLoginHandle(handle);
    if (!dev)
        return;
    // The code packs two values: the command in the low 24 bits and a signed result in the top
    // byte. 0xF4000BB9 gives command 0xBB9 = 3001 and result 0xF4 = -12. Without the int8_t cast
    // the result would read 244 and no comparison with a negative number would match.
    const int command = code & 0xFFFFFF;
    const int result = int(int8_t(uint32_t(code) >> 24));
    switch (command) {
    case 1021:
        // This command takes its result from the event's own field, not from the top byte of the
        // code.
        onRecordFileListReply(dev, event.result);
        break;
    case 3001:
    case 3017:
        // Only -12 counts as a refusal here; other results, failures included, go on to the
        // day-records handler with their text.
        if (result == -12)
            showReplayRefusal(dev, result);
        else
            onDayRecordsReply(dev, text);
        break;
    case 3002:
        if (result == 0)
            resendSpeed(replayOfAnswer(dev));
        else
            showReplayRefusal(replayOfAnswer(dev), result);
        break;
    case 3010:
        // Any non-zero result restarts the replay. The pointer is used unchecked, which holds
        // because replayOfAnswer falls back to the device itself.
        if (result != 0)
            replayOfAnswer(dev)->restartReplay();
        break;
    case 3013:
        onDownloadResult(dev, result, text);
        break;
    case 3016:
        onMonthReply(dev, text);
        break;
    case 3500:
        onDiskCheckReply(dev, text);
        break;
    default:
        break;
    }
}

// Reads a fixed-width text field. The text ends at the first NUL, so filler behind it is dropped,
// and a field without a NUL is used in full. A payload that is too short gives a shorter or empty
// text.
QString RecordWnd::payloadText(const QByteArray &payload, int offset, int length)
{
    QByteArray field = payload.mid(offset, length);
    field.truncate(int(qstrnlen(field.constData(), size_t(field.size()))));
    return QString::fromUtf8(field);
}

PlayerDevicePtr RecordWnd::replayOfAnswer(const PlayerDevicePtr &dev) const
{
    if (!dev->isNvr())
        return dev;
    // An NVR answers for its channels under its own log-in, without saying
    // which: the selected channel when it replays, else the first channel
    // whose replay shows nothing yet, else the first that replays.
    const auto channels = dev->channels();
    // Best candidate so far. Say A replays and is synced, B and C replay and are not, and none is
    // selected: A is taken first, B replaces it because A is synced, and C does not replace B. The
    // result is B.
    PlayerDevicePtr replaying;
    for (const auto &entry : channels) {
        const PlayerDevicePtr &c = entry.second;
        if (!c->replayPlaying)
            continue;
        // Returns at once, so the selected channel wins even when an earlier channel was already
        // noted as a candidate.
        if (c == m_selectedDevice)
            return c;
        if (!c->uiSynced && (!replaying || replaying->uiSynced))
            replaying = c;
        else if (!replaying)
            replaying = c;
    }
    // When no channel replays, the NVR itself is returned, so callers get a usable pointer.
    return replaying ? replaying : dev;
}

// Each message type keeps its data in its own place: 8217 has its text in the first 32 payload
// bytes and 8249 in the second value, yet both lead to the same handler.
void RecordWnd::onPlatformMessage(const QDravikEvent &event)
{
    const int type = int(event.code);
    const QByteArray payload = event.value.toByteArray();
    switch (type) {
    case 3500:
        onPlatformDiskCheckReply(event.value.toString());
        break;
    case 8217:
        onPlatformDayRecords(payloadText(payload, 0, 32));
        break;
    case 8249:
        onPlatformDayRecords(event.value2.toString());
        break;
    case 8227:
        onPlatformReplayResult(payload);
        break;
    case 8229:
        onPlatformMonthReply(payload);
        break;
    case 8236:
        onPlatformDownloadError(payload);
        break;
    case 8237:
        onDownloadProgress(payload);
        break;
    default:
        break;
    }
}

void RecordWnd::onPlatformDownloadError(const QByteArray &message)
{
    // An empty message, or one whose leading text field is empty, is ignored and leaves the
    // download running.
    if (message.isEmpty() || message.at(0) == '\0')
        return;
    int32_t result = 0;
    // The result is a 32-bit number behind the 32-byte text field, so 32 + 4 = 36 bytes are
    // needed. A shorter message leaves it at 0. memcpy is used because the bytes need not be
    // aligned for an int32_t.
    if (message.size() >= 36)
        std::memcpy(&result, message.constData() + 32, sizeof result);
    if (result == -8)
        showMessage(tr("prompt"), tr("The maximum number of connections has been reached"));
    else if (result == -10)
        showMessage(tr("prompt"), tr("No record!"));
    // Reached for every result; the two codes above merely add an explanation before the download
    // is ended.
    onBtnEndDownoadClicked(true);
}

// ---- Timers and the time-line cursor ----

void RecordWnd::timerEvent(QTimerEvent *event)
{
    // Qt's timers repeat, so the query timer is killed on its first tick to make it run once.
    // Clearing the id marks it as not running.
    if (event->timerId() == m_queryTimerId) {
        killTimer(m_queryTimerId);
        m_queryTimerId = 0;
        // The selection may have been cleared while the timer was waiting.
        if (m_selectedDevice)
            runSearchForSelected();
        return;
    }
    if (event->timerId() != m_refreshTimerId)
        return QWidget::timerEvent(event);
    // The cursor is moved before the repaints are requested, so panes and time line are drawn with
    // this tick's position. Only the video window in use is refreshed.
    onUpdateSurface();
    if (m_fullScreenWnd)
        m_fullScreenWnd->update();
    else
        m_videoWnd->update();
    m_timeLine->update();
}

void RecordWnd::onUpdateSurface()
{
    // Holding its own pointer keeps the device alive to the end of the method, even if the
    // selection changes on the way.
    const PlayerDevicePtr dev = m_selectedDevice;
    if (!dev)
        return;
    if (dev->playState != 0)
        return;
    // The device layer counts a replay's position from the replayed day's
    // midnight; before the first frame the cursor stands at the first record.
    int64_t t = dev->replayPositionMs();
    // A position of 0 means that there is none yet. On a day without records the cursor stands at
    // the start of the time line's day.
    if (t == 0) {
        const QList<ArchiveRecordPtr> day = dev->dayRecords();
        t = day.isEmpty() ? m_timeLine->dayStart() : day.first()->startTime();
    }
    // This runs on every refresh tick; the time line is moved only when the position has changed
    // since the last one.
    if (t != m_timeCursor) {
        m_timeLine->setCurrentTime(t);
        m_timeLine->followPlayTime(t);
    }
    m_timeCursor = t;
    // Done once per replay start, as long as the flag is clear, so later ticks do not overrule the
    // play button. replayOfAnswer reads the same flag to tell which channel is still waiting for
    // its picture.
    if (!dev->uiSynced) {
        dev->uiSynced = 1;
        m_btnPlay->setChecked(true);
    }
}

void RecordWnd::closeEvent(QCloseEvent *event)
{
    // A close request from the user or the system has no effect; the teardown is done by
    // closeWindow.
    event->ignore();
}

void RecordWnd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_videoWnd->updateAll();
}

// ---- Full screen ----

void RecordWnd::setFullScreen(bool on)
{
    // Entering builds a second video window and moves the playing cells into it; leaving hands
    // them back and deletes it. Asking for the state already in force does nothing.
    if (on && !m_fullScreenWnd) {
        m_fullScreenWnd = new VideoWnd(this, 1, 4);
        m_fullScreenWnd->setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
        const int screen = screenIndexAt(QCursor::pos());
        const QList<QScreen *> screens = QGuiApplication::screens();
        // Opens on the screen under the mouse pointer, or on the primary one when the index is out
        // of range.
        QScreen *target = screen >= 0 && screen < screens.size() ? screens.at(screen) : QGuiApplication::primaryScreen();
        if (target)
            m_fullScreenWnd->setGeometry(target->availableGeometry());
        m_fullScreenWnd->show();
        m_fullScreen = 1;
        int visible = 0;
        for (int i = 0; i < 4; ++i) {
            QWidget *cell = paneCell(i);
            const PlayerDevicePtr dev = Global::instance()->findDevice(cellDeviceId(cell));
            // Panes that are empty or not playing stay where they are.
            if (!dev || !isCellPlaying(cell))
                continue;
            QWidget *full = m_fullScreenWnd->renderAt(i);
            if (!full)
                continue;
            // The pause mark on the original cell is also the record of what was moved: the way
            // back returns exactly the cells that carry it.
            setCellPause(cell, true);
            takeOverCell(cell, full);
            setDeviceCell(dev, full);
            setCellInfoText(full, speedText(dev->speed));
            if (cell->isVisible())
                ++visible;
        }
        // With a single playing pane on screen, full screen opens with one pane maximized instead
        // of the grid. Panes that do not play are not counted, so this also applies when the other
        // three are shown but idle.
        if (visible == 1)
            m_fullScreenWnd->setMaximizedIndex(m_selectedPane);
    } else if (!on && m_fullScreenWnd) {
        for (int i = 0; i < 4; ++i) {
            QWidget *cell = paneCell(i);
            if (!cell || !isCellPaused(cell))
                continue;
            // The cell is given back before the device is looked up, so this happens even if the
            // device has left the registry in the meantime.
            giveBackCell(m_fullScreenWnd->renderAt(i), cell);
            if (const PlayerDevicePtr dev = Global::instance()->findDevice(cellDeviceId(cell))) {
                setCellPause(cell, false);
                setDeviceCell(dev, cell);
            }
        }
        // Deleted after the loop, because renderAt hands out cells of this window. The null
        // pointer sends the refresh timer back to the normal panes and lets the next call build a
        // new window.
        delete m_fullScreenWnd;
        m_fullScreenWnd = nullptr;
        m_fullScreen = 0;
    }
}

// ---- Teardown ----

void RecordWnd::closeWindow()
{
    // Stopped first, so that no further tick reads devices or repaints panes during the teardown.
    if (m_refreshTimerId) {
        killTimer(m_refreshTimerId);
        m_refreshTimerId = 0;
    }
    // The download is ended while the registry and the device layer are still up, since both are
    // shut down right after.
    if (m_downloadDevice)
        onBtnEndDownoadClicked(true);
    Global::instance()->uninit();
    DravikImpl::instance()->uninit();
    // With the entry cleared here, the destructor finds another value there and leaves the
    // registry alone.
    Global::instance()->setRecordWnd(nullptr);
}
