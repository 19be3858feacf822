// One replay or download of a LAN device: a connection of its own that asks
// for recorded video from a time on, hands the header and frames to the
// replay callback under the log-in handle (or writes them into a record
// file), and reports the device's verdicts as answers 3002 / 3013.
#pragma once

#include "connection.h"
#include "dravik.h"
#include "dravik_wire_replay.h"
#include "recordstream.h"
#include "streamsession.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dravik {

// Answer codes of replays and downloads.
constexpr int kAnswerReplay = 3002;
constexpr int kAnswerReplayLost = 3010;
constexpr int kAnswerDownload = 3013;
constexpr int kEndOfData = -16;

class ReplaySession : public Connection, public std::enable_shared_from_this<ReplaySession> {
public:
    // target: the record file of a download; empty for a replay.
    ReplaySession(int64_t loginHandle, const sockaddr_in &addr, wire::ReplayOpen request, std::string target);
    ~ReplaySession() override;

    void start();
    int64_t loginHandle() const { return m_login; }
    int channel1() const { return m_request.channel1; }
    int lens() const { return m_request.lens; }
    bool isDownload() const { return m_request.kind == int32_t(wire::ReplayKind::Download); }
    // Sends a control command; false when the replay is not running. One
    // given while the connection is still being made follows the request
    // (never before it, which would break the replay).
    bool control(const wire::ReplayControl &c);
    // Stops without a verdict, after sending `last` when given (the device
    // may close the connection on it: that is no lost replay); a download's
    // file is closed whole.
    void finish(const wire::ReplayControl *last = nullptr);
    // Replay recording (QX_Loc_StartReplayRecord); a header already
    // received is handed to the new tap at once.
    void setTap(std::shared_ptr<StreamTap> tap);

private:
    void run();
    bool finishing() const { return m_finishing || stopping(); }
    bool onFrame(const wire::FrameView &frame) override;
    void onHeader(const wire::StreamHeaderMsg &h);
    void onMedia(const wire::Media &m);
    void progress(double timeStampMs, bool done);
    void closeFile();

    const int64_t m_login;
    const sockaddr_in m_addr;
    const wire::ReplayOpen m_request;
    std::atomic<bool> m_finishing{false};
    const std::string m_target;
    const int m_channelIndex;   // 0-based channel of the frames
    bool m_haveHeader = false;
    bool m_ended = false;       // the device said end of data
    // Controls given before the request went out; m_requestSent tells
    // whether it has. Both under m_controlMutex.
    std::mutex m_controlMutex;
    bool m_requestSent = false;
    std::vector<wire::ReplayControl> m_earlyControls;
    std::mutex m_tapMutex;
    std::shared_ptr<StreamTap> m_tap;
    QX_StreamHeader m_header{};  // under m_tapMutex once m_haveHeader
    std::unique_ptr<RecordStream> m_file;
    // Download progress: ms after midnight of the span's start and end.
    double m_spanStartMs = 0;
    double m_spanEndMs = 0;
    int m_lastPercent = -1;
};

// The replays and downloads that run.
namespace replays {
void add(const std::shared_ptr<ReplaySession> &s);
std::shared_ptr<ReplaySession> find(int64_t login, int channel1, int lens, bool download);
std::shared_ptr<ReplaySession> take(int64_t login, int channel1, int lens, bool download);
std::vector<std::shared_ptr<ReplaySession>> of(int64_t login);
// Stops every replay and download of a log-in (login <= 0: all).
void stopAll(int64_t login);
}  // namespace replays

// Milliseconds after midnight of a "yyyyMMddHHmmss" text; -1 when malformed.
int64_t msAfterMidnight(const std::string &time14);

}  // namespace dravik
