// Switching strategies on and off and keeping their devices in order. A
// strategy's run state has three views kept in step here: stored (iTurnOn
// in the list and the database: start it at the next log-in), job (the
// record manager runs it) and marked (m_mapSchRunning: what the on/off
// button does).

#include "recordschedule.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "recordadddevicesdlg.h"
#include "recordmanager.h"
#include "scheduledialogs.h"
#include "sdkcore.h"
#include "ui_recordschedule.h"

#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

#include <cstring>

using namespace ScheduleMembers;

namespace {


QString nameOf(const RecordScheme &scheme)
{
    return QString::fromUtf8(fieldText(scheme.schName));
}

// The strategies come back as copies, so a loop can change one or call the manager without
// disturbing the list it walks; a change counts only once it is handed back to the manager.
// Without a manager the list is empty.
QList<RecordScheme> allSchemes()
{
    QList<RecordScheme> schemes;
    if (RecordManager *manager = RecordManager::fromSdk())
        manager->getSchemes(schemes);
    return schemes;
}

QList<DRV_DEV_INFO *> registrySnapshot()
{
    DeviceRegistry::DeviceMap devices;
    if (DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr)
        registry->getDevices(devices);
    return devices.values();
}

bool usable(const DRV_DEV_INFO *record)
{
    return record && record->devId[0] != 0 && !neverRecorded(record) && record->online == 1;
}

// The entries of a scheme that stand for any channel of one of the devices
// (same id and kind).
QList<RecordSchemeDevice> entriesOfDevices(const RecordScheme &scheme, const QList<DRV_DEV_INFO *> &devices)
{
    QList<RecordSchemeDevice> out;
    const int count = qBound(0, scheme.iDevCount, 256);
    for (int i = 0; i < count; ++i) {
        const RecordSchemeDevice &entry = scheme.devices[i];
        // Callers must pass non-null records, since d is read untested. The break keeps an entry
        // from being gathered twice when several records share its id and kind: two channel
        // records of one device against one matching entry give one result.
        for (const DRV_DEV_INFO *d : devices) {
            if (fieldText(entry.serialId) == fieldText(d->serialId) && entry.kind == d->kind) {
                out << entry;
                break;
            }
        }
    }
    return out;
}

} // namespace

bool RecordSchedule::isMarkedRunning(const QString &name) const
{
    return m_mapSchRunning.value(name.toUtf8(), false);
}

void RecordSchedule::setMark(const QString &name, bool running)
{
    m_mapSchRunning[name.toUtf8()] = running;
}

void RecordSchedule::setOnText(const QString &name, bool running)
{
    if (name == m_strSchName)
        ui->m_btnOn->setText(running ? tr("Stop") : tr("Start"));
}

// Stores a new iTurnOn in the list and the database; the working copy of the
// shown strategy takes it too, so a later Save cannot store the old value.
void RecordSchedule::storeTurnOn(RecordScheme &scheme, int on)
{
    scheme.iTurnOn = on;
    if (fieldText(scheme.schName) == fieldText(m_schCurrent.schName))
        m_schCurrent.iTurnOn = on;
    if (RecordManager *manager = RecordManager::fromSdk()) {
        manager->updateScheme(&scheme);
        manager->saveScheme(scheme);
    }
}

// Moves mark, job and stored state together. A strategy switched off here stays off at the next
// start, unlike one halted through stopSchedule(). The caller's copy of the strategy is changed
// too, as its iTurnOn is overwritten.
void RecordSchedule::switchOn(RecordScheme &scheme, bool on)
{
    const QString name = nameOf(scheme);
    setNote(name, QString());
    setMark(name, on);
    if (RecordManager *manager = RecordManager::fromSdk()) {
        if (on)
            manager->startRecordSchedule(name.toUtf8());
        else
            manager->stopRecordSchedule(name.toUtf8());
    }
    setOnText(name, on);
    tellState(name, on);
    storeTurnOn(scheme, on ? 1 : 0);
}

// ---- Start-up ----

bool RecordSchedule::hasRoomToStart(const RecordScheme &scheme) const
{
    // One path with room is enough, and the search ends at the first. A drive whose space is
    // Unknown does not count as having room, and with no paths the answer is false.
    const int paths = qBound(0, scheme.iStoragePathCount, 32);
    for (int i = 0; i < paths; ++i) {
        const QString path = QString::fromUtf8(fieldText(scheme.storagePath[i]));
        // Only drive roots are save paths, and a drive that is not there is
        // never created (its folder would lie on the system disk).
        const bool drive = path.size() >= 2 && path[0].isLetter() && path[1] == QLatin1Char(':');
        qint64 bytes = 0;
        // Text that does not begin with a letter and a colon is not measured and counts as Gone:
        // "D:\" is measured, "\video" is not.
        const RecordManager::PathState state =
            drive ? RecordManager::measurePath(path, &bytes) : RecordManager::PathState::Gone;
        writeLog(0, "restartSchedule, schName=%s, path=%s, %s, space=%lld", fieldText(scheme.schName).constData(),
                 path.toUtf8().constData(),
                 state == RecordManager::PathState::Gone      ? "no drive"
                 : state == RecordManager::PathState::Unknown ? "space unknown"
                                                              : "measured",
                 static_cast<long long>(bytes));
        if (state == RecordManager::PathState::Measured && bytes >= RecordManager::neededBytes(scheme.iDevCount))
            return true;
    }
    return false;
}

