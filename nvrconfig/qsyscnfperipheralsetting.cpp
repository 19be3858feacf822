/*
 * Shows the NVR's disks in a table, formats the ticked ones and sets what happens when a disk is
 * full. requestData asks for the disk list at once and for the policy after a short pause;
 * onAnswer sends each reply to its parser. parseDiskList rebuilds the table and m_diskRecords
 * together, and keeps a status poll going while a disk is formatting and the page is visible. A
 * format run works off m_formatQueue one disk at a time, paced by m_formatPause, and ends in
 * finishFormat. Work delayed by a pause first checks that the same login still stands.
 */
#include "qsyscnfperipheralsetting.h"

#include "nvrform.h"
#include "nvrpagesupport.h"

#include "devinfo.h"
#include "logger.h"
#include "qnvrwebmessagebox.h"
#include "remoteconfighelper.h"

#include <QComboBox>
#include <QDomDocument>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

constexpr int kDiskList = 3500;
constexpr int kDiskFormat = 3501;
constexpr int kDiskPolicyGet = 3502;
constexpr int kDiskPolicySet = 3503;
constexpr int kDiskPollMs = 2000;
constexpr int kNvrPauseMs = 50;     // between two requests the NVR takes one after the other
// Holds, in a row's first cell, the index of its disk in the parsed list, so the record can be
// found again after sorting.
constexpr int kDiskRecordRole = Qt::UserRole + 1;

// A status not listed here leaves the State cell empty. parseDiskList counts 5 and 6 as busy, so
// the poll depends on these numbers too.
QString stateText(int status)
{
    switch (status) {
    case 0: return QSysCnfPeripheralSetting::tr("Normal");
    case 1: return QSysCnfPeripheralSetting::tr("Being Written");
    case 2: return QSysCnfPeripheralSetting::tr("Abnormal");
    case 3: return QSysCnfPeripheralSetting::tr("Caveat");
    case 4: return QSysCnfPeripheralSetting::tr("Disk Sleep");
    case 5: return QSysCnfPeripheralSetting::tr("Waiting for formatting");
    case 6: return QSysCnfPeripheralSetting::tr("Formating");
    case 7: return QSysCnfPeripheralSetting::tr("Formation finished");
    case 8: return QSysCnfPeripheralSetting::tr("Formation Failed");
    default: return QString();
    }
}

} // namespace

QSysCnfPeripheralSetting::QSysCnfPeripheralSetting(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    setObjectName(QStringLiteral("QSysCnfPeripheralSetting"));
    resize(467, 440);
    m_TableWidget = new QTableWidget(0, 4, this);
    m_TableWidget->setObjectName(QStringLiteral("m_TableWidget"));
    m_TableWidget->setHorizontalHeaderLabels({tr("Device"), tr("Used Space"), tr("Capacity"), tr("State")});
    m_TableWidget->horizontalHeader()->setDefaultSectionSize(147);
    QFont bold = m_TableWidget->horizontalHeader()->font();
    bold.setWeight(75);
    m_TableWidget->horizontalHeader()->setFont(bold);
    m_TableWidget->verticalHeader()->setDefaultSectionSize(20);
    m_TableWidget->verticalHeader()->hide();
    m_TableWidget->setShowGrid(true);
    m_TableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_TableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_TableWidget->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));
    m_labelHardDiskFull = NvrForm::rowLabel(this, "m_labelHardDiskFull", tr("Disk Full"));
    m_cbxHardDiskFull = NvrForm::combo(this, "m_cbxHardDiskFull", {});
    // The item data is the policy number that is sent. The index will not do, because the NVR may
    // support only some of the policies.
    m_cbxHardDiskFull->addItem(tr("Cover"), 0);
    m_cbxHardDiskFull->addItem(tr("Stop Record"), 1);
    m_btnFormat = NvrForm::button(this, "m_btnFormat", tr("Formatting"));
    connect(m_btnFormat, &QPushButton::clicked, this, &QSysCnfPeripheralSetting::onFormatBtnClicked);
    // Connected after the items are added: the first item added becomes current and would
    // otherwise call the slot.
    connect(m_cbxHardDiskFull, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QSysCnfPeripheralSetting::onComboBoxChangeHardDiskFull);
    m_statusTimer = new QTimer(this);
    m_statusTimer->setInterval(kDiskPollMs);
    connect(m_statusTimer, &QTimer::timeout, this, &QSysCnfPeripheralSetting::OnGetDiskStatusTimer);
    // Both pauses fire once per start. A precise timer does not fire early, as a coarse one may,
    // so the NVR gets the full gap.
    for (QTimer **pause : {&m_policyPause, &m_formatPause}) {
        *pause = new QTimer(this);
        (*pause)->setSingleShot(true);
        (*pause)->setTimerType(Qt::PreciseTimer);
        (*pause)->setInterval(kNvrPauseMs);
    }
    connect(m_policyPause, &QTimer::timeout, this, &QSysCnfPeripheralSetting::onPolicyPauseEnd);
    connect(m_formatPause, &QTimer::timeout, this, &QSysCnfPeripheralSetting::sendNextFormat);
    layoutUi();
}

