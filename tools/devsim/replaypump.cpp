/*
 * Turns times of a recorded day into packets of a looping test video and tone. The caller polls
 * service() with its clock; that passes over minutes the mask does not play, works out what is due
 * and hands the packets to the sink. control() changes the pause, speed and position that
 * service() then reads. rebase() pairs a clock time with a media time, so a jump or a change of
 * speed has to renew that pair.
 */
#include "replaypump.h"

#include "dravik_wire_replay.h"

#include <QDateTime>

#include <cmath>

namespace devsim {

namespace {
constexpr qint64 kFrameMs = 40;
constexpr qint64 kDayMs = 24LL * 3600 * 1000;
constexpr int kMaxFramesPerService = 64;
} // namespace

// The recordings are kept as a plain pointer and read again when a seek changes the day, so they
// must outlive the pump.
ReplayPump::ReplayPump(std::shared_ptr<const TestVideo> video, std::shared_ptr<const TestAudio> audio,
                       const DeviceRecordings *recordings, int channel1, int lens, const QDate &day,
                       qint64 startMs, int mask, qint64 endMs, qint64 nowMs)
    : m_video(std::move(video)), m_audio(std::move(audio)), m_recordings(recordings), m_channel1(channel1),
      m_lens(lens), m_day(day), m_map(recordings->day(channel1, lens, day)), m_mask(mask), m_endMs(endMs),
      m_startMs(startMs - startMs % 1000)
{
    // Start at the key frame at or before the asked time (one a second).
    m_pos = m_startMs;
    m_hasData = findData();
    rebase(nowMs);
}

bool ReplayPump::playable(qint64 ms) const
{
    if (ms < 0 || ms >= kDayMs || (m_endMs >= 0 && ms >= m_endMs))
        return false;
    const char letter = m_map.at(int(ms / 60000));
    const int bit = DeviceRecordings::maskBit(letter);
    return bit >= 0 && (m_mask & (1 << bit));
}

bool ReplayPump::findData()
{
    const qint64 limit = m_endMs >= 0 ? qMin(m_endMs, kDayMs) : kDayMs;
    while (m_pos < limit && !playable(m_pos))
        m_pos = (m_pos / 60000 + 1) * 60000;  // minutes start on key frames
    return m_pos < limit;
}

void ReplayPump::rebase(qint64 nowMs)
{
    m_wallBase = nowMs;
    m_posBase = m_pos;
}

ReplayPump::Sent ReplayPump::sendFrame(const std::function<bool()> &congested, const Sink &sink)
{
    const auto &packets = m_video->packets();
    // The frame follows from the time alone, so the same position shows the same picture: 90040 ms
    // is frame 2251, taken modulo the loop length. The loop must not be empty.
    const int index = int((m_pos / kFrameMs) % packets.size());
    const TestPacket &p = packets[size_t(index)];
    const bool keyOnly = m_frameMode == 1;
    if ((keyOnly || m_needKey) && !p.key) {
        m_pos += kFrameMs;
        return Sent::Skipped;
    }
    // Blocked leaves m_pos alone, so the next service() call offers the same frame again.
    if (congested())
        return Sent::Blocked;
    Packet v;
    v.data = p.data.data();
    v.size = p.data.size();
    v.key = p.key;
    v.timeStampMs = double(m_pos);
    if (!sink(v))
        return Sent::Blocked;
    m_needKey = false;
    if (m_audio && !keyOnly) {
        const auto &tone = m_audio->packets();
        const auto &a = tone[size_t((m_pos / m_audio->packetMs()) % qint64(tone.size()))];
        Packet pa;
        pa.video = false;
        pa.data = a.data();
        pa.size = a.size();
        pa.timeStampMs = double(m_pos);
        sink(pa);
    }
    m_pos += kFrameMs;
    return Sent::Sent;
}

bool ReplayPump::service(qint64 nowMs, const std::function<bool()> &congested, const Sink &sink)
{
    if (!m_hasData)
        return false;
    if (m_stalled)
        return true;
    const bool download = m_endMs >= 0;
    int budget = kMaxFramesPerService;
    while (budget-- > 0) {
        if (m_paused) {
            if (m_steps <= 0)
                return true;
        } else if (!download) {
            // Elapsed clock time is scaled by the speed: 500 ms after a rebase at speed 2, frames
            // up to 1000 ms past the base are due.
            const qint64 due = m_posBase + qint64(double(nowMs - m_wallBase) * m_speed);
            if (m_pos > due)
                return true;
        }
        const qint64 before = m_pos;
        if (!findData())
            return false;
        if (m_pos != before) {
            m_needKey = true;
            rebase(nowMs);  // a gap is passed over, not played as a burst
        }
        const Sent sent = sendFrame(congested, sink);
        if (sent == Sent::Blocked) {
            rebase(nowMs);  // a slow reader falls behind; nothing is skipped
            return true;
        }
        // Skipped frames use up no step; a step lasts until a frame was really sent.
        if (m_paused && sent == Sent::Sent)
            --m_steps;
    }
    return true;
}

void ReplayPump::control(int command, int value, int frameMode, qint64 position, qint64 nowMs)
{
    using dravik::wire::ReplayCommand;
    m_frameMode = frameMode;
    switch (ReplayCommand(command)) {
    case ReplayCommand::Resume:
        m_paused = false;
        m_steps = 0;
        // Without this the time spent paused would count as elapsed, and its frames would be due
        // at once.
        rebase(nowMs);
        break;
    case ReplayCommand::Pause:
        m_paused = true;
        m_steps = 0;
        break;
    case ReplayCommand::Fast:
        m_speed = value > 1 ? double(value) : 1.0;
        rebase(nowMs);
        break;
    case ReplayCommand::Slow:
        m_speed = value != 0 ? 1.0 / std::abs(double(value)) : 1.0;
        rebase(nowMs);
        break;
    case ReplayCommand::Seek: {
        qint64 target = -1;
        // Values of 14 digits or more are a date and time; one ending in 101530 means 36930000 ms
        // of that day. Smaller ones are seconds after the start, so 90 gives m_startMs + 90000. A
        // negative or invalid one leaves the position as it is.
        if (position >= 10000000000000LL) {
            const QDateTime at = QDateTime::fromString(QString::number(position), QStringLiteral("yyyyMMddHHmmss"));
            if (at.isValid()) {
                if (at.date() != m_day) {
                    m_day = at.date();
                    m_map = m_recordings->day(m_channel1, m_lens, m_day);
                }
                target = at.time().msecsSinceStartOfDay();
            }
        } else if (position >= 0) {
            target = m_startMs + position * 1000;
        }
        if (target >= 0) {
            m_pos = target - target % 1000;
            m_needKey = true;
            // After a seek past the last playable minute service() returns false until another
            // seek finds data.
            m_hasData = findData();
            rebase(nowMs);
        }
        break;
    }
    case ReplayCommand::OneFrame:
        m_paused = true;
        ++m_steps;
        break;
    case ReplayCommand::Stop:
        break;
    }
}

} // namespace devsim
