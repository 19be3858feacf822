#include "yuvstretch.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The per-row loops are inlined into the stretch, which is compiled once
// for AVX2, once for AVX and once for the plain x86-64 instruction set; the
// processor's best one is chosen when the program loads. Besides the wider
// vectors, the AVX builds use the VEX encoding: plain SSE code that runs
// after AVX code left the upper halves of the vector registers in use (as
// library code on the GUI thread did in the benchmark) waits on every
// instruction, which made the stretch three times slower there.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__) \
    && !defined(__SANITIZE_THREAD__)
#define PAVOLEN_ROW_LOOP [[gnu::always_inline]] inline
#define PAVOLEN_VECTOR_CLONES __attribute__((target_clones("avx2", "avx", "default")))
#else
#define PAVOLEN_ROW_LOOP inline
#define PAVOLEN_VECTOR_CLONES
#endif

namespace d3d9 {

namespace {

// Weights are in 1/128: a sample times a weight fits 15 bits, so every
// multiplication is one of 16-bit lanes (8 to a 128-bit register).
constexpr int kFraction = 7;
constexpr int kOne = 1 << kFraction;

// Where each output sample reads: a source index, and the weight of the
// sample after it.
struct Taps {
    std::vector<int> first;
    std::vector<uint16_t> weight;
    int key[5] = {}; // what they were made for, kept while the sizes stay
};

// Taps for `outSize` samples over `inSize` source samples, each source
// sample `span` luma samples wide (2 for chroma) over `lumaSize` luma
// samples. Sample centres line up: output x reads the source at
// (x + 0.5) * in / out - 0.5, clamped to the edges.
void makeTaps(Taps &taps, int outSize, int inSize, int lumaSize, int span, bool bilinear)
{
    const int key[5] = {outSize, inSize, lumaSize, span, bilinear ? 1 : 0};
    if (std::equal(key, key + 5, taps.key))
        return;
    std::copy(key, key + 5, taps.key);
    taps.first.resize(size_t(outSize));
    taps.weight.resize(size_t(outSize));
    const int64_t last = int64_t(inSize - 1) * kOne;
    for (int x = 0; x < outSize; ++x) {
        int64_t at = (int64_t(2 * x + 1) * lumaSize * kOne) / (int64_t(2) * span * outSize) - kOne / 2;
        at = std::clamp<int64_t>(at, 0, last);
        if (!bilinear)
            at = std::min((at + kOne / 2) & ~int64_t(kOne - 1), last);
        taps.first[size_t(x)] = int(at >> kFraction);
        taps.weight[size_t(x)] = uint16_t(at & (kOne - 1));
    }
}

// out = a row blended with the next by w (rounded to 8 bits); `Step` 2
// reads every other sample (one half of interleaved pairs). The sample
// past the end repeats the last: the second tap of the last sample.
template <int Step>
PAVOLEN_ROW_LOOP void blendRows(const uint8_t *__restrict a, const uint8_t *__restrict b, int n, unsigned w,
                                uint8_t *__restrict out)
{
    const uint16_t wb = uint16_t(w), wa = uint16_t(kOne - w);
    for (int i = 0; i < n; ++i)
        out[i] = uint8_t((a[i * Step] * wa + b[i * Step] * wb + kOne / 2) >> kFraction);
    out[n] = out[n - 1];
}

// pairs[x] = the tap of output x and the sample after it (low and high
// byte): the only loop that reads scattered samples, and a short one.
PAVOLEN_ROW_LOOP void gatherPairs(const uint8_t *__restrict row, const int *__restrict first, int n,
                                  uint16_t *__restrict pairs)
{
#pragma GCC unroll 4
    for (int x = 0; x < n; ++x)
        std::memcpy(&pairs[x], row + first[x], sizeof(uint16_t));
}

// out[x] = the two samples of pairs[x] blended, in 1/128.
PAVOLEN_ROW_LOOP void blendPairs(const uint16_t *__restrict pairs, const uint16_t *__restrict weight, int n,
                                 int16_t *__restrict out)
{
    for (int x = 0; x < n; ++x) {
        const uint16_t lo = pairs[x] & 0xff, hi = pairs[x] >> 8, w = weight[x];
        out[x] = int16_t(lo * uint16_t(kOne - w) + hi * w);
    }
}

// The high half of a 16 x 16 bit product, and a sum kept to 16 bits: what
// one instruction does for 8 lanes at once.
PAVOLEN_ROW_LOOP int16_t mulHigh(int16_t a, int16_t b)
{
    return int16_t((int32_t(a) * int32_t(b)) >> 16);
}
PAVOLEN_ROW_LOOP int16_t add16(int16_t a, int16_t b)
{
    return int16_t(a + b);
}

// BT.601 video range to full-range RGB; inputs in 1/128. The factors are
// in 1/4096 so each product's high half is the term in 1/8; the terms'
// sums stay within 16 bits.
PAVOLEN_ROW_LOOP void convertRow(const int16_t *__restrict y, const int16_t *__restrict u,
                                 const int16_t *__restrict v, int n, uint32_t *__restrict out)
{
    for (int x = 0; x < n; ++x) {
        const int16_t c = add16(y[x], -16 * kOne);
        const int16_t d = add16(u[x], -128 * kOne);
        const int16_t e = add16(v[x], -128 * kOne);
        const int16_t luma = add16(mulHigh(c, 4768), 4); // 1.164, and half of the last bit
        const int16_t r = int16_t(add16(luma, mulHigh(e, 6537)) >> 3); // 1.596
        // 0.391 and 0.813
        const int16_t g = int16_t(add16(luma, int16_t(-add16(mulHigh(d, 1602), mulHigh(e, 3330)))) >> 3);
        const int16_t b = int16_t(add16(luma, mulHigh(d, 8266)) >> 3); // 2.018
        const uint32_t r8 = uint8_t(std::clamp<int16_t>(r, 0, 255));
        const uint32_t g8 = uint8_t(std::clamp<int16_t>(g, 0, 255));
        const uint32_t b8 = uint8_t(std::clamp<int16_t>(b, 0, 255));
        out[x] = 0xff000000u | r8 << 16 | g8 << 8 | b8;
    }
}

// What one thread reuses from picture to picture.
struct Scratch {
    Taps lumaX, chromaX, lumaY, chromaY;
    std::vector<uint8_t> rowY, rowU, rowV; // source rows blended, one sample padded
    std::vector<uint16_t> pairs;
    std::vector<int16_t> outY, outU, outV; // output samples
};
thread_local Scratch t_scratch;

// Blends the rows of a plane that output row y reads.
template <int Step>
PAVOLEN_ROW_LOOP void blendPlaneRows(const uint8_t *plane, int pitch, const Taps &taps, int y, int n, uint8_t *out)
{
    const uint8_t *a = plane + size_t(taps.first[size_t(y)]) * size_t(pitch);
    const unsigned weight = taps.weight[size_t(y)];
    // The next row, unless this one is the last (its weight is 0 then).
    blendRows<Step>(a, weight ? a + pitch : a, n, weight, out);
}

// One plane's blended row scaled to the output's width.
PAVOLEN_ROW_LOOP void scaleRow(Scratch &s, const uint8_t *row, const Taps &taps, int width, int16_t *out)
{
    gatherPairs(row, taps.first.data(), width, s.pairs.data());
    blendPairs(s.pairs.data(), taps.weight.data(), width, out);
}

} // namespace

PAVOLEN_VECTOR_CLONES
void stretchYuv420ToRgb32(const Yuv420Planes &src, uint8_t *dst, int dstStride, int width, int height, bool bilinear)
{
    if (!src.y || !src.u || !src.v || !dst || src.width < 1 || src.height < 1 || width < 1 || height < 1)
        return;
    Scratch &s = t_scratch;
    const int w = src.width, cw = (src.width + 1) / 2, ch = (src.height + 1) / 2;
    makeTaps(s.lumaX, width, w, w, 1, bilinear);
    makeTaps(s.chromaX, width, cw, w, 2, bilinear);
    makeTaps(s.lumaY, height, src.height, src.height, 1, bilinear);
    makeTaps(s.chromaY, height, ch, src.height, 2, bilinear);
    s.rowY.resize(size_t(w) + 1);
    s.rowU.resize(size_t(cw) + 1);
    s.rowV.resize(size_t(cw) + 1);
    s.pairs.resize(size_t(width));
    s.outY.resize(size_t(width));
    s.outU.resize(size_t(width));
    s.outV.resize(size_t(width));
    const bool pairs = src.chromaStep == 2;
    for (int y = 0; y < height; ++y) {
        blendPlaneRows<1>(src.y, src.yPitch, s.lumaY, y, w, s.rowY.data());
        if (pairs) {
            blendPlaneRows<2>(src.u, src.chromaPitch, s.chromaY, y, cw, s.rowU.data());
            blendPlaneRows<2>(src.u + 1, src.chromaPitch, s.chromaY, y, cw, s.rowV.data());
        } else {
            blendPlaneRows<1>(src.u, src.chromaPitch, s.chromaY, y, cw, s.rowU.data());
            blendPlaneRows<1>(src.v, src.chromaPitch, s.chromaY, y, cw, s.rowV.data());
        }
        scaleRow(s, s.rowY.data(), s.lumaX, width, s.outY.data());
        scaleRow(s, s.rowU.data(), s.chromaX, width, s.outU.data());
        scaleRow(s, s.rowV.data(), s.chromaX, width, s.outV.data());
        convertRow(s.outY.data(), s.outU.data(), s.outV.data(), width,
                   reinterpret_cast<uint32_t *>(dst + size_t(y) * size_t(dstStride)));
    }
}

} // namespace d3d9
