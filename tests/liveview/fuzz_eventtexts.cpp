// Fuzz target: arbitrary bytes as the texts a pane's stream and talk bring:
// the first byte picks the reader (event 6 talk audio format, platform
// answer 8198/8199 of a talk, event 76 stream status, the NVR's channel list
// as the device tree reads it); the rest is the text or payload.
#include "fuzzsupport.h"
#include "nvrchannellist.h"
#include "talkformat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const QByteArray text = fuzzsupport::text(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0: {
        TalkAudioFormat format;
        parseTalkAudioFormat(text.constData(), &format);
        break;
    }
    case 1: {
        TalkAnswer answer;
        parseTalkAnswer(text, &answer);
        break;
    }
    case 2: {
        bool hasFlag = false;
        QString flag;
        if (readStreamStatus(text, &hasFlag, &flag) && hasFlag)
            flag.trimmed().toInt();
        break;
    }
    default:
        parseNvrChannelList(text);
        break;
    }
    return 0;
}
