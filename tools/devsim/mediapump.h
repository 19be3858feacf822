// Paces the test video and audio loop of one stream in real time.
#pragma once

#include "testvideo.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace devsim {

class MediaPump
{
public:
    struct Packet
    {
        bool video = true;
        const uint8_t *data = nullptr;
        size_t size = 0;
        bool key = false;
        double timeStampMs = 0;
    };
    // Returns false when the packet could not be queued (the pump then waits
    // for the next key frame before it sends video again).
    using Sink = std::function<bool(const Packet &)>;

    MediaPump(std::shared_ptr<const TestVideo> video, std::shared_ptr<const TestAudio> audio,
              qint64 startMs);

    // Sends every packet due at nowMs. congested() is asked before each
    // packet; a congested sink loses packets, never queues without bound.
    void service(qint64 nowMs, const std::function<bool()> &congested, const Sink &sink);
    // The next video packet sent is a key frame.
    void requestKeyFrame();

    quint64 videoSent() const { return m_videoSent; }
    quint64 videoSkipped() const { return m_videoSkipped; }

    // Header blocks of this stream.
    const TestVideo *video() const { return m_video.get(); }
    const TestAudio *audio() const { return m_audio.get(); }

private:
    std::shared_ptr<const TestVideo> m_video;
    std::shared_ptr<const TestAudio> m_audio;
    qint64 m_startMs;
    qint64 m_videoSlot = 0;   // next video slot (time = start + slot * frame period)
    qint64 m_audioSlot = 0;
    int m_loopPos = 0;        // next frame of the loop
    int m_audioPos = 0;
    bool m_needKey = false;
    quint64 m_videoSent = 0;
    quint64 m_videoSkipped = 0;
};

} // namespace devsim
