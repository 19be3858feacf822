// Fuzz target: arbitrary bytes as a PTZ reply text (preset list, orbit and
// cruise routes, 3D-locate settings, watch position) and as one cruise line.
#include "fuzzsupport.h"
#include "ptzreplies.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::quiet();
    const QByteArray text = fuzzsupport::text(data, size);
    PtzLists lists;
    VEC_PTZPRESET presets;
    PtzReplyParser::parse(text.constData(), lists, presets);
    VEC_CRUISE_POINT points;
    PtzReplyParser::parseCruiseLine(text, points);
    return 0;
}
