/*
 * Reads the JSON description of a simulated setup into a Scenario and checks that its entries fit
 * together. fromFile() limits the size and passes the text to fromJson(), which fills the structs
 * through Reader objects and then calls validate() for rules that span several entries. The
 * readers share one error string: empty means success so far, the first failure fills it and later
 * ones do not replace it. The caller's Scenario is written only after the checks have passed.
 */
#include "scenario.h"

#include "recordings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#ifndef DEVSIM_SOURCE_DIR
// Has to be a string literal, since the default paths at the end are joined to it at compile time.
// With this fallback they are relative to the working directory.
#define DEVSIM_SOURCE_DIR "."
#endif

namespace devsim {

namespace {

constexpr int kMaxChannels = 128;
constexpr qint64 kMaxScenarioBytes = 4 * 1024 * 1024;

// Reads the typed members of one JSON object and remembers the first error,
// naming the entry it came from.
class Reader
{
public:
    // Keeps its own copy of the object, so it can be built from a temporary, but only a pointer to
    // the error text. The pointer must not be null, and the text must start out empty, or ok()
    // reports a failure before anything was read.
    Reader(const QJsonObject &object, QString where, QString *error)
        : m_object(object), m_where(std::move(where)), m_error(error) {}

    // Speaks for more than this object: Readers given the same error text see each other's
    // failures.
    bool ok() const { return m_error->isEmpty(); }

    // Keeps the first message, so follow-up errors cannot hide the cause. A result reads like
    // "device 0 channel 2: protocol must be HRX, ONVIF or RTSP".
    void fail(const QString &message)
    {
        if (m_error->isEmpty())
            *m_error = m_where + QStringLiteral(": ") + message;
    }

    // Turns a misspelt optional key into an error. The typed readers below take a missing key as
    // "keep the default" and would pass over it silently.
    void checkKeys(const QStringList &known)
    {
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (!known.contains(it.key()))
                fail(QStringLiteral("unknown key \"%1\"").arg(it.key()));
        }
    }

    // An absent key leaves *out as it was, so the default set by the caller stands, unless the key
    // is required. JSON null is not absent: it fails as the wrong type. An empty text counts as
    // present, so callers that need more have to test for it.
    void text(const char *key, QString *out, bool required = false)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined()) {
            if (required)
                fail(QStringLiteral("\"%1\" is missing").arg(QLatin1String(key)));
            return;
        }
        if (!v.isString()) {
            fail(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
            return;
        }
        *out = v.toString();
    }

    void number(const char *key, int *out, int min, int max)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return;
        const double d = v.toDouble(-1e300);
        // JSON numbers are doubles, so a whole number is recognised by casting there and back: 2.5
        // becomes 2, differs and is refused, while 8091.0 passes. Both min and max are allowed
        // values, and *out changes only when the test is passed.
        if (!v.isDouble() || d != static_cast<double>(static_cast<qint64>(d)) || d < min || d > max) {
            fail(QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                     .arg(QLatin1String(key)).arg(min).arg(max));
            return;
        }
        *out = static_cast<int>(d);
    }

    void flag(const char *key, bool *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return;
        if (!v.isBool()) {
            fail(QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key)));
            return;
        }
        *out = v.toBool();
    }

    // Appends to what *out already holds instead of replacing it. When an entry is not a text, the
    // ones before it stay in the list, so the result counts only while ok() holds.
    void textList(const char *key, QStringList *out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        if (v.isUndefined())
            return;
        if (!v.isArray()) {
            fail(QStringLiteral("\"%1\" must be a list of texts").arg(QLatin1String(key)));
            return;
        }
        for (const QJsonValue &item : v.toArray()) {
            if (!item.isString()) {
                fail(QStringLiteral("\"%1\" must be a list of texts").arg(QLatin1String(key)));
                return;
            }
            out->append(item.toString());
        }
    }

    QJsonValue value(const char *key) const { return m_object.value(QLatin1String(key)); }
    const QString &where() const { return m_where; }
    QString *error() const { return m_error; }

private:
    QJsonObject m_object;
    QString m_where;
    QString *m_error;
};

