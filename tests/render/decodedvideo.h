// Real pictures for the renderer tests: the devsim test loop decoded by the
// player library on its own decode thread, handed to a renderer exactly as
// the SDK core's decode callback does.
#ifndef PAVOLEN_TESTS_RENDER_DECODEDVIDEO_H
#define PAVOLEN_TESTS_RENDER_DECODEDVIDEO_H

#include "devinfo.h"
#include "framesink.h"
#include "lumeno.h"
#include "testvideo.h"

#include <QColor>
#include <QMutex>
#include <QVector>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

class DecodedVideo
{
public:
    // A port decoding the light loop of the given size into `sink`.
    DecodedVideo(int width, int height, FrameSink *sink) : m_sink(sink)
    {
        m_video = devsim::TestVideo::get(width, height);
        if (!m_video)
            return;
        m_port = LM_GetPort();
        StreamVideoBlock block;
        m_video->fillVideoBlock(&block);
        if (m_port < 1 || LM_OpenStream(m_port, &block, sizeof block, LM_STREAM_VIDEO, 100) != LM_OK
            || LM_SetDecodeCallBack(m_port, &DecodedVideo::onFrame, this) != LM_OK || LM_Play(m_port, 0) != LM_OK)
            m_port = -1;
    }
    ~DecodedVideo()
    {
        if (m_port > 0) {
            LM_Stop(m_port);
            LM_FreePort(m_port);
        }
    }
    bool isValid() const { return m_port > 0; }
    const devsim::TestVideo &video() const { return *m_video; }

    // Decodes packets [first, first + count) of the loop and waits until
    // every picture reached the sink. True when all were decoded.
    bool decode(int first, int count)
    {
        for (int i = first; i < first + count; ++i) {
            const devsim::TestPacket &p = m_video->packets()[size_t(i % m_video->frameCount())];
            if (LM_InputVideoData(m_port, p.data.data(), int(p.data.size()), p.key ? 1 : 0, int(p.ptsMs)) != LM_OK)
                return false;
        }
        return LM_WaitIdle(m_port, 30000) == LM_OK;
    }

    // Frame indices (read from the pictures) in the order they were shown.
    QVector<int> counters() const
    {
        QMutexLocker lock(&m_mutex);
        return m_counters;
    }
    // The line sizes of the last picture.
    int lineSize(int plane) const { return m_lineSizes[plane]; }

    // The plane layout the SDK core's decode callback computes.
    static int planeLayout(const YuvFrame *f)
    {
        return (f->lineSize[0] > 0 && f->lineSize[1] > 0 && f->lineSize[2] == 0) ? 0 : 1;
    }

private:
    static int onFrame(int, const YuvFrame *frame, void *user)
    {
        auto *self = static_cast<DecodedVideo *>(user);
        if (frame->kind != LM_FRAME_YUV420)
            return 0;
        for (int i = 0; i < 4; ++i)
            self->m_lineSizes[i] = frame->lineSize[i];
        {
            QMutexLocker lock(&self->m_mutex);
            self->m_counters.append(devsim::TestVideo::readCounter(frame->data[0], frame->lineSize[0], frame->width,
                                                                  frame->height));
        }
        static const ZoomState noZoom;
        self->m_sink->pushYuvFrame(frame, planeLayout(frame), &noZoom);
        return 0;
    }

    std::shared_ptr<const devsim::TestVideo> m_video;
    FrameSink *m_sink;
    int m_port = -1;
    mutable QMutex m_mutex;
    QVector<int> m_counters;
    std::atomic<int> m_lineSizes[4] = {{0}, {0}, {0}, {0}};
};

// Points a frame at painted planes: Y with line size ly, then either U,V
// pairs (two planes) or U and V with line size lc.
inline void describeYuv420(YuvFrame &frame, int w, int h, int ly, int lc, bool twoPlanes, uint8_t *y, uint8_t *u,
                           uint8_t *v)
{
    frame.width = w;
    frame.height = h;
    frame.kind = LM_FRAME_YUV420;
    frame.lineSize[0] = ly;
    frame.lineSize[1] = lc;
    frame.lineSize[2] = twoPlanes ? 0 : lc;
    frame.data[0] = y;
    frame.data[1] = u;
    frame.data[2] = twoPlanes ? nullptr : v;
}

