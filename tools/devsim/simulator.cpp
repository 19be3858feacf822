/*
 * Offers a blocking interface to a SimCore that lives on a thread of its own. start() validates
 * the scenario, moves a new core to that thread and starts it there. From then on queries and
 * commands travel through run() as functions executed on the core's thread while the caller waits,
 * which is why they can fill the caller's local variables by reference. While nothing runs they
 * have no effect, and queries return default values. stop() empties the core on its own thread
 * before that thread ends.
 */
#include "devsim.h"

#include "device.h"
#include "platformserver.h"
#include "simcore.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QThread>

namespace devsim {

// Destroying a QThread that is still running aborts the program, so the destructor ends the event
// loop and waits for it.
class Simulator::Thread : public QThread
{
public:
    Thread() { setObjectName(QStringLiteral("devsim")); }
    ~Thread() override
    {
        quit();
        wait();
    }
};

Simulator::Simulator(const Scenario &scenario)
    : m_scenario(scenario)
{
}

Simulator::~Simulator()
{
    stop();
}

bool Simulator::start(QString *error)
{
    // Stands in for a null error pointer, so that the code below can write the message without
    // checking.
    QString dummy;
    if (!error)
        error = &dummy;
    if (m_core) {
        *error = QStringLiteral("devsim is already running");
        return false;
    }
    if (!m_scenario.validate(error))
        return false;
    m_thread = std::make_unique<Thread>();
    m_core = std::make_unique<SimCore>(m_scenario);
    // Possible because the core has no parent. Its children are created later, inside
    // SimCore::start(), and so belong to the new thread from the outset.
    m_core->moveToThread(m_thread.get());
    m_thread->start();
    bool ok = false;
    // Posted even if the thread has not reached its event loop yet; it runs once the loop does.
    // Blocking keeps ok and error valid for the lambda.
    QMetaObject::invokeMethod(
        m_core.get(), [&] { ok = m_core->start(error); }, Qt::BlockingQueuedConnection);
    if (!ok) {
        // A failed start can leave devices and bound sockets behind. stop() removes them along
        // with the thread, so start() can be tried again.
        stop();
        return false;
    }
    return true;
}

// Must not be called from the core's thread: a blocking call from a thread to itself never
// returns.
void Simulator::stop()
{
    if (!m_core)
        return;
    QThread *caller = QThread::currentThread();
    SimCore *core = m_core.get();
    QMetaObject::invokeMethod(
        core,
        [core, caller] {
            // Deletes the children while still on the thread that owns them, which leaves only the
            // core itself to be moved.
            core->stop();
            // An object can only be pushed away by the thread it lives on, so the move happens
            // here. Afterwards the caller may destroy the core.
            core->moveToThread(caller);
        },
        Qt::BlockingQueuedConnection);
    // Not before the blocking call has returned, as the event loop is what executes it.
    m_thread->quit();
    m_thread->wait();
    m_core.reset();
    m_thread.reset();
}

bool Simulator::isRunning() const
{
    return m_core != nullptr;
}

void Simulator::run(const std::function<void(SimCore &)> &f) const
{
    // f is not called at all here, so callers set their result to a default beforehand.
    if (!m_core)
        return;
    SimCore *core = m_core.get();
    // Already on the core's thread, for instance when f itself calls a Simulator method: a
    // blocking queued call would deadlock, so f runs directly.
    if (QThread::currentThread() == m_thread.get())
        f(*core);
    else
        QMetaObject::invokeMethod(core, [&] { f(*core); }, Qt::BlockingQueuedConnection);
}

Endpoint Simulator::endpoint(const QString &deviceId) const
{
    Endpoint e;
    // An unknown device id gives the same default Endpoint as a simulator that is not running.
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            e = d->endpoint();
    });
    return e;
}

Endpoint Simulator::discoveryEndpoint() const
{
    Endpoint e;
    run([&](SimCore &core) { e = core.discoveryEndpoint(); });
    return e;
}

Endpoint Simulator::platformEndpoint() const
{
    Endpoint e;
    run([&](SimCore &core) {
        if (core.platform())
            e = core.platform()->endpoint();
    });
    return e;
}

