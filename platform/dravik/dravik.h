/*
 * Dravik: the device network library (QX_*).
 *
 * QX_Loc_* calls address a LAN device through its int64 log-in handle (or a
 * stream, file or writer handle); QX_* calls without "Loc" address a device of
 * the cloud platform through its cloud ID text. Channel arguments are 0-based
 * indexes, or -1 for the device itself.
 *
 * Handles are int64 and valid when greater than 0. Results are int32: 0 is
 * success, a negative value one of the QX_ERR_* / QX_PERR_* codes below.
 *
 * Configuration gets and system controls return at once; the device's answer
 * arrives later through the message callback with the code
 * QX_ANSWER_CODE(result, command) = (result << 24) | command.
 *
 * Every callback runs on one of the library's own threads. Buffers handed to a
 * callback are valid only for the duration of that call.
 *
 * The library speaks its own framed protocol over TCP (PROTOCOL.md beside this
 * file). By default it only connects to addresses in 127.0.0.0/8;
 * QX_SetAllowLanDevices(1) lifts that restriction.
 */
#ifndef DRAVIK_H
#define DRAVIK_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------ */
/* Result codes                                                              */
/* ------------------------------------------------------------------------ */

#define QX_OK 0
#define QX_ERR_GENERAL (-1)              /* unspecified failure */
#define QX_ERR_INVALID_ARG (-2)          /* null pointer, bad size or value */
#define QX_ERR_NOT_INITIALIZED (-3)      /* QX_Init was not called */
#define QX_ERR_INVALID_HANDLE (-4)       /* unknown or closed handle */
#define QX_ERR_NOT_CONNECTED (-5)        /* the log-in / platform session is not up */
#define QX_ERR_TIMEOUT (-6)              /* no answer before the deadline */
#define QX_ERR_PREVIEW_FULL (-7)         /* the device serves no further stream */
#define QX_ERR_AUTH (-10)                /* user name or password refused by the device */
#define QX_ERR_CONNECT (-11)             /* TCP connection could not be made */
#define QX_ERR_NO_AUTHORITY (-12)        /* the account may not use this stream or channel */
#define QX_ERR_PROTOCOL (-13)            /* malformed, oversized or unexpected frame */
#define QX_ERR_BUSY (-15)                /* an operation of this kind is already running */
#define QX_ERR_NOT_SUPPORTED (-20)       /* call declared but not implemented in this version */
#define QX_ERR_ADDRESS_NOT_ALLOWED (-21) /* address outside 127.0.0.0/8 while LAN devices are off */
#define QX_ERR_NO_RESOURCES (-22)        /* handle table, socket or thread exhausted */
#define QX_ERR_DEVICE_REFUSED (-23)      /* the device answered the request with a failure */
#define QX_ERR_NOT_FOUND (-24)           /* no such search result, device or stream */
#define QX_ERR_END_OF_FILE (-25)         /* a record file has no further frame */
#define QX_ERR_BAD_FILE (-26)            /* missing, foreign or damaged record file */
#define QX_ERR_WRITE_FAILED (-27)        /* a record file could not be created or written (full disk,
                                            read-only or removed folder); the stream writes no more */

/* Result codes of the cloud platform (QX_Login and the platform calls). */
#define QX_PERR_OUT_OF_MEMORY (-100)
#define QX_PERR_INVALID_ADDR (-101)
#define QX_PERR_SOCKET (-102)            /* platform not reachable / connection broken */
#define QX_PERR_NOT_FIND_DEV (-103)
#define QX_PERR_DEV_LOCK (-104)
#define QX_PERR_USER_PASSWORD (-105)
#define QX_PERR_LOGIN_SERVER_TIMEOUT (-108)
#define QX_PERR_AUTH_CODE_NULL (-116)
#define QX_PERR_INVALID_SESSION (-117)
#define QX_PERR_INVALID_RANDOM (-118)
#define QX_PERR_RSP_TIMEOUT (-119)
#define QX_PERR_USER_NOT_FIND (-122)
#define QX_PERR_SERVER_MODE (-201)       /* the platform asks for work mode 0 */
#define QX_PERR_VERSION_STOPPED (-228)

/* Code of an asynchronous answer: the signed result in the high 8 bits, the
 * command in the low 24 bits. */
#define QX_ANSWER_CODE(result, command) \
    ((int32_t)((((uint32_t)(result) & 0xFFu) << 24) | ((uint32_t)(command) & 0xFFFFFFu)))
