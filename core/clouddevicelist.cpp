/*
 * Turns the platform's XML device list into one entry per device. parseCloudDeviceList walks the
 * children of the document element and has parseDevice fill a fresh record from each Device
 * element. Neighbouring entries with the same base id are folded into one open run, which moves to
 * the output when another device begins or the input ends. An entry with text that does not fit is
 * reported and skipped, while malformed XML ends the walk but keeps what was read before it.
 */
#include "clouddevicelist.h"

#include <QXmlStreamReader>

namespace {

const char kChannelMark[] = "-CH-";
constexpr int kMaxDisplayNameBytes = 255;

// Cuts a display name to at most `limit` bytes without splitting a UTF-8
// sequence. Only display names are shortened; ids and credentials are refused.
QByteArray boundedDisplayName(const QByteArray &text, int limit)
{
    // Since the text is longer than the limit here, the byte at index `limit` exists. If it is a
    // continuation byte (10xxxxxx), the cut would fall inside a character, so `end` steps back to
    // that character's first byte and the whole character is dropped.
    if (text.size() <= limit)
        return text;
    int end = limit;
    while (end > 0 && (uchar(text.at(end)) & 0xC0) == 0x80)
        --end;
    return text.left(end);
}

// rawId keeps the channel mark that the record's id loses, and the caller needs it to recognise an
// NVR channel. A non-empty error means the entry must be left out.
struct ParsedDevice {
    std::unique_ptr<DRV_DEV_INFO> record;
    QByteArray rawId;
    QString error;
};

ParsedDevice parseDevice(QXmlStreamReader &xml)
{
    ParsedDevice parsed;
    parsed.record = std::make_unique<DRV_DEV_INFO>();
    DRV_DEV_INFO &r = *parsed.record;
    r.reset();
    r.kind = DeviceKindPlatformCamera; // until DevType says otherwise
    setFieldText(r.groupName, "Default");

    QByteArray devName;
    QByteArray groupText;
    // Keeps the first reason only; parsing goes on, so the reader still reaches the end of the
    // element.
    auto fail = [&parsed](const QString &why) {
        if (parsed.error.isEmpty())
            parsed.error = why;
    };

    while (xml.readNextStartElement()) {
        const QStringRef tag = xml.name();
        const QByteArray text = xml.readElementText(QXmlStreamReader::IncludeChildElements).toUtf8();
        if (tag == QLatin1String("DevId")) {
            parsed.rawId = text;
            // For "cam7-CH-3" both id fields become "cam7", while rawId stays "cam7-CH-3".
            const QByteArray base = cloudBaseId(text);
            if (!setFieldText(r.devId, base) || !setFieldText(r.serialId, base))
                fail(QStringLiteral("device id of %1 bytes does not fit").arg(base.size()));
        } else if (tag == QLatin1String("DevSN")) {
            if (!setFieldText(r.devSn, text))
                fail(QStringLiteral("device serial of %1 bytes does not fit").arg(text.size()));
        } else if (tag == QLatin1String("DevName")) {
            devName = text;
        } else if (tag == QLatin1String("DevGroupName")) {
            groupText = text;
        } else if (tag == QLatin1String("IsBinder")) {
            // Text other than "1" or "0" leaves the value that reset() gave.
            if (text == "1")
                r.isBinder = 1;
            else if (text == "0")
                r.isBinder = 0;
        } else if (tag == QLatin1String("NvrOnLine")) {
            r.nvrOnline = text == "1" ? 1 : 0;
        } else if (tag == QLatin1String("OnLine")) {
            r.online = text == "1" ? 1 : 0;
        } else if (tag == QLatin1String("LoginName")) {
            if (!setFieldText(r.userName, text))
                fail(QStringLiteral("log-in name does not fit"));
        } else if (tag == QLatin1String("LoginPassword")) {
            if (!setFieldText(r.password, text))
                fail(QStringLiteral("log-in password does not fit"));
        } else if (tag == QLatin1String("DevType")) {
            // The name is chosen at this point from the elements read so far: the group text for
            // an NVR, the device's own name for other kinds, and the id when that choice is empty.
            r.kind = deviceKindFromPlatformType(QString::fromUtf8(text));
            QByteArray shown = r.kind == DeviceKindPlatformNvr ? groupText : devName;
            if (shown.isEmpty())
                shown = fieldText(r.devId);
            setFieldText(r.name, boundedDisplayName(shown, kMaxDisplayNameBytes));
        } else if (tag == QLatin1String("DevSubType")) {
            r.devSubType = text.trimmed().toInt();
        } else if (tag == QLatin1String("feature")) {
            r.feature = text == "1" ? 1 : 0;
        }
    }
    // Reached with an empty name when, for example, the entry had no DevType.
    if (r.name[0] == '\0')
        setFieldText(r.name, fieldText(r.devId));
    if (r.devId[0] == '\0')
        fail(QStringLiteral("entry without a device id"));
    // A channel cannot be online through an NVR that is not. This waits until the loop has ended
    // because the two states may come in either order.
    if (r.kind == DeviceKindPlatformNvr && r.nvrOnline != 1)
        r.online = r.nvrOnline;
    return parsed;
}

void setChannelState(DRV_DEV_INFO &record, int index, int online)
{
    // States beyond the array are dropped without an error, so channelCount can be larger than the
    // number of states kept.
    if (index >= 0 && index < kChannelOnlineSize)
        record.channelOnline[index] = online ? '1' : '0';
}

} // namespace

