// Plays a recorded span of the test loop: replays in real time (with pause,
// speed, seek, single steps and key-frame-only mode), downloads as fast as
// the connection takes them. Time stamps are ms after the replayed day's
// midnight; only minutes recorded with a letter whose bit is in the mask play.
#pragma once

#include "recordings.h"
#include "testvideo.h"

#include <QDate>

#include <functional>
#include <memory>

namespace devsim {

class ReplayPump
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
    using Sink = std::function<bool(const Packet &)>;

    // map: the day's 1440 letters; endMs: end of a download span (ms after
    // midnight, exclusive), -1 for a replay.
    ReplayPump(std::shared_ptr<const TestVideo> video, std::shared_ptr<const TestAudio> audio,
               const DeviceRecordings *recordings, int channel1, int lens, const QDate &day, qint64 startMs,
               int mask, qint64 endMs, qint64 nowMs);

    // Whether anything plays at or after the start.
    bool hasData() const { return m_hasData; }
    // Time of the next frame (ms after midnight).
    qint64 position() const { return m_pos; }
    // Sends what is due; false once the data has ended.
    bool service(qint64 nowMs, const std::function<bool()> &congested, const Sink &sink);
    void control(int command, int value, int frameMode, qint64 position, qint64 nowMs);
    void setStalled(bool stalled) { m_stalled = stalled; }

private:
    bool playable(qint64 ms) const;
    // Moves m_pos to the first playable frame at or after it; false at the end.
    bool findData();
    void rebase(qint64 nowMs);
    enum class Sent { Skipped, Sent, Blocked };
    Sent sendFrame(const std::function<bool()> &congested, const Sink &sink);

    std::shared_ptr<const TestVideo> m_video;
    std::shared_ptr<const TestAudio> m_audio;
    const DeviceRecordings *m_recordings;
    const int m_channel1;
    const int m_lens;
    QDate m_day;
    QByteArray m_map;
    const int m_mask;
    const qint64 m_endMs;
    const qint64 m_startMs;
    qint64 m_pos = 0;           // time of the next video frame
    bool m_hasData = false;
    bool m_paused = false;
    int m_steps = 0;            // single frames asked for while paused
    double m_speed = 1.0;
    int m_frameMode = 0;
    bool m_stalled = false;
    qint64 m_wallBase = 0;
    qint64 m_posBase = 0;
    bool m_needKey = true;
};

} // namespace devsim
