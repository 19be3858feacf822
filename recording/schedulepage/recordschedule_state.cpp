// What the page shows of the recording: each device cell's state, the line
// beside the on/off button, the strategies' tree items, and notices when a
// strategy cannot record. The record manager says when something changed
// (RecordNotices); the page then reads the state afresh.

#include "recordschedule.h"

#include "logger.h"
#include "qnvrwebmessagebox.h"
#include "recordnotices.h"
#include "skinhelper.h"
#include "ui_recordschedule.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTimer>

#include <cstring>
#include <functional>

namespace {

using EntryState = RecordManager::EntryState;
using ScheduleState = RecordManager::ScheduleState;

// Milliseconds between two looks at the shown strategy. This is about how long a device that goes
// offline can still look online in its cell.
constexpr int kStateRefreshMs = 2000;

// Offline is left out on purpose, since such an entry records again once its device is back. The
// result only picks the warning icon; the notices in onStatusChanged test a narrower pair of
// states.
bool isProblem(EntryState state)
{
    return state == EntryState::NotFound || state == EntryState::NoSerial || state == EntryState::CannotWrite
           || state == EntryState::WritesNothing;
}

QIcon skinIcon(const char *name)
{
    return QIcon(skinApplicationFolder() + QStringLiteral("/Skin/Default/Playback/") + QLatin1String(name));
}

// Reads the stored strategy, which can differ from the page's working copy while edits are
// unsaved. The struct is zeroed first, so without a record manager the caller gets a device count
// of 0 and its loops do nothing.
RecordScheme schemeNamed(const QString &name)
{
    RecordScheme scheme;
    std::memset(&scheme, 0, sizeof scheme);
    if (RecordManager *manager = RecordManager::fromSdk())
        manager->getScheme(name.toUtf8(), &scheme);
    return scheme;
}

// The position in the returned list is the entry's index in the scheme, and callers rely on that
// to find the cell or the label. Without a record manager each entry counts as NotFound.
QList<EntryState> entryStatesOf(const RecordScheme &scheme)
{
    QList<EntryState> states;
    RecordManager *manager = RecordManager::fromSdk();
    // The count is stored data, so it is clamped before it indexes the entries: -1 gives 0 and 300
    // gives 256.
    const int count = qBound(0, scheme.iDevCount, 256);
    for (int i = 0; i < count; ++i)
        states << (manager ? manager->entryState(scheme, i) : EntryState::NotFound);
    return states;
}

// Runs its task once, when the watched window is first shown.
class WhenShown : public QObject
{
public:
    // The window becomes the parent, so a window that is never shown still frees this object and
    // its task.
    WhenShown(QWidget *window, std::function<void()> task) : QObject(window), m_task(std::move(task))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_task) {
            // The filter goes first, so hiding and showing the window again does not run the task
            // a second time.
            watched->removeEventFilter(this);
            // After the window's own showing, so the notice stays above it.
            QTimer::singleShot(0, parent(), std::move(m_task));
            // A moved-from std::function has no guaranteed state; clearing it makes the m_task
            // test above reliable until the object is gone.
            m_task = nullptr;
            // Deletion has to wait for the event loop, because this object's own eventFilter is
            // still running.
            deleteLater();
        }
        // False passes the event on, so the window handles its showing as usual.
        return false;
    }

private:
    std::function<void()> m_task;
};

} // namespace

// Has to run before showState, notify or stateText, which use the label and the notice box without
// a null check.
void RecordSchedule::buildStateDisplay()
{
    m_lblState = new QLabel(this);
    m_lblState->setObjectName(QStringLiteral("m_lblState"));
    // The line contains save paths and notes; plain text keeps Qt from reading characters such as
    // < in them as markup.
    m_lblState->setTextFormat(Qt::PlainText);
    m_noticeBox = new QNvrWebMessageBox(this);
    m_noticeBox->setTitle(tr("Hint"));
    m_noticeBox->setCancelVisible(false);
    // A device that goes offline or comes back sends the page no notice:
    // the shown strategy's states are looked at again every few seconds.
    auto *refresh = new QTimer(this);
    connect(refresh, &QTimer::timeout, this, [this] {
        // A hidden page skips the work; the next tick after it is shown catches up.
        if (isVisible())
            showState(m_strSchName);
    });
    refresh->start(kStateRefreshMs);
    if (RecordManager *manager = RecordManager::fromSdk()) {
        connect(manager->notices(), &RecordNotices::statusChanged, this, &RecordSchedule::onStatusChanged);
        connect(manager->notices(), &RecordNotices::entriesRepaired, this, &RecordSchedule::onEntriesRepaired);
    }
}

