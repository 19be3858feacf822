// The network-side answers: 300 (every network section), 305 (wired LAN),
// 306 (Wi-Fi), 311 (DDNS), 314 (PPTP), 315 (P2P), 316 (GB28181), 650
// (platform access), 1026 (network status) and 1050 (Wi-Fi scan). Nothing
// here logs: these answers carry passwords and keys.
#include "remoteconfigstore.h"

#include "answerdocument.h"
#include "storefields.h"

using namespace storefields;
using answerdocument::hasAll;
using answerdocument::named;
using answerdocument::rootResult;

namespace {

// An answer made of one element whose attributes carry the values: -1 for
// another root; 0 otherwise, with the root returned only when it carries
// every attribute of its guard.
QDomElement guardedRoot(const char *text, const char *rootName, std::initializer_list<const char *> guard,
                        QDomDocument *doc, int *result)
{
    // The document belongs to the caller because the returned element is a handle into its tree,
    // which has to live until the caller has finished reading.
    const QDomElement root = answerdocument::root(text, rootName, doc);
    *result = root.isNull() ? -1 : 0;
    // A failed guard gives a null element while the result stays 0. For example, a LANConfig root
    // without Gateway makes parseLANConfig return 0 and leave the LAN members untouched.
    return !root.isNull() && hasAll(root, guard) ? root : QDomElement();
}

// WirelessEncrypt and its WEP and WPA children, as answers 300 and 306 carry
// them inside WIFIConfig.
void readWirelessEncrypt(RemoteConfigStore *store, const QDomElement &wifi)
{
    // The attributes of WirelessEncrypt are read first, then its children. A key child that is
    // absent leaves its own members alone, so WEP values can stay in the store after an answer
    // that carries WPA only.
    for (QDomNode n = wifi.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!named(n, "WirelessEncrypt"))
            continue;
        const QDomElement encrypt = n.toElement();
        read(store, encrypt, kWirelessEncrypt);
        for (QDomNode c = encrypt.firstChild(); !c.isNull(); c = c.nextSibling()) {
            if (named(c, "WEPEncrypt"))
                read(store, c.toElement(), kWep);
            else if (named(c, "WPAEncrypt"))
                read(store, c.toElement(), kWpa);
        }
    }
}

} // namespace

// Sections may come in any order and any number may be missing: each one found rewrites its own
// members, and the members of an absent section keep their values. There is no attribute guard
// here, unlike in the parsers of the single sections, so an attribute missing from a section that
// is present empties its member.
int RemoteConfigStore::parseNetworkConfig(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "NetworkConfig", &doc);
    if (const int result = rootResult(root))
        return result;
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // Comments and text between the sections are nodes too. They have no tag name to compare
        // and are passed over.
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        const QString tag = e.tagName();
        if (tag == QLatin1String("LANConfig")) {
            read(this, e, kLan);
        } else if (tag == QLatin1String("WIFIConfig")) {
            read(this, e, kWifi);
            readWirelessEncrypt(this, e);
        } else if (tag == QLatin1String("ADSLConfig")) {
            read(this, e, kAdsl);
        } else if (tag == QLatin1String("DDNSConfig")) {
            read(this, e, kDdns);
        } else if (tag == QLatin1String("UPNPConfig")) {
            read(this, e, kUpnp);
        } else if (tag == QLatin1String("G3Config")) {
            read(this, e, kG3);
        } else if (tag == QLatin1String("PPTPConfig")) {
            read(this, e, kPptp);
        } else if (tag == QLatin1String("P2PConfig")) {
            // Uses the table without the password. Reading through kP2pWithPassword would empty
            // m_Passwd_p2pc whenever the section has no Passwd, losing what answer 315 stored.
            read(this, e, kP2p);
        }
    }
    return 0;
}

int RemoteConfigStore::parseLANConfig(const char *text)
{
    QDomDocument doc;
    int result = 0;
    const QDomElement root = guardedRoot(text, "LANConfig", {"MacAddress", "Gateway"}, &doc, &result);
    if (!root.isNull())
        read(this, root, kLan);
    return result;
}

// Reads the root's own attributes, then walks its children twice: once inside readWirelessEncrypt
// and once here for PingWatchConfig, so the order of the children does not matter.
int RemoteConfigStore::parseWIFIConfig(const char *text)
{
    QDomDocument doc;
    int result = 0;
    const QDomElement root = guardedRoot(text, "WIFIConfig", {"MacAddress", "Version"}, &doc, &result);
    // A null root covers two cases: the wrong root, with -1, and a failed guard, with 0. The
    // children are not read in either case.
    if (root.isNull())
        return result;
    read(this, root, kWifi);
    readWirelessEncrypt(this, root);
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (named(n, "PingWatchConfig"))
            read(this, n.toElement(), kPingWatch);
    }
    return 0;
}

