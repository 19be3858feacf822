/*
 * Keeps a record of capability flags per device and fills it from two answers. parseSystemConfig
 * searches the capability string for known keys and may request the algorithm list, whose answer
 * parseAlgorithmList reads. One key table drives both the search and the lookup by name. Flags
 * accumulate in the record: parsing again does not reset those set earlier.
 */
#include "devicecapability.h"

#include <dravik.h>

#include <QDomDocument>
#include <QDomElement>

#include <cstring>
#include <mutex>

namespace {

struct CapabilityKey
{
    const char *key;
    uint8_t DeviceCapability::*flag;
};

#define PAVOLEN_CAPABILITY_ENTRY(key) {#key, &DeviceCapability::key},
// Expanded from the same key list as the struct's flags, so a key added there gets its member and
// its table entry together, in search order.
constexpr CapabilityKey kKeys[] = {PAVOLEN_CAPABILITY_KEYS(PAVOLEN_CAPABILITY_ENTRY)};
#undef PAVOLEN_CAPABILITY_ENTRY

constexpr int kAlgorithmList = 1428;

// The answer wrapped in one root, so a list of elements parses; a parse
// error leaves the document empty.
QDomElement wrappedRoot(const char *text, QDomDocument *doc)
{
    // The added root lets several top-level elements parse as one document. If parsing fails the
    // root is null, the callers' loops do not run, and they still return 0 with no flag changed.
    doc->setContent(QStringLiteral("<MESSAGE_BODY>") + QString::fromUtf8(text) + QStringLiteral("</MESSAGE_BODY>"));
    return doc->documentElement();
}

} // namespace

int DeviceCapability::keyCount()
{
    return int(sizeof(kKeys) / sizeof(kKeys[0]));
}

uint8_t *DeviceCapability::flag(const char *key)
{
    return const_cast<uint8_t *>(static_cast<const DeviceCapability *>(this)->flag(key));
}

const uint8_t *DeviceCapability::flag(const char *key) const
{
    for (const CapabilityKey &k : kKeys) {
        if (std::strcmp(k.key, key) == 0)
            return &(this->*k.flag);
    }
    // These five flags start at 1 and are not keys a device sends, so they are missing from kKeys
    // and need their own table.
    static const struct {
        const char *key;
        uint8_t DeviceCapability::*flag;
    } kCleared[] = {{"ddns", &DeviceCapability::ddns},
                    {"adsl", &DeviceCapability::adsl},
                    {"platform", &DeviceCapability::platform},
                    {"record", &DeviceCapability::record},
                    {"log", &DeviceCapability::log}};
    for (const auto &k : kCleared) {
        if (std::strcmp(k.key, key) == 0)
            return &(this->*k.flag);
    }
    return nullptr;
}

int DeviceCapability::parseSystemConfig(int64_t handle, const char *text)
{
    if (!text)
        return -1;
    // Stored before the search because the algorithm list request below uses it.
    loginHandle = handle;
    QDomDocument doc;
    const QDomElement root = wrappedRoot(text, &doc);
    for (QDomElement param = root.firstChildElement(QStringLiteral("RESPONSE_PARAM")); !param.isNull();
         param = param.nextSiblingElement(QStringLiteral("RESPONSE_PARAM"))) {
        const QByteArray config = param.attribute(QStringLiteral("SystemConfigString")).toUtf8();
        for (const CapabilityKey &k : kKeys) {
            // A substring match means "no_picture_capture" also matches picture_capture. The
            // result is still 0, because picture_capture comes earlier in the key list and is
            // cleared when the longer key is reached. Likewise SUPER_STARLIGHT_ADD follows
            // BASE_STARLIGHT_ADD, so level 2 wins when both are present; reordering the list would
            // change this.
            if (!config.contains(k.key))
                continue;
            this->*k.flag = 1;
            if (k.flag == &DeviceCapability::no_picture_capture)
                picture_capture = 0;
            else if (k.flag == &DeviceCapability::no_ddns)
                ddns = 0;
            else if (k.flag == &DeviceCapability::no_adsl)
                adsl = 0;
            else if (k.flag == &DeviceCapability::no_platform)
                platform = 0;
            else if (k.flag == &DeviceCapability::no_record)
                record = 0;
            else if (k.flag == &DeviceCapability::no_log)
                log = 0;
            else if (k.flag == &DeviceCapability::BASE_STARLIGHT_ADD)
                starlightLevel = 1;
            else if (k.flag == &DeviceCapability::SUPER_STARLIGHT_ADD)
                starlightLevel = 2;
            else if (k.flag == &DeviceCapability::SupportAlgorithmService)
                QX_Loc_GetDVRConfig(loginHandle, kAlgorithmList, 0, nullptr, 0, nullptr, -1);
        }
    }
    return 0;
}

int DeviceCapability::parseAlgorithmList(int64_t handle, const char *text)
{
    if (!text)
        return -1;
    loginHandle = handle;
    QDomDocument doc;
    const QDomElement root = wrappedRoot(text, &doc);
    for (QDomElement list = root.firstChildElement(QStringLiteral("Algorithms")); !list.isNull();
         list = list.nextSiblingElement(QStringLiteral("Algorithms"))) {
        for (QDomElement ls = list.firstChildElement(QStringLiteral("ls")); !ls.isNull();
             ls = ls.nextSiblingElement(QStringLiteral("ls"))) {
            // If a child element is repeated the last one counts; a missing one gives an empty
            // text and so no match.
            const QString id = ls.lastChildElement(QStringLiteral("algorithmId")).text();
            const QString install = ls.lastChildElement(QStringLiteral("install")).text();
            if (id == QLatin1String("HA") && install == QLatin1String("1"))
                algorithmHAInstalled = 1;
        }
    }
    return 0;
}

QMap<int64_t, DeviceCapability> &deviceCapabilityMap()
{
    static std::once_flag once;
    static QMap<int64_t, DeviceCapability> *map = nullptr;
    // The lock covers creation only, not later access to the map. The map is never deleted, so it
    // stays usable while other static objects are destroyed at exit.
    std::call_once(once, [] { map = new QMap<int64_t, DeviceCapability>; });
    return *map;
}
