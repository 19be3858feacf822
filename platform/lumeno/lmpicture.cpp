/*
 * Converts decoded pictures with libswscale and writes them as PNG, JPEG or BMP files.
 * writePicture settles the file name and the format, has the whole image encoded into memory and
 * then writes it in one go. PNG and JPEG go through libavcodec encoders, while BMP is put together
 * by hand from an RGB24 copy. All conversions share one cached scaler per thread, so they need no
 * lock.
 */
#include "lmpicture.h"

#include "lmlog.h"
#include "lumeno.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace lumeno {

namespace {

// One scaler per thread, reused while the sizes and formats stay the same.
struct ScalerCache {
    // Freed when its thread ends.
    SwsContext* ctx = nullptr;
    ~ScalerCache() { sws_freeContext(ctx); }
};
thread_local ScalerCache t_scaler;

constexpr int kScaleFlags = SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;

// Answers the cached context if nothing changed, else frees it and makes a new one. The result
// belongs to the cache: callers must not free it, and it may be gone after the next call on the
// same thread. Null means the conversion is not possible.
SwsContext* scaler(int w, int h, AVPixelFormat from, int dw, int dh, AVPixelFormat to)
{
    t_scaler.ctx = sws_getCachedContext(t_scaler.ctx, w, h, from, dw, dh, to, kScaleFlags, nullptr, nullptr, nullptr);
    return t_scaler.ctx;
}

// An empty result stands for any failure. All paths after the codec lookup meet at the three frees
// below, which accept null.
std::vector<uint8_t> encodeImage(AVCodecID id, AVPixelFormat format, const AVFrame* picture)
{
    std::vector<uint8_t> out;
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec)
        return out;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    if (ctx && frame && pkt) {
        ctx->width = picture->width;
        ctx->height = picture->height;
        ctx->pix_fmt = format;
        // A video encoder does not open without a time base, even for a single picture.
        ctx->time_base = AVRational{1, 25};
        if (id == AV_CODEC_ID_MJPEG) {
            // Selects a constant quantizer of 3 instead of a bit rate; lower values mean better
            // quality and larger files. The frame carries the same value further down.
            ctx->flags |= AV_CODEC_FLAG_QSCALE;
            ctx->global_quality = FF_QP2LAMBDA * 3;
        }
        frame->format = format;
        frame->width = picture->width;
        frame->height = picture->height;
        // The order matters: the frame needs its buffer before convertPicture can write into it.
        if (avcodec_open2(ctx, codec, nullptr) >= 0 && av_frame_get_buffer(frame, 0) >= 0
            && convertPicture(picture, frame) == LM_OK) {
            frame->quality = ctx->global_quality;
            frame->pts = 0;
            if (avcodec_send_frame(ctx, frame) >= 0) {
                // The null frame tells the encoder that no more input follows, so that it gives
                // out anything it still holds.
                avcodec_send_frame(ctx, nullptr);
                while (avcodec_receive_packet(ctx, pkt) >= 0) {
                    out.insert(out.end(), pkt->data, pkt->data + pkt->size);
                    av_packet_unref(pkt);
                }
            }
        }
    }
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return out;
}

// Low byte first, as BMP requires, whatever the host's byte order.
void put16(std::vector<uint8_t>& v, uint16_t x)
{
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

void put32(std::vector<uint8_t>& v, uint32_t x)
{
    put16(v, uint16_t(x));
    put16(v, uint16_t(x >> 16));
}

std::vector<uint8_t> encodeBmp(const AVFrame* picture)
{
    const int w = picture->width, h = picture->height;
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    if (convertToRgb24(picture->data, picture->linesize, AVPixelFormat(picture->format), w, h, rgb.data()) != LM_OK)
        return {};
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const uint32_t row = (uint32_t(w) * 3 + 3) & ~3u;
    const uint32_t imageSize = row * uint32_t(h);
    std::vector<uint8_t> out;
    out.reserve(54 + imageSize);
    out.push_back('B');
    out.push_back('M');
    // The total size, with 14 bytes of file header and 40 of info header before the pixels; the
    // third number is the offset of the pixels.
    put32(out, 54 + imageSize);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, uint32_t(w));
    put32(out, uint32_t(h)); // positive: rows bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, imageSize);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    // The RGB copy runs from the top row down, so the last row is written first, with red and blue
    // swapped into BMP's B, G, R order.
    for (int y = h - 1; y >= 0; --y) {
        const uint8_t* src = rgb.data() + size_t(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            out.push_back(src[3 * x + 2]);
            out.push_back(src[3 * x + 1]);
            out.push_back(src[3 * x]);
        }
        out.resize(out.size() + (row - uint32_t(w) * 3), 0);
    }
    return out;
}