#define QX_ANSWER_RESULT(code) ((int32_t)(int8_t)(((uint32_t)(code) >> 24) & 0xFFu))
#define QX_ANSWER_COMMAND(code) ((int32_t)((uint32_t)(code) & 0xFFFFFFu))

/* ------------------------------------------------------------------------ */
/* Device events (status callback)                                           */
/* ------------------------------------------------------------------------ */

#define QX_EV_ONLINE 1               /* device reachable again (player layer) */
#define QX_EV_CONNECT_FAILED 2       /* log-in connection could not be made or timed out */
#define QX_EV_DISCONNECTED 3         /* connection closed by the device or keep-alive lost */
#define QX_EV_LOGGED_IN 4            /* log-in accepted; payload: serial number text */
#define QX_EV_PROTOCOL_ERROR 5       /* connection dropped on a malformed frame; payload: reason text */
#define QX_EV_TALK_OPENED 6          /* payload "audiotype=N,samplerate=N,bits=N,channels=N," */
#define QX_EV_TALK_FAILED 7
#define QX_EV_TALK_CLOSED 8
#define QX_EV_TALK_CLOSE_FAILED 9
#define QX_EV_CONFIG_UPLOAD_OK 14
#define QX_EV_CONFIG_UPLOAD_FAILED 15
#define QX_EV_CONFIG_DOWNLOAD_OK 16
#define QX_EV_CONFIG_DOWNLOAD_FAILED 17
#define QX_EV_PTZ_ANSWER 21          /* payload: the device's reply text */
#define QX_EV_NOTICE_BLOCK 23        /* payload: QX_NOTICE_BLOCK_SIZE bytes */
#define QX_EV_STREAM_RESUMED 24      /* handle: the stream handle */
#define QX_EV_AUTH_REFUSED 31        /* user name or password refused */
#define QX_EV_CHANNEL_COUNT 50       /* payload: decimal text */
#define QX_EV_CHANNEL_STATES 51      /* payload: one '0'/'1'/'2' per channel */
#define QX_EV_DOWNLOAD_PROGRESS 55
#define QX_EV_STREAM_STATUS 76       /* handle: the stream handle; payload XML */
#define QX_EV_NOTICE_BLOCK2 79       /* payload: QX_NOTICE_BLOCK_SIZE bytes */
#define QX_EV_DOWNLOAD_DONE 80

#define QX_NOTICE_BLOCK_SIZE 168

/* Platform message types (platform message callback). */
#define QX_PMSG_SYSTEM_INFO 1012
#define QX_PMSG_CAPABILITY 1020
#define QX_PMSG_NETWORK_MODE 1112
#define QX_PMSG_CONFIG_TEXT 3500
#define QX_PMSG_DEVICE_LIST 8195
#define QX_PMSG_STREAM_ANSWER 8196
#define QX_PMSG_PTZ_ANSWER 8197
#define QX_PMSG_TALK_OPENED 8198
#define QX_PMSG_TALK_CLOSED 8199
#define QX_PMSG_DEVICE_ONLINE 8202
#define QX_PMSG_DEVICE_OFFLINE 8205
#define QX_PMSG_DEVICE_OFFLINE2 8206
#define QX_PMSG_DEVICE_OFFLINE3 8207
#define QX_PMSG_DEVICE_ONLINE2 8208
#define QX_PMSG_COMBO_INFO 8243
#define QX_PMSG_SHARE_PERMISSIONS 8261
/* Extension of this implementation: the platform connection of the last
 * successful QX_Login ended without QX_Logout (the platform closed it, went
 * silent past the keep-alive time-out, or sent a malformed frame). Payload:
 * the reason text. Sent once per connection; nothing is watched any more, and
 * a new QX_Login is needed. */
#define QX_PMSG_PLATFORM_LOST 9001

/* Data types of the real-data and replay callbacks. */
#define QX_DATA_VIDEO 0
#define QX_DATA_AUDIO 1
#define QX_DATA_HEADER 2

/* Stream code bits of QX_StreamParam::streamCode for an NVR channel:
 * (stream << 8) | channelIndex | QX_STREAM_NVR_CHANNEL. */
#define QX_STREAM_NVR_CHANNEL 0x20000

/* ------------------------------------------------------------------------ */
/* Records                                                                   */
/* ------------------------------------------------------------------------ */

