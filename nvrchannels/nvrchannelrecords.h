#ifndef PAVOLEN_NVRCHANNELS_NVRCHANNELRECORDS_H
#define PAVOLEN_NVRCHANNELS_NVRCHANNELRECORDS_H

// The plain records the NVR video-management dialog and its channel dialogs
// exchange: one camera found by the NVR's search, one camera's address
// change and one NVR channel. Zero-filled before use, copied by value;
// texts are NUL-terminated 8-bit strings cut to their field.

#include <QByteArray>

#include <cstdint>
#include <cstring>

enum NvrChannelProtocol : int32_t {
    NvrProtocolHrx = 0,
    NvrProtocolOnvif = 1,
    NvrProtocolRtsp = 2,
};

enum NvrCameraAddState : int32_t {
    NvrCameraNotAdded = 0,
    NvrCameraAddRequested = 1,
    NvrCameraShownAgain = 2,
};

struct NvrCameraInfo
{
    int32_t protocol;
    char ipAddress[16];
    char macAddress[256];
    char netmask[256];
    char gateway[256];
    char dns1[256];
    char dns2[256];
    char userName[32];
    char password[32];
    int32_t hrxPort;
    char serialNumber[64];
    char osdName[256];
    char ipcVersion[256];
    int32_t onvifPort;
    char rtspDomain[256];
    int32_t rtspMainPort;
    char rtspMainPath[256];
    int32_t rtspSubPort;
    char rtspSubPath[256];
    int32_t addState;
};

// A camera's present values (the fields of NvrCameraInfo up to rtspSubPath)
// and the address it gets.
struct NvrIpModifyRecord
{
    int32_t protocol;
    char ipAddress[16];
    char macAddress[256];
    char netmask[256];
    char gateway[256];
    char dns1[256];
    char dns2[256];
    char userName[32];
    char password[32];
    int32_t hrxPort;
    char serialNumber[64];
    char osdName[256];
    char ipcVersion[256];
    int32_t onvifPort;
    char rtspDomain[256];
    int32_t rtspMainPort;
    char rtspMainPath[256];
    int32_t rtspSubPort;
    char rtspSubPath[256];
    char newIpAddress[32];
};

struct NvrChannelRecord
{
    int32_t channelId; // 0-based in a request, 1-based when built from a channel list
    int32_t protocol;
    int32_t ctrlPort;
    char ipAddress[16];
    char userName[32];
    char password[32];
    char name[256]; // not sent
    char rtspDomain[256];
    int32_t rtspMainPort;
    char rtspMainPath[256];
    int32_t rtspSubPort;
    char rtspSubPath[256];
};

// A zero-filled record.
template <typename T>
T zeroRecord()
{
    T record;
    std::memset(&record, 0, sizeof record);
    return record;
}

// Copies text into a fixed field, cut to the field less one byte.
template <size_t N>
void putText(char (&field)[N], const QByteArray &text)
{
    std::memset(field, 0, N);
    const size_t len = std::min(size_t(text.size()), N - 1);
    std::memcpy(field, text.constData(), len);
}

// The text of a fixed field (up to its NUL or its width).
template <size_t N>
QByteArray textOf(const char (&field)[N])
{
    return QByteArray(field, int(strnlen(field, N)));
}

// The camera fields an address change carries over (NvrCameraInfo up to
// rtspSubPath), from either record kind into the other.
void copyCameraFields(NvrIpModifyRecord *to, const NvrCameraInfo &from);
void copyCameraFields(NvrCameraInfo *to, const NvrIpModifyRecord &from);

#endif