// There is one box for the whole page, so a later notice replaces the text of an earlier one. The
// log line keeps each of them.
void RecordSchedule::notify(const QString &text)
{
    writeLog(0, "RecordSchedule notice: %s", text.toUtf8().constData());
    m_noticeBox->setText(text);
    // Told while the main window is being built (the start-up restart): the
    // notice waits for the window, or it would be shown behind it.
    QWidget *top = window();
    // When the page is itself the top-level window there is nothing to wait for, and the box is
    // shown at once.
    if (top != this && !top->isVisible() && !QNvrWebMessageBox::hasTestResponder()) {
        new WhenShown(top, [box = m_noticeBox] { box->show(); });
        return;
    }
    m_noticeBox->show();
}

// An empty note clears the entry, so a key in m_notes means there is something to tell; showState
// tests for the key alone to choose the warning icon.
void RecordSchedule::setNote(const QString &name, const QString &note)
{
    if (note.isEmpty())
        m_notes.remove(name.toUtf8());
    else
        m_notes.insert(name.toUtf8(), note);
    showState(name);
}

// A note is returned only while the strategy is off or stopped. In the other states the live
// status takes its place, even if a note is still kept.
QString RecordSchedule::statusText(const QString &name) const
{
    RecordManager *manager = RecordManager::fromSdk();
    const RecordManager::ScheduleStatus status =
        manager ? manager->scheduleStatus(name.toUtf8()) : RecordManager::ScheduleStatus();
    const QString note = m_notes.value(name.toUtf8());
    switch (status.state) {
    case ScheduleState::Off:
    case ScheduleState::Stopped:
        return note;
    case ScheduleState::OutsideSchedule:
        return tr("Started, outside its record time now");
    case ScheduleState::WaitingForDisk:
        return tr("Waiting: the save path %1 is not available or takes no files; recording goes on when it is back")
            .arg(status.path);
    case ScheduleState::Recording:
        break;
    }
    // Reads the stored entries by name, because the strategy asked about need not be the shown
    // one. With four entries, one of them offline and three recording, the line says 3 of 4.
    const QList<EntryState> states = entryStatesOf(schemeNamed(name));
    const int recording = int(std::count(states.begin(), states.end(), EntryState::Recording));
    return tr("Recording to %1, %2 of %3 devices recording").arg(status.path).arg(recording).arg(states.size());
}

QString RecordSchedule::stateText() const
{
    return m_lblState->text();
}

// The state line and device cells change only when the name is the shown strategy's; the tree item
// is updated for whichever strategy is named.
void RecordSchedule::showState(const QString &name)
{
    const QString text = statusText(name);
    if (name == m_strSchName) {
        m_lblState->setText(text);
        m_lblState->setToolTip(text);
        showEntryStates();
    }
    for (int row = 0; row < m_itemRoot->rowCount(); ++row) {
        QStandardItem *item = m_itemRoot->child(row);
        if (item->text() != name)
            continue;
        item->setToolTip(text.isEmpty() ? name : name + QLatin1Char('\n') + text);
        RecordManager *manager = RecordManager::fromSdk();
        const bool trouble = m_notes.contains(name.toUtf8())
                             || (manager
                                 && manager->scheduleStatus(name.toUtf8()).state == ScheduleState::WaitingForDisk);
        // Set on each call, so the normal icon comes back once the trouble is over.
        item->setIcon(trouble ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : m_iconSchedule);
    }
}

// Works on the working copy because the table's cells were laid out from it. It only updates
// existing cells, so fillDeviceTable must have run for the current entries.
void RecordSchedule::showEntryStates()
{
    const QList<EntryState> states = entryStatesOf(m_schCurrent);
    QTableWidget *table = ui->m_tableDevice;
    for (int k = 0; k < states.size(); ++k) {
        // The table holds five entries per row: entry 7 is at row 1, column 2.
        QTableWidgetItem *item = table->item(k / 5, k % 5);
        if (!item)
            continue;
        const EntryState state = states[k];
        // Built anew from the entry instead of the cell's text, so suffixes such as "(not found)"
        // do not pile up with each refresh.
        QString label = entryLabel(m_schCurrent.devices[k]);
        QString tip;
        QIcon icon;
        switch (state) {
        case EntryState::Recording:
            icon = skinIcon("icnRecord.png");
            tip = tr("Recording");
            break;
        case EntryState::Idle:
            icon = skinIcon("icnOnline.png");
            tip = tr("Not recording now");
            break;
        case EntryState::Offline:
            icon = skinIcon("icnOffline.png");
            tip = tr("Offline: recording goes on when the device is back");
            break;
        case EntryState::NotFound:
            label = tr("%1 (not found)").arg(label);
            tip = tr("Not found: no device in the device list has this serial number, type and channel. Delete it "
                     "and add the device again.");
            break;
        case EntryState::NoSerial:
            label = tr("%1 (no serial number)").arg(label);
            tip = tr("Added before the device told its serial number, and several devices could be meant: it "
                     "records once its device is known.");
            break;
        case EntryState::CannotWrite:
            label = tr("%1 (cannot write)").arg(label);
            tip = tr("Its recording cannot be written to the save path.");
            break;
        case EntryState::WritesNothing:
            label = tr("%1 (writes nothing)").arg(label);
            tip = tr("Nothing of its recording has reached the save path for a while.");
            break;
        }
        // The problem states set no icon in the switch above and get the shared warning icon here.
        if (isProblem(state))
            icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        item->setText(label);
        item->setIcon(icon);
        item->setToolTip(label + QLatin1Char('\n') + tip);
    }
}