QSysCnfPeripheralSetting::~QSysCnfPeripheralSetting() = default;

void QSysCnfPeripheralSetting::requestData(DRV_DEV_INFO *nvr)
{
    systemControl(kDiskList);
    // Shown again within the pause: one policy read, after the last list.
    m_policyDevice = nvr;
    // A null device leaves handle 0, which stillLoggedIn refuses, so the policy read is then
    // dropped.
    m_policyHandle = nvr ? nvr->loginHandle : 0;
    m_policyPause->start();
}

void QSysCnfPeripheralSetting::onPolicyPauseEnd()
{
    if (stillLoggedIn(m_policyDevice, m_policyHandle))
        getConfig(kDiskPolicyGet);
    else
        writeLog(2, "disk policy read dropped: the NVR logged out or another one was bound meanwhile");
}

// Compares the handle as well as the pointer: the same device object may have logged out and in
// again during a pause, and its new handle shows that the old login is gone.
bool QSysCnfPeripheralSetting::stillLoggedIn(const DRV_DEV_INFO *nvr, int64_t handle) const
{
    return nvr && device() == nvr && handle > 0 && nvr->loginHandle == handle;
}

QVector<int> QSysCnfPeripheralSetting::answerCommands() const
{
    return {kDiskList, kDiskPolicyGet};
}

// The else branch can only be the policy, since answerCommands names just these two commands.
void QSysCnfPeripheralSetting::onAnswer(int command, const char *text)
{
    if (command == kDiskList)
        parseDiskList(text);
    else
        parseStrategyConfig(text);
}

void QSysCnfPeripheralSetting::layoutUi()
{
    m_TableWidget->setGeometry(80, 50, 600, 300);
    m_labelHardDiskFull->setGeometry(80, 370, 60, 22);
    m_cbxHardDiskFull->setGeometry(155, 370, 180, 22);
    m_btnFormat->setGeometry(m_TableWidget->geometry().right() - 105, 370, 85, 23);
}

// The number after the last dash names the disk: "disk-3" becomes HDD3. A name with no dash, or
// with its only dash in front, becomes HDD1.
QString QSysCnfPeripheralSetting::diskLabel(const QString &devName)
{
    const int dash = devName.lastIndexOf(QLatin1Char('-'));
    const int number = dash > 0 ? devName.mid(dash + 1).toInt() : 1;
    return tr("HDD") + QString::number(number);
}

// Up to 1023 the text is kept as it came, in MB; above that it is divided by 1024 with one
// decimal, so "1536" gives "1.5GB".
QString QSysCnfPeripheralSetting::sizeText(const QString &megabytes)
{
    const int value = megabytes.toInt();
    if (value > 1023)
        return QString::number(value / 1024.0, 'f', 1) + QStringLiteral("GB");
    return megabytes + QStringLiteral("MB");
}