/* Video block of the stream header (536 bytes). */
typedef struct QX_VideoBlock {
    char codec[32];            /* "H264" or "H265", NUL-terminated */
    uint8_t reserved[224];
    int32_t width;             /* +256 */
    int32_t height;            /* +260 */
    int32_t unused;            /* +264 */
    int32_t frameRate;         /* +268 */
    int32_t keyFrameInterval;  /* +272, in frames */
    uint8_t extraData[256];    /* +276, codec extra data */
    int32_t extraDataLength;   /* +532, 0 to 256 */
} QX_VideoBlock;

/* Audio block of the stream header (276 bytes). */
typedef struct QX_AudioBlock {
    char codec[32];            /* "G711A", "G711U", "AAC" or "PCM" */
    uint8_t reserved[224];
    int32_t sampleRate;        /* +256 */
    int32_t bitsPerSample;     /* +260 */
    int32_t channels;          /* +264 */
    int32_t bitRate;           /* +268 */
    int32_t samplesPerFrame;   /* +272 */
} QX_AudioBlock;

/* The 1360-byte header that starts every LAN stream (data type 2). */
typedef struct QX_StreamHeader {
    uint8_t reserved[32];
    int16_t hasVideo;          /* 32 */
    int16_t hasAudio;          /* 34 */
    QX_VideoBlock video;       /* 36 */
    QX_AudioBlock audio;       /* 572 */
    uint8_t reserved2[512];    /* 848 */
} QX_StreamHeader;

/* Stream request of QX_Loc_RealPlayEx / QX_Loc_RealPlay. */
typedef struct QX_StreamParam {
    int32_t mediaPort;
    int32_t one;               /* always 1 */
    int32_t streamCode;        /* 0 main, 1 sub; NVR channels see QX_STREAM_NVR_CHANNEL */
    void *user;                /* returned in QX_FrameInfo::user */
    int32_t channel;           /* -1, or the lens index of a dual-lens camera */
} QX_StreamParam;

/* Frame description of the LAN real-data and replay callbacks. */
typedef struct QX_FrameInfo {
    int32_t frameType;         /* video: 1 key frame, 0 other; audio: 0 */
    int32_t reserved0;
    double timeStamp;          /* milliseconds */
    void *user;                /* the user pointer of the stream request */
    int32_t reserved1;
    int32_t channel;           /* replay: 0-based channel */
} QX_FrameInfo;

/* Frame description of the platform real-data callback. */
typedef struct QX_PlatformFrameInfo {
    int32_t frameType;
    int32_t reserved0;
    double timeStamp;          /* milliseconds */
    int32_t channel;
    int32_t reserved1;
} QX_PlatformFrameInfo;

/* One talk packet (QX_Loc_InputSpeakData / QX_InputSpeakData). */
typedef struct QX_SpeakPacket {
    int32_t length;            /* encoded bytes at data */
    uint32_t timeMs;           /* milliseconds since the epoch, low 32 bits */
    uint16_t sequence;
    uint8_t padding[2];
    int32_t sequence2;
    const uint8_t *data;
} QX_SpeakPacket;

/* Network parameter block of a search result (1548 bytes). The first 256
 * bytes belong to the library: MAC text, device port and HTTP port. */
typedef struct QX_NetParams {
    char mac[32];              /* +0 */
    int32_t devicePort;        /* +32 */
    int32_t httpPort;          /* +36 */
    uint8_t reserved[216];     /* +40 */
    int32_t dhcp;              /* +256 */
    char ip[256];              /* +260 */
    char netmask[256];         /* +516 */
    char gateway[256];         /* +772 */
    char dns1[256];            /* +1028 */
    char dns2[256];            /* +1284 */
    int32_t fullNetcomSupport; /* +1540, 255 = supported */
    int32_t fullNetcomState;   /* +1544 */
} QX_NetParams;

#define QX_LAN_EXT_MARKER 0x01020304

/* One device found by the LAN search (4880 bytes). */
typedef struct QX_LanSearchResult {
    char deviceId[32];         /* 0 */
    char deviceType[2588];     /* 32: "IPC...", "NVR...", "DVS...", "KVD-DM365", ... */
    QX_NetParams net;          /* 2620 */
    uint8_t reserved[272];     /* 4168 */
    int32_t extMarker;         /* 4440: QX_LAN_EXT_MARKER when the fields below are set */
    int32_t reserved2;
    char cloudId[32];          /* 4448 */
    char channelNameHex[256];  /* 4480: channel name bytes as hexadecimal text */
    char fsVersion[72];        /* 4736 */
    int64_t feature;           /* 4808: bit 0 = dual-lens camera */
    uint8_t modifyTag[64];     /* 4816: filled and read by the library only */
} QX_LanSearchResult;