QByteArray cloudBaseId(const QByteArray &rawId)
{
    // The first mark counts. An id that starts with the mark yields an empty base, and parseDevice
    // then refuses the entry.
    const int at = rawId.indexOf(kChannelMark);
    return at < 0 ? rawId : rawId.left(at);
}

bool parseCloudDeviceList(const QByteArray &text, std::vector<CloudDeviceEntry> *entries, QStringList *errors)
{
    // Entries are appended; what the caller's vector already holds stays.
    if (!entries)
        return false;
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement()) {
        if (errors)
            errors->append(QStringLiteral("device list: no document element"));
        return false;
    }

    CloudDeviceEntry run;
    QByteArray runBase;
    // Does nothing to the output when no run is open, so it can be called before each new device
    // and once more at the end.
    auto closeRun = [&]() {
        if (run.record)
            entries->push_back(std::move(run));
        run = CloudDeviceEntry();
        runBase.clear();
    };

    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("Device")) {
            xml.skipCurrentElement();
            continue;
        }
        ParsedDevice parsed = parseDevice(xml);
        if (xml.hasError())
            break; // a cut-off entry is not a device
        if (!parsed.error.isEmpty()) {
            if (errors)
                errors->append(QStringLiteral("device list entry left out: %1").arg(parsed.error));
            continue;
        }
        const QByteArray base = cloudBaseId(parsed.rawId);
        // Only neighbours are joined. Three entries x-CH-1, x-CH-2 and x-CH-3 give one record with
        // channelCount 3 and states at indexes 0 to 2; the index follows the position in the run,
        // not the number after the mark.
        if (run.record && base == runBase) {
            ++run.channelCount;
            setChannelState(*run.record, run.channelCount - 1, parsed.record->online);
            continue;
        }
        // Closing the run first keeps the output in the order of the list.
        closeRun();
        if (parsed.rawId.contains(kChannelMark)) {
            run.record = std::move(parsed.record);
            run.rawId = parsed.rawId;
            run.channelCount = 1;
            runBase = base;
            setChannelState(*run.record, 0, run.record->online);
        } else {
            CloudDeviceEntry single;
            single.record = std::move(parsed.record);
            single.rawId = parsed.rawId;
            entries->push_back(std::move(single));
        }
    }
    closeRun();

    if (xml.hasError()) {
        if (errors)
            errors->append(QStringLiteral("device list: %1 at line %2").arg(xml.errorString()).arg(xml.lineNumber()));
        return false;
    }
    return true;
}
