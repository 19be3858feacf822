/*
 * Holds small helpers for pages that work on one NVR channel: they write the request text, look up
 * why a channel refuses settings, and fill fixed-size fields. A refusal stays an untranslated
 * literal until channelRefusalText is called.
 */
#include "nvrpagesupport.h"

#include "devinfo.h"
#include "deviceregistry.h"
#include "nvrchannelseams.h"

#include <QCoreApplication>

#include <cstring>

namespace nvrpage {

QByteArray channelRequest(int channel)
{
    const QByteArray id = channel == 255 ? QByteArray("0x") + QByteArray::number(channel, 16)
                                         : QByteArray::number(channel);
    return "<REQUEST_PARAM\r\nChannelId=\"" + id + "\"\r\n/>";
}

const char *channelRefusal(const DRV_DEV_INFO *nvr, int channel)
{
    DeviceRegistry *registry = NvrChannelSeams::registry();
    if (!nvr || !registry)
        return nullptr;
    DRV_DEV_INFO *record = nullptr;
    // The index counts from 0 but the key from 1, so index 0 looks up channel 1.
    registry->findDevice(channelKey(nvr, channel + 1), &record);
    if (!record)
        return nullptr;
    // Tested before the protocol, so an offline Onvif device is reported as offline.
    if (record->online != 1)
        return QT_TRANSLATE_NOOP("NvrChannelRefusal", "The device is not online");
    if (record->protocol == 1)
        return QT_TRANSLATE_NOOP("NvrChannelRefusal", "Onvif protocol access devices do not support channel setting functions");
    if (record->protocol == 2)
        return QT_TRANSLATE_NOOP("NvrChannelRefusal", "Rtsp protocol access devices do not support channel setting functions");
    return nullptr;
}

QString channelRefusalText(const char *refusal)
{
    return refusal ? QCoreApplication::translate("NvrChannelRefusal", refusal) : QString();
}

void copyField(char *field, int size, const QByteArray &value)
{
    std::memset(field, 0, size_t(size));
    // size must be at least 1; the last byte stays zero as terminator.
    int n = qMin(value.size(), size - 1);
    // Step back over a cut multi-byte sequence.
    if (n < value.size()) {
        // Looks at the first byte left out. With two three-byte characters and size 6, n goes from
        // 5 to 3 and one whole character is copied.
        while (n > 0 && (uchar(value.at(n)) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(field, value.constData(), size_t(n));
}

} // namespace nvrpage