/* ------------------------------------------------------------------------ */
/* Callbacks                                                                 */
/* ------------------------------------------------------------------------ */

/* Device event: handle is the log-in handle (or the stream handle for
 * events 24 and 76); data is a NUL-terminated text, a QX_NOTICE_BLOCK_SIZE
 * block for events 23 and 79, or null. */
typedef int (*QX_StatusCallBack)(int64_t handle, int32_t type, const char *data, void *user);
/* Device answer: code = QX_ANSWER_CODE(result, command); text NUL-terminated. */
typedef int (*QX_MessageCallBack)(int64_t handle, int32_t code, const char *text, void *user);
/* Platform message: payload of `length` bytes; texts are NUL-terminated
 * (the terminator is not counted in length). */
typedef int (*QX_PlatformMessageCallBack)(uint32_t type, const char *payload, uint32_t length);
/* LAN stream data: dataType QX_DATA_*; for QX_DATA_HEADER buffer is a
 * QX_StreamHeader of sizeof(QX_StreamHeader) bytes. */
typedef int (*QX_RealDataCallBack)(int64_t streamHandle, int32_t dataType, const uint8_t *buffer,
                                   uint32_t length, const QX_FrameInfo *info);
/* Relayed platform stream data (one global registration). */
typedef int (*QX_PlatformRealDataCallBack)(const char *devId, int32_t dataType, const uint8_t *buffer,
                                           uint32_t length, const QX_PlatformFrameInfo *info);
/* Replay data: playHandle is the log-in or file handle; dataType 0 video,
 * 1 audio, 2 or 3 header. info->user is the instance given at registration. */
typedef int (*QX_ReplayDataCallBack)(int64_t playHandle, int32_t dataType, const uint8_t *data,
                                     uint32_t length, const QX_FrameInfo *info);
/* Library log line (never contains a password or token). */
typedef void (*QX_LogCallBack)(int32_t level, const char *text);
/* Record writer asks for the next file name: fill buffer (size bytes). */
typedef int (*QX_RecordFileNameCallBack)(int64_t writer, char *buffer, int32_t size, void *user);

/* ------------------------------------------------------------------------ */
/* Start and callbacks                                                       */
/* ------------------------------------------------------------------------ */

int32_t QX_Init(void);
int32_t QX_Cleanup(void);
int32_t QX_SetWorkMode(int32_t mode);
int32_t QX_Loc_SetOption(int32_t option);
int32_t QX_SetOption(int32_t option);
int32_t QX_SetLogCallBack(QX_LogCallBack callBack, int32_t level);
int32_t QX_Loc_SetStatusCallBack(QX_StatusCallBack callBack, void *user);
int32_t QX_Loc_SetMessageCallBack(QX_MessageCallBack callBack, void *user);
int32_t QX_SetMessageCallBack(QX_PlatformMessageCallBack callBack);
int32_t QX_SetRealDataCallBack(QX_PlatformRealDataCallBack callBack);
int32_t QX_Loc_SetReplayDataCallBack(QX_ReplayDataCallBack callBack, void *user);

/* Extensions of this implementation. */
/* 0 (default): only 127.0.0.0/8 may be reached; nonzero: any IPv4 address. */
int32_t QX_SetAllowLanDevices(int32_t allow);
/* Where the LAN search sends its discovery request (default 127.0.0.1 and
 * QX_DEFAULT_DISCOVERY_PORT, or the environment variable DRAVIK_DISCOVERY
 * "host:port"). Up to 8 targets separated by ',' or ';'. */
int32_t QX_SetDiscoveryTargets(const char *targets);
/* Keep-alive of log-in and platform connections: a keep-alive every
 * intervalMs, the connection counts as lost after timeoutMs without any
 * byte from the peer (defaults 2000 and 10000). */
int32_t QX_SetKeepAlive(int32_t intervalMs, int32_t timeoutMs);
/* A LAN log-in whose connection is lost, or whose device cannot be reached,
 * is tried again every intervalMs (default 5000; 0 = never) until it logs in
 * (event 4 again) or QX_Loc_Logout; refused credentials are not retried. */