// The match is exact, case included; an unknown word leaves *kind unchanged. deviceKindName() is
// the reverse, so a new kind has to be added to both.
bool parseKind(const QString &text, DeviceKind *kind)
{
    if (text == QLatin1String("camera")) *kind = DeviceKind::Camera;
    else if (text == QLatin1String("nvr")) *kind = DeviceKind::Nvr;
    else if (text == QLatin1String("videoServer")) *kind = DeviceKind::VideoServer;
    else if (text == QLatin1String("decoder")) *kind = DeviceKind::Decoder;
    else return false;
    return true;
}

// A missing list is no error at this point; validate() later refuses a device that ends up without
// accounts.
void readAccounts(Reader &r, QList<Account> *accounts)
{
    const QJsonValue v = r.value("accounts");
    if (v.isUndefined())
        return;
    if (!v.isArray()) {
        r.fail(QStringLiteral("\"accounts\" must be a list"));
        return;
    }
    int i = 0;
    for (const QJsonValue &item : v.toArray()) {
        // Shares the error text of r, so a bad account also turns r.ok() false. Messages count
        // accounts from 0, but channels and LAN cameras from 1.
        Reader a(item.toObject(), r.where() + QStringLiteral(" account %1").arg(i++), r.error());
        if (!item.isObject()) {
            a.fail(QStringLiteral("must be an object"));
            return;
        }
        a.checkKeys({QStringLiteral("user"), QStringLiteral("password")});
        Account account;
        a.text("user", &account.user, true);
        a.text("password", &account.password, true);
        if (a.ok() && account.user.isEmpty())
            a.fail(QStringLiteral("the user name is empty"));
        accounts->append(account);
    }
}

// The cameras an NVR's LAN search finds; loopback addresses only.
void readLanCameras(Reader &r, DeviceSpec *d)
{
    const QJsonValue v = r.value("lanCameras");
    if (v.isUndefined())
        return;
    // Set as soon as the key exists, so that an empty list can be told from no list at all.
    d->lanCamerasGiven = true;
    if (!v.isArray()) {
        r.fail(QStringLiteral("\"lanCameras\" must be a list"));
        return;
    }
    int i = 0;
    for (const QJsonValue &item : v.toArray()) {
        // An entry that is not an object reads as an empty object and then fails on the required
        // ip.
        Reader c(item.toObject(), r.where() + QStringLiteral(" LAN camera %1").arg(++i), r.error());
        c.checkKeys({QStringLiteral("ip"), QStringLiteral("protocol"), QStringLiteral("name"), QStringLiteral("user"),
                     QStringLiteral("password"), QStringLiteral("ctrlPort"), QStringLiteral("serial"),
                     QStringLiteral("mac"), QStringLiteral("netmask"), QStringLiteral("gateway"),
                     QStringLiteral("version"), QStringLiteral("onvifToo")});
        LanCameraSpec cam;
        c.text("ip", &cam.ip, true);
        c.text("protocol", &cam.protocol);
        c.text("name", &cam.name);
        c.text("user", &cam.user);
        c.text("password", &cam.password);
        c.number("ctrlPort", &cam.ctrlPort, 0, 65535);
        c.text("serial", &cam.serial);
        c.text("mac", &cam.mac);
        c.text("netmask", &cam.netmask);
        c.text("gateway", &cam.gateway);
        c.text("version", &cam.version);
        c.flag("onvifToo", &cam.onvifToo);
        if (c.ok() && !cam.ip.startsWith(QLatin1String("127.")))
            c.fail(QStringLiteral("ip must be a loopback address"));
        // A protocol left out is tested as well, with the default of LanCameraSpec, so that
        // default has to be one of these two names.
        if (c.ok() && cam.protocol != QLatin1String("HRX") && cam.protocol != QLatin1String("ONVIF"))
            c.fail(QStringLiteral("protocol must be HRX or ONVIF"));
        d->lanCameras.append(cam);
    }
}

