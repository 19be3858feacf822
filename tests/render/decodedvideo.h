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
        frame.width = w;
        frame.height = h;
        frame.kind = LM_FRAME_YUV420;
        frame.lineSize[0] = ly;
        frame.lineSize[1] = lc;
        frame.lineSize[2] = twoPlanes ? 0 : lc;
        frame.data[0] = y.data();
        frame.data[1] = u.data();
        frame.data[2] = twoPlanes ? nullptr : v.data();
    }
    // Packed rows.
    static TestPicture packed(int index, int w, int h, bool twoPlanes = false)
    {
        return TestPicture(index, w, h, w, twoPlanes ? w : w / 2, twoPlanes);
    }
};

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