int32_t QX_SetReconnectInterval(int32_t intervalMs);
/* Deadline of the blocking calls (connect, synchronous answers); default 5000. */
int32_t QX_SetRequestTimeout(int32_t timeoutMs);
/* The deadline in force, in milliseconds. */
int32_t QX_GetRequestTimeout(void);
/* Last error recorded for a log-in handle (e.g. QX_ERR_AUTH after event 31),
 * QX_OK while logged in, QX_ERR_INVALID_HANDLE for an unknown handle. */
int32_t QX_Loc_GetLastError(int64_t loginHandle);

#define QX_DEFAULT_DISCOVERY_PORT 18093

/* ------------------------------------------------------------------------ */
/* LAN devices                                                               */
/* ------------------------------------------------------------------------ */

/* Returns a log-in handle > 0 at once; the result of the log-in arrives as
 * event 4 (accepted), 31 (credentials refused) or 2 (not reachable). */
int64_t QX_Loc_Login(const char *address, int32_t port, const char *user, const char *password,
                     int32_t reserved, const char *extra, int32_t channel);
int32_t QX_Loc_Logout(int64_t loginHandle);
int32_t QX_Loc_SetTimeSync(int64_t loginHandle, int32_t enabled, int32_t maxErrorSeconds,
                           int32_t intervalSeconds);

/* Live streams: one TCP connection per stream. The call waits (at most the
 * request time-out) for the device to accept the stream and returns its
 * refusal as a negative result. The callback gets the QX_StreamHeader
 * first, then video and audio; a header the callback answers with a
 * negative value is handed again before the next video packets. No
 * callback runs for the stream after QX_Loc_StopRealPlay returns.
 * user / password null: those of the log-in. */
int64_t QX_Loc_RealPlayEx(int64_t loginHandle, const char *target, const char *user,
                          const char *password, QX_RealDataCallBack callBack,
                          const QX_StreamParam *param, const char *extra);
int64_t QX_Loc_RealPlay(int64_t loginHandle, QX_RealDataCallBack callBack, const QX_StreamParam *param);
int32_t QX_Loc_StopRealPlay(int64_t streamHandle);
int32_t QX_Loc_RequestKeyFrame(int64_t loginHandle, int32_t stream, int32_t channel, int32_t reserved);

/* Configuration. Gets, system controls, extended and hardware configuration
 * answer later through the message callback. A set (QX_Loc_SetDVRConfig, and
 * the extended sets 1521 and 1523 and the hardware set 1200) waits for the
 * device and returns its result; its answer reaches the message callback as
 * well, code (result << 24) | command with the device's text. The system
 * control's third argument travels to the device with the command. */
int32_t QX_Loc_GetDVRConfig(int64_t loginHandle, int32_t command, int32_t reserved, const char *request,
                            int32_t length, int32_t *out, int32_t channel);
int32_t QX_Loc_SetDVRConfig(int64_t loginHandle, int32_t command, int32_t reserved, const char *text,
                            int32_t length, int32_t channel);
int32_t QX_Loc_DVRSystemControl(int64_t loginHandle, int32_t command, int32_t argument, const char *text,
                                int32_t channel);
int32_t QX_Loc_DVRConfigEx(int64_t loginHandle, int32_t command, int32_t reserved, const char *text,
                           int32_t channel);
int32_t QX_Loc_HardwareConfig(int64_t loginHandle, int32_t command, int32_t reserved, const char *text);
int32_t QX_Loc_RebootDevice(int64_t loginHandle);
int32_t QX_Loc_RestoreDefault(int64_t loginHandle);

/* PTZ and talk. The PTZ reply text arrives as event 21. */
int32_t QX_Loc_PTZControlEx(int64_t loginHandle, const char *text);
int32_t QX_Loc_PTZControl(int64_t loginHandle, int32_t command, int32_t value);
int32_t QX_Loc_PTZControlAux(int64_t loginHandle, int32_t command, int32_t value);
int32_t QX_Loc_StartSpeak(int64_t loginHandle, int32_t channel);
int32_t QX_Loc_InputSpeakData(int64_t loginHandle, const QX_SpeakPacket *packet);
int32_t QX_Loc_StopSpeak(int64_t loginHandle, int32_t channel);

/* LAN search. */
int32_t QX_StartSearchDevice(void);
int32_t QX_StartSearchDeviceEx(const char *localAddress, const char *extra);
int32_t QX_StopSearchDevice(void);
int32_t QX_GetSearchDeviceCount(void);
int32_t QX_GetSearchDeviceInfo(int32_t index, QX_LanSearchResult *result);
int32_t QX_ModifyDeviceNetParam(int32_t index, const QX_LanSearchResult *result, const uint8_t *modifyTag);
int32_t QX_RestoreSearchDevice(int32_t index, const QX_LanSearchResult *result);

