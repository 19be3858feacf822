// Device events, device answers and platform messages of task A.

#include "draviktask.h"

#include "dravikimpl.h"
#include "global.h"

#include "devinfo.h"
#include "playeroptions.h"

#include <QDebug>
#include <QDomDocument>

#include <cstring>

namespace {

// Upper bound for both channel events: event 50 refuses a larger count, and event 51 cuts its
// state text to this many characters.
constexpr int kMaxChannels = 128;

bool isChannelObject(const PlayerDevicePtr &d)
{
    return d->isNvrChannel() || d->isDualChannelChannel();
}

// Two-channel cameras pass a text of one character per channel here, so "11" marks both channels
// online and "00" both offline.
void setChannelStates(PlayerDevice &x, const char *text)
{
    // Clearing the array first leaves no old characters behind a shorter text. qstrncpy then keeps
    // the last byte for the terminator.
    std::memset(x.channelStates, 0, sizeof x.channelStates);
    qstrncpy(x.channelStates, text, sizeof x.channelStates);
    x.updateChannelStates();
}

void notify(const PlayerDevicePtr &x, bool local)
{
    // A device object of the layer's own (the copy a download logs in with)
    // is no row of the windows' trees: told of it, a tree would point its
    // row at an object that goes with the download.
    const auto global = Global::instance();
    // The lookup must return this very object, not merely one with the same serial. A null x is
    // dropped here too, so callers may pass a failed lookup straight in.
    if (!x || (local ? global->findLocalDevice(x->serialId) : global->findDevice(x->serialId)) != x)
        return;
    if (local)
        Global::instance()->notifyLocalDeviceStatus(x);
    else
        Global::instance()->notifyDeviceStatus(x);
}

// Online (on) or offline for one object; false when the event ends here.
bool goOnline(const PlayerDevicePtr &d, const PlayerDevicePtr &x, bool on, bool local)
{
    // An unchanged state counts as success without a notification, so the caller still goes on to
    // the local object and, after a log-in, to the configuration request.
    if (bool(x->online.load()) == on)
        return true;
    x->online = on ? 1 : 0;
    // The decision rests on d even when x is the local object. For a channel, a real change stores
    // the new state, tells no window and makes the caller stop there.
    if (isChannelObject(d))
        return false;
    if (d->isDualChannelCamera())
        setChannelStates(*x, on ? "11" : "00");
    notify(x, local);
    return true;
}

// Channel j of p, made when missing; filled from p.
PlayerDevicePtr ensureChannel(const PlayerDevicePtr &p, int j)
{
    // Existing channels are refreshed as well as new ones created, so a changed name, group or
    // connection of the parent reaches its channels with the next channel event.
    PlayerDevicePtr c = p->channel(j);
    const bool isNew = !c;
    if (isNew)
        c = std::make_shared<PlayerDevice>();
    c->connInfo = p->connInfo;
    std::fill(std::begin(c->connInfo.channelMark), std::end(c->connInfo.channelMark), uint8_t(1));
    c->type = p->type;
    c->name = p->name;
    c->groupName = p->groupName;
    c->serialId = PlayerDevice::channelKey(p->serialId, j);
    c->channelIndex = j;
    // The new channel is added only after its key and index are set, and only once; a channel that
    // was already there must not be added again.
    if (isNew)
        p->addChannel(c);
    return c;
}

// Whether the device that accepted d's log-in reports the serial of another
// device of the layer.
bool answersForAnother(const PlayerDevicePtr &d, const QString &text)
{
    // At most 31 characters of the reported text are compared. A text that is no real serial, or
    // is d's own, raises no objection to the log-in.
    const QByteArray serial = text.trimmed().toLatin1().left(31);
    if (!isRealSerialId(serial.constData()) || serial == d->connInfo.serial)
        return false;
    // A channel is judged by its parent, because the device that answers reports its own serial
    // and not that of a channel.
    const PlayerDevicePtr own = d->parentDevice() ? d->parentDevice() : d;
    if (own->connInfo.serial == serial)
        return false;
    // A serial that no listed device carries gives false, so a log-in is turned away only when the
    // reported serial leads to a different device of the list.
    const PlayerDevicePtr other = Global::instance()->findDevice(QString::fromLatin1(serial));
    return other && other != own && other->serialId != own->serialId;
}

} // namespace