// Accepts two forms: a plain number, which generates that many cameras, or a list that describes
// them one by one. Whether the device may have channels at all depends on its kind and is left to
// validate().
void readChannels(Reader &r, DeviceSpec *d)
{
    const QJsonValue v = r.value("channels");
    if (v.isUndefined())
        return;
    if (v.isDouble()) {
        int count = 0;
        // A bad count leaves the value at 0, so the loop adds nothing and only the error remains.
        r.number("channels", &count, 0, kMaxChannels);
        for (int i = 0; i < count; ++i) {
            ChannelSpec c;
            // The last part runs from 101 for the first channel to 228 for channel 128, the
            // highest allowed, and so stays a valid IPv4 number. Raising kMaxChannels above 155
            // would break that.
            c.ipAddress = QStringLiteral("192.168.1.%1").arg(101 + i);
            c.name = QStringLiteral("Camera %1").arg(i + 1);
            c.password = QStringLiteral("724063");
            d->channels.append(c);
        }
        return;
    }
    if (!v.isArray()) {
        r.fail(QStringLiteral("\"channels\" must be a count or a list"));
        return;
    }
    const QJsonArray list = v.toArray();
    if (list.size() > kMaxChannels) {
        r.fail(QStringLiteral("at most %1 channels").arg(kMaxChannels));
        return;
    }
    int i = 0;
    for (const QJsonValue &item : list) {
        Reader c(item.toObject(), r.where() + QStringLiteral(" channel %1").arg(i + 1), r.error());
        if (!item.isObject()) {
            c.fail(QStringLiteral("must be an object"));
            return;
        }
        c.checkKeys({QStringLiteral("ip"), QStringLiteral("protocol"), QStringLiteral("name"),
                     QStringLiteral("user"), QStringLiteral("password"), QStringLiteral("ctrlPort"),
                     QStringLiteral("online")});
        ChannelSpec ch;
        // Set before the reads so that a name in the document replaces it; a channel without one
        // is still numbered by its place in the list.
        ch.name = QStringLiteral("Camera %1").arg(i + 1);
        c.text("ip", &ch.ipAddress);
        c.text("protocol", &ch.protocol);
        c.text("name", &ch.name);
        c.text("user", &ch.user);
        c.text("password", &ch.password);
        c.number("ctrlPort", &ch.ctrlPort, 0, 65535);
        c.flag("online", &ch.online);
        if (c.ok() && ch.protocol != QLatin1String("HRX") && ch.protocol != QLatin1String("ONVIF")
            && ch.protocol != QLatin1String("RTSP"))
            c.fail(QStringLiteral("protocol must be HRX, ONVIF or RTSP"));
        d->channels.append(ch);
        ++i;
    }
}

void readConfig(Reader &r, DeviceSpec *d)
{
    const QJsonValue v = r.value("config");
    if (v.isUndefined())
        return;
    if (!v.isObject()) {
        r.fail(QStringLiteral("\"config\" must map command codes to documents"));
        return;
    }
    const QJsonObject map = v.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool ok = false;
        const int code = it.key().toInt(&ok);
        // Keys are decimal codes from 1 to 16777215: "3500" is accepted, "0", "abc" and "0xDAC"
        // are not. The value has to be a JSON text even if it holds a structured document; it is
        // stored as UTF-8 bytes without a look at its content.
        if (!ok || code <= 0 || code > 0xFFFFFF || !it.value().isString()) {
            r.fail(QStringLiteral("config entry \"%1\" needs a command code and a text").arg(it.key()));
            return;
        }
        d->config.insert(code, it.value().toString().toUtf8());
    }
}

