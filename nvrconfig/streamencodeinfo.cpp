/*
 * Builds one save text from two sources, the form's values and the channels' stored records. Both
 * are brought into StreamFormValues first, so the same block layout serves every channel. A record
 * marked only for the lock still sends both streams, taken from its own stored settings.
 */
#include "streamencodeinfo.h"

#include "nvranswer.h"

void StreamEncodeInfo::reset(int index)
{
    *this = StreamEncodeInfo();
    channel = index;
}

namespace {

QByteArray streamElement(int stream, const StreamFormValues &v)
{
    return NvrText::Builder("EncodeConfig")
        .add("Stream", stream)
        .add("Resolution", v.resolution)
        .add("EncodeFormat", v.encodeFormat)
        .add("BitRateControl", v.bitRateControl)
        .add("Initquant", v.initquant)
        .add("BitRate", v.bitRate)
        .add("FrameRate", v.frameRate)
        .closed();
}

StreamFormValues storedValues(const char *resolution, const char *format, const char *control, int initquant,
                              int bitRate, int frameRate)
{
    // fromUtf8 reads up to a terminating zero, so each 16-byte record field may hold at most 15
    // bytes of text.
    return {QString::fromUtf8(resolution), QString::fromUtf8(format), QString::fromUtf8(control),
            QString::number(initquant), QString::number(bitRate), QString::number(frameRate)};
}

QByteArray block(int channel, int lock, const StreamFormValues &main, const StreamFormValues &sub)
{
    // The block starts with a line break and ends without one, so blocks can be appended directly
    // to each other and to the count.
    return "\r\n" + NvrText::Builder("Encode").add("ChannelId", channel).add("LockPara", lock).opened() + "\r\n"
           + streamElement(1, main) + "\r\n" + streamElement(2, sub) + "\r\n</Encode>";
}

} // namespace

QByteArray buildStreamSaveText(int shownChannel, int lockIndex, const StreamFormValues &main,
                               const StreamFormValues &sub, const QMap<int, StreamEncodeInfo *> &records,
                               const std::function<bool(int channel)> &refused, int *count)
{
    QByteArray blocks = block(shownChannel, lockIndex, main, sub);
    int n = 1;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        const StreamEncodeInfo *r = it.value();
        // An empty `refused` turns no channel away.
        if (!r || it.key() == shownChannel || (!r->copyEncode && !r->copyLock) || (refused && refused(it.key())))
            continue;
        // With lockIndex 1, a record whose lockPara is 0 sends 1 if copyLock is set, else 0.
        const int lock = r->copyLock ? lockIndex : r->lockPara;
        if (r->copyEncode) {
            blocks += block(it.key(), lock, main, sub);
        } else {
            blocks += block(it.key(), lock,
                            storedValues(r->mainResolution, r->mainEncodeFormat, r->mainBitRateControl,
                                         r->mainInitquant, r->mainBitRate, r->mainFrameRate),
                            storedValues(r->subResolution, r->subEncodeFormat, r->subBitRateControl,
                                         r->subInitquant, r->subBitRate, r->subFrameRate));
        }
        ++n;
    }
    if (count)
        *count = n;
    // The count leads the text but is known only after the loop: shown channel 0 plus marked
    // records 2 and 5 give 3.
    return "ChannelCount=" + QByteArray::number(n) + blocks + "\r\n";
}