/* ------------------------------------------------------------------------ */
/* Cloud platform                                                            */
/* ------------------------------------------------------------------------ */

int32_t QX_Login(const char *user, const char *password, const char *host, int32_t port,
                 const char *clientId, const char *extra1, const char *extra2);
int32_t QX_Logout(void);
int32_t QX_RequestDeviceList(const char *filter);
/* Three buffers of 256 bytes: account name, account id, account key. */
int32_t QX_GetAccountInfo(char *accountName, char *accountId, char *accountKey);
int32_t QX_AddWatch(const char *devId, int32_t stream, int32_t extra, int32_t flag);
int32_t QX_DelWatch(const char *devId);
int32_t QX_ChannelSystemControl(const char *devId, int32_t command, const char *text, int32_t channel);
int32_t QX_DVRSystemControl(const char *devId, int32_t command, const char *text);
int32_t QX_ModifyDeviceName(const char *devId, const char *name, int32_t flag);
int32_t QX_QueryComboInfo(const char *devSn, const char *kind, const char *extra);
int32_t QX_PTZControlEx(const char *devId, const char *text);
int32_t QX_PTZChannelControlEx(const char *devId, const char *text, int32_t channel);
int32_t QX_PTZControl(const char *devId, int32_t command, int32_t value);
int32_t QX_StartSpeak(const char *devId);
int32_t QX_InputSpeakData(const char *devId, const QX_SpeakPacket *packet);
int32_t QX_StopSpeak(const char *devId, int32_t channel);

/* ------------------------------------------------------------------------ */
/* Playback, recording and device management. Record files: RECORDFILE.md. */
/* ------------------------------------------------------------------------ */

/* Manual recording of a live stream. */
int32_t QX_Loc_StartRecord(int64_t streamHandle, const char *path, int32_t fileSeconds, int32_t reserved);
/* Stops it; QX_ERR_WRITE_FAILED when its files could not be written (it is
 * stopped all the same), QX_ERR_NOT_FOUND when the stream records nothing. */
int32_t QX_Loc_StopRecord(int64_t streamHandle);
/* Extension: QX_OK while the stream's recording writes its files,
 * QX_ERR_WRITE_FAILED once a file could not be created or written (nothing
 * more is written), QX_ERR_NOT_FOUND when the stream records nothing. */
int32_t QX_Loc_GetRecordState(int64_t streamHandle);
int32_t QX_StartRecord(const char *devId, const char *path, int32_t fileMs);
int32_t QX_StopRecord(const char *devId);

/* Replay. */
int32_t QX_ReplayByTime(const char *serialId, const char *time, int32_t mask, int32_t flag);
int32_t QX_Loc_ReplayByTime(int64_t loginHandle, int32_t channel1, const char *time, int32_t mask,
                            int32_t trailingChannel);
/* Commands: 1 resume, 2 pause, 3 stop, 4 fast (value = speed, 0 normal),
 * 5 slow (value = speed), 6 seek, 7 one frame; frameMode 1 = key frames only.
 * A seek position of 14 digits is a local time yyyyMMddHHmmss, a shorter one
 * seconds from the replay's start. */
int32_t QX_ControlReplay(const char *serialId, int32_t command, int32_t value, int64_t position);
int32_t QX_Loc_ControlReplay(int64_t loginHandle, int32_t channel1, int32_t command, int32_t value,
                             int32_t frameMode, int64_t position, int32_t trailingChannel);
int32_t QX_Loc_StartReplayRecord(int64_t loginHandle, const char *folder);
int32_t QX_Loc_StopReplayRecord(int64_t loginHandle);