// One picture of the test video painted directly (no decoder), with the
// line sizes given: rows padded with 0xEE beyond the width; two planes (Y and
// U,V pairs, chroma line size >= width) or three.
struct TestPicture {
    std::vector<uint8_t> y, u, v;
    YuvFrame frame{};
    TestPicture(int index, int w, int h, int ly, int lc, bool twoPlanes = false)
    {
        std::vector<uint8_t> py(size_t(w) * h), pu(size_t(w / 2) * (h / 2)), pv(pu.size());
        devsim::TestVideo::paint(index, w, h, py.data(), pu.data(), pv.data());
        y.assign(size_t(ly) * h, 0xEE);
        u.assign(size_t(lc) * (h / 2), 0xEE);
        v.assign(u.size(), 0xEE);
        for (int r = 0; r < h; ++r)
            std::memcpy(&y[size_t(r) * ly], &py[size_t(r) * w], size_t(w));
        for (int r = 0; r < h / 2; ++r) {
            for (int c = 0; c < w / 2; ++c) {
                const size_t from = size_t(r) * (w / 2) + c;
                if (twoPlanes) {
                    u[size_t(r) * lc + 2 * c] = pu[from];
                    u[size_t(r) * lc + 2 * c + 1] = pv[from];
                } else {
                    u[size_t(r) * lc + c] = pu[from];
                    v[size_t(r) * lc + c] = pv[from];
                }
            }
        }
        describeYuv420(frame, w, h, ly, lc, twoPlanes, y.data(), u.data(), v.data());
    }
    // Packed rows.
    static TestPicture packed(int index, int w, int h, bool twoPlanes = false)
    {
        return TestPicture(index, w, h, w, twoPlanes ? w : w / 2, twoPlanes);
    }
};

// A picture of two colours, left half and right half, at any size (odd
// ones too): chroma planes of half the size rounded up, as the decoder makes
// them; rows padded by `pad` bytes of 0xEE; two planes (U,V pairs) or three.
struct SplitPicture {
    std::vector<uint8_t> y, u, v;
    YuvFrame frame{};
    SplitPicture(int w, int h, bool twoPlanes, const uint8_t left[3], const uint8_t right[3], int pad = 0)
    {
        const int cw = (w + 1) / 2, ch = (h + 1) / 2;
        const int ly = w + pad;
        const int lc = (twoPlanes ? 2 * cw : cw) + pad;
        y.assign(size_t(ly) * h, 0xEE);
        u.assign(size_t(lc) * ch, 0xEE);
        v.assign(twoPlanes ? 0 : u.size(), 0xEE);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                y[size_t(r) * ly + c] = (c < w / 2 ? left : right)[0];
        for (int r = 0; r < ch; ++r) {
            for (int c = 0; c < cw; ++c) {
                const uint8_t *colour = 2 * c < w / 2 ? left : right;
                if (twoPlanes) {
                    u[size_t(r) * lc + 2 * c] = colour[1];
                    u[size_t(r) * lc + 2 * c + 1] = colour[2];
                } else {
                    u[size_t(r) * lc + c] = colour[1];
                    v[size_t(r) * lc + c] = colour[2];
                }
            }
        }
        describeYuv420(frame, w, h, ly, lc, twoPlanes, y.data(), u.data(), v.data());
    }
};

// Video-range colours (Y, U, V) of the split pictures.
constexpr uint8_t kYuvRed[3] = {81, 90, 240};
constexpr uint8_t kYuvBlue[3] = {41, 240, 110};
constexpr uint8_t kYuvBlack[3] = {16, 128, 128};
constexpr uint8_t kYuvWhite[3] = {235, 128, 128};

// Whether a shown colour is the given video-range colour, as a renderer
// that stretches video range to 0..255 shows it.
inline bool looksLike(const QColor &c, const uint8_t yuv[3])
{
    const double y = 1.164 * (yuv[0] - 16), u = yuv[1] - 128.0, v = yuv[2] - 128.0;
    const int r = qBound(0, int(y + 1.596 * v), 255);
    const int g = qBound(0, int(y - 0.392 * u - 0.813 * v), 255);
    const int b = qBound(0, int(y + 2.017 * u), 255);
    return qAbs(c.red() - r) <= 24 && qAbs(c.green() - g) <= 24 && qAbs(c.blue() - b) <= 24;
}

// The test video's marker colour as the renderers show it.
inline bool isMarkerRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// A fake clock for the renderers' time-outs, stepped by the tests.
struct FakeRenderClock {
    static std::atomic<qint64> &now()
    {
        static std::atomic<qint64> value{1700000000000};
        return value;
    }
    static qint64 read() { return now().load(); }
};

#endif