// Reads on after most errors, because the Reader keeps only the first one. *d may therefore be
// half filled, and only a true result makes it usable. Rules that involve other devices wait for
// validate().
bool readDevice(const QJsonValue &value, int index, DeviceSpec *d, QString *error)
{
    Reader r(value.toObject(), QStringLiteral("device %1").arg(index), error);
    if (!value.isObject()) {
        r.fail(QStringLiteral("must be an object"));
        return false;
    }
    r.checkKeys({QStringLiteral("id"), QStringLiteral("kind"), QStringLiteral("address"),
                 QStringLiteral("port"), QStringLiteral("accounts"), QStringLiteral("serial"),
                 QStringLiteral("cloudId"), QStringLiteral("model"), QStringLiteral("kernelVersion"),
                 QStringLiteral("fileSystemVersion"), QStringLiteral("fileSystemId"),
                 QStringLiteral("softwareVersion"), QStringLiteral("capabilities"),
                 QStringLiteral("funcCodes"), QStringLiteral("mac"), QStringLiteral("netmask"),
                 QStringLiteral("gateway"), QStringLiteral("name"), QStringLiteral("dualLens"), QStringLiteral("audio"),
                 QStringLiteral("ipcType"), QStringLiteral("devMType"), QStringLiteral("devType"),
                 QStringLiteral("devSubType"), QStringLiteral("channels"), QStringLiteral("config"),
                 QStringLiteral("ptz"), QStringLiteral("lanCameras")});
    r.text("id", &d->id, true);
    QString kind;
    r.text("kind", &kind, true);
    if (r.ok() && !parseKind(kind, &d->kind))
        r.fail(QStringLiteral("kind \"%1\" is not camera, nvr, videoServer or decoder").arg(kind));
    r.text("address", &d->address, true);
    // Read through an int because number() writes ints; its range check makes the cast to 16 bits
    // lossless. A port of 0, or none at all, leaves the choice to effectivePort().
    int port = 0;
    r.number("port", &port, 0, 65535);
    d->port = static_cast<quint16>(port);
    readAccounts(r, &d->accounts);
    r.text("serial", &d->serial);
    r.text("cloudId", &d->cloudId);
    r.text("model", &d->model);
    r.text("kernelVersion", &d->kernelVersion);
    r.text("fileSystemVersion", &d->fileSystemVersion);
    r.text("fileSystemId", &d->fileSystemId);
    r.text("softwareVersion", &d->softwareVersion);
    r.text("capabilities", &d->capabilities);
    r.text("funcCodes", &d->funcCodes);
    r.text("mac", &d->mac);
    r.text("netmask", &d->netmask);
    r.text("gateway", &d->gateway);
    r.text("name", &d->name);
    r.flag("dualLens", &d->dualLens);
    r.flag("audio", &d->audio);
    r.number("ipcType", &d->ipcType, 0, 1 << 30);
    r.number("devMType", &d->devMType, 0, 1 << 30);
    // The default depends on the kind, so it has to be set after parseKind() and before the next
    // read, which replaces it when the document gives a devType.
    d->devType = d->kind == DeviceKind::Nvr ? 200 : 100;
    r.number("devType", &d->devType, 0, 1 << 30);
    r.number("devSubType", &d->devSubType, 0, 1 << 30);
    readChannels(r, d);
    readLanCameras(r, d);
    readConfig(r, d);
    // Works on the shared error text, so a message written there makes the r.ok() below false.
    // After an earlier error the call is left out.
    if (r.ok())
        PtzSpec::fromJson(r.value("ptz"), r.where(), &d->ptz, error);
    if (d->name.isEmpty())
        d->name = d->id;
    return r.ok();
}

bool readRecordings(const QJsonValue &value, Scenario *s, QString *error)
{
    Reader r(value.toObject(), QStringLiteral("recordings"), error);
    if (!value.isObject()) {
        r.fail(QStringLiteral("must be an object"));
        return false;
    }
    r.checkKeys({QStringLiteral("days"), QStringLiteral("segments")});
    r.number("days", &s->recordingDays, 0, 366);
    r.textList("segments", &s->recordingSegments);
    QString why;
    // The segments are parsed here only to test them: the resulting map is dropped and the texts
    // are kept. An empty map means failure, with the reason in why. An empty list is not tested.
    if (r.ok() && !s->recordingSegments.isEmpty()
        && DeviceRecordings::dayFromSegments(s->recordingSegments, &why).isEmpty())
        r.fail(why);
    return r.ok();
}

