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
//
// The clones are chosen by a resolver that the dynamic loader runs before
// any sanitizer's run-time is set up, and a sanitizer's checks in it crash
// the program at load. So no sanitized build has them: the build says so
// (PAVOLEN_SANITIZED, for every -fsanitize build of ours, UBSan with GCC
// included, which names itself by no macro), and so does the compiler, in
// GCC's form (__SANITIZE_*__) and in Clang's (__has_feature).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer) \
    || __has_feature(undefined_behavior_sanitizer)
#define PAVOLEN_COMPILER_SANITIZES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PAVOLEN_COMPILER_SANITIZES 1
#endif
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(PAVOLEN_SANITIZED) \
    && !defined(PAVOLEN_COMPILER_SANITIZES)
#define PAVOLEN_ROW_LOOP [[gnu::always_inline]] inline
#define PAVOLEN_VECTOR_CLONES __attribute__((target_clones("avx2", "avx", "default")))
#else
#define PAVOLEN_ROW_LOOP inline
#define PAVOLEN_VECTOR_CLONES
#endif

// Processors with AVX2 take the shuffle path below (x86-64, with GCC's or
// Clang's per-function target attributes).
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define PAVOLEN_SHUFFLE_STRETCH 1
#include <immintrin.h>
#else
#define PAVOLEN_SHUFFLE_STRETCH 0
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

#if PAVOLEN_SHUFFLE_STRETCH
// The stretch at the output's size only, on 16 output samples at a time
// (AVX2). Each output sample needs four source samples: its two taps in
// the two source rows of its output row. These are picked out of 16-byte
// windows of the source rows by byte shuffles, whose masks are worked out
// once per size: a window covers the taps of 8 output samples when the
// picture is scaled down by at most 2 (chroma of a sub-stream in a pane),
// two windows of 4 when by at most 4.5 (its luma). Nothing is blended at
// the source's width, and the only scattered reads are shuffles. The sums
// are those of the row loops above, in the same order and with the same
// rounding, so both give the same pixels.

// The shuffles of one plane's row for one output width.
struct ShufflePlan {
    bool usable = false;
    bool twoWindows = false;
    int pairs = 0;                 // pairs of 8-sample lanes, covering the width
    std::vector<int32_t> base;     // per pair: lane 0 windows 0, 1, lane 1 windows 0, 1
    std::vector<uint8_t> masks;    // per pair: 4 x 32 bytes (window 0 lo, hi, window 1 lo, hi)
    std::vector<int16_t> weight;   // per output sample: the second tap's weight
    std::vector<int16_t> rest;     // kOne - weight
    int key[8] = {-1};
};

// A plan for the taps of `width` outputs over a row of `n` samples, each
// `step` bytes apart (2 for one half of interleaved chroma). Unusable when
// the taps of 4 neighbouring outputs spread over more than 16 bytes, or the
// row is shorter than one window.
void makePlan(ShufflePlan &plan, const Taps &taps, int width, int n, int step)
{
    const int key[8] = {width, n, step, taps.key[0], taps.key[1], taps.key[2], taps.key[3], taps.key[4]};
    if (std::equal(key, key + 8, plan.key))
        return;
    std::copy(key, key + 8, plan.key);
    const int rowBytes = (n - 1) * step + 1;
    plan.usable = rowBytes >= 16;
    plan.twoWindows = false;
    plan.pairs = (width + 15) / 16;
    const int outputs = plan.pairs * 16;
    plan.base.assign(size_t(plan.pairs) * 4, 0);
    plan.masks.assign(size_t(plan.pairs) * 128, 0x80);
    plan.weight.resize(size_t(outputs));
    plan.rest.resize(size_t(outputs));
    const auto lo = [&](int x) { return step * taps.first[size_t(std::min(x, width - 1))]; };
    const auto hi = [&](int x) { return step * std::min(taps.first[size_t(std::min(x, width - 1))] + 1, n - 1); };
    for (int x = 0; x < outputs; ++x) {
        plan.weight[size_t(x)] = int16_t(taps.weight[size_t(std::min(x, width - 1))]);
        plan.rest[size_t(x)] = int16_t(kOne - plan.weight[size_t(x)]);
    }
    if (!plan.usable)
        return;
    // Windows start at their first output's first tap, or early enough to
    // end within the row.
    const auto windowAt = [&](int x) { return std::min(lo(x), rowBytes - 16); };
    const auto fits = [&](int x0, int count) { return hi(x0 + count - 1) - windowAt(x0) <= 15; };
    for (int lane = 0; lane < plan.pairs * 2 && !plan.twoWindows; ++lane)
        plan.twoWindows = !fits(lane * 8, 8);
    for (int lane = 0; lane < plan.pairs * 2; ++lane) {
        const int x0 = lane * 8;
        const int split = plan.twoWindows ? 4 : 8;
        if (!fits(x0, split) || (split == 4 && !fits(x0 + 4, 4))) {
            plan.usable = false;
            return;
        }
        const int pair = lane / 2, half = lane % 2;
        for (int i = 0; i < 8; ++i) {
            const int window = i < split ? 0 : 1;
            const int base = windowAt(i < split ? x0 : x0 + split);
            plan.base[size_t(pair * 4 + half * 2 + window)] = base;
            uint8_t *m = plan.masks.data() + size_t(pair) * 128 + size_t(window) * 64 + size_t(half) * 16;
            m[2 * i] = uint8_t(lo(x0 + i) - base);      // window's lo mask
            m[32 + 2 * i] = uint8_t(hi(x0 + i) - base); // window's hi mask
        }
        if (!plan.twoWindows) // the second window adds nothing
            plan.base[size_t(pair * 4 + half * 2 + 1)] = plan.base[size_t(pair * 4 + half * 2)];
    }
}