QStringList Simulator::describe() const
{
    QStringList lines;
    run([&](SimCore &core) {
        for (Device *d : core.devices()) {
            const DeviceSpec &s = d->spec();
            // The negative widths pad on the right to line up the columns: the id "cam1" is
            // followed by four extra spaces to fill eight. Longer texts are not cut.
            QString line = QStringLiteral("%1 %2 %3:%4 serial %5 model %6")
                               .arg(s.id, -8)
                               .arg(deviceKindName(s.kind) + (s.dualLens ? QStringLiteral(" (dual-lens)") : QString()), -20)
                               .arg(d->endpoint().address)
                               .arg(d->endpoint().port)
                               .arg(s.serial, s.model);
            if (s.kind == DeviceKind::Nvr)
                line += QStringLiteral(", %1 channels").arg(s.channels.size());
            if (!s.cloudId.isEmpty())
                line += QStringLiteral(", cloud id %1").arg(s.cloudId);
            QStringList users;
            for (const Account &a : s.accounts)
                users << a.user;
            line += QStringLiteral(", users %1").arg(users.join(QLatin1Char(',')));
            lines << line;
        }
        // The port stays 0 when the scenario disables discovery, and the line is left out.
        if (core.discoveryEndpoint().port)
            lines << QStringLiteral("discovery %1:%2 (UDP)")
                         .arg(core.discoveryEndpoint().address).arg(core.discoveryEndpoint().port);
        if (PlatformServer *p = core.platform()) {
            lines << QStringLiteral("platform %1:%2").arg(p->endpoint().address).arg(p->endpoint().port);
            for (const PlatformAccount &a : core.scenario().platform.accounts)
                lines << QStringLiteral("  account %1 owns %2%3")
                             .arg(a.user, a.owned.join(QLatin1Char(',')),
                                  a.shared.isEmpty() ? QString()
                                                     : QStringLiteral(", shared %1").arg(a.shared.join(QLatin1Char(','))));
        }
    });
    return lines;
}

// Runs body on the core's thread with d as the device, or skips it when the id is unknown. The
// lambda captures by reference, so body can assign to locals of the calling method. A comma in
// body has to stand inside parentheses, or the preprocessor takes it for another argument.
#define DEVSIM_ON_DEVICE(id, body)                  \
    run([&](SimCore &core) {                        \
        if (Device *d = core.device(id)) { body; }  \
    })

void Simulator::setRefuseLogins(const QString &deviceId, bool refuse, int result)
{
    DEVSIM_ON_DEVICE(deviceId, d->setRefuseLogins(refuse, result));
}

QStringList Simulator::discoveryRequests() const
{
    QStringList out;
    // The copy is made on the core's thread, so no datagram can extend the list meanwhile. The two
    // queries below do the same.
    run([&](SimCore &core) { out = core.discoveryRequests; });
    return out;
}

QList<ModifyRequest> Simulator::modifyRequests() const
{
    QList<ModifyRequest> out;
    run([&](SimCore &core) { out = core.modifyRequests; });
    return out;
}

QStringList Simulator::restoreRequests() const
{
    QStringList out;
    run([&](SimCore &core) { out = core.restoreRequests; });
    return out;
}

void Simulator::clearDiscoveryRecords()
{
    // One call clears all three lists, so no request can be recorded between them.
    run([](SimCore &core) {
        core.discoveryRequests.clear();
        core.modifyRequests.clear();
        core.restoreRequests.clear();
    });
}

void Simulator::setRefuseModify(const QString &deviceId, bool refuse)
{
    DEVSIM_ON_DEVICE(deviceId, d->setRefuseModify(refuse));
}

void Simulator::dropConnections(const QString &deviceId)
{
    DEVSIM_ON_DEVICE(deviceId, d->dropConnections());
}

void Simulator::setStalled(const QString &deviceId, bool stalled)
{
    DEVSIM_ON_DEVICE(deviceId, d->setStalled(stalled));
}

void Simulator::holdMedia(const QString &deviceId, bool hold)
{
    DEVSIM_ON_DEVICE(deviceId, d->setMediaHeld(hold));
}

void Simulator::withholdStreamHeader(const QString &deviceId, bool withhold)
{
    DEVSIM_ON_DEVICE(deviceId, d->setHeaderWithheld(withhold));
}

void Simulator::holdStreamReplies(const QString &deviceId, bool hold)
{
    DEVSIM_ON_DEVICE(deviceId, d->setStreamRepliesHeld(hold));
}

void Simulator::restartDevice(const QString &deviceId, int downMs)
{
    DEVSIM_ON_DEVICE(deviceId, d->restart(downMs));
}

void Simulator::bringUp(const QString &deviceId)
{
    DEVSIM_ON_DEVICE(deviceId, d->bringUp());
}

