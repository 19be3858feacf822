/*
 * Moves a batch of found devices to free addresses, counting up from a start address. setDevices
 * stores the list and proposes field values; OK validates the fields, copies them into members and
 * starts a worker thread plus a timer. The worker finds an address, sends it to the device and
 * records the result, one device after another, while the timer on the dialog's thread shows
 * progress and closes the dialog at the end. The two threads share the device list under
 * m_devicesMutex, the progress counter and the search's stop flag. The worker must have ended
 * before the dialog goes away.
 */
#include "modifyallipdlg.h"

#include "deviceseams.h"
#include "devinfo.h"
#include "logger.h"
#include "netutils.h"

#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimerEvent>

namespace {

// Addresses of one /24 the probe can hand out at most (.1 to .254 without
// the gateway).
constexpr int kMaxPerRun = 253;

// The address after `address` inside its subnet; empty past the subnet's
// last address.
QString nextInSubnet(const QString &address, const QString &netmask)
{
    const quint32 a = QHostAddress(address).toIPv4Address();
    const quint32 mask = QHostAddress(netmask).toIPv4Address();
    const quint32 next = a + 1;
    if ((next & mask) != (a & mask))
        return QString();
    return QHostAddress(next).toString();
}

} // namespace

ModifyIPThread::ModifyIPThread(ModifyAllIPDlg *dialog)
    : QThread(dialog)
    , m_dialog(dialog)
{
}

void ModifyIPThread::run()
{
    // Runs on the worker thread, so modifyAllDevices must not touch widgets; it reports through
    // m_finished and a signal.
    m_dialog->modifyAllDevices();
}

ModifyAllIPDlg::ModifyAllIPDlg(QWidget *parent)
    : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("ModifyAllIPDlg"));
    m_frame.build(this, tr("Batch Modify IP"), 359, 289);
    m_StartIPAddrlineEdit = new QLineEdit(this);
    m_NetmasklineEdit = new QLineEdit(this);
    m_GatewaylineEdit = new QLineEdit(this);
    for (QLineEdit *edit : {m_StartIPAddrlineEdit, m_NetmasklineEdit, m_GatewaylineEdit})
        edit->setMaxLength(63);
    m_frame.addRow("m_lblStartIPAddr", tr("Start IP"), m_StartIPAddrlineEdit, "m_StartIPAddrlineEdit");
    m_frame.addRow("m_lblNetmask", tr("Subnet Mask"), m_NetmasklineEdit, "m_NetmasklineEdit");
    m_frame.addRow("m_lblGateway", tr("Gateway"), m_GatewaylineEdit, "m_GatewaylineEdit");
    // The frame's hint label serves both for input errors and for the running progress text.
    m_lblTextInfo = m_frame.hint;
    m_OKBtn = m_frame.ok;
    m_CancelBtn = m_frame.cancel;
    m_btnClose = m_frame.close;
    connect(m_btnClose, &QPushButton::clicked, this, &ModifyAllIPDlg::onbtnCloseclicked);
    connect(m_OKBtn, &QPushButton::clicked, this, &ModifyAllIPDlg::onbtnOkClicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &ModifyAllIPDlg::onbtnCancleClicked);
}

ModifyAllIPDlg::~ModifyAllIPDlg()
{
    // The worker must not outlive the list it works on.
    stopWorker();
}

void ModifyAllIPDlg::setDevices(const QList<LanSearchEntry> &devices)
{
    // The worker addresses m_devices by position up to m_total, so swapping the list during a run
    // would break its indexes.
    if (isRunning())
        return;
    {
        QMutexLocker lock(&m_devicesMutex);
        m_devices = devices;
        m_total = devices.size();
    }
    std::vector<NetAdapterInfo> local;
    DeviceSeams::readLocalNets(local);
    if (local.empty())
        return;
    // The interface list has no gateways of its own: the routing table's
    // default routes give them.
    const QHash<QString, QString> routes = NetAdapters::systemGateways();
    for (NetAdapterInfo &a : local) {
        if (a.gateway.isEmpty())
            a.gateway = routes.value(a.name);
    }
    const NetAdapterInfo *slot = &local.front();
    for (const NetAdapterInfo &a : local) {
        if (!a.gateway.isEmpty() && a.gateway != QLatin1String("0.0.0.0")) {
            slot = &a;
            break;
        }
    }
    const int dot = slot->address.lastIndexOf(QLatin1Char('.'));
    m_StartIPAddrlineEdit->setText(dot < 0 ? QString() : slot->address.left(dot + 1) + QStringLiteral("11"));
    m_NetmasklineEdit->setText(slot->netmask);
    m_GatewaylineEdit->setText(slot->gateway);
}

void ModifyAllIPDlg::getDevices(QList<LanSearchEntry> &out) const
{
    // The lock lets the list be copied even during a run; it then shows the new addresses of the
    // devices that have accepted theirs so far.
    QMutexLocker lock(&m_devicesMutex);
    out = m_devices;
}

bool ModifyAllIPDlg::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

bool ModifyAllIPDlg::checkIp(const QString &text)
{
    static const QRegularExpression pattern(ipv4Pattern());
    if (pattern.match(text).hasMatch())
        return true;
    m_lblTextInfo->setText(tr("Input is not legal"));
    return false;
}