QStringList RecordSchedule::deviceCells(int role) const
{
    QStringList cells;
    const int count = qBound(0, m_schCurrent.iDevCount, 256);
    for (int k = 0; k < count; ++k) {
        const QTableWidgetItem *item = ui->m_tableDevice->item(k / 5, k % 5);
        // A missing cell adds an empty string, so positions in the list still match the entry
        // indexes.
        cells << (item ? item->data(role).toString() : QString());
    }
    return cells;
}

// Compares the present state with the one remembered from the last call and tells only what is
// new. It runs for hidden strategies too, so their failures are also announced.
void RecordSchedule::onStatusChanged(const QString &schName)
{
    RecordManager *manager = RecordManager::fromSdk();
    if (!manager)
        return;
    const QByteArray key = schName.toUtf8();
    const RecordManager::ScheduleStatus status = manager->scheduleStatus(key);
    const ScheduleState before = m_lastStates.value(key, ScheduleState::Off);
    m_lastStates.insert(key, status.state);
    // Only the change into waiting is told. Repeated signals during one outage stay quiet, while a
    // second outage after a recovery is told again.
    if (status.state == ScheduleState::WaitingForDisk && before != ScheduleState::WaitingForDisk)
        notify(tr("The strategy \"%1\" cannot record: its save path %2 is not available or takes no files. It "
                  "records again by itself when the path is back.")
                   .arg(schName, status.path));

    const RecordScheme scheme = schemeNamed(schName);
    const QList<EntryState> states = entryStatesOf(scheme);
    const QList<EntryState> seen = m_lastEntryStates.value(key);
    m_lastEntryStates.insert(key, states);
    QStringList failing;
    for (int k = 0; k < states.size(); ++k) {
        const bool fails = states[k] == EntryState::CannotWrite || states[k] == EntryState::WritesNothing;
        // An entry without a remembered state counts as Idle, so a failure on first sight is told.
        // If the last states were Recording and CannotWrite and now are WritesNothing and
        // CannotWrite, only the first entry is listed.
        if (fails && seen.value(k, EntryState::Idle) != states[k])
            failing << entryLabel(scheme.devices[k]);
    }
    if (!failing.isEmpty())
        notify(tr("The strategy \"%1\" cannot write the recording of %2 to %3; it tries again by itself.")
                   .arg(schName, failing.join(QStringLiteral(", ")), status.path));
    showState(schName);
}

void RecordSchedule::onEntriesRepaired(const QStringList &schNames)
{
    // Only the shown strategy has a working copy here that could be out of date.
    if (!schNames.contains(m_strSchName))
        return;
    // The working copy takes the stored entries; unsaved time rows stay.
    const RecordScheme stored = schemeNamed(m_strSchName);
    std::memcpy(m_schCurrent.devices, stored.devices, sizeof m_schCurrent.devices);
    m_schCurrent.iDevCount = stored.iDevCount;
    // The cells are rebuilt before showState, which then puts the states on them.
    fillDeviceTable(m_schCurrent);
    showState(m_strSchName);
}

// Entries are paired by position, up to the shorter of the two counts: a copy with 3 entries
// against 5 current ones compares the first 3.
void RecordSchedule::takeRepairedSerials(RecordScheme &copy) const
{
    const int count = qMin(qBound(0, copy.iDevCount, 256), qBound(0, m_schCurrent.iDevCount, 256));
    for (int i = 0; i < count; ++i) {
        RecordSchemeDevice &entry = copy.devices[i];
        const RecordSchemeDevice &current = m_schCurrent.devices[i];
        // Kind and channel must agree before a serial is taken over, so an entry that no longer
        // lines up keeps its own.
        if (entry.kind == current.kind && entry.channel == current.channel)
            std::memcpy(entry.serialId, current.serialId, sizeof entry.serialId);
    }
}