// Starts the strategies whose iTurnOn is stored as on. Each mark is cleared first, so a strategy
// that is not started reads as stopped even while its iTurnOn is 1. The stored value is not
// changed here, and the strategies without room are gathered into one notice after the loop.
void RecordSchedule::restartAtStartup()
{
    RecordManager *manager = RecordManager::fromSdk();
    if (!manager)
        return;
    QStringList skipped;
    for (const RecordScheme &listed : allSchemes()) {
        const QString name = nameOf(listed);
        setMark(name, false);
        if (!listed.iTurnOn)
            continue;
        RecordScheme fresh;
        if (manager->getScheme(name.toUtf8(), &fresh) != 0 || fresh.iDevCount <= 0 || fresh.iStoragePathCount <= 0)
            continue;
        if (!hasRoomToStart(fresh)) {
            // Still on: it is tried again at the next start.
            writeLog(0, "restartSchedule, not started, no save path has room, schName=%s", name.toUtf8().constData());
            setNote(name, tr("Not started at start-up: none of its save paths is available with room"));
            skipped << QStringLiteral("\"%1\"").arg(name);
            continue;
        }
        setMark(name, true);
        manager->startRecordSchedule(name.toUtf8());
    }
    if (!skipped.isEmpty())
        notify(tr("The strategy %1 was not started: none of its save paths is available with room. Free some "
                  "space or choose another save path, then switch it on.")
                   .arg(skipped.join(QStringLiteral(", "))));
}

// ---- On/off, start all, stop all ----

void RecordSchedule::on_m_btnOn_clicked()
{
    RecordManager *manager = RecordManager::fromSdk();
    RecordScheme copy;
    std::memset(&copy, 0, sizeof copy);
    if (!manager || manager->getScheme(m_strSchName.toUtf8(), &copy) != 0)
        return;
    if (copy.iDevCount <= 0) {
        ScheduleDialogs::hint(tr("Please add at least one device"), false);
        return;
    }
    if (copy.iStoragePathCount <= 0) {
        ScheduleDialogs::hint(tr("Please add at least one video save path"), false);
        return;
    }
    // The direction comes from the mark, not from iTurnOn. A strategy skipped at start-up for want
    // of room has iTurnOn 1 but a false mark, so the first click starts it.
    const bool on = !isMarkedRunning(m_strSchName);
    copy.iTurnOn = on ? 1 : 0;
    setNote(m_strSchName, QString());
    setMark(m_strSchName, on);
    if (on)
        manager->startRecordSchedule(m_strSchName.toUtf8());
    else
        manager->stopRecordSchedule(m_strSchName.toUtf8());
    ui->m_btnOn->setText(on ? tr("Stop") : tr("Start"));
    tellState(m_strSchName, on);
    m_schCurrent = copy;
    manager->updateScheme(&copy);
    manager->saveScheme(copy);
}

void RecordSchedule::onCustomContextMenuRequested(QPoint pos)
{
    // A click on empty space gives an invalid index, whose parent is invalid too, so the menu
    // opens there and on top-level rows but not on the rows below them.
    const QModelIndex index = ui->m_treeRecordSchedule->indexAt(pos);
    if (index.parent().isValid())
        return;
    QMenu menu(this);
    if (m_bAllRunning)
        menu.addAction(tr("Stop record"), this, &RecordSchedule::onStopAllSchedule);
    else
        menu.addAction(tr("Start record"), this, &RecordSchedule::onStartAllSchedule);
    menu.exec(QCursor::pos());
}

void RecordSchedule::onStartAllSchedule()
{
    m_bAllRunning = true;
    // Filling the default strategy comes before the device test, so one that was empty can pass
    // that test in the same round. Strategies already marked are skipped and not started twice.
    for (RecordScheme s : allSchemes()) {
        const QString name = nameOf(s);
        if (s.iDevCount <= 0 && name == QLatin1String(ScheduleMembers::defaultStrategy))
            fillDefaultStrategy(s);
        if (s.iDevCount <= 0 || s.iStoragePathCount <= 0 || isMarkedRunning(name))
            continue;
        switchOn(s, true);
    }
}

