// The surface device's YUV to RGB stretch at any size, in one pass.
//
// A live pane is mostly much smaller than its picture (a 640x360 sub-stream
// in a 240x135 pane of an 8x8 grid): converting the whole picture to RGB and
// scaling that down afterwards converts and writes four to seven times the
// pixels shown. This stretch works at the destination's size: every output
// row blends its two source rows (luma and chroma), then every output pixel
// blends two neighbours of that row and converts to RGB. The row blends and
// the conversion are plain loops over arrays that the compiler vectorises.
// On processors with AVX2, pictures scaled down by up to 4.5 take the same
// sums at the output's size only, picking each output's source samples out
// of the rows with byte shuffles.
//
// Colours: BT.601 video range (16-235) to full-range RGB, as libswscale
// converts by default, so scaled and unscaled pictures look the same.
#ifndef PAVOLEN_PLATFORM_D3D9_YUVSTRETCH_H
#define PAVOLEN_PLATFORM_D3D9_YUVSTRETCH_H

#include <cstdint>

namespace d3d9 {

// A 4:2:0 picture: three planes (chromaStep 1), or a luma plane and
// interleaved U,V pairs (chromaStep 2, v == u + 1). Chroma planes have
// (width + 1) / 2 samples and (height + 1) / 2 rows.
struct Yuv420Planes {
    const uint8_t *y = nullptr;
    const uint8_t *u = nullptr;
    const uint8_t *v = nullptr;
    int yPitch = 0;
    int chromaPitch = 0;
    int chromaStep = 1;
    int width = 0;
    int height = 0;
};

// Converts `src` to 32-bit RGB (0xffRRGGBB) scaled to width x height at
// `dst`, rows `dstStride` bytes apart; bilinear, or the nearest sample.
// Writes exactly width pixels of each row. Sizes of at least 1.
void stretchYuv420ToRgb32(const Yuv420Planes &src, uint8_t *dst, int dstStride, int width, int height,
                          bool bilinear);
// The same stretch by the per-row loops alone, which processors without
// AVX2 and sizes the shuffles do not suit take (tests compare the two).
void stretchYuv420ToRgb32InRows(const Yuv420Planes &src, uint8_t *dst, int dstStride, int width, int height,
                                bool bilinear);

} // namespace d3d9

#endif // PAVOLEN_PLATFORM_D3D9_YUVSTRETCH_H
