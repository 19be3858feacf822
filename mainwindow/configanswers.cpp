/*
 * Turns the answer texts of devices into outcomes, strings and record flags. The attribute readers
 * share one path: the text is parsed as XML, the document element is checked against an expected
 * name, and a null element stands for failure of either step. Values meant for fixed-width record
 * fields are cut to leave room for a terminator. Capability flags go another way: the raw bytes
 * are searched for key words without parsing, and a device's flags can then be copied to its lens
 * records.
 */
#include "configanswers.h"

#include "devinfo.h"

#include <QDomDocument>
#include <QDomElement>

namespace ConfigAnswers {

namespace {

// The document element of an answer, null when the text is not
// well-formed (an empty document).
QDomElement rootOf(const QByteArray &text)
{
    QDomDocument doc;
    if (!doc.setContent(QString::fromLatin1(text)))
        return QDomElement();
    return doc.documentElement();
}

// A null root has an empty tag name, so malformed text and an unexpected element both end in a
// null result.
QDomElement rootNamed(const QByteArray &text, const char *name)
{
    const QDomElement root = rootOf(text);
    return root.tagName() == QLatin1String(name) ? root : QDomElement();
}

QByteArray attributeBytes(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name)).toLatin1();
}

// Cuts a value to its field's width without its terminator.
QByteArray bounded(const QByteArray &value, int width)
{
    // A field of 32 bytes keeps at most 31; shorter values pass unchanged.
    return value.left(width - 1);
}

} // namespace

// One attribute at exactly "0" is enough for success, whatever the other holds: "0" with "57"
// gives ResetSucceeded, while "57" alone gives ResetFailed. When both are absent or empty there is
// no time to judge by, which counts as a failed query.
AgingOutcome agingTimeQuery(const QByteArray &text)
{
    const QDomElement root = rootNamed(text, "RESPONSE_PARAM");
    if (root.isNull())
        return AgingOutcome::QueryFailed;
    const bool hasA = root.hasAttribute(QStringLiteral("TSENSOR_TIME"));
    const bool hasB = root.hasAttribute(QStringLiteral("MAX_UPTIME"));
    const QString a = root.attribute(QStringLiteral("TSENSOR_TIME"));
    const QString b = root.attribute(QStringLiteral("MAX_UPTIME"));
    if ((hasA && a == QLatin1String("0")) || (hasB && b == QLatin1String("0")))
        return AgingOutcome::ResetSucceeded;
    if (!a.isEmpty() || !b.isEmpty())
        return AgingOutcome::ResetFailed;
    return AgingOutcome::QueryFailed;
}

const char *agingText(AgingOutcome outcome)
{
    switch (outcome) {
    case AgingOutcome::ResetSucceeded:
        return "Aging time reset succeed";
    case AgingOutcome::ResetFailed:
        return "Aging time reset failed";
    case AgingOutcome::QueryFailed:
        // Leaves the switch, so the last return also covers a value outside the enumeration.
        break;
    }
    return "Get aging time failed";
}

const char *factoryResetText(int result)
{
    if (result == 0)
        return "Factory reset succeed";
    if (result == -1)
        return "Factory reset failed(Failed to get the serial number)";
    return "Factory reset failed";
}

VersionInfo parseVersion(int32_t kind, const QByteArray &text)
{
    VersionInfo info;
    if (kind == DeviceKindIpc) {
        const QDomElement root = rootNamed(text, "RESPONSE_PARAM");
        if (root.isNull())
            return info;
        info.ok = true;
        // The model comes from FileSystemVersion, but only when KernelVersion is present too; ok
        // stays true without them.
        if (root.hasAttribute(QStringLiteral("KernelVersion")) && root.hasAttribute(QStringLiteral("FileSystemVersion"))) {
            info.model = attributeBytes(root, "FileSystemVersion");
            info.fileSystemId = attributeBytes(root, "FileSystemIdentify");
        }
    } else if (kind == DeviceKindNvr) {
        const QDomElement root = rootNamed(text, "SystemInfo");
        if (root.isNull())
            return info;
        info.ok = true;
        if (root.hasAttribute(QStringLiteral("ProductModel")))
            info.model = attributeBytes(root, "ProductModel");
        // A ProductModel of "N8" and a SoftwareVersion of "2.1" give "N8 2.1".
        if (root.hasAttribute(QStringLiteral("SoftwareVersion")))
            info.model += ' ' + attributeBytes(root, "SoftwareVersion");
    } else {
        // For other kinds the text is not looked at: the result is ok with empty texts.
        info.ok = true;
    }
    info.model = bounded(info.model, sizeof DRV_DEV_INFO::model);
    info.fileSystemId = bounded(info.fileSystemId, sizeof DRV_DEV_INFO::fileSystemId);
    return info;
}