int DravikTask::onDeviceEvent(int64_t handle, int code, const QString &text)
{
    if (m_stopped)
        return 0;
    const PlayerDevicePtr d = DravikImpl::instance()->deviceByLoginHandle(handle);
    if (!d)
        return -1;
    // Each event updates two objects with the same serial, d from the log-in handle and l from the
    // local list. Without l the event is refused before either one is changed.
    const PlayerDevicePtr l = Global::instance()->findLocalDevice(d->serialId);
    if (!l)
        return -1;
    switch (code) {
    case 1:
        if (goOnline(d, d, true, false))
            goOnline(d, l, true, true);
        break;
    case 2:
    case 3:
        if (goOnline(d, d, false, false))
            goOnline(d, l, false, true);
        break;
    case 4:
        // A log-in of the layer's own that another listed device accepted
        // (it reports that device's serial) is not this device's.
        if (answersForAnother(d, text)) {
            qWarning("player layer: %s answers with the serial of another device, %s", d->connInfo.address.constData(),
                     qPrintable(text));
            break;
        }
        d->allowed = 1;
        // Permission is granted before the state changes. For a channel object that has just come
        // online this break also skips the local object and the request below.
        if (!goOnline(d, d, true, false))
            break;
        l->allowed = 1;
        if (!goOnline(d, l, true, true))
            break;
        // The answer to 1020 comes back through onAUXResponse, where parseSystemConfigString
        // stores the ability text on the device.
        DravikImpl::instance()->sendXmlCommand(d, 1020, QByteArray());
        break;
    case 5:
        // Each object is tested by itself, so one that is already offline or not allowed is
        // neither changed nor announced, whatever the other one's state.
        for (const auto &[x, local] : {std::make_pair(d, false), std::make_pair(l, true)}) {
            if (x->allowed && x->online) {
                x->online = 0;
                if (d->isDualChannelCamera())
                    setChannelStates(*x, "00");
                notify(x, local);
            }
        }
        break;
    case 31:
        // Both objects lose permission as well as their online state, and unlike event 5 this
        // happens without a test of the old state and without a notification.
        for (const PlayerDevicePtr &x : {d, l}) {
            x->allowed = 0;
            x->online = 0;
            if (d->isDualChannelCamera())
                setChannelStates(*x, "22");
        }
        break;
    case 50: {
        // Channel objects get no channels of their own; besides them, only type 1 devices and
        // dual-channel cameras are given any.
        if (isChannelObject(d) || (d->type != 1 && !d->isDualChannelCamera()))
            break;
        // Not a number reads as 0; more channels than a state text holds is refused.
        int n = text.trimmed().toInt();
        if (n < 0 || n > kMaxChannels) {
            qWarning("player layer: channel count %d out of range, no channels made", n);
            n = 0;
        }
        for (int j = 0; j < n; ++j) {
            const PlayerDevicePtr c = ensureChannel(d, j);
            c->feature = d->feature;
            c->devSubType = d->devSubType;
        }
        // This also runs when n is 0, as after a refused count; the loop has then created or
        // changed no channel.
        Global::instance()->syncChannels(d);
        break;
    }
    case 51: {
        // One character stands for one channel, by position. A text equal to the stored one ends
        // the event, so the channels are not rebuilt for a repeated report.
        const QByteArray states = text.toLatin1().left(kMaxChannels);
        if (states == QByteArray(d->channelStates)) {
            sendUdpLog(1, "DravikTask====11111111111111======EVENT_NVR_CHANNELS===========%s====\n",
                       states.constData());
            break;
        }
        std::memset(d->channelStates, 0, sizeof d->channelStates);
        std::memcpy(d->channelStates, states.constData(), size_t(states.size()));
        sendUdpLog(1, "DravikTask====22222222222222======EVENT_NVR_CHANNELS===========%s====\n",
                   states.constData());
        // The state text stays on the object that logged in, while the channels belong to the
        // parent if there is one.
        PlayerDevicePtr p = d->parentDevice();
        if (!p)
            p = d;
        for (int j = 0; j < states.size(); ++j) {
            const PlayerDevicePtr c = ensureChannel(p, j);
            c->allowed = p->allowed.load();
            // For "10", channel 0 goes online and channel 1 offline. Another character leaves the
            // channel's online state as it was.
            if (states[j] == '1')
                c->online = 1;
            else if (states[j] == '0')
                c->online = 0;
        }
        Global::instance()->syncChannels(p);
        break;
    }
    default:
        break;
    }
    return 0;
}

int DravikTask::onAUXResponse(int64_t handle, int code, const QString &text)
{
    if (m_stopped)
        return 0;
    const PlayerDevicePtr d = DravikImpl::instance()->deviceByLoginHandle(handle);
    if (!d)
        return -1;
    qDebug() << "DravikTask::onAUXResponse" << d->serialId << d->connInfo.address << code;
    const int command = code & 0xFFFFFF;
    // The code packs two values: the low 24 bits are the command and the top byte is a signed
    // result. For 0xFF000BC2 the command is 3010 and the result -1. The unsigned cast keeps the
    // shift from dragging the sign along before int8_t restores it.
    const int resultByte = int(int8_t(uint32_t(code) >> 24));
    switch (command) {
    case 1020:
        return parseSystemConfigString(handle, text);
    case 1021:
        return parseRecordFileList(handle, text.toLatin1());
    case 1031:
        return 0;
    case 3001:
        return parseDayMinuteMap(handle, text);
    case 3010:
        // Only a failed result restarts the replay; with result 0 nothing is done here.
        if (resultByte != 0)
            d->restartReplay();
        return -1;
    case 3017:
        return parseDaySlices(handle, text);
    case 3803:
        notify(d, false);
        notify(Global::instance()->findLocalDevice(d->serialId), true);
        return -1;
    default:
        return -1;
    }
}

int DravikTask::parseSystemConfigString(int64_t handle, const QString &text)
{
    if (text.isNull())
        return -1;
    const PlayerDevicePtr d = DravikImpl::instance()->deviceByLoginHandle(handle);
    if (!d)
        return -1;
    QDomDocument doc;
    doc.setContent(text);
    const QDomElement root = doc.documentElement();
    // A text with another root element is refused before the device is touched, so its stored
    // ability text survives.
    if (root.tagName() != QLatin1String("RESPONSE_PARAM"))
        return -1;
    d->setAbilityText(root.attribute(QStringLiteral("SystemConfigString")));
    return 0;
}

int DravikTask::onSdkMessage(int type, const QByteArray &payload, int64_t, const QVariant &value,
                             const QVariant &value2)
{
    if (m_stopped)
        return 0;
    // The top byte is masked off as in onAUXResponse, but here it is not evaluated.
    switch (type & 0xFFFFFF) {
    case 8217:
        return parsePlatformMinuteMap(payload);
    case 8249:
        // The two values arrive in reverse: value2 holds the device id and value the slice list.
        return parsePlatformSlices(value2.toString(), value.toString());
    case 1031:
    case 8218:
        return 0;
    default:
        return -1;
    }
}