// A known extension wins over the format argument; otherwise the argument is returned unchanged.
int formatFromPath(const char* path, int format)
{
    std::string p(path);
    const size_t dot = p.find_last_of('.');
    const size_t slash = p.find_last_of("/\\");
    // A dot in a folder name does not count: "/a.jpg/cam" has no extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        std::string ext = p.substr(dot + 1);
        for (char& c : ext)
            c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (ext == "jpg" || ext == "jpeg")
            return 1;
        if (ext == "bmp")
            return 2;
        if (ext == "png")
            return 0;
    }
    return format;
}

} // namespace

// Width and height stay as they are; rgb must hold width * height * 3 bytes, with no padding
// between rows.
int convertToRgb24(const uint8_t* const planes[4], const int lineSizes[4], AVPixelFormat format, int width,
                   int height, uint8_t* rgb)
{
    if (!planes || !planes[0] || !rgb || width <= 0 || height <= 0 || width > LM_MAX_DIMENSION
        || height > LM_MAX_DIMENSION)
        return LM_ERR_PARAM;
    SwsContext* ctx = scaler(width, height, format, width, height, AV_PIX_FMT_RGB24);
    if (!ctx)
        return LM_ERR_PARAM;
    uint8_t* dst[4] = {rgb, nullptr, nullptr, nullptr};
    const int dstStride[4] = {width * 3, 0, 0, 0};
    const int rows = sws_scale(ctx, planes, lineSizes, 0, height, dst, dstStride);
    return rows == height ? LM_OK : LM_ERR_PARAM;
}

int convertPicture(const AVFrame* src, AVFrame* dst)
{
    SwsContext* ctx = scaler(src->width, src->height, AVPixelFormat(src->format), dst->width, dst->height,
                             AVPixelFormat(dst->format));
    if (!ctx)
        return LM_ERR_PARAM;
    const int rows = sws_scale(ctx, src->data, src->linesize, 0, src->height, dst->data, dst->linesize);
    // The scaler answers the number of rows it wrote, hence the comparison with the destination's
    // height; the two sizes may differ.
    return rows == dst->height ? LM_OK : LM_ERR_PARAM;
}

namespace {

// A folder given as the target gets a file named after the time.
std::string targetFile(const char* path, int format)
{
    std::string p(path);
    struct stat st;
    // A trailing slash marks a folder even if none exists there; creating it is left to the
    // caller.
    const bool folder = (!p.empty() && p.back() == '/') || (::stat(path, &st) == 0 && S_ISDIR(st.st_mode));
    if (!folder)
        return p;
    if (p.back() != '/')
        p += '/';
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    // Milliseconds keep captures within the same second apart.
    const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm;
    // The variant with a caller's buffer, because captures can run on several threads.
    localtime_r(&t, &tm);
    char name[64];
    // formatFromPath reads this extension back afterwards. A format other than 1 or 2 therefore
    // becomes PNG in a folder, while for a file name without a known extension it is refused
    // unless it is 0.
    std::snprintf(name, sizeof(name), "%04d%02d%02d%02d%02d%02d%03d.%s", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms,
                  format == 1 ? "jpg" : format == 2 ? "bmp" : "png");
    return p + name;
}

} // namespace

int writePicture(const AVFrame* frame, const char* target, int format)
{
    if (!target || !*target)
        return LM_ERR_PARAM;
    const std::string file = targetFile(target, format);
    const char* path = file.c_str();
    std::vector<uint8_t> bytes;
    switch (formatFromPath(path, format)) {
    case 0: bytes = encodeImage(AV_CODEC_ID_PNG, AV_PIX_FMT_RGB24, frame); break;
    case 1: bytes = encodeImage(AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUVJ420P, frame); break;
    case 2: bytes = encodeBmp(frame); break;
    default: return LM_ERR_PARAM;
    }
    if (bytes.empty()) {
        log(LM_LOG_ERROR, "capture: picture %dx%d could not be encoded", frame->width, frame->height);
        return LM_ERR_DECODER;
    }
    // Opened only after encoding succeeded, so a failed encoding does not truncate an existing
    // file.
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        log(LM_LOG_ERROR, "capture: cannot write %s", path);
        return LM_ERR_FILE;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered data may reach the disk only on closing, so a full disk can show up here. The file
    // is closed even after a short write.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        log(LM_LOG_ERROR, "capture: writing %s failed", path);
        return LM_ERR_FILE;
    }
    return LM_OK;
}

} // namespace lumeno