void QSysCnfPeripheralSetting::parseDiskList(const char *xml)
{
    if (!device())
        return;
    // Table and records are emptied before the text is read, so they cannot disagree even if it is
    // unreadable. Ticks do not survive a new list: each row comes back unchecked.
    m_TableWidget->setRowCount(0);
    m_TableWidget->clearContents();
    m_diskRecords.clear();
    QDomDocument doc;
    const QDomElement root = xml && doc.setContent(QString::fromUtf8(xml)) ? doc.documentElement() : QDomElement();
    if (!root.isNull() && root.hasChildNodes()) {
        if (root.firstChildElement().isNull()) {
            stopStatusTimer();
        } else {
            int busy = 0;
            QList<NvrDiskRecord> disks;
            for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                // An element with child elements is not taken as a disk.
                if (!e.firstChildElement().isNull())
                    continue;
                // A disk the NVR does not fully describe cannot be formatted
                // safely: without its own index and mark it is not listed.
                if (!e.hasAttribute(QStringLiteral("DevIndex")) || !e.hasAttribute(QStringLiteral("VerifyMark")))
                    continue;
                NvrDiskRecord d;
                d.devIndex = e.attribute(QStringLiteral("DevIndex")).toInt();
                d.verifyMark = e.attribute(QStringLiteral("VerifyMark")).toInt();
                nvrpage::copyField(d.devName, sizeof(d.devName), e.attribute(QStringLiteral("DevName")).toUtf8());
                d.mounted = e.attribute(QStringLiteral("Mounted")).toInt();
                d.total = e.attribute(QStringLiteral("Total")).toInt();
                d.used = e.attribute(QStringLiteral("Used")).toInt();
                d.status = e.attribute(QStringLiteral("Status")).toInt();
                // Counted before the check on the capacity, so a disk that reports a total of 0
                // while formatting gets no row but still keeps the poll going.
                if (d.status == 5 || d.status == 6)
                    ++busy;
                if (d.total == 0)
                    continue;
                const int row = m_TableWidget->rowCount();
                m_TableWidget->insertRow(row);
                auto *device = new QTableWidgetItem(diskLabel(QString::fromUtf8(d.devName)));
                device->setFlags(device->flags() | Qt::ItemIsUserCheckable);
                device->setCheckState(Qt::Unchecked);
                // The record is appended at the end of this pass, so the current size is the index
                // it will get: 0 for the first disk listed.
                device->setData(kDiskRecordRole, disks.size());
                m_TableWidget->setItem(row, 0, device);
                m_TableWidget->setItem(row, 1, new QTableWidgetItem(sizeText(e.attribute(QStringLiteral("Used")))));
                m_TableWidget->setItem(row, 2, new QTableWidgetItem(sizeText(e.attribute(QStringLiteral("Total")))));
                m_TableWidget->setItem(row, 3, new QTableWidgetItem(stateText(d.status)));
                disks.append(d);
            }
            // A disk still formatting keeps (or, when the page shows the
            // list anew, starts) the poll; none stops it.
            if (busy == 0)
                stopStatusTimer();
            else if (isVisible())
                startStatusTimer();
            // Sorts by text, so "HDD10" comes before "HDD2".
            m_TableWidget->sortItems(0, Qt::AscendingOrder);
            // Records are keyed by the sorted row. If the NVR lists HDD2 then HDD1, row 0 shows
            // HDD1 with stored index 1, so m_diskRecords[0] is disks[1]. Any later sorting of the
            // table would have to rebuild this map.
            for (int row = 0; row < m_TableWidget->rowCount(); ++row)
                m_diskRecords.insert(row, disks.at(m_TableWidget->item(row, 0)->data(kDiskRecordRole).toInt()));
        }
    }
}

