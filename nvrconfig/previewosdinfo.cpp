/*
 * Turns the preview page's values and the channel records into one set text for several channels,
 * and maps the position combo's index to a coordinate pair and back. overlayBlock writes one
 * channel's values; buildPreviewSaveText decides for each marked record which values come from the
 * page and which from the record itself.
 */
#include "previewosdinfo.h"

#include "nvranswer.h"

namespace {

// The row number is the combo index, so both conversions below depend on this order.
constexpr int kPositions[5][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 2}};

QByteArray overlayBlock(int channel, const PreviewBlockValues &v)
{
    using NvrText::Builder;
    return "\r\n" + Builder("Overlay").add("ChannelId", channel).add("Enable", v.enable).add("Transparency", v.transparency).opened()
           + "\r\n"
           + Builder("TimeOverlay").add("PosX", v.timePosX).add("PosY", v.timePosY).add("Format", v.timeFormat)
                 .add("WeekDisplayEn", v.weekDisplayEn).closed()
           + "\r\n"
           + Builder("TitleOverlay").add("PosX", v.titlePosX).add("PosY", v.titlePosY)
                 .add("OsdTitle", QString::fromLatin1(v.osdTitleHex)).closed()
           + "\r\n</Overlay>";
}

} // namespace

void PreviewOsdInfo::reset(int index)
{
    *this = PreviewOsdInfo();
    channelId = index;
}

int osdPositionIndex(int x, int y)
{
    for (int i = 0; i < 5; ++i) {
        if (kPositions[i][0] == x && kPositions[i][1] == y)
            return i;
    }
    return -1;
}

void osdPosition(int index, int *x, int *y)
{
    // An index out of range is clamped, not refused: -1, the answer for an unknown pair, gives row
    // 0, and 7 gives row 4.
    const int i = qBound(0, index, 4);
    *x = kPositions[i][0];
    *y = kPositions[i][1];
}

QByteArray buildPreviewSaveText(int chosenChannel, const PreviewBlockValues &page,
                                const QMap<int, PreviewOsdInfo *> &records,
                                const std::function<bool(int channel)> &refused, int *count)
{
    QByteArray blocks = overlayBlock(chosenChannel, page);
    // Starts at one for the chosen channel, whose block is written without asking the records or
    // refused.
    int n = 1;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        const PreviewOsdInfo *r = it.value();
        if (!r || (refused && refused(it.key())) || it.key() == chosenChannel || (!r->copyName && !r->copyPreview))
            continue;
        // Starts as a full copy of the page, which is what a record with both marks gets. With
        // copyName alone, only the title stays from the page; with copyPreview alone, only the
        // title is replaced by the record's.
        PreviewBlockValues v = page;
        if (!r->copyPreview) {
            // The title only: the channel keeps its own other settings.
            v.enable = r->enable;
            v.transparency = r->transparency;
            v.timePosX = r->timePosX;
            v.timePosY = r->timePosY;
            v.timeFormat = QString::fromUtf8(r->timeFormat);
            v.weekDisplayEn = r->weekDisplayEn;
            v.titlePosX = r->titlePosX;
            v.titlePosY = r->titlePosY;
        } else if (!r->copyName) {
            v.osdTitleHex = QByteArray(r->osdTitle);
        }
        blocks += overlayBlock(it.key(), v);
        ++n;
    }
    if (count)
        *count = n;
    // The count leads the text but is known only after the loop, so the blocks are gathered apart.
    // Channel 0 chosen with 2 and 5 marked gives ChannelCount=3.
    return "ChannelCount=" + QByteArray::number(n) + blocks + "\r\n";
}