/* Record search. */
int32_t QX_QueryRecordMonth(const char *serialId, const char *day);
int32_t QX_QueryRecordMonthSec(const char *serialId, const char *day);
int32_t QX_Loc_QueryRecordMonth(int64_t loginHandle, int32_t channel1, const char *day, int32_t trailingChannel);
int32_t QX_QueryRecordDay(const char *serialId, const char *day, int32_t type);
int32_t QX_Loc_QueryRecordDay(int64_t loginHandle, int32_t channel1, const char *day, int32_t trailingChannel);
int32_t QX_QueryDayRecords(const char *serialId, const char *day);
int32_t QX_QueryDayRecordsSec(const char *serialId, const char *day);
int32_t QX_Loc_QueryDayRecords(int64_t loginHandle, int32_t channel1, const char *day, int32_t trailingChannel);
int32_t QX_Loc_QueryDayRecordsSec(int64_t loginHandle, int32_t channel1, const char *day, int32_t trailingChannel);
int32_t QX_QueryMonthRecordDays(const char *serialId, const char *month, int32_t deviceType);
int32_t QX_Loc_QueryMonthRecordDays(int64_t loginHandle, int32_t channel1, const char *month,
                                    int32_t trailingChannel);

/* Record download. */
int32_t QX_Loc_DownloadByTime(int64_t loginHandle, int32_t channel1, const char *start, const char *end,
                              const char *targetFile, int32_t trailingChannel);
int32_t QX_DownloadByTime(const char *serialId, const char *start, const char *end, const char *targetFile);
int32_t QX_Loc_StopDownload(int64_t loginHandle, int32_t channel1, int32_t trailingChannel);
int32_t QX_StopDownload(const char *serialId);

/* Record files. */
int64_t QX_Loc_OpenRecordFile(const char *path, uint8_t *videoBlock536, uint8_t *audioBlock276);
int32_t QX_Loc_ReadRecordFrame(int64_t fileHandle, int32_t *isVideo, const uint8_t **data, int32_t *length,
                               int64_t *timeStamp, int64_t *frameGapMs, int32_t *keyFrame);
int32_t QX_Loc_SeekRecordFile(int64_t fileHandle, int64_t position);
int32_t QX_Loc_SkipToKeyFrame(int64_t fileHandle);
int32_t QX_Loc_CloseRecordFile(int64_t fileHandle);
int32_t QX_Loc_GetRecordTimeFromFile(const char *path);
/* Extension: gives a record file whose writing was cut (a crash, a full or
 * failing disk) the end and the length in its header that a closed file has,
 * through a copy beside it that replaces it (RECORDFILE.md). QX_OK when the
 * file was whole already, 1 when it was mended, QX_ERR_BUSY while a writer
 * has it open, QX_ERR_WRITE_FAILED when the copy could not be written (the
 * file is left as it was), QX_ERR_BAD_FILE for a missing, foreign or damaged
 * file or one without a whole fragment (left as it is). */
int32_t QX_Loc_RepairRecordFile(const char *path);

/* Record writer of the schedule recording. */
int64_t QX_Loc_StartRecordStream(const uint8_t *header1360, const char *folder, int32_t fileSeconds,
                                 int32_t reserved, int32_t streamType, QX_RecordFileNameCallBack callBack,
                                 void *user);
int32_t QX_Loc_InputRecordStream(int64_t writer, const uint8_t *data, int32_t length, int32_t isVideo,
                                 int32_t frameType, double timeStamp);
int32_t QX_Loc_StopRecordStream(int64_t writer);

/* Firmware, configuration files, audio files. Paths are at most 259 bytes
 * (QX_ERR_INVALID_ARG otherwise, or for a file that cannot be read or is
 * empty); one transfer per log-in at a time (QX_ERR_BUSY). The upload runs on
 * the library's thread in chunks. QX_Loc_GetUpgradeProgress: 0..100 per cent
 * (100 = the device took the whole package), -1 the transfer failed, other
 * negative values no news. A configuration upload ends with event 14 or 15
 * and the device's answer 1001; a download writes the target file and raises
 * event 16 (or 17 on failure). The device's verdict on a firmware package
 * arrives as answer 1009 (NVRs 1022) on the message callback. */
int32_t QX_Loc_UpgradeFirmware(int64_t loginHandle, const char *path);
int32_t QX_Loc_GetUpgradeProgress(int64_t loginHandle);
int32_t QX_Loc_UploadConfigFile(int64_t loginHandle, const char *path);
int32_t QX_Loc_UploadConfigFileEx(int64_t loginHandle, const char *path, uint8_t locked);
int32_t QX_Loc_DownloadConfigFile(int64_t loginHandle, const char *targetPath);
/* Sends a raw PCM alarm sound
 * (8000 Hz, 16-bit, mono, at most 1 MiB) and waits for the device's result
 * (QX_ERR_INVALID_ARG for a file that cannot be read, is empty or too large). */
