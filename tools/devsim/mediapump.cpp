/*
 * Turns elapsed time into numbered video and audio slots and hands the packets of due slots to a
 * sink. Slot counters fix the timestamps while loop positions choose the content, so frames can be
 * dropped or the loop moved without shifting the clock. A lost video packet sets m_needKey, which
 * holds video back until a key frame gets through; audio has no such state. A null or empty medium
 * is passed over.
 */
#include "mediapump.h"

namespace devsim {

namespace {
// A stream that fell this far behind (a stalled connection, a busy host)
// skips ahead instead of bursting the backlog.
constexpr qint64 kMaxLagMs = 1000;
}

MediaPump::MediaPump(std::shared_ptr<const TestVideo> video, std::shared_ptr<const TestAudio> audio,
                     qint64 startMs)
    : m_video(std::move(video)), m_audio(std::move(audio)), m_startMs(startMs)
{
}

// Moves just the loop position, to the nearest key frame at or after it with wrap-around; slots
// and timestamps run on. A loop without a key frame stays where it is.
void MediaPump::requestKeyFrame()
{
    if (!m_video || m_video->frameCount() == 0)
        return;
    const auto &packets = m_video->packets();
    const int count = int(packets.size());
    for (int i = 0; i < count; ++i) {
        const int pos = (m_loopPos + i) % count;
        if (packets[size_t(pos)].key) {
            m_loopPos = pos;
            return;
        }
    }
}

void MediaPump::service(qint64 nowMs, const std::function<bool()> &congested, const Sink &sink)
{
    const qint64 elapsed = nowMs - m_startMs;
    if (elapsed < 0)
        return;
    if (m_video && m_video->frameCount() > 0) {
        const int fps = m_video->fps();
        const qint64 due = elapsed * fps / 1000 + 1; // slots whose time has come
        // At 25 fps with slot 10 next and 2000 ms elapsed, due is 51 and the lag 41 * 40 = 1640
        // ms: 40 slots count as skipped and slot 50 is left to handle.
        if ((due - m_videoSlot) * 1000 / fps > kMaxLagMs) {
            m_videoSkipped += quint64(due - 1 - m_videoSlot);
            m_videoSlot = due - 1;
            m_needKey = true;
        }
        const auto &packets = m_video->packets();
        while (m_videoSlot < due) {
            const TestPacket &p = packets[size_t(m_loopPos)];
            const double ts = double(m_videoSlot) * 1000.0 / fps;
            // Slot and loop position advance before the checks, so a dropped frame still uses up
            // its time.
            ++m_videoSlot;
            m_loopPos = (m_loopPos + 1) % int(packets.size());
            if (m_needKey && !p.key) {
                ++m_videoSkipped;
                continue;
            }
            if (congested()) {
                ++m_videoSkipped;
                m_needKey = true;
                continue;
            }
            // The packet points into the loop's own buffer, which lives as long as the shared
            // video does.
            Packet out;
            out.video = true;
            out.data = p.data.data();
            out.size = p.data.size();
            out.key = p.key;
            out.timeStampMs = ts;
            if (sink(out)) {
                m_needKey = false;
                ++m_videoSent;
            } else {
                ++m_videoSkipped;
                m_needKey = true;
            }
        }
    }
    if (m_audio && !m_audio->packets().empty()) {
        const int period = m_audio->packetMs();
        const qint64 due = elapsed / period + 1;
        // The same jump as for video, but uncounted and with no key frame to wait for.
        if ((due - m_audioSlot) * period > kMaxLagMs)
            m_audioSlot = due - 1;
        const auto &packets = m_audio->packets();
        while (m_audioSlot < due) {
            const auto &p = packets[size_t(m_audioPos)];
            const double ts = double(m_audioSlot) * period;
            ++m_audioSlot;
            m_audioPos = (m_audioPos + 1) % int(packets.size());
            if (congested())
                continue;
            Packet out;
            out.video = false;
            out.data = p.data();
            out.size = p.size();
            out.timeStampMs = ts;
            sink(out);
        }
    }
}

} // namespace devsim