[[gnu::target("avx2")]] inline __m256i load256(const void *at)
{
    return _mm256_loadu_si256(static_cast<const __m256i *>(at));
}

// 16 bytes of the row at lane0 in the low half, at lane1 in the high half.
[[gnu::target("avx2")]] inline __m256i loadWindows(const uint8_t *row, int32_t lane0, int32_t lane1)
{
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + lane0));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + lane1)), 1);
}

// The taps of 16 outputs in one source row: the first taps and the second
// taps, one sample per 16-bit lane.
template <bool TwoWindows>
[[gnu::target("avx2")]] inline void pickTaps(const uint8_t *row, const int32_t *base, const uint8_t *masks,
                                             __m256i &first, __m256i &second)
{
    const __m256i w0 = loadWindows(row, base[0], base[2]);
    first = _mm256_shuffle_epi8(w0, load256(masks));
    second = _mm256_shuffle_epi8(w0, load256(masks + 32));
    if (TwoWindows) {
        const __m256i w1 = loadWindows(row, base[1], base[3]);
        first = _mm256_or_si256(first, _mm256_shuffle_epi8(w1, load256(masks + 64)));
        second = _mm256_or_si256(second, _mm256_shuffle_epi8(w1, load256(masks + 96)));
    }
}

// (x * wa + y * wb) rounded to 8 bits, in every 16-bit lane.
[[gnu::target("avx2")]] inline __m256i blendLanes(__m256i x, __m256i y, __m256i wa, __m256i wb)
{
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(x, wa), _mm256_mullo_epi16(y, wb));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(kOne / 2)), kFraction);
}

// One plane's output row in 1/128: rows a and b blended by wb (rounded to
// 8 bits), then each output's two taps by its weight.
template <bool TwoWindows>
[[gnu::target("avx2")]] void scalePlaneRow(const uint8_t *a, const uint8_t *b, int wb, const ShufflePlan &plan,
                                           int16_t *out)
{
    const __m256i wa = _mm256_set1_epi16(int16_t(kOne - wb)), wbv = _mm256_set1_epi16(int16_t(wb));
    for (int pair = 0; pair < plan.pairs; ++pair) {
        const int32_t *base = plan.base.data() + size_t(pair) * 4;
        const uint8_t *masks = plan.masks.data() + size_t(pair) * 128;
        __m256i aFirst, aSecond, bFirst, bSecond;
        pickTaps<TwoWindows>(a, base, masks, aFirst, aSecond);
        pickTaps<TwoWindows>(b, base, masks, bFirst, bSecond);
        const __m256i rest = load256(plan.rest.data() + pair * 16);
        const __m256i weight = load256(plan.weight.data() + pair * 16);
        const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(blendLanes(aFirst, bFirst, wa, wbv), rest),
                                             _mm256_mullo_epi16(blendLanes(aSecond, bSecond, wa, wbv), weight));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + pair * 16), sum);
    }
}

[[gnu::target("avx2")]] void scalePlane(const uint8_t *plane, int pitch, const Taps &rows, int y,
                                        const ShufflePlan &plan, int16_t *out)
{
    const uint8_t *a = plane + size_t(rows.first[size_t(y)]) * size_t(pitch);
    const int wb = rows.weight[size_t(y)];
    const uint8_t *b = wb ? a + pitch : a;
    if (plan.twoWindows)
        scalePlaneRow<true>(a, b, wb, plan, out);
    else
        scalePlaneRow<false>(a, b, wb, plan, out);
}

