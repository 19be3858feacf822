/*
 * Moves found devices onto new addresses in a worker thread while the dialog reports progress.
 * setDevices fills the shared State and starts modifyWorker, which first collects free addresses,
 * then sends one network block per device and queues an Outcome for each one accepted.
 * OnModifyIPTimer runs in the GUI thread: it drains the queue into the records, refreshes both
 * labels and accepts the dialog once the finished count equals the total. done() and the
 * destructor both go through stopWorker, which raises the stop flags, joins the thread and drains
 * the queue a last time.
 */
#include "cautomodifyipdlg.h"

#include "deviceregistry.h"
#include "deviceseams.h"
#include "devinfo.h"
#include "dialogform.h"
#include "lansearchtexts.h"
#include "logger.h"
#include "netutils.h"
#include "sdkcore.h"
#include "titlestrip.h"

#include <dravik.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

// What the worker and the dialog share.
struct CAutoModifyIPDlg::State
{
    // One accepted change: which record it belongs to and the network block sent. The worker holds
    // only the position, so it needs no pointer into the creator's records.
    struct Outcome
    {
        int record = -1;
        QX_NetParams net{};
    };

    // Set before the worker starts, read-only afterwards.
    QList<LanSearchEntry> entries;
    QVector<int> recordOf; // position of each entry's record, -1 none
    std::vector<NetAdapterInfo> local;
    // Addresses of the client's own devices: one that is switched off
    // answers no probe, yet its address is not free.
    QSet<QString> listed;
    int waitMs = 2500;

    // Entries worked through so far, refused ones included. The timer reads it without the mutex,
    // hence the atomic.
    std::atomic<int> finished{0};
    FreeIpSearch search;               // its stop ends the free-address probe at once
    std::atomic<int> freeFound{-1};    // addresses found for the devices; -1 while searching
    std::atomic<bool> done{false};     // the worker has ended
    std::mutex mutex;
    // Cuts the pause between two devices short when stop is set.
    std::condition_variable wake;
    bool stop = false;              // guarded by mutex
    QVector<Outcome> outcomes;      // guarded by mutex; taken by the GUI thread
};

namespace {

// The stretches on both sides keep the fixed-width label centred when the dialog is wider than
// 480.
QLabel *fixedLine(QWidget *parent, const char *name, QBoxLayout *into)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Two lines: the reason a search gave up is a sentence or two.
    label->setFixedWidth(480);
    label->setMinimumHeight(32);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(label);
    row->addStretch(1);
    into->addLayout(row);
    return label;
}

} // namespace

CAutoModifyIPDlg::CAutoModifyIPDlg(QWidget *parent)
    : DropShadowWidget(parent)
    , m_state(std::make_shared<State>())
{
    setObjectName(QStringLiteral("CAutoModifyIPDlg"));
    setWindowTitle(tr("CAutoModifyIPDlg"));
    resize(590, 210);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 4, 10);
    auto *title = new QHBoxLayout;
    m_titleLb = new QLabel(this);
    m_titleLb->setObjectName(QStringLiteral("m_titleLb"));
    // The title sits on the skin's dark title strip.
    m_titleLb->setFixedHeight(27);
    m_titleLb->setStyleSheet(QStringLiteral("color: white;"));
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(20, 20);
    title->addWidget(m_titleLb, 1);
    title->addWidget(m_btnClose);
    layout->addLayout(title);
    layout->addStretch(1);
    m_lblModifyInfo = fixedLine(this, "m_lblModifyInfo", layout);
    m_lblFinshInfo = fixedLine(this, "m_lblFinshInfo", layout);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    layout->addLayout(buttons);
    m_timer = new QTimer(this);
    skinCloseButton(m_btnClose, QStringLiteral("mw_closA.png"));
    connect(m_btnClose, &QPushButton::clicked, this, &CAutoModifyIPDlg::onbtnCloseclicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &CAutoModifyIPDlg::onbtnCloseclicked);
    connect(m_timer, &QTimer::timeout, this, &CAutoModifyIPDlg::OnModifyIPTimer);
    // The timer runs from construction. A tick before setDevices would find a total of 0 and a
    // finished count of 0 and accept the dialog, so setDevices has to be called before the event
    // loop gets that far.
    m_timer->start(DeviceSeams::waitMs(1000));
}

CAutoModifyIPDlg::~CAutoModifyIPDlg()
{
    stopWorker();
}

void CAutoModifyIPDlg::setTitleText(const QString &text)
{
    m_titleLb->setText(text);
}

