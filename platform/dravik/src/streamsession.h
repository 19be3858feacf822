// One live stream: its own TCP connection, the stream header first, then
// video and audio packets to the stream's callback.
#pragma once

#include "connection.h"
#include "dravik.h"

#include <memory>
#include <mutex>
#include <vector>

namespace dravik {

// Sees a stream's header and packets on the stream's thread (manual
// recording).
class StreamTap {
public:
    virtual ~StreamTap() = default;
    virtual void onHeader(const QX_StreamHeader &header) = 0;
    virtual void onMedia(bool video, int frameType, double timeStampMs, const uint8_t *data, size_t size) = 0;
};

class StreamSession : public Connection, public std::enable_shared_from_this<StreamSession> {
public:
    StreamSession(int64_t handle, int64_t loginHandle, QX_RealDataCallBack callBack, void *user, int channel);
    ~StreamSession() override;

    // Connects and asks for the stream on the calling thread; returns the
    // device's answer (QX_OK or a negative code).
    int open(const sockaddr_in &addr, const wire::StreamOpen &request);
    void start();
    int64_t handle() const { return m_handle; }
    int64_t loginHandle() const { return m_loginHandle; }
    // Installs (null: removes) the tap; a header already received is handed
    // to the new tap at once.
    void setTap(std::shared_ptr<StreamTap> tap);
    std::shared_ptr<StreamTap> tap() const;

private:
    void run();
    bool onFrame(const wire::FrameView &frame) override;
    void deliverHeader();
    void headerToTap();  // under m_tapMutex
    static constexpr int kHeaderRetries = 100;

    const int64_t m_handle;
    const int64_t m_loginHandle;
    QX_RealDataCallBack m_callBack;
    void *m_user;
    int m_channel;
    bool m_haveHeader = false;
    // The header is handed again before later packets until the callback
    // takes it (returns >= 0): a caller may not have stored the stream
    // handle yet when the first header arrives.
    bool m_headerTaken = false;
    int m_headerRetries = 0;
    std::vector<uint8_t> m_header;
    bool m_peerClosed = false;
    mutable std::mutex m_tapMutex;
    std::shared_ptr<StreamTap> m_tap;
    int m_silenceMs = 10000;
};

}  // namespace dravik