void QSysCnfPeripheralSetting::parseStrategyConfig(const char *xml)
{
    if (!device() || !xml)
        return;
    // The stream reader keeps the attributes in the order of the text.
    QXmlStreamReader reader{QByteArray(xml)};
    if (!reader.readNextStartElement())
        return;
    // Taken before reading on, because the reader's attributes belong to the current element only.
    const QXmlStreamAttributes attrs = reader.attributes();
    // Reads to the end of the root so that a malformed or unexpected text is turned down before
    // the combo box is touched.
    while (!reader.atEnd() && !reader.isEndElement()) {
        reader.readNext();
        if (reader.isStartElement() || (reader.isCharacters() && !reader.isWhitespace()))
            return;     // the policy root has no children
    }
    if (reader.hasError())
        return;
    // Clearing, filling and selecting all change the current index. Without this flag,
    // onComboBoxChangeHardDiskFull would send the policy just read back to the NVR.
    m_updatingPolicy = true;
    m_cbxHardDiskFull->clear();
    // The choices for an NVR that sends no StorageCapSet.
    m_cbxHardDiskFull->addItem(tr("Cover"), 0);
    m_cbxHardDiskFull->addItem(tr("Stop Record"), 1);
    for (const QXmlStreamAttribute &a : attrs) {
        if (a.name() == QLatin1String("StorageCapSet")) {
            m_cbxHardDiskFull->clear();
            const char *names[] = {QT_TR_NOOP("Cover"), QT_TR_NOOP("Stop Record"), QT_TR_NOOP("Smart Coverage")};
            for (int policy = 0; policy < 3; ++policy) {
                // Each digit found in the value adds its policy: "0,2" gives Cover and Smart
                // Coverage, so index 1 then carries policy 2.
                if (a.value().contains(QString::number(policy)))
                    m_cbxHardDiskFull->addItem(tr(names[policy]), policy);
            }
        } else if (a.name() == QLatin1String("StoragePolicy")) {
            const int policy = a.value().toInt();
            int index = m_cbxHardDiskFull->findData(policy);
            if (index < 0) {
                // A policy outside the list is shown as its bare number, so the combo box does not
                // display a different one as current.
                m_cbxHardDiskFull->addItem(QString::number(policy), policy);
                index = m_cbxHardDiskFull->count() - 1;
            }
            m_cbxHardDiskFull->setCurrentIndex(index);
        }
    }
    m_updatingPolicy = false;
}

// A choice takes effect at once, without an Apply button. Index -1, which an emptied combo box
// reports, is ignored.
void QSysCnfPeripheralSetting::onComboBoxChangeHardDiskFull(int index)
{
    if (m_updatingPolicy || index < 0)
        return;
    if (!loggedInDevice())
        return;
    // Sends the item's data, not its index: with only policies 0 and 2 on offer, the second entry
    // sends StoragePolicy 2.
    const QByteArray text = "<StrategyConfig\r\nStoragePolicy = \""
                            + QByteArray::number(m_cbxHardDiskFull->itemData(index).toInt()) + "\"\r\n/>";
    showResult(setConfig(kDiskPolicySet, text));
}

void QSysCnfPeripheralSetting::onFormatBtnClicked()
{
    if (isFormatting())
        return;
    // Nothing to format asks nothing: the question is only for a chosen disk.
    if (m_TableWidget->rowCount() == 0 || tickedRows().isEmpty()) {
        showHint(tr("Please select a device"));
        return;
    }
    // Parented to the window, which runs modally: a box of its own would
    // let the window's owner come up over it.
    QNvrWebMessageBox confirm(window());
    confirm.setTitle(tr("Hint"));
    confirm.setCancelVisible(true);
    confirm.setText(tr("Formating will Erase All Data in Selected Partition,Sure to Format?"));
    // The box runs its own event loop, so a list answer may have rebuilt the table meanwhile. The
    // state is therefore checked again, and the device and the ticks are read only after the
    // answer.
    if (confirm.exec() != 1 || m_diskRecords.isEmpty() || isFormatting())
        return;
    DRV_DEV_INFO *nvr = loggedInDevice();
    if (!nvr)
        return;
    // The texts are built for all chosen disks before the first is sent. A list that arrives
    // during the run may renumber the rows but cannot change which disks get formatted.
    QList<QByteArray> texts;
    for (int row : tickedRows()) {
        const NvrDiskRecord &d = m_diskRecords[row];
        const QByteArray text = "<FORMAT_PARAM\r\nDevIndex=\"" + QByteArray::number(d.devIndex) + "\"\r\nVerifyMark=\""
                                + QByteArray::number(d.verifyMark) + "\"\r\n/>";
        writeLog(0, "WBNRZ2=================%d======%d=====%s", m_TableWidget->rowCount(), row, text.constData());
        texts.append(text);
    }
    // Reached when the ticks vanished while the question was open, for example through a poll;
    // reported as a failure because nothing was sent.
    if (texts.isEmpty()) {
        showResult(-1);
        return;
    }
    // One disk after the other, a pause apart; the button waits for the run.
    m_formatQueue = texts;
    m_formatDevice = nvr;
    // The run is tied to this login; sendNextFormat compares it before each disk.
    m_formatHandle = nvr->loginHandle;
    m_formatFailed = false;
    m_btnFormat->setEnabled(false);
    sendNextFormat();
}

