// Fuzz target: arbitrary bytes as the encoder capability fields the video
// encode page reads from the store (answer 1031): CapList, and CapListV2
// when bit 0 of the first byte says the answer had one. The rest of the
// input is split at the first NUL into the two lists (no NUL: the second is
// empty). The target walks the table as the page does: the frame-rate
// lists (the sub stream's capped by the main stream's last rate), the
// range hints read back, and the look-up of every entry.
#include "fuzzsupport.h"
#include "videocapabilities.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const QByteArray none;
    const fuzzsupport::TwoTexts texts = fuzzsupport::twoTexts(data + 1, size - 1, &none);
    const std::string first = texts.first.toStdString();
    const std::string second = texts.second.toStdString();
    const bool hasSecond = data[0] & 1;

    videocaps::Table table;
    const bool useSecond = videocaps::useSecondForm(hasSecond, second);
    videocaps::parse(useSecond ? second : first, useSecond, &table);
    int mainCap = 0;
    for (const auto &e : table) {
        if (!e || (e->stream != 0 && e->stream != 1))
            continue;
        const QStringList rates = e->frameRates(e->stream == 0 ? -1 : mainCap);
        if (e->stream == 0)
            mainCap = rates.isEmpty() ? 0 : rates.last().toInt();
        int minimum = -1;
        int maximum = -1;
        videocaps::parseBitrateRange(e->rangeHint(), &minimum, &maximum);
        videocaps::find(table, e->encodeFormat, e->resolution, e->stream);
    }
    int minimum = 0;
    int maximum = 0;
    videocaps::parseBitrateRange(QString::fromLatin1(first.c_str()), &minimum, &maximum);
    return 0;
}
