#ifndef PAVOLEN_RENDER_FRAMEBUFFER_H
#define PAVOLEN_RENDER_FRAMEBUFFER_H

// One queued, packed copy of a decoded picture, and the copy itself.
//
// Plane layout (yuvStyle): 0 two planes (Y, then U,V pairs at half width and
// half height), 1 three planes (Y, U, V at half width and half height); 2 is
// read like 1. Halves are rounded up, as the decoder makes them: a picture
// 641 x 361 has chroma planes of 321 x 181.

#include <cstdint>
#include <vector>

struct YuvFrame;

// The chroma plane size of a picture dimension (rounded up).
inline int chromaWidth(int width)
{
    return (width + 1) / 2;
}
inline int chromaHeight(int height)
{
    return (height + 1) / 2;
}

struct FrameBuffer {
    bool free = true;     // holds no picture waiting to be drawn
    int32_t yuvStyle = 1;
    int32_t width = 0;
    int32_t height = 0;
    int32_t lineSize[4] = {0, 0, 0, 0}; // the source's line sizes, as they were
    int32_t fullRange = 0;              // levels 0..255 (else 16..235), as the decoder said
    // Packed: Y (width x height), then three-plane V and U (halfW x halfH
    // each, YV12 order) or two-plane the U,V pairs (2 halfW x halfH). The
    // storage is reused from picture to picture.
    std::vector<uint8_t> data;

    // The line sizes of the packed copy: width, halfW, halfW (three planes)
    // or width, 2 halfW, 0 (two planes).
    void packedLineSizes(int out[4]) const;
};

// Packs `frame` into `out` (fields and data). False, and `out` untouched,
// for a null frame, a picture without planes or a Y line size below the
// width; the chroma line sizes must also cover their rows.
bool packYuvFrame(const YuvFrame *frame, int yuvStyle, FrameBuffer &out);

#endif // PAVOLEN_RENDER_FRAMEBUFFER_H