void RecordSchedule::onStopAllSchedule()
{
    m_bAllRunning = false;
    // Unmarked strategies are left alone, so one that is stored as on but was not started keeps
    // its iTurnOn and is tried again at the next start.
    for (RecordScheme s : allSchemes()) {
        if (isMarkedRunning(nameOf(s)))
            switchOn(s, false);
    }
}

// Gives the empty default strategy the usable devices that belong to no strategy yet, up to
// maxDevices. The entries go into s itself, which the caller tests right after. If nothing was
// added, neither the store nor the page is touched.
void RecordSchedule::fillDefaultStrategy(RecordScheme &s)
{
    int added = 0;
    for (DRV_DEV_INFO *record : registrySnapshot()) {
        if (!record || record->channel == 0)
            continue;
        if (s.iDevCount >= maxDevices)
            break;
        if (!usable(record) || inAnyScheme(record))
            continue;
        if (appendEntry(s, record))
            ++added;
    }
    if (added == 0)
        return;
    writeBack(s);
    // Shown only when it is the shown strategy: the page's name and working
    // copy stay one strategy.
    if (nameOf(s) == m_strSchName)
        showScheme(&s);
}

// ---- Stops ----

void RecordSchedule::stopSchedule(const RecordScheme &scheme)
{
    // Only mark, job and button change; iTurnOn stays as stored. A strategy halted this way can be
    // started again by restartAtStartup(), as long as it still has devices and a save path with
    // room.
    const QString name = nameOf(scheme);
    setMark(name, false);
    if (RecordManager *manager = RecordManager::fromSdk())
        manager->stopRecordSchedule(name.toUtf8());
    setOnText(name, false);
}

void RecordSchedule::stopAllSchedules()
{
    RecordManager *manager = RecordManager::fromSdk();
    if (!manager)
        return;
    for (const RecordScheme &listed : allSchemes()) {
        RecordScheme s;
        // schName is read up to 32 bytes at most, so a name that fills the field without a closing
        // zero does not run past it.
        if (manager->getScheme(QByteArray(listed.schName, int(strnlen(listed.schName, 32))), &s) == 0)
            stopSchedule(s);
    }
    manager->stopAllSchedules();
}

// Handles a stop reported for a strategy. Unlike stopSchedule() it stores iTurnOn as 0, so
// start-up does not start the strategy until it is switched on again. The message box comes last
// because it blocks: by then mark, store, job and button are settled.
void RecordSchedule::onRecordScheduleToStop(QString schName, int reason)
{
    RecordManager *manager = RecordManager::fromSdk();
    RecordScheme s;
    if (!manager || manager->getScheme(schName.toUtf8(), &s) != 0)
        return;
    // Read before stopRecordSchedule() is called, so the path reported below is the one from
    // before that request.
    const RecordManager::ScheduleStatus status = manager->scheduleStatus(schName.toUtf8());
    setMark(schName, false);
    storeTurnOn(s, 0);
    manager->stopRecordSchedule(schName.toUtf8());
    setOnText(schName, false);
    tellState(schName, false);
    QString text;
    if (reason == RecordManager::StopDisksStayFull)
        text = tr("There is not enough storage space to save the video file.");
    else if (reason == RecordManager::StopDisksFull)
        text = tr("There is not enough disk space, the video will stop.");
    if (text.isEmpty()) {
        setNote(schName, QString());
        return;
    }
    writeLog(0, "RecordSchedule, stopped for want of space, schName=%s, reason=%d", schName.toUtf8().constData(),
             reason);
    // The path the schedule thread stopped on (a stop told by other means has none).
    const QString path = status.state == RecordManager::ScheduleState::Stopped ? status.path : QString();
    const QString where = path.isEmpty() ? tr("Strategy \"%1\" stopped.").arg(schName)
                                         : tr("Strategy \"%1\" stopped, save path %2.").arg(schName, path);
    setNote(schName, tr("Stopped: %1").arg(text));
    ScheduleDialogs::hint(text + QLatin1Char('\n') + where);
}

// ---- Device membership ----

void RecordSchedule::onDelDevice(DRV_DEV_INFO *dev)
{
    RecordManager *manager = RecordManager::fromSdk();
    if (!dev || !manager)
        return;
    for (RecordScheme s : allSchemes()) {
        // These copies are taken before removeEntries() changes s, as each one is still needed
        // afterwards to stop that device's recording.
        const QList<RecordSchemeDevice> gathered = entriesOfDevices(s, {dev});
        if (gathered.isEmpty())
            continue;
        removeEntries(s, gathered);
        writeBack(s);
        for (const RecordSchemeDevice &entry : gathered)
            manager->stopSchemeDeviceRecord(entry);
        if (s.iDevCount == 0)
            stopSchedule(s);
        if (fieldText(s.schName) == fieldText(m_schCurrent.schName))
            showScheme(&s);
    }
}

