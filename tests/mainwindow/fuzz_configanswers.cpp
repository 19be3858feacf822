// Fuzz target: arbitrary bytes as the device answers the main window reads
// itself. The first byte picks the answer (207 aging time, 1012 version of a
// camera or an NVR, 1019 and 3000 serial number, 1700 function codes, 1020
// capabilities of a camera or an NVR record, SystemConfigString); the rest
// is its text.
#include "configanswers.h"
#include "devinfo.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const QByteArray text = fuzzsupport::text(data + 1, size - 1);
    switch (data[0] % 9) {
    case 0:
        ConfigAnswers::agingText(ConfigAnswers::agingTimeQuery(text));
        break;
    case 1:
    case 2:
        ConfigAnswers::parseVersion(data[0] % 9 == 1 ? DeviceKindIpc : DeviceKindNvr, text);
        break;
    case 3:
    case 4: {
        QByteArray serial;
        ConfigAnswers::parseSerialNumber(data[0] % 9 == 3 ? 1019 : 3000, text, &serial);
        break;
    }
    case 5: {
        QStringList codes;
        ConfigAnswers::parseFuncCodes(text, &codes);
        break;
    }
    case 6:
    case 7: {
        DRV_DEV_INFO record;
        record.kind = data[0] % 9 == 6 ? DeviceKindIpc : DeviceKindNvr;
        ConfigAnswers::applyCapabilityFlags(&record, text);
        DRV_DEV_INFO lens;
        ConfigAnswers::copyLensCapabilityFlags(&lens, &record);
        break;
    }
    default:
        ConfigAnswers::systemConfigString(text);
        break;
    }
    return 0;
}
