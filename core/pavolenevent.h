#pragma once

#include <QByteArray>
#include <QEvent>

#include <cstdint>
#include <memory>
#include <typeinfo>

struct DRV_DEV_INFO;

// Event numbers of PavolenEvent (fixed numbers in Qt's user event range).
enum PavolenEventType : int {
    PE_SwitchPage = 1001,        // data: page index
    PE_Unused1002 = 1002,        // never created
    PE_GridLayout = 1003,        // data: number of panes
    PE_SelectPane = 1004,        // data: pane index
    PE_FullScreen = 1005,        // data: 1 enter, 0 leave
    PE_DeviceEvent = 1006,       // payload: DeviceEventMsg (posted)
    PE_DevicesAdded = 1007,      // data: DRV_DEV_INFO array, value: count
    PE_DevicesDeleted = 1008,    // data: DRV_DEV_INFO array (sender's), value: count
    PE_DevicesEdited = 1009,     // data: DRV_DEV_INFO copy or array (sender's), value: count
    PE_DeviceResponse = 1010,    // payload: DeviceResponseMsg (posted)
    PE_Unused1011 = 1011,        // never created
    PE_NavLabelHeader = 1012,    // data: label index
    PE_NavLabelItem = 1013,      // data: label index
    PE_GroupRecording = 1014,    // data: group name (C text, sender's), value: 1 on / 0 off
    PE_PrivacyMaskAnswer = 1015, // data: 0
    PE_PreviewHover = 1016,      // data: 1 entered, 0 left
    PE_PreviewFullScreenEnd = 1017, // data: 0
    PE_PlatformMessage = 1018,   // payload: PlatformMsg (posted)
    PE_MotionAlarmOn = 1019,     // data: 1
    PE_PatrolStep = 1020,        // data: 0
    PE_LanAddressRepair = 1021,  // data: 0
    PE_PresetChosen = 1022,      // data: preset number
    PE_PlayerEvent = 1023,       // payload: PlayerEventMsg (posted)
    PE_LensIndex = 1024,         // data: lens index of a dual-lens camera, else -1
};

constexpr int kPavolenEventFirst = PE_SwitchPage;
constexpr int kPavolenEventLast = PE_LensIndex;

// The pane counts that the live-view console offers for PE_GridLayout.
constexpr int kGridPaneCounts[] = {1, 2, 3, 4, 6, 8, 9, 10, 13, 16, 25, 36, 49, 64};

// A device event copied out of an SDK callback (event 1006).
struct DeviceEventMsg
{
    int64_t handle = 0;  // SDK log-in handle
    int32_t type = 0;    // device event type
    QByteArray data;     // copy of the payload: a text, or the 168-byte block of types 23 and 79
    bool hasData = false; // false when the SDK gave no payload
    void *user = nullptr; // the owner object handed to the SDK

    // The payload as a NUL-terminated text, or null when there was none.
    const char *text() const { return hasData ? data.constData() : nullptr; }
};

// A configuration answer copied out of an SDK callback (event 1010).
struct DeviceResponseMsg
{
    int64_t handle = 0;
    int32_t code = 0;    // result << 24 | command
    QByteArray text;     // answer text, empty when the SDK gave none
    void *user = nullptr;

    int32_t command() const { return code & 0xFFFFFF; }
    int32_t result() const { return int32_t(int8_t(uint32_t(code) >> 24)); }
};

// A platform message copied out of an SDK callback (event 1018). The length
// is kept: handlers read fixed offsets only through the checked accessors.
struct PlatformMsg
{
    int32_t type = 0;
    QByteArray data;     // exactly the bytes the SDK reported (plus Qt's terminating zero)

    int length() const { return data.size(); }
    // False when the four bytes at offset are not all inside the payload.
    bool readInt32(int offset, int32_t *value) const;
    // Text of at most maxLength bytes at offset, ending at the first zero or
    // at the end of the payload. False when offset lies outside the payload.
    bool readText(int offset, int maxLength, QByteArray *text) const;
    // Pointer to length bytes at offset, or null when they do not fit.
    const char *bytesAt(int offset, int length) const;
};

// A player event copied out of the player callback (event 1023).
struct PlayerEventMsg
{
    int32_t port = 0;
    int32_t type = 0;    // 9 = the video decode thread failed
    int64_t value = 0;
    int32_t value2 = 0;
    DRV_DEV_INFO *device = nullptr; // the record whose stream slot uses the port (not owned)
};

// The one custom event that hands work to the main window and a few pages.
//
// data is a payload pointer or a small integer; value a second argument.
// Events that carry a heap payload (1006, 1010, 1018, 1023) are best built
// with withPayload(): the event then frees the payload if nobody took it
// (a receiver that ignores the event, a queue destroyed at shut-down), and
// the handler takes it with takePayload().
class PavolenEvent : public QEvent
{
public:
    PavolenEvent(int type, void *data, int64_t value = 0);
    ~PavolenEvent() override;

    template <typename T>
    static PavolenEvent *withPayload(int type, T *payload, int64_t value = 0)
    {
        auto *event = new PavolenEvent(type, payload, value);
        event->m_payloadType = &typeid(T);
        event->m_deleter = [](void *p) { delete static_cast<T *>(p); };
        return event;
    }
    static PavolenEvent *withInt(int type, intptr_t number, int64_t value = 0)
    {
        return new PavolenEvent(type, reinterpret_cast<void *>(number), value);
    }

    int64_t eventType() const { return m_type; }
    void *data() const { return m_data; }
    intptr_t intData() const { return reinterpret_cast<intptr_t>(m_data); }
    int64_t value() const { return m_value; }

    // The owned payload, or null when it is of another type or was taken.
    template <typename T>
    T *payload() const
    {
        return (m_deleter && m_payloadType && *m_payloadType == typeid(T)) ? static_cast<T *>(m_data) : nullptr;
    }
    // Hands the owned payload to the caller.
    template <typename T>
    std::unique_ptr<T> takePayload()
    {
        T *p = payload<T>();
        if (!p)
            return nullptr;
        m_deleter = nullptr;
        m_payloadType = nullptr;
        m_data = nullptr;
        return std::unique_ptr<T>(p);
    }

    static bool isPavolenEvent(const QEvent *event)
    {
        return event && event->type() >= QEvent::Type(kPavolenEventFirst)
            && event->type() <= QEvent::Type(kPavolenEventLast);
    }

private:
    int64_t m_type;
    void *m_data;
    int64_t m_value;
    const std::type_info *m_payloadType = nullptr;
    void (*m_deleter)(void *) = nullptr;
};