void CAutoModifyIPDlg::setDevices(const QList<LanSearchEntry> &entries, DRV_DEV_INFO *records, int count)
{
    // The thread stays joinable until stopWorker joins it, even after the worker function has
    // returned, so a second call changes nothing.
    if (m_worker.joinable())
        return;
    m_entries = entries;
    m_total = entries.size();
    m_records = records;
    // Null records give a count of 0, so every entry below maps to -1.
    m_recordCount = records ? qMax(0, count) : 0;
    // State is filled without the lock because the worker does not exist yet. Assigning these
    // members after the thread starts would be a data race.
    m_state->entries = entries;
    for (const LanSearchEntry &entry : entries) {
        // Entries and records are paired by serial number, first match first. Entries A, B, C
        // against records B, A give recordOf 1, 0, -1.
        const QByteArray id = fieldText(entry.result.deviceId);
        int found = -1;
        for (int i = 0; i < m_recordCount && found < 0; ++i)
            if (fieldText(m_records[i].serialId) == id)
                found = i;
        m_state->recordOf << found;
    }
    DeviceSeams::readLocalNets(m_state->local);
    if (DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr) {
        // The registry is read here so that the worker needs only the copied address strings.
        DeviceRegistry::DeviceMap devices;
        registry->getDevices(devices);
        for (const DRV_DEV_INFO *record : qAsConst(devices))
            if (record)
                m_state->listed.insert(QString::fromUtf8(fieldText(record->devId)));
    }
    m_state->waitMs = DeviceSeams::waitMs(2500);
    // The thread gets its own shared_ptr, which keeps State alive for as long as the worker uses
    // it.
    m_worker = std::thread(&CAutoModifyIPDlg::modifyWorker, m_state);
}

int CAutoModifyIPDlg::finished() const
{
    return m_state->finished.load();
}

// Runs in the worker thread and touches nothing but State. Addresses are handed out by position:
// entry i gets free address i, and when only f were found, the entries from f on are left as they
// are.
void CAutoModifyIPDlg::modifyWorker(std::shared_ptr<State> state)
{
    // Sets the done flag in its destructor, so the empty-list return, a break on stop and the
    // normal end all report that the worker has ended.
    struct Done
    {
        State &state;
        ~Done() { state.done = true; }
    } done{*state};
    const int n = state->entries.size();
    if (n == 0)
        return;
    std::vector<NetAdapterInfo> free;
    // Listed addresses that do not answer can turn up as free and are dropped below, so the search
    // asks for that many more. With 3 entries and 10 listed addresses it asks for 13, which leaves
    // 3 even if all 10 come back. The request is capped at 253.
    findFreeIpPerInterface(std::min(n + state->listed.size(), 253), free, state->local, &state->search);
    free.erase(std::remove_if(free.begin(), free.end(),
                              [&state](const NetAdapterInfo &a) { return state->listed.contains(a.address); }),
               free.end());
    const int f = int(free.size());
    // Published after the listed addresses are removed, so the progress text counts only addresses
    // that can be handed out.
    state->freeFound = f;
    if (f < n)
        writeLog(1, "modifyWorker: %d free address(es) for %d device(s) after %d probes in %d ms (end %d)", f, n,
                 state->search.probed.load(), state->search.elapsedMs.load(), state->search.end.load());
    for (int i = 0; i < f && i < n; ++i) {
        {
            // Checked before each device, so no further command goes out after a stop. The lock
            // ends with this block: holding it across the network call below would block the GUI
            // thread at its next tick.
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->stop)
                break;
        }
        const int record = state->recordOf.value(i, -1);
        if (record < 0)
            continue; // no record: this free address goes to no device
        // A copy, because the entries in State are read-only while the worker runs.
        LanSearchEntry entry = state->entries.at(i);
        QX_NetParams &net = entry.result.net;
        const NetAdapterInfo &address = free[size_t(i)];
        setFieldText(net.ip, address.address.toLatin1());
        setFieldText(net.gateway, gatewayOrFirstHost(address.gateway, address.address).toLatin1());
        setFieldText(net.netmask, address.netmask.toLatin1());
        net.dhcp = 0;
        const int result = QX_ModifyDeviceNetParam(entry.index, &entry.result, entry.result.modifyTag);
        // A unique_lock, since wait_for has to release the mutex while it sleeps.
        std::unique_lock<std::mutex> lock(state->mutex);
        if (result == 0)
            state->outcomes.append({record, net});
        else
            writeLog(1, "modifyWorker: %s refused %s (%d)", fieldText(entry.result.deviceId).constData(),
                     address.address.toLatin1().constData(), result);
        // Pauses after each device, accepted or refused. The predicate is tested before sleeping,
        // so a stop set earlier ends the pause at once, and a spurious wake-up does not.
        state->wake.wait_for(lock, std::chrono::milliseconds(state->waitMs), [&state] { return state->stop; });
        // Counted after the pause, so the dialog does not finish before the last device has had
        // its time. With waitMs at 2500, three devices take at least 7.5 s.
        state->finished = i + 1;
    }
}