bool readPlatform(const QJsonValue &value, PlatformSpec *p, QString *error)
{
    Reader r(value.toObject(), QStringLiteral("platform"), error);
    if (!value.isObject()) {
        r.fail(QStringLiteral("must be an object"));
        return false;
    }
    r.checkKeys({QStringLiteral("enabled"), QStringLiteral("address"), QStringLiteral("port"),
                 QStringLiteral("accounts")});
    r.flag("enabled", &p->enabled);
    r.text("address", &p->address);
    // Starts from the current port, so that a missing key writes the same value back instead of 0.
    int port = p->port;
    r.number("port", &port, 0, 65535);
    p->port = static_cast<quint16>(port);
    const QJsonValue accounts = r.value("accounts");
    if (!accounts.isUndefined() && !accounts.isArray())
        r.fail(QStringLiteral("\"accounts\" must be a list"));
    int i = 0;
    // toArray() gives an empty array for a missing or wrongly typed value, so the loop does not
    // run in either case.
    for (const QJsonValue &item : accounts.toArray()) {
        Reader a(item.toObject(), QStringLiteral("platform account %1").arg(i++), error);
        if (!item.isObject()) {
            a.fail(QStringLiteral("must be an object"));
            break;
        }
        a.checkKeys({QStringLiteral("user"), QStringLiteral("password"), QStringLiteral("owns"),
                     QStringLiteral("shared"), QStringLiteral("sharePermissions"),
                     QStringLiteral("permissions"), QStringLiteral("loginResult"), QStringLiteral("shareNotice")});
        PlatformAccount account;
        a.text("user", &account.user, true);
        a.text("password", &account.password, true);
        a.textList("owns", &account.owned);
        a.textList("shared", &account.shared);
        a.text("sharePermissions", &account.sharePermissions);
        const QJsonValue permissions = a.value("permissions");
        if (!permissions.isUndefined() && !permissions.isObject())
            a.fail(QStringLiteral("\"permissions\" must map device ids to texts"));
        // Empty as well when the key is missing or of the wrong type, so no permissions are added
        // then.
        const QJsonObject byDevice = permissions.toObject();
        for (auto it = byDevice.constBegin(); it != byDevice.constEnd(); ++it) {
            if (!it.value().isString()) {
                a.fail(QStringLiteral("\"permissions\" of \"%1\" must be a text").arg(it.key()));
                break;
            }
            account.devicePermissions.insert(it.key(), it.value().toString());
        }
        a.number("loginResult", &account.loginResult, -255, 0);
        a.flag("shareNotice", &account.shareNotice);
        p->accounts.append(account);
    }
    return r.ok();
}

// Takes IPv4 literals only: a host name such as localhost is not looked up and fails, and so does
// an IPv6 address.
bool isLoopback(const QString &address)
{
    QHostAddress a;
    if (!a.setAddress(address) || a.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    // The top byte decides: 0x7F000001 shifted right by 24 bits leaves 0x7F, which is 127. The
    // whole 127 block passes, so devices can share a port number by using different addresses.
    return (a.toIPv4Address() >> 24) == 127;
}

} // namespace

QString deviceKindName(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Camera: return QStringLiteral("camera");
    case DeviceKind::Nvr: return QStringLiteral("nvr");
    case DeviceKind::VideoServer: return QStringLiteral("videoServer");
    case DeviceKind::Decoder: return QStringLiteral("decoder");
    }
    // Reached only by a value outside the enum, for instance one made by a cast.
    return QString();
}

// Port 0 stands for the default of the kind. Code that compares or reports endpoints needs this
// value and not the raw port, as validate() does.
quint16 DeviceSpec::effectivePort() const
{
    if (port != 0)
        return port;
    return kind == DeviceKind::Nvr ? 555 : 8091;
}

// For an NVR this is the length of the channel list, which validate() keeps above 0. Other kinds
// count their lenses, so a dual-lens camera gives 2.
int DeviceSpec::streamChannelCount() const
{
    if (kind == DeviceKind::Nvr)
        return channels.size();
    return dualLens ? 2 : 1;
}

// The pointer leads into the devices list and is good only until that list changes; null means
// there is no such id. Since validate() refuses repeated ids, the first match is the only one in a
// checked scenario.
const DeviceSpec *Scenario::device(const QString &id) const
{
    for (const DeviceSpec &d : devices) {
        if (d.id == id)
            return &d;
    }
    return nullptr;
}

const DeviceSpec *Scenario::deviceByCloudId(const QString &cloudId) const
{
    // Devices without a cloud id hold an empty one, so without this test an empty search text
    // would return the first of them.
    if (cloudId.isEmpty())
        return nullptr;
    for (const DeviceSpec &d : devices) {
        if (d.cloudId == cloudId)
            return &d;
    }
    return nullptr;
}