void ModifyAllIPDlg::onbtnOkClicked()
{
    // The timer id covers the gap in which the worker has ended but the closing tick has not come
    // yet.
    if (isRunning() || m_timerId != 0)
        return; // one run per dialog
    const QString start = m_StartIPAddrlineEdit->text().trimmed();
    const QString netmask = m_NetmasklineEdit->text().trimmed();
    const QString gateway = m_GatewaylineEdit->text().trimmed();
    if (start.isEmpty()) {
        m_lblTextInfo->setText(tr("The IP address can not be null"));
        return;
    }
    if (netmask.isEmpty()) {
        m_lblTextInfo->setText(tr("The Subnet mask can not be null"));
        return;
    }
    if (gateway.isEmpty()) {
        m_lblTextInfo->setText(tr("The Gateway can not be null"));
        return;
    }
    // An empty text means that the three values passed; otherwise it is the message to show.
    const QString subnet = subnetInputError(start, netmask, gateway);
    if (!subnet.isEmpty()) {
        m_lblTextInfo->setText(subnet);
        return;
    }
    if (!checkIp(start) || !checkIp(netmask) || !checkIp(gateway))
        return;
    // The worker reads these members without a lock, so they must all be set before start().
    m_start = start;
    m_netmask = netmask;
    m_gateway = gateway;
    m_finished = 0;
    m_refused = 0;
    m_seconds = 0;
    // A fresh search object starts the run without a stop request left over from an earlier one.
    m_search = std::make_unique<FreeIpSearch>();
    m_OKBtn->setEnabled(false);
    if (!m_thread)
        m_thread = new ModifyIPThread(this);
    m_thread->start();
    m_timerId = startTimer(DeviceSeams::waitMs(1000), Qt::CoarseTimer);
}

void ModifyAllIPDlg::modifyAllDevices()
{
    const int total = m_total;
    // With 300 devices at most 253 are tried; if all 253 get an address, the signal below carries
    // 253 and 300.
    const int n = qMin(total, kMaxPerRun);
    // Each device moves as soon as its free address is found: a run the
    // operator stops halfway keeps what it changed.
    QString from = m_start;
    int found = 0;
    for (int i = 0; i < n && !from.isEmpty(); ++i) {
        std::vector<NetAdapterInfo> free;
        findFreeIps(from, m_netmask, m_gateway, 1, free, m_search.get());
        // Checked before the result is used, as a stopped search says nothing about free
        // addresses. m_finished stays short of the total, so the timer does not accept the dialog.
        if (m_search->stop)
            return;
        if (free.empty())
            break;
        ++found;
        // The next probe starts behind this address even if the device refuses it, so no address
        // is offered twice in a run.
        from = nextInSubnet(free.front().address, m_netmask);
        // Work on a copy: the lock is held just for reading and writing the list entry, not during
        // the device call, so getDevices does not wait for the network.
        LanSearchEntry entry;
        {
            QMutexLocker lock(&m_devicesMutex);
            entry = m_devices.at(i);
        }
        QX_NetParams &net = entry.result.net;
        setFieldText(net.ip, free.front().address.toLatin1());
        setFieldText(net.netmask, m_netmask.toLatin1());
        setFieldText(net.gateway, m_gateway.toLatin1());
        // The address is a fixed one, so DHCP is switched off along with it.
        net.dhcp = 0;
        const int result = QX_ModifyDeviceNetParam(entry.index, &entry.result, entry.result.modifyTag);
        if (result == 0) {
            QMutexLocker lock(&m_devicesMutex);
            m_devices[i] = entry;
        } else {
            // The device keeps its old address; the table must not show the
            // one it refused.
            writeLog(1, "ModifyAllIPDlg: %s refused %s (%d)", fieldText(entry.result.deviceId).constData(),
                     free.front().address.toLatin1().constData(), result);
            ++m_refused;
        }
        // Refused devices count as finished too; m_finished measures progress, not success.
        m_finished = i + 1;
    }
    if (m_search->stop)
        return;
    // Found counts addresses, including refused ones. The signal is emitted on the worker thread,
    // so receivers living in another thread should use a queued or automatic connection.
    if (found < total)
        emit signalModifyIPCompleted(found, total);
    // Devices without an address (a shortage, or beyond what one run can
    // hand out) count as dealt with so that the run ends.
    m_finished = total;
}

void ModifyAllIPDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return DropShadowWidget::timerEvent(event);
    ++m_seconds;
    const int total = m_total;
    const int finished = m_finished.load();
    m_lblTextInfo->setText(tr("Modifying device's IP") + QStringLiteral("...%1").arg(m_seconds) + tr("Total")
                           + QStringLiteral(":%1").arg(total) + tr("Finish") + QStringLiteral(":%1").arg(finished));
    // Both conditions matter: the counter reaches the total just before the worker returns, and
    // accept() must wait until the thread has really ended.
    if (finished >= total && !isRunning()) {
        killTimer(m_timerId);
        m_timerId = 0;
        accept();
    }
}

void ModifyAllIPDlg::stopWorker()
{
    if (!m_thread)
        return;
    // The probing looks at the flag every few milliseconds.
    if (m_search)
        m_search->stop = true;
    // Blocks the calling thread until the worker returns, including a device call already under
    // way. m_search must stay alive until then, and a thread that has already finished returns at
    // once.
    m_thread->wait();
}

void ModifyAllIPDlg::reject()
{
    // The worker goes first, then the timer; a timer left running would keep writing progress into
    // a dismissed dialog and could still accept it.
    stopWorker();
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    m_lblTextInfo->clear();
    DropShadowWidget::reject();
}

void ModifyAllIPDlg::onbtnCancleClicked()
{
    reject();
}

void ModifyAllIPDlg::onbtnCloseclicked()
{
    reject();
    close();
}

void ModifyAllIPDlg::paintEvent(QPaintEvent *event)
{
    // The base class paints first so that the frame is drawn on top of it.
    DropShadowWidget::paintEvent(event);
    DeviceDialogFrame::paint(this);
}
