#ifndef PAVOLEN_REMOTECONFIG_MEDIA_VIDEOCAPABILITIES_H
#define PAVOLEN_REMOTECONFIG_MEDIA_VIDEOCAPABILITIES_H

// The encoder capability list of answer 1031 (VideoCap's CapList, or its
// second form CapListV2) as a table of entries, and the rules the video
// encode page draws from it. Widget-free.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct VideoCapEntry
{
    QString resolution;            // at most 63 characters
    QString encodeFormat;          // at most 63 characters
    int32_t stream = 0;            // 0 main, 1 sub
    int32_t defaultBitrate = 0;
    int32_t minBitrate = 0;
    int32_t maxBitrate = 0;
    int32_t defaultFrameRate = 0;
    int32_t minFrameRate = 0;
    int32_t maxFrameRate = 0;
    int32_t reserved = 0;
    int32_t isDefault = 0;
    int32_t v2Key = 0;
    int32_t defaultIFrameInterval = 0;
    QString defaultBitrateControl; // at most 63 characters
    int32_t isV2 = 0;

    // "(min-max)kbps"
    QString rangeHint() const;
    // minFrameRate .. maxFrameRate, the end capped at cap when cap >= 0.
    QStringList frameRates(int cap = -1) const;
};

namespace videocaps {

constexpr int kSlots = 64;
using Table = std::array<std::unique_ptr<VideoCapEntry>, kSlots>;

// Fills the table from the list text: slot k holds entry k of the list
// (entries with too few fields leave their slot empty; from 64 on ignored).
void parse(const std::string &text, bool secondForm, Table *table);
// The second form is used when it was present and is at least 14 long.
bool useSecondForm(bool hasSecondForm, const std::string &secondText);

// The first entry of that format, resolution and stream; null for none.
const VideoCapEntry *find(const Table &table, const QString &format, const QString &resolution, int stream);

// The range of a hint "(min-max)kbps"; each bound stays at its given value
// when its part is not a whole number.
void parseBitrateRange(const QString &hint, int *minimum, int *maximum);

} // namespace videocaps

#endif
