#ifndef PAVOLEN_RENDER_FRAMEBUFFER_H
#define PAVOLEN_RENDER_FRAMEBUFFER_H

// One queued, packed copy of a decoded picture, and the copy itself.
//
// Plane layout (yuvStyle): 0 two planes (Y, then U,V pairs at half width and
// half height), 1 three planes (Y, U, V at half width and half height); 2 is
// read like 1. Halves are integer halves rounded down.

#include <cstdint>
#include <vector>

struct YuvFrame;

struct FrameBuffer {
    bool free = true;     // holds no picture waiting to be drawn
    int32_t yuvStyle = 1;
    int32_t width = 0;
    int32_t height = 0;
    int32_t lineSize[4] = {0, 0, 0, 0}; // the source's line sizes, as they were
    // Packed: Y (width x height), then three-plane V and U (width/2 x height/2
    // each, YV12 order) or two-plane the U,V pairs (width x height/2). The
    // storage is reused from picture to picture.
    std::vector<uint8_t> data;

    // The line sizes of the packed copy: width, width/2, width/2 (three
    // planes) or width, width, 0 (two planes).
    void packedLineSizes(int out[4]) const;
};

// Packs `frame` into `out` (fields and data). False, and `out` untouched,
// for a null frame, a picture without planes or a Y line size below the
// width; the chroma line sizes must also cover their rows.
bool packYuvFrame(const YuvFrame *frame, int yuvStyle, FrameBuffer &out);

#endif // PAVOLEN_RENDER_FRAMEBUFFER_H