// Stops at the first broken rule and describes it in *error, which must not be null here. On
// success *error is not touched, so the result has to be read from the return value.
bool Scenario::validate(QString *error) const
{
    QSet<QString> ids, endpoints, clouds, serials;
    for (const DeviceSpec &d : devices) {
        const QString where = QStringLiteral("device \"%1\": ").arg(d.id);
        if (d.id.isEmpty()) {
            *error = QStringLiteral("a device has no id");
            return false;
        }
        if (ids.contains(d.id)) {
            *error = where + QStringLiteral("the id is used twice");
            return false;
        }
        ids.insert(d.id);
        if (!isLoopback(d.address)) {
            *error = where + QStringLiteral("address \"%1\" is not an IPv4 address in 127.0.0.0/8").arg(d.address);
            return false;
        }
        // Built from the effective port, so a camera without a port and another one with port 8091
        // clash when they share an address.
        const QString endpoint = d.address + QLatin1Char(':') + QString::number(d.effectivePort());
        if (endpoints.contains(endpoint)) {
            *error = where + QStringLiteral("%1 is taken by another device").arg(endpoint);
            return false;
        }
        endpoints.insert(endpoint);
        if (d.accounts.isEmpty()) {
            *error = where + QStringLiteral("needs at least one account");
            return false;
        }
        // Counts UTF-8 bytes, not characters: 16 letters "é" take 32 bytes and are refused, while
        // 31 plain ASCII letters pass.
        if (d.serial.toUtf8().size() > 31) {
            *error = where + QStringLiteral("the serial number is longer than 31 bytes");
            return false;
        }
        // Empty serial numbers stay out of the set, so several devices may go without one.
        if (!d.serial.isEmpty()) {
            if (serials.contains(d.serial)) {
                *error = where + QStringLiteral("serial number \"%1\" is used twice").arg(d.serial);
                return false;
            }
            serials.insert(d.serial);
        }
        if (!d.cloudId.isEmpty()) {
            if (clouds.contains(d.cloudId) || d.cloudId.contains(QLatin1String("-CH-"))) {
                *error = where + QStringLiteral("cloud id \"%1\" is used twice or holds \"-CH-\"").arg(d.cloudId);
                return false;
            }
            clouds.insert(d.cloudId);
        }
        if (d.dualLens && d.kind != DeviceKind::Camera) {
            *error = where + QStringLiteral("only cameras can be dual-lens");
            return false;
        }
        if (d.kind == DeviceKind::Nvr && d.channels.isEmpty()) {
            *error = where + QStringLiteral("an NVR needs at least one channel");
            return false;
        }
        if (d.kind != DeviceKind::Nvr && !d.channels.isEmpty()) {
            *error = where + QStringLiteral("only NVRs have a channel list");
            return false;
        }
    }
    // A disabled platform may hold any address. An enabled one needs a port of its own, because 0
    // has no default here as it has for devices.
    if (platform.enabled) {
        if (!isLoopback(platform.address) || platform.port == 0) {
            *error = QStringLiteral("platform: address \"%1\" port %2 is not a loopback endpoint")
                         .arg(platform.address).arg(platform.port);
            return false;
        }
        // Has to come after the device loop, since only then does the set hold the endpoints of
        // the whole list.
        if (endpoints.contains(platform.address + QLatin1Char(':') + QString::number(platform.port))) {
            *error = QStringLiteral("platform: its endpoint is taken by a device");
            return false;
        }
    }
    if (discovery.enabled && !isLoopback(discovery.address)) {
        *error = QStringLiteral("discovery: address \"%1\" is not in 127.0.0.0/8").arg(discovery.address);
        return false;
    }
    QSet<QString> users;
    for (const PlatformAccount &a : platform.accounts) {
        if (a.user.isEmpty() || users.contains(a.user)) {
            *error = QStringLiteral("platform account \"%1\": empty or used twice").arg(a.user);
            return false;
        }
        users.insert(a.user);
        // Runs even while the platform is disabled. Owned, shared and permission ids all have to
        // name a device from the list, and that device needs a cloud id.
        for (const QString &id : a.owned + a.shared + a.devicePermissions.keys()) {
            const DeviceSpec *d = device(id);
            if (!d) {
                *error = QStringLiteral("platform account \"%1\": no device \"%2\"").arg(a.user, id);
                return false;
            }
            if (d->cloudId.isEmpty()) {
                *error = QStringLiteral("platform account \"%1\": device \"%2\" has no cloud id").arg(a.user, id);
                return false;
            }
        }
    }
    return true;
}

// Rewrites the addresses in place without calling validate() again, so the given function has to
// keep them in the loopback block and must not move two endpoints onto one. The ips of LAN cameras
// and channels are not passed through it.
void Scenario::mapAddresses(const std::function<QString(const QString &)> &map)
{
    for (DeviceSpec &d : devices)
        d.address = map(d.address);
    platform.address = map(platform.address);
    discovery.address = map(discovery.address);
}