// Finds the usable records of a group. A channel 0 record is dropped only if hasChannels() is true
// for it; otherwise it stands for its device. Records that are not online fail usable(), so the
// group operations built on this list pass them over.
QList<DRV_DEV_INFO *> RecordSchedule::devicesOfGroup(const QString &group) const
{
    QList<DRV_DEV_INFO *> out;
    const QByteArray key = group.toUtf8();
    for (DRV_DEV_INFO *record : registrySnapshot()) {
        if (!record || (record->channel == 0 && hasChannels(record)))
            continue;
        if (fieldText(record->groupName) == key && usable(record))
            out << record;
    }
    return out;
}

// Stops whole strategies, including their devices from other groups. switchOn() clears the mark,
// so a second device that leads to the same strategy does not switch it off again.
void RecordSchedule::stopDeviceSchedules(const QString &group)
{
    RecordManager *manager = RecordManager::fromSdk();
    if (!manager)
        return;
    for (DRV_DEV_INFO *d : devicesOfGroup(group)) {
        QList<RecordScheme> schemes;
        manager->findSchemesWithDevice(d, schemes);
        for (RecordScheme &c : schemes) {
            if (isMarkedRunning(nameOf(c)))
                switchOn(c, false);
        }
    }
}

int RecordSchedule::countDevicesInOtherSchedules(const QString &group, const QString &schedule)
{
    int count = 0;
    for (DRV_DEV_INFO *d : devicesOfGroup(group)) {
        QStringList names;
        // With schedule "A", a device in "A" alone is not counted; one in "B", or in both "A" and
        // "B", is counted once.
        if (inAnyScheme(d, &names) && (names.size() > 1 || names.value(0) != schedule))
            ++count;
    }
    return count;
}

// Takes the group's devices out of the strategies other than the named one. This has to come
// before addDevicesToSchedule(), which passes over a device that still belongs to another
// strategy.
void RecordSchedule::removeDevicesFromOtherSchedules(const QString &group, const QString &schedule)
{
    RecordManager *manager = RecordManager::fromSdk();
    const QList<DRV_DEV_INFO *> devices = devicesOfGroup(group);
    if (devices.isEmpty() || !manager)
        return;
    for (RecordScheme s : allSchemes()) {
        if (nameOf(s) == schedule)
            continue;
        const QList<RecordSchemeDevice> gathered = entriesOfDevices(s, devices);
        if (gathered.isEmpty())
            continue;
        removeEntries(s, gathered);
        writeBack(s);
        for (const RecordSchemeDevice &entry : gathered)
            manager->stopSchemeDeviceRecord(entry);
        if (s.iDevCount == 0)
            stopSchedule(s);
        if (fieldText(s.schName) == fieldText(m_schCurrent.schName))
            showScheme(&s);
    }
}

// Prepares the named strategy for addDevicesToSchedule(), which works on the shown one. An unknown
// name returns false before the selection or the devices are touched.
bool RecordSchedule::selectSchedule(const QString &schedule)
{
    QStandardItem *found = nullptr;
    for (int row = 0; row < m_itemRoot->rowCount() && !found; ++row) {
        if (m_itemRoot->child(row)->text() == schedule)
            found = m_itemRoot->child(row);
    }
    if (!found)
        return false;
    ui->m_treeRecordSchedule->setCurrentIndex(found->index());
    if (schedule != m_strSchName)
        resetShown(schedule);
    removeAllDevices();
    return true;
}

// Sets result to the devices now in the shown strategy and the devices found in the group. With
// five found, two already here, two free and one in another strategy, it is {4, 5} if there is
// room and both appends succeed.
void RecordSchedule::addDevicesToSchedule(QPair<int, int> &result, const QString &group)
{
    RecordScheme copy = m_schCurrent;
    const QString name = nameOf(copy);
    const QList<DRV_DEV_INFO *> devices = devicesOfGroup(group);
    int added = 0;
    for (DRV_DEV_INFO *d : devices) {
        if (copy.iDevCount >= maxDevices)
            break;
        QStringList names;
        if (inAnyScheme(d, &names)) {
            // Already here: counted, never entered twice.
            if (names.contains(name))
                ++added;
            continue;
        }
        if (appendEntry(copy, d))
            ++added;
    }
    // Entries are only added above, so a different count means a change. showScheme() comes first
    // because m_schCurrent, not copy, is what is written back.
    if (copy.iDevCount != m_schCurrent.iDevCount) {
        showScheme(&copy);
        writeBack(m_schCurrent);
    }
    if (copy.iDevCount >= 1)
        on_m_btnOn_clicked();
    result = {added, devices.size()};
}