// Asks for the source rows of output row y ahead of their use: the
// decoder's picture is mostly out of this core's nearest caches by the time
// it is shown, and the rows an output row reads are strided.
inline void prefetchRows(const uint8_t *plane, int pitch, const Taps &rows, int y, int bytes)
{
    const uint8_t *a = plane + size_t(rows.first[size_t(y)]) * size_t(pitch);
    for (int i = 0; i < bytes; i += 64) {
        __builtin_prefetch(a + i);
        __builtin_prefetch(a + pitch + i);
    }
}

struct ShuffleScratch {
    ShufflePlan luma, chroma; // U and V take the same taps
};
thread_local ShuffleScratch t_shuffle;

// False when the sizes do not suit the shuffles (the row loops draw then).
[[gnu::target("avx2")]] bool stretchShuffled(const Yuv420Planes &src, uint8_t *dst, int dstStride, int width,
                                             int height, Scratch &s)
{
    ShuffleScratch &p = t_shuffle;
    const int cw = (src.width + 1) / 2;
    makePlan(p.luma, s.lumaX, width, src.width, 1);
    makePlan(p.chroma, s.chromaX, width, cw, src.chromaStep);
    if (!p.luma.usable || !p.chroma.usable)
        return false;
    const size_t padded = size_t(p.luma.pairs) * 16;
    s.outY.resize(padded);
    s.outU.resize(padded);
    s.outV.resize(padded);
    const int chromaBytes = src.chromaStep * cw;
    for (int y = 0; y < height; ++y) {
        if (y + 1 < height) {
            prefetchRows(src.y, src.yPitch, s.lumaY, y + 1, src.width);
            prefetchRows(src.u, src.chromaPitch, s.chromaY, y + 1, chromaBytes);
            if (src.chromaStep == 1)
                prefetchRows(src.v, src.chromaPitch, s.chromaY, y + 1, chromaBytes);
        }
        scalePlane(src.y, src.yPitch, s.lumaY, y, p.luma, s.outY.data());
        scalePlane(src.u, src.chromaPitch, s.chromaY, y, p.chroma, s.outU.data());
        scalePlane(src.v, src.chromaPitch, s.chromaY, y, p.chroma, s.outV.data());
        convertRow(s.outY.data(), s.outU.data(), s.outV.data(), width,
                   reinterpret_cast<uint32_t *>(dst + size_t(y) * size_t(dstStride)));
    }
    return true;
}

bool shufflesAvailable()
{
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}
#endif // PAVOLEN_SHUFFLE_STRETCH

// The stretch in per-row loops: every output row's source rows blended at
// the source's width, then scaled to the output's.
PAVOLEN_VECTOR_CLONES
void stretchRows(const Yuv420Planes &src, uint8_t *dst, int dstStride, int width, int height, Scratch &s)
{
    const int w = src.width, cw = (src.width + 1) / 2;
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

// The taps of the picture's planes for the output's size.
Scratch &tapsFor(const Yuv420Planes &src, int width, int height, bool bilinear)
{
    Scratch &s = t_scratch;
    const int w = src.width, cw = (src.width + 1) / 2, ch = (src.height + 1) / 2;
    makeTaps(s.lumaX, width, w, w, 1, bilinear);
    makeTaps(s.chromaX, width, cw, w, 2, bilinear);
    makeTaps(s.lumaY, height, src.height, src.height, 1, bilinear);
    makeTaps(s.chromaY, height, ch, src.height, 2, bilinear);
    return s;
}

bool validStretch(const Yuv420Planes &src, const uint8_t *dst, int width, int height)
{
    return src.y && src.u && src.v && dst && src.width >= 1 && src.height >= 1 && width >= 1 && height >= 1;
}

} // namespace

void stretchYuv420ToRgb32(const Yuv420Planes &src, uint8_t *dst, int dstStride, int width, int height, bool bilinear)
{
    if (!validStretch(src, dst, width, height))
        return;
    Scratch &s = tapsFor(src, width, height, bilinear);
#if PAVOLEN_SHUFFLE_STRETCH
    if (shufflesAvailable() && stretchShuffled(src, dst, dstStride, width, height, s))
        return;
#endif
    stretchRows(src, dst, dstStride, width, height, s);
}

void stretchYuv420ToRgb32InRows(const Yuv420Planes &src, uint8_t *dst, int dstStride, int width, int height,
                                bool bilinear)
{
    if (validStretch(src, dst, width, height))
        stretchRows(src, dst, dstStride, width, height, tapsFor(src, width, height, bilinear));
}

} // namespace d3d9