// Collects everything in a local Scenario and assigns it to *out as the last step, so a failed
// call leaves *out as it was. The error pointer may be null here, unlike in validate().
bool Scenario::fromJson(const QByteArray &json, Scenario *out, QString *error, const QString &baseDir)
{
    QString dummy;
    if (!error)
        error = &dummy;
    // Any text counts as a failure for Reader::ok(), so a message left over from an earlier call
    // would make this one fail.
    error->clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (doc.isNull()) {
        *error = QStringLiteral("not valid JSON at offset %1: %2")
                     .arg(parseError.offset).arg(parseError.errorString());
        return false;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("the scenario must be a JSON object");
        return false;
    }
    const QJsonObject root = doc.object();
    Reader r(root, QStringLiteral("scenario"), error);
    // The "comment" key is accepted but not read; it gives authors a place for notes, which JSON
    // has no syntax for.
    r.checkKeys({QStringLiteral("devices"), QStringLiteral("platform"), QStringLiteral("fixtures"),
                 QStringLiteral("discovery"), QStringLiteral("ephemeralPorts"), QStringLiteral("realisticVideo"),
                 QStringLiteral("comment"), QStringLiteral("recordings")});
    Scenario s;
    r.flag("ephemeralPorts", &s.ephemeralPorts);
    r.flag("realisticVideo", &s.realisticVideo);
    QString fixtures;
    r.text("fixtures", &fixtures);
    // A relative folder counts from baseDir, or from the working directory if that is empty; an
    // absolute path is kept. Without a text fixtureDir keeps its default.
    if (!fixtures.isEmpty())
        s.fixtureDir = QDir(baseDir.isEmpty() ? QDir::currentPath() : baseDir).absoluteFilePath(fixtures);
    const QJsonValue devices = root.value(QLatin1String("devices"));
    if (r.ok() && !devices.isArray())
        r.fail(QStringLiteral("\"devices\" must be a list"));
    int i = 0;
    // A device that failed is not appended, and its error ends the loop on the next round.
    // Messages count devices from 0.
    for (const QJsonValue &v : devices.toArray()) {
        if (!r.ok())
            break;
        DeviceSpec d;
        if (readDevice(v, i++, &d, error))
            s.devices.append(d);
    }
    if (r.ok() && root.contains(QLatin1String("platform")))
        readPlatform(root.value(QLatin1String("platform")), &s.platform, error);
    if (r.ok() && root.contains(QLatin1String("discovery"))) {
        const QJsonValue v = root.value(QLatin1String("discovery"));
        Reader d(v.toObject(), QStringLiteral("discovery"), error);
        if (!v.isObject())
            d.fail(QStringLiteral("must be an object"));
        d.checkKeys({QStringLiteral("enabled"), QStringLiteral("address"), QStringLiteral("port")});
        d.flag("enabled", &s.discovery.enabled);
        d.text("address", &s.discovery.address);
        int port = s.discovery.port;
        d.number("port", &port, 0, 65535);
        s.discovery.port = static_cast<quint16>(port);
    }
    if (r.ok() && root.contains(QLatin1String("recordings")))
        readRecordings(root.value(QLatin1String("recordings")), &s, error);
    // Catches failures of the platform, discovery and recordings blocks too, whose results are not
    // tested above: they wrote to the same error text. validate() then sees only completely read
    // data.
    if (!r.ok() || (error && !error->isEmpty()))
        return false;
    if (!s.validate(error))
        return false;
    *out = s;
    return true;
}

bool Scenario::fromFile(const QString &path, Scenario *out, QString *error)
{
    // A real string is needed even if the caller wants no message, because the path is put in
    // front of the text further down.
    QString dummy;
    if (!error)
        error = &dummy;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // Tested before readAll(), so an oversized file is not loaded. Exactly 4194304 bytes still
    // pass.
    if (file.size() > kMaxScenarioBytes) {
        *error = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(kMaxScenarioBytes);
        return false;
    }
    // Hands over the folder of the file itself, so a relative "fixtures" path means the same place
    // whatever the working directory is.
    if (!fromJson(file.readAll(), out, error, QFileInfo(path).absolutePath())) {
        *error = path + QStringLiteral(": ") + *error;
        return false;
    }
    return true;
}

QString defaultFixtureDir()
{
    return QStringLiteral(DEVSIM_SOURCE_DIR "/fixtures");
}

QString defaultScenarioPath()
{
    return QStringLiteral(DEVSIM_SOURCE_DIR "/scenarios/default.json");
}

} // namespace devsim