int32_t QX_Loc_UploadAudioFile(int64_t loginHandle, const char *pcmPath);

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(QX_VideoBlock) == 536, "video block");
static_assert(sizeof(QX_AudioBlock) == 276, "audio block");
static_assert(offsetof(QX_VideoBlock, width) == 256, "video A");
static_assert(offsetof(QX_VideoBlock, extraDataLength) == 532, "video extra length");
static_assert(offsetof(QX_AudioBlock, sampleRate) == 256, "audio rate");
static_assert(offsetof(QX_AudioBlock, samplesPerFrame) == 272, "audio F");
static_assert(sizeof(QX_StreamHeader) == 1360, "stream header");
static_assert(offsetof(QX_StreamHeader, hasVideo) == 32, "hasVideo");
static_assert(offsetof(QX_StreamHeader, hasAudio) == 34, "hasAudio");
static_assert(offsetof(QX_StreamHeader, video) == 36, "video block");
static_assert(offsetof(QX_StreamHeader, video) + offsetof(QX_VideoBlock, width) == 292, "video A at 292");
static_assert(offsetof(QX_StreamHeader, video) + offsetof(QX_VideoBlock, frameRate) == 304, "video C at 304");
static_assert(offsetof(QX_StreamHeader, video) + offsetof(QX_VideoBlock, extraData) == 312, "extra at 312");
static_assert(offsetof(QX_StreamHeader, video) + offsetof(QX_VideoBlock, extraDataLength) == 568, "extra len");
static_assert(offsetof(QX_StreamHeader, audio) == 572, "audio block");
static_assert(offsetof(QX_StreamHeader, audio) + offsetof(QX_AudioBlock, sampleRate) == 828, "rate at 828");
static_assert(offsetof(QX_StreamHeader, audio) + offsetof(QX_AudioBlock, samplesPerFrame) == 844, "F at 844");
static_assert(offsetof(QX_StreamHeader, reserved2) == 848, "reserved tail");
static_assert(sizeof(QX_StreamParam) == 32 && offsetof(QX_StreamParam, user) == 16, "stream param");
static_assert(offsetof(QX_FrameInfo, timeStamp) == 8 && offsetof(QX_FrameInfo, user) == 16 &&
                  offsetof(QX_FrameInfo, channel) == 28 && sizeof(QX_FrameInfo) == 32, "frame info");
static_assert(offsetof(QX_PlatformFrameInfo, timeStamp) == 8 && offsetof(QX_PlatformFrameInfo, channel) == 16,
              "platform frame info");
static_assert(sizeof(QX_SpeakPacket) == 24 && offsetof(QX_SpeakPacket, sequence2) == 12 &&
                  offsetof(QX_SpeakPacket, data) == 16, "speak packet");
static_assert(sizeof(QX_NetParams) == 1548, "net params");
static_assert(sizeof(QX_LanSearchResult) == 4880, "search result");
static_assert(offsetof(QX_LanSearchResult, net) == 2620, "net block");
static_assert(offsetof(QX_LanSearchResult, net) + offsetof(QX_NetParams, dhcp) == 2876, "dhcp");
static_assert(offsetof(QX_LanSearchResult, net) + offsetof(QX_NetParams, ip) == 2880, "ip");
static_assert(offsetof(QX_LanSearchResult, net) + offsetof(QX_NetParams, netmask) == 3136, "netmask");
static_assert(offsetof(QX_LanSearchResult, net) + offsetof(QX_NetParams, gateway) == 3392, "gateway");
static_assert(offsetof(QX_LanSearchResult, net) + offsetof(QX_NetParams, dns1) == 3648, "dns1");
static_assert(offsetof(QX_LanSearchResult, net) + offsetof(QX_NetParams, dns2) == 3904, "dns2");
static_assert(offsetof(QX_LanSearchResult, net) + offsetof(QX_NetParams, fullNetcomSupport) == 4160, "netcom");
static_assert(offsetof(QX_LanSearchResult, extMarker) == 4440, "marker");
static_assert(offsetof(QX_LanSearchResult, cloudId) == 4448, "cloud id");
static_assert(offsetof(QX_LanSearchResult, channelNameHex) == 4480, "channel name");
static_assert(offsetof(QX_LanSearchResult, fsVersion) == 4736, "version");
static_assert(offsetof(QX_LanSearchResult, feature) == 4808, "feature");
static_assert(offsetof(QX_LanSearchResult, modifyTag) == 4816, "modify tag");
#endif

#endif /* DRAVIK_H */