int RemoteConfigStore::parseDDNSConfig(const char *text)
{
    QDomDocument doc;
    int result = 0;
    const QDomElement root = guardedRoot(text, "DDNSConfig", {"Domain", "FreshInterval"}, &doc, &result);
    if (!root.isNull())
        read(this, root, kDdns);
    return result;
}

int RemoteConfigStore::parsePPTPConfig(const char *text)
{
    QDomDocument doc;
    int result = 0;
    const QDomElement root = guardedRoot(text, "PPTPConfig", {"Server", "MTU"}, &doc, &result);
    if (!root.isNull())
        read(this, root, kPptp);
    return result;
}

int RemoteConfigStore::parseP2PConfig(const char *text)
{
    QDomDocument doc;
    int result = 0;
    const QDomElement root = guardedRoot(text, "P2PConfig", {"Enable", "SyncTime"}, &doc, &result);
    if (!root.isNull()) {
        read(this, root, kP2pWithPassword);
        // The answer carries the password once, so the confirmation is copied from it to keep the
        // two equal. The copy has to come after the read, and it is skipped with it when the guard
        // fails.
        m_PasswdConfirm_p2pc = m_Passwd_p2pc;
    }
    return result;
}

// Enable is the whole guard. The other attributes may be absent, and their members then become
// empty.
int RemoteConfigStore::parseGB28181Config(const char *text)
{
    QDomDocument doc;
    int result = 0;
    const QDomElement root = guardedRoot(text, "GB28181", {"Enable"}, &doc, &result);
    if (!root.isNull())
        read(this, root, kGb28181);
    return result;
}

int RemoteConfigStore::parsePlatformConfig(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "PlatformConfig", &doc);
    if (const int result = rootResult(root))
        return result;
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (named(n, "HarluxConfig"))
            read(this, n.toElement(), kPlatform);
    }
    return 0;
}

int RemoteConfigStore::parseNetworkStatus(const char *text)
{
    // The wireless state is the last answer's alone: cleared whatever the
    // answer turns out to be.
    m_Present_rp_wn = false;
    // The texts of CLOUD are not cleared along with the flag, so the flag is what tells whether
    // they came from the last answer.
    m_Present_rp_cloud = false;
    clear(this, kWirelessNetwork);

    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "RESPONSE_PARAM", &doc);
    if (const int result = rootResult(root))
        return result;
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (named(n, "WIRE_NETWORK")) {
            // Writes the same members as LANConfig of answers 300 and 305, so a status answer
            // replaces the wired settings read earlier. IPType lands in m_DHCP_lanc.
            read(this, n.toElement(), kWireNetwork);
        } else if (named(n, "WIRELESS_NETWORK")) {
            // Set by the element being there, whatever its attributes hold. An empty
            // WIRELESS_NETWORK therefore counts as present with empty texts.
            m_Present_rp_wn = true;
            read(this, n.toElement(), kWirelessNetwork);
        } else if (named(n, "CLOUD")) {
            m_Present_rp_cloud = true;
            read(this, n.toElement(), kCloud);
        }
    }
    return 0;
}

int RemoteConfigStore::parseWifiApList(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "RESPONSE_PARAM", &doc);
    if (const int result = rootResult(root))
        return result;
    // Cleared only once the root is accepted: a refused answer keeps the previous scan, while an
    // accepted one without any WifiAp leaves the list empty.
    m_WifiApList.clear();
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!named(n, "WifiAp"))
            continue;
        const QDomElement e = n.toElement();
        // A new entry for each element, so nothing carries over from the access point before it.
        // An absent attribute gives an empty text, and the entry is still appended.
        WifiApEntry ap;
        assign(ap.Ssid, e.attribute(QStringLiteral("Ssid")));
        assign(ap.WirelessMode, e.attribute(QStringLiteral("WirelessMode")));
        assign(ap.AuthMode, e.attribute(QStringLiteral("AuthMode")));
        assign(ap.EncryptType, e.attribute(QStringLiteral("EncryptType")));
        assign(ap.Quality, e.attribute(QStringLiteral("Quality")));
        assign(ap.SignalLevel, e.attribute(QStringLiteral("SignalLevel")));
        assign(ap.NoiseLevel, e.attribute(QStringLiteral("NoiseLevel")));
        m_WifiApList.append(ap);
    }
    return 0;
}