bool Simulator::moveDevice(const QString &deviceId, const QString &address)
{
    bool moved = false;
    QString error;
    if ((QHostAddress(address).toIPv4Address() >> 24) == 127)
        DEVSIM_ON_DEVICE(deviceId, moved = d->moveTo(address, &error));
    return moved;
}

void Simulator::setSearchAddress(const QString &deviceId, const QByteArray &text)
{
    DEVSIM_ON_DEVICE(deviceId, d->setSearchAddress(text));
}

void Simulator::injectEvent(const QString &deviceId, int code, const QByteArray &data, int channel)
{
    DEVSIM_ON_DEVICE(deviceId, d->injectEvent(code, data, channel, false));
}

void Simulator::injectStreamEvent(const QString &deviceId, int code, const QByteArray &data)
{
    // Shares the device call with injectEvent(), but sets the last flag and passes -1 because this
    // variant takes no channel.
    DEVSIM_ON_DEVICE(deviceId, d->injectEvent(code, data, -1, true));
}

void Simulator::setStreamOpenNotice(const QString &deviceId, int code, const QByteArray &data)
{
    DEVSIM_ON_DEVICE(deviceId, d->setStreamOpenNotice(code, data));
}

void Simulator::setAnswer(const QString &deviceId, int command, int result, const QByteArray &text, int times)
{
    DEVSIM_ON_DEVICE(deviceId, d->setAnswer(command, result, text, times));
}

void Simulator::clearAnswers(const QString &deviceId)
{
    DEVSIM_ON_DEVICE(deviceId, d->clearAnswers());
}

void Simulator::sendRaw(const QString &deviceId, const QByteArray &bytes, bool streamsToo)
{
    DEVSIM_ON_DEVICE(deviceId, d->sendRaw(bytes, streamsToo));
}

void Simulator::setChannelOnline(const QString &deviceId, int channel, bool online)
{
    DEVSIM_ON_DEVICE(deviceId, d->setChannelOnline(channel, online));
}

QList<ReceivedText> Simulator::received(const QString &deviceId) const
{
    QList<ReceivedText> list;
    // The list is kept by the device's configuration object, so clearReceived() goes there too.
    DEVSIM_ON_DEVICE(deviceId, list = d->config().received());
    return list;
}

void Simulator::clearReceived(const QString &deviceId)
{
    DEVSIM_ON_DEVICE(deviceId, d->config().clearReceived());
}

QList<StreamRequest> Simulator::streamRequests(const QString &deviceId) const
{
    QList<StreamRequest> list;
    DEVSIM_ON_DEVICE(deviceId, list = d->streamRequests());
    return list;
}

void Simulator::clearStreamRequests(const QString &deviceId)
{
    DEVSIM_ON_DEVICE(deviceId, d->clearStreamRequests());
}

QByteArray Simulator::document(const QString &deviceId, int code) const
{
    QByteArray doc;
    DEVSIM_ON_DEVICE(deviceId, doc = d->config().document(code));
    return doc;
}

DeviceStatus Simulator::status(const QString &deviceId) const
{
    DeviceStatus s;
    DEVSIM_ON_DEVICE(deviceId, s = d->status());
    return s;
}

#undef DEVSIM_ON_DEVICE

void Simulator::injectPlatformMessage(quint32 type, const QByteArray &payload, const QString &account)
{
    // platform() is null when the scenario disables the platform, so this and the platform calls
    // below check it and then do nothing.
    run([&](SimCore &core) {
        if (core.platform())
            core.platform()->injectMessage(type, payload, account);
    });
}

void Simulator::setPlatformLoginResult(const QString &user, int result, int times)
{
    run([&](SimCore &core) {
        if (core.platform())
            core.platform()->setLoginResult(user, result, times);
    });
}

void Simulator::setPlatformStalled(bool stalled)
{
    run([&](SimCore &core) {
        if (core.platform())
            core.platform()->setStalled(stalled);
    });
}

void Simulator::dropPlatformConnections()
{
    run([&](SimCore &core) {
        if (core.platform())
            core.platform()->dropConnections();
    });
}

void Simulator::setComboInfo(const QString &deviceId, const QByteArray &xml)
{
    // The id goes straight to the platform; unlike the device calls above, nothing here checks
    // that such a device exists.
    run([&](SimCore &core) {
        if (core.platform())
            core.platform()->setComboInfo(deviceId, xml);
    });
}

PlatformStatus Simulator::platformStatus() const
{
    PlatformStatus s;
    // Without a platform the caller gets a default PlatformStatus.
    run([&](SimCore &core) {
        if (core.platform())
            s = core.platform()->status();
    });
    return s;
}

} // namespace devsim