// Every command other than 3000 is read as a camera answer. On false *serial keeps its old value;
// a null serial just checks the document element.
bool parseSerialNumber(int command, const QByteArray &text, QByteArray *serial)
{
    const QDomElement root = rootNamed(text, command == 3000 ? "SystemInfo" : "RESPONSE_PARAM");
    if (root.isNull())
        return false;
    if (serial)
        *serial = bounded(attributeBytes(root, "SerialNumber"), sizeof DRV_DEV_INFO::serialId);
    return true;
}

bool parseFuncCodes(const QByteArray &text, QStringList *codes)
{
    const QDomElement root = rootNamed(text, "RESPONSE_PARAM");
    if (root.isNull())
        return false;
    const QString value = root.attribute(QStringLiteral("FuncCode"));
    // Splitting an empty string would give a list with one empty code, hence the separate case.
    // "3,,7" gives "3", "" and "7".
    if (codes)
        *codes = value.isEmpty() ? QStringList() : value.split(QLatin1Char(','));
    return true;
}

QByteArray systemConfigString(const QByteArray &text)
{
    // A null element yields an empty attribute, so a failed parse needs no check of its own.
    return attributeBytes(rootNamed(text, "RESPONSE_PARAM"), "SystemConfigString");
}

void applyCapabilityFlags(DRV_DEV_INFO *record, const QByteArray &text)
{
    if (!record)
        return;
    const int32_t kind = record->kind;
    // The key must match in case and spelling. The last argument keeps a key from counting for the
    // wrong kind: a camera answer that contains Multiple_IP leaves multipleIp as it was.
    auto set = [&text](uint8_t &flag, const char *key, bool applies) {
        if (applies && text.contains(key))
            flag = 1;
    };
    const bool camera = kind == DeviceKindIpc;
    const bool nvr = kind == DeviceKindNvr;
    set(record->streamOnHrx, "stream_on_hrx", true);
    // The streams' threads store the audio flag from their headers as well.
    if (camera && text.contains("audio_support"))
        __atomic_store_n(&record->audioSupport, uint8_t(1), __ATOMIC_RELAXED);
    set(record->supportMaintainRestore, "support_maintian_restore", camera);
    set(record->gb28181Nvr, "GB28181_NVR", nvr);
    set(record->gb28181AlarmInput, "GB28181_ALARM_INPUT", nvr && text.contains("GB28181_NVR"));
    set(record->supportRtspAdd, "SupportRtspAdd", nvr);
    set(record->multipleIp, "Multiple_IP", nvr);
    set(record->agingDataReset, "AgingData_Reset", nvr);
    set(record->dateFormatV2, "DateFormat_V2", nvr);
    set(record->ptzOrbitLocusLocate, "Ptz_Orbit_Locus_Locate", true);
    set(record->iotPtzControl, "iot_ptz_control", true);
    set(record->iotPtz232Support, "iot_ptz_232_support", true);
}

void copyLensCapabilityFlags(DRV_DEV_INFO *lens, const DRV_DEV_INFO *device)
{
    if (!lens || !device)
        return;
    // Plain copies, so unlike applyCapabilityFlags this also clears a lens flag that is 0 on the
    // device.
    lens->streamOnHrx = device->streamOnHrx;
    // Atomic like the store in applyCapabilityFlags; relaxed order covers this byte alone, not the
    // fields around it.
    __atomic_store_n(&lens->audioSupport, uint8_t(device->hasAudio()), __ATOMIC_RELAXED);
    lens->supportMaintainRestore = device->supportMaintainRestore;
    lens->gb28181AlarmInput = device->gb28181AlarmInput;
    lens->multipleIp = device->multipleIp;
    lens->agingDataReset = device->agingDataReset;
    lens->dateFormatV2 = device->dateFormatV2;
    lens->ptzOrbitLocusLocate = device->ptzOrbitLocusLocate;
    lens->iotPtzControl = device->iotPtzControl;
    lens->iotPtz232Support = device->iotPtz232Support;
}

} // namespace ConfigAnswers
