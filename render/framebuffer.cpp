/*
 * Copies a decoded picture into one tightly packed buffer, dropping the padding at the row ends.
 * packYuvFrame checks the planes and sizes first, then sizes the storage once and has appendPlane
 * fill in each plane at its offset.
 */
#include "framebuffer.h"

#include "lumeno.h"

#include <cstring>

namespace {

// Appends `rows` rows of `width` bytes taken every `lineSize` bytes; one
// piece when the rows are contiguous.
void appendPlane(std::vector<uint8_t> &out, size_t at, const uint8_t *src, int lineSize, int width, int rows)
{
    // Writes into existing storage without growing it, so `out` must already reach past `at` plus
    // width times rows.
    uint8_t *dst = out.data() + at;
    if (lineSize == width) {
        std::memcpy(dst, src, size_t(width) * size_t(rows));
        return;
    }
    for (int row = 0; row < rows; ++row)
        std::memcpy(dst + size_t(row) * size_t(width), src + size_t(row) * size_t(lineSize), size_t(width));
}

} // namespace

void FrameBuffer::packedLineSizes(int out[4]) const
{
    // A width of 641 gives 641, 642, 0 for two planes and 641, 321, 321 for three.
    const int halfW = chromaWidth(width);
    out[0] = width;
    out[1] = yuvStyle == 0 ? 2 * halfW : halfW;
    out[2] = yuvStyle == 0 ? 0 : halfW;
    out[3] = 0;
}

bool packYuvFrame(const YuvFrame *frame, int yuvStyle, FrameBuffer &out)
{
    if (!frame || !frame->data[0] || !frame->data[1])
        return false;
    const int w = frame->width, h = frame->height;
    if (w <= 0 || h <= 0 || w > LM_MAX_DIMENSION || h > LM_MAX_DIMENSION)
        return false;
    const bool twoPlanes = yuvStyle == 0;
    const int halfW = chromaWidth(w), halfH = chromaHeight(h);
    const int *ls = frame->lineSize;
    if (ls[0] < w)
        return false;
    // A row of pairs can be longer than the Y row: width 641 needs 642 bytes.
    if (twoPlanes ? ls[1] < 2 * halfW : (!frame->data[2] || ls[1] < halfW || ls[2] < halfW))
        return false;

    const size_t ySize = size_t(w) * size_t(h);
    // Both layouts need the same space: 641 x 361 takes 231401 bytes of Y and 116202 of chroma.
    const size_t chromaSize = 2 * size_t(halfW) * size_t(halfH);
    out.data.resize(ySize + chromaSize); // keeps the storage of a larger earlier picture
    appendPlane(out.data, 0, frame->data[0], ls[0], w, h);
    if (twoPlanes) {
        appendPlane(out.data, ySize, frame->data[1], ls[1], 2 * halfW, halfH);
    } else {
        // YV12 order: V, then U.
        appendPlane(out.data, ySize, frame->data[2], ls[2], halfW, halfH);
        appendPlane(out.data, ySize + size_t(halfW) * size_t(halfH), frame->data[1], ls[1], halfW, halfH);
    }
    out.yuvStyle = yuvStyle;
    out.fullRange = frame->fullRange;
    out.width = w;
    out.height = h;
    // These still describe the source rows; the rows in `data` follow packedLineSizes.
    std::memcpy(out.lineSize, ls, sizeof out.lineSize);
    return true;
}
