// Fuzz target: arbitrary bytes as the cloud platform's notices. The first
// byte picks the notice (8261 share permissions, 8243 data plan, 1020
// capabilities, 1112 network mode, the account's device list); the rest is
// its text or payload.
#include "clouddevicelist.h"
#include "fuzzsupport.h"
#include "pavolenevent.h"
#include "platformnotices.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const QByteArray text = fuzzsupport::text(data + 1, size - 1);
    switch (data[0] % 5) {
    case 0: {
        QList<PlatformNotices::SharePermission> entries;
        PlatformNotices::parseSharePermissions(text, &entries);
        for (const PlatformNotices::SharePermission &e : entries) {
            for (int channel = 1; channel <= 4; ++channel)
                PlatformNotices::channelShared(e, channel);
        }
        break;
    }
    case 1: {
        PlatformMsg msg;
        msg.type = 8243;
        msg.data = text;
        PlatformNotices::ComboInfo info;
        PlatformNotices::parseComboInfo(msg, &info);
        break;
    }
    case 2:
    case 3: {
        QByteArray devId;
        QByteArray value;
        bool hasValue = false;
        PlatformNotices::parseDevIdNotice(text, &devId, data[0] % 5 == 2 ? "SystemConfigString" : "NetWorkMode",
                                          &value, &hasValue);
        break;
    }
    default: {
        std::vector<CloudDeviceEntry> entries;
        QStringList errors;
        parseCloudDeviceList(text, &entries, &errors);
        break;
    }
    }
    return 0;
}