// Returns only ticked rows that have a record, which lets the caller look them up in m_diskRecords
// without a further check. The rows come in ascending order.
QList<int> QSysCnfPeripheralSetting::tickedRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_TableWidget->rowCount(); ++row) {
        const QTableWidgetItem *item = m_TableWidget->item(row, 0);
        if (item && item->checkState() == Qt::Checked && m_diskRecords.contains(row))
            rows.append(row);
    }
    return rows;
}

// Sends one disk per call. onFormatBtnClicked makes the first call directly and m_formatPause the
// later ones, so three disks take two pauses, and the run finishes right after the third request.
void QSysCnfPeripheralSetting::sendNextFormat()
{
    if (!isFormatting())
        return;
    if (!stillLoggedIn(m_formatDevice, m_formatHandle)) {
        // The disks left are not formatted: the run failed.
        writeLog(2, "disk format run stopped with %d disk(s) left: the NVR logged out or another one was bound",
                 int(m_formatQueue.size()));
        finishFormat(true);
        return;
    }
    // Taken out before the request, so the queue holds just the disks still to come and its being
    // empty marks the last one.
    const QByteArray text = m_formatQueue.takeFirst();
    // Any refused disk fails the whole run (not only the last one).
    if (RemoteConfigHelper::instance().getNetDVRSystemControl(m_formatHandle, kDiskFormat, 0, text.constData(), -1)
        < 0)
        m_formatFailed = true;
    if (!m_formatQueue.isEmpty())
        m_formatPause->start();
    else
        finishFormat(m_formatFailed);
}

// Ends a run on success and failure alike. The queue, the login and the button are reset before
// the result is shown, so the page is ready for another run by then.
void QSysCnfPeripheralSetting::finishFormat(bool failed)
{
    m_formatPause->stop();
    m_formatQueue.clear();
    m_formatDevice = nullptr;
    m_formatHandle = 0;
    m_btnFormat->setEnabled(true);
    if (failed) {
        showResult(-1);
        return;
    }
    // The requests only start the formatting, so the poll follows its progress until parseDiskList
    // finds no disk with status 5 or 6. On a hidden page it is left to the next list read when the
    // page is shown.
    if (isVisible())
        startStatusTimer();
    showResult(0);
}

void QSysCnfPeripheralSetting::OnGetDiskStatusTimer()
{
    DRV_DEV_INFO *nvr = device();
    // While logged out a tick is skipped but the timer keeps running, so polling resumes with the
    // next login.
    if (nvr && nvr->loginHandle > 0)
        systemControl(kDiskList);
}

void QSysCnfPeripheralSetting::startStatusTimer()
{
    // Each list with a busy disk calls this again. Returning early keeps the two-second beat
    // instead of starting the interval anew with every answer.
    if (m_statusTimerRunning)
        return;
    m_statusTimer->start(kDiskPollMs);
    m_statusTimerRunning = true;
}

void QSysCnfPeripheralSetting::stopStatusTimer()
{
    if (m_statusTimer && m_statusTimerRunning) {
        m_statusTimer->stop();
        m_statusTimerRunning = false;
    }
}

// A list answer still under way when the page is hidden cannot restart the poll, since
// parseDiskList checks isVisible first.
void QSysCnfPeripheralSetting::hideEvent(QHideEvent *event)
{
    // A hidden page (another page, a closed window) polls no device and
    // reads no policy; a format run the user confirmed goes on.
    stopStatusTimer();
    m_policyPause->stop();
    QWidget::hideEvent(event);
}