// Runs in the GUI thread. The swap empties the shared list under a short lock and the records are
// written outside it. A repeated call finds nothing left, so no outcome is applied twice.
void CAutoModifyIPDlg::applyOutcomes()
{
    QVector<State::Outcome> outcomes;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        outcomes.swap(m_state->outcomes);
    }
    // The whole block is copied with one memcpy below, so both sides must have the same size.
    static_assert(sizeof(QX_NetParams) == sizeof DRV_DEV_INFO::netInfo, "network block");
    for (const State::Outcome &o : qAsConst(outcomes)) {
        if (!m_records || o.record < 0 || o.record >= m_recordCount)
            continue;
        DRV_DEV_INFO &r = m_records[o.record];
        const QByteArray ip = fieldText(o.net.ip);
        // A name the operator gave stays; one that was only the address
        // follows it.
        if (fieldText(r.name) == fieldText(r.devId))
            setFieldText(r.name, ip);
        setFieldText(r.devId, ip);
        std::memcpy(r.netInfo, &o.net, sizeof r.netInfo);
    }
}

// Can run more than once for one dialog: after the first join the thread is no longer joinable and
// the outcome list is empty.
void CAutoModifyIPDlg::stopWorker()
{
    {
        // Without the lock the flag could be set between the worker's predicate test and its
        // sleep, and the wake-up would be lost until the pause timed out.
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stop = true;
    }
    // Needed besides the flag above, which the worker looks at only once the address search is
    // over.
    m_state->search.stop = true;
    m_state->wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    // After the join no outcome can be added, so this takes the last ones.
    applyOutcomes();
}

// One tick of the dialog. When addresses ran short, the finished count stays below the total, and
// the dialog stays open with the timer stopped so that the reason remains readable.
void CAutoModifyIPDlg::OnModifyIPTimer()
{
    applyOutcomes();
    ++m_ticks;
    m_lblModifyInfo->setText(progressText());
    const int done = finished();
    m_lblFinshInfo->setText(tr("Total") + QStringLiteral(":%1").arg(m_total) + tr("Finish")
                            + QStringLiteral(":%1").arg(done));
    if (m_total == done) {
        accept();
        m_timer->stop();
    } else if (m_state->done) {
        // Nothing more will happen: the operator reads why and closes.
        m_timer->stop();
    }
}

QString CAutoModifyIPDlg::progressText()
{
    const FreeIpSearch &search = m_state->search;
    const int found = m_state->freeFound.load();
    // freeFound stays at -1 until the search has returned, which marks the first phase.
    if (found < 0 && m_total > 0)
        return tr("Looking for free addresses: %1 of at most %2 probed, %3 of at most %4 s")
            .arg(search.probed.load())
            .arg(search.maxProbes)
            .arg(search.elapsedMs.load() / 1000)
            .arg(search.maxMs / 1000);
    // While the worker runs, or when each device had an address, the line shows the tick count,
    // which includes the ticks spent searching.
    if (!m_state->done || found >= m_total)
        return tr("Modifying device's IP") + QStringLiteral("...%1").arg(m_ticks);
    QString text = found == 0 ? tr("No free address was found.")
                              : tr("Free addresses were found for %1 of %2 devices.").arg(found).arg(m_total);
    switch (search.end.load()) {
    case FreeIpSearch::BudgetSpent:
        // Shown with one decimal: 12345 ms reads 12.3.
        text += QLatin1Char(' ')
            + tr("The search stopped after %1 addresses and %2 s.")
                  .arg(search.probed.load())
                  .arg(QString::number(search.elapsedMs.load() / 1000.0, 'f', 1));
        break;
    case FreeIpSearch::ProbeFailed:
        text += QLatin1Char(' ') + tr("The addresses could not be probed.");
        break;
    default:
        text += QLatin1Char(' ') + tr("Every other address of the computer's networks answers.");
        break;
    }
    return text;
}

void CAutoModifyIPDlg::onbtnCloseclicked()
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stop = true;
    }
    close();
    reject();
}

// QDialog's accept and reject both end in done(), so joining here covers both.
void CAutoModifyIPDlg::done(int result)
{
    // However the dialog ends, the records are complete when exec() returns.
    stopWorker();
    m_timer->stop();
    DropShadowWidget::done(result);
}

void CAutoModifyIPDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}
