// Fuzz target: arbitrary bytes as the NVR's answers of the channel
// management. The first byte picks the reader (3801 found camera, 3803
// channel list, 3809 address change, 3810 address changes, 2550 overlays,
// hexadecimal channel names); the rest is the answer's text.
#include "fuzzsupport.h"
#include "nvrchannelcommands.h"
#include "nvrchannelrecords.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const QByteArray text = fuzzsupport::text(data + 1, size - 1);
    switch (data[0] % 6) {
    case 0: {
        NvrCameraInfo camera = zeroRecord<NvrCameraInfo>();
        NvrChannelText::parseCamera(text, &camera);
        break;
    }
    case 1:
        for (const NvrChannelListEntry &e : NvrChannelText::parseChannelList(text))
            (void)e.address();
        break;
    case 2: {
        NvrIpChangeAnswer answer;
        NvrChannelText::parseIpChange(text, &answer);
        break;
    }
    case 3:
        NvrChannelText::parseIpChangeList(text);
        break;
    case 4:
        NvrChannelText::parseOverlays(text);
        break;
    default:
        NvrChannelText::fromHexName(text);
        NvrChannelText::bytesFromHex(text, 254);
        break;
    }
    return 0;
}
