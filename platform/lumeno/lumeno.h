// Lumeno: the player library. Takes a device stream's header and packets,
// decodes them on a thread of its own per port and hands every decoded
// picture or PCM block to a decode callback. It also converts pictures to
// RGB and encodes talk audio (AAC, G.711).
//
// All entry points are plain C and safe to call from any thread. Every
// function returns an int: 0 (or a positive count/length) on success, one of
// the negative LM_ERR_* codes otherwise.
#ifndef LUMENO_H
#define LUMENO_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---------------------------------------------------------------------------
// Result codes
// ---------------------------------------------------------------------------
enum {
    LM_OK = 0,
    LM_ERR_PORT = -1,        // port number out of range, or not taken with LM_GetPort
    LM_ERR_PARAM = -2,       // null pointer, bad length or value
    LM_ERR_STATE = -3,       // call out of order (data before the stream header, not initialised ...)
    LM_ERR_CODEC = -4,       // codec name not supported
    LM_ERR_HEADER = -5,      // stream header size or contents not acceptable
    LM_ERR_DECODER = -6,     // the decoder/encoder could not be set up
    LM_ERR_NO_PORT = -7,     // every port is taken
    LM_ERR_NO_PICTURE = -8,  // LM_CapturePicture before the first decoded picture
    LM_ERR_FILE = -9,        // file could not be written
    LM_ERR_NOMEM = -10,
    LM_ERR_BUFFER_FULL = -33 // the port's input queue is full; try again later
};

// Ports run from 1 to LM_MAX_PORT; LM_GetPort never answers 0.
#define LM_MAX_PORT 256

// Largest packet LM_InputVideoData / LM_InputAudioData accept.
#define LM_MAX_PACKET_BYTES (8 * 1024 * 1024)
// Largest picture side a stream header may announce.
#define LM_MAX_DIMENSION 8192

// Stream kinds for LM_OpenStream.
#define LM_STREAM_VIDEO 0
#define LM_STREAM_AUDIO 1

// Frame kinds in YuvFrame::kind.
#define LM_FRAME_PCM 0
#define LM_FRAME_YUV420 1

// Codec names accepted in the headers (compared case-insensitively;
// "HEVC" is taken as "H265"). Anything else is refused with LM_ERR_CODEC.
#define LM_CODEC_H264 "H264"
#define LM_CODEC_H265 "H265"
#define LM_CODEC_G711A "G711A"
#define LM_CODEC_G711U "G711U"
#define LM_CODEC_AAC "AAC"
#define LM_CODEC_PCM "PCM"

// ---------------------------------------------------------------------------
// Records (x86-64 layout; every offset is checked by static_assert below)
// ---------------------------------------------------------------------------

// The video block of the device stream header (536 bytes; inside the
// 1360-byte stream header at offset 36). Handed whole to LM_OpenStream.
//   A = width, B = height, C = frame rate (frames per second),
//   D = key-frame interval (frames).
typedef struct StreamVideoBlock {
    char codec[32];            // 0: codec name, NUL-terminated
    char reserved[224];        // 32
    int32_t width;             // 256: value A
    int32_t height;            // 260: value B
    int32_t unused;            // 264
    int32_t frameRate;         // 268: value C
    int32_t keyFrameInterval;  // 272: value D
    uint8_t extraData[256];    // 276: codec extra data (H.264/H.265: parameter sets, Annex B)
    int32_t extraDataLength;   // 532: 0 .. 256
} StreamVideoBlock;            // 536

// The audio block of the device stream header (276 bytes; inside the
// 1360-byte stream header at offset 572).
//   E = audio bit rate (bit/s), F = samples per audio frame.
typedef struct StreamAudioBlock {
    char codec[32];            // 0: codec name, NUL-terminated
    char reserved[224];        // 32
    int32_t sampleRate;        // 256: Hz
    int32_t sampleBits;        // 260: bits per sample (8 or 16)
    int32_t channels;          // 264
    int32_t bitRate;           // 268: value E
    int32_t samplesPerFrame;   // 272: value F
} StreamAudioBlock;            // 276

// The platform form of the video header (316 bytes), built from the stream
// header's video block.
typedef struct PlayerVideoHeader {
    int32_t zero;              // 0: always 0
    char codec[32];            // 4
    int32_t width;             // 36: A
    int32_t height;            // 40: B
    int32_t frameRate;         // 44: C
    int32_t frameRateX4;       // 48: C * 4
    int32_t keyFrameInterval;  // 52: D
    uint8_t extraData[256];    // 56
    int32_t extraDataLength;   // 312
} PlayerVideoHeader;           // 316

// The platform form of the audio header (56 bytes). Note the order of the
// last two values: samples per frame (F) before the bit rate (E).
typedef struct PlayerAudioHeader {
    int32_t zero;              // 0
    char codec[32];            // 4
    int32_t sampleRate;        // 36
    int32_t sampleBits;        // 40
    int32_t channels;          // 44
    int32_t samplesPerFrame;   // 48: F
    int32_t bitRate;           // 52: E
} PlayerAudioHeader;           // 56

// One decoded picture or PCM block as handed to the decode callback. The
// memory belongs to the library and is valid only during the call.
//  - kind LM_FRAME_YUV420: three planes (Y, U, V; lineSize[2] > 0) or two
//    planes (Y and interleaved U,V pairs; lineSize[2] == 0). Chroma planes
//    have half the width and half the height (rounded up).
//  - kind LM_FRAME_PCM: pcmLength bytes of signed 16-bit little-endian PCM
//    at data[0], in the format of the stream's audio header.
typedef struct YuvFrame {
    int32_t width;             // 0: pixels (0 for PCM)
    int32_t height;            // 4
    int32_t timeStamp;         // 8: the time stamp given with the packet
    int32_t keyFrame;          // 12: 1 for a picture decoded from a key frame
    int32_t frameNumber;       // 16: counts the frames delivered on the port since LM_Play, from 0
    int32_t kind;              // 20: LM_FRAME_YUV420 or LM_FRAME_PCM
    int32_t lineSize[4];       // 24: bytes from one row to the next, per plane
    int32_t pcmLength;         // 40: bytes of PCM (0 for pictures)
    int32_t fullRange;         // 44: 1 when the levels span 0..255 (JPEG range), 0 for 16..235 (video range)
    uint8_t* data[4];          // 48: plane pointers (PCM at data[0])
} YuvFrame;                    // 80

#ifdef __cplusplus
static_assert(sizeof(StreamVideoBlock) == 536, "video block size");
static_assert(offsetof(StreamVideoBlock, width) == 256, "A");
static_assert(offsetof(StreamVideoBlock, height) == 260, "B");
static_assert(offsetof(StreamVideoBlock, frameRate) == 268, "C");
static_assert(offsetof(StreamVideoBlock, keyFrameInterval) == 272, "D");
static_assert(offsetof(StreamVideoBlock, extraData) == 276, "extra data");
static_assert(offsetof(StreamVideoBlock, extraDataLength) == 532, "extra data length");
static_assert(sizeof(StreamAudioBlock) == 276, "audio block size");
static_assert(offsetof(StreamAudioBlock, sampleRate) == 256, "rate");
static_assert(offsetof(StreamAudioBlock, sampleBits) == 260, "bits");
static_assert(offsetof(StreamAudioBlock, channels) == 264, "channels");
static_assert(offsetof(StreamAudioBlock, bitRate) == 268, "E");
static_assert(offsetof(StreamAudioBlock, samplesPerFrame) == 272, "F");
static_assert(sizeof(PlayerVideoHeader) == 316, "player video header size");
static_assert(offsetof(PlayerVideoHeader, codec) == 4, "codec");
static_assert(offsetof(PlayerVideoHeader, width) == 36, "A");
static_assert(offsetof(PlayerVideoHeader, frameRateX4) == 48, "C*4");
static_assert(offsetof(PlayerVideoHeader, keyFrameInterval) == 52, "D");
static_assert(offsetof(PlayerVideoHeader, extraData) == 56, "extra data");
static_assert(offsetof(PlayerVideoHeader, extraDataLength) == 312, "extra data length");
static_assert(sizeof(PlayerAudioHeader) == 56, "player audio header size");
static_assert(offsetof(PlayerAudioHeader, sampleRate) == 36, "rate");
static_assert(offsetof(PlayerAudioHeader, samplesPerFrame) == 48, "F");
static_assert(offsetof(PlayerAudioHeader, bitRate) == 52, "E");
static_assert(sizeof(void*) != 8 || sizeof(YuvFrame) == 80, "YuvFrame size");
static_assert(offsetof(YuvFrame, timeStamp) == 8, "time stamp");
static_assert(offsetof(YuvFrame, kind) == 20, "kind");
static_assert(offsetof(YuvFrame, lineSize) == 24, "line sizes");
static_assert(offsetof(YuvFrame, pcmLength) == 40, "pcm length");
static_assert(sizeof(void*) != 8 || offsetof(YuvFrame, data) == 48, "planes");
#endif

// ---------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------

// Log levels handed to the log callback.
#define LM_LOG_ERROR 0
#define LM_LOG_WARNING 1
#define LM_LOG_INFO 2
#define LM_LOG_DEBUG 3

// Event types handed to the event callback.
#define LM_EVENT_RESOLUTION_CHANGED 1        // value = width << 32 | height, value2 = 0
#define LM_EVENT_DECODE_ERROR 2              // value = consecutive failed packets
#define LM_EVENT_VIDEO_DECODE_THREAD_ABNORMAL 9 // hardware decoding failed; value = 0

typedef void (*LM_LogCallBack)(int level, const char* text);
typedef int (*LM_DecodeCallBack)(int port, const YuvFrame* frame, void* user);
typedef int (*LM_EventCallBack)(int port, int type, long long value, int value2, void* user);

// ---------------------------------------------------------------------------
// Library
// ---------------------------------------------------------------------------

// Starts the library. Calling it again while started is harmless.
int LM_Init(void);
// Stops every port (no callback runs afterwards) and frees every port.
int LM_Cleanup(void);
// The log callback receives every line the library writes (any thread).
// null switches it off. The user value is kept for compatibility.
int LM_SetLogCallBack(LM_LogCallBack callback, void* user);

// ---------------------------------------------------------------------------
// Ports
// ---------------------------------------------------------------------------

// A free port (1 .. LM_MAX_PORT), or LM_ERR_NO_PORT.
int LM_GetPort(void);
// Stops the port when it plays and makes it free again.
int LM_FreePort(int port);

// Opens (or replaces) the video or audio stream of a port.
//   header: a StreamVideoBlock (536 bytes) or PlayerVideoHeader (316) for
//   kind LM_STREAM_VIDEO; a StreamAudioBlock (276) or PlayerAudioHeader (56)
//   for LM_STREAM_AUDIO. The size tells which form it is.
//   bufferedFrames: depth of the input queue for this kind (1 .. 1000; 0
//   takes a default of 25).
// Opening a stream again while the port plays restarts its decoding with
// the new header (queued packets of that kind are dropped).
int LM_OpenStream(int port, const void* header, int headerSize, int kind, int bufferedFrames);

// Decode callback of the port, called on the port's decode thread (or, with
// LM_SetDecodeOnInput, on the thread that feeds the packet). May be changed
// at any time; (port, null, null) switches it off.
int LM_SetDecodeCallBack(int port, LM_DecodeCallBack callback, void* user);
// Event callback of the port, called on the port's decode thread.
int LM_SetEventCallBack(int port, LM_EventCallBack callback, void* user);

// Port options, applied between LM_OpenStream and LM_Play (a later call
// takes effect at the next LM_Play or LM_OpenStream).
//   LM_SetHardwareDecode: 1 hardware, 2 software. This build decodes in
//     software either way; the choice is kept and logged.
//   LM_SetDecodeThread: 1 one decoding thread, 2 several.
//   LM_SetPlayMode: 0 smooth (some delay), 1 a little delay, 2 real time.
//     Kept and logged; pictures are delivered as soon as they are decoded.
//   LM_SetDecodeOnInput: 1 decodes each packet on the thread that inputs
//     it, inside LM_InputVideoData/LM_InputAudioData, with no decode thread
//     and no queue wake-up per packet; callbacks then run on that thread
//     before the input call returns. For a source with a thread of its own
//     per stream (a live connection). 0 (the default) queues packets for
//     the port's decode thread. Packets input before LM_Play are queued and
//     decoded with the first packet after it.
int LM_SetHardwareDecode(int port, int mode);
int LM_SetDecodeThread(int port, int mode);
int LM_SetPlayMode(int port, int mode);
int LM_SetDecodeOnInput(int port, int enable);

// Starts decoding (the port must have an open stream). reserved: pass 0.
// Playing an already playing port is harmless.
int LM_Play(int port, int reserved);
// Stops decoding and drops queued packets. When it returns no decode or
// event callback of the port runs any more, also not one that was in
// progress (it is waited for; called from the port's own callback it
// returns at once and the thread ends after that callback). The streams
// stay open: LM_Play starts again.
int LM_Stop(int port);

// Queues one packet of the video stream (H.264/H.265: Annex B access unit).
// frameType is passed through from the device and not needed for decoding.
// LM_ERR_BUFFER_FULL (-33) when the queue holds bufferedFrames packets.
// With LM_SetDecodeOnInput the packet is decoded before the call returns.
int LM_InputVideoData(int port, const void* data, int length, int frameType, int timeStamp);
// Queues one packet of the audio stream.
int LM_InputAudioData(int port, const void* data, int length, int timeStamp);

// Waits until every packet queued on a playing port is decoded and its
// callbacks have returned (for tests and tools). LM_OK, or
// LM_ERR_BUFFER_FULL when the time ran out, LM_ERR_STATE when not playing.
int LM_WaitIdle(int port, int timeoutMs);

// Saves the last decoded picture of the port. The file name's extension
// (.jpg/.jpeg, .bmp, .png) chooses the format; without one the format code
// does: 1 JPEG, 2 BMP, 0 PNG. A path naming a folder (existing, or ending
// in '/') gets a file named yyyyMMddHHmmsszzz with the format's extension.
// pictureType is kept for the log.
int LM_CapturePicture(int port, const char* path, int format, int pictureType);

// ---------------------------------------------------------------------------
// Picture conversion
// ---------------------------------------------------------------------------

// Both fill width * height * 3 bytes of RGB (R, G, B per pixel, rows from
// the top, no padding: the byte order of QImage::Format_RGB888), BT.601
// limited range. They answer 0 or LM_ERR_PARAM.

// Two-plane picture, packed: Y (width * height bytes) then interleaved
// U,V pairs (width * height / 2 bytes).
int LM_ConvertToRGB(int width, int height, const void* nv12, void* rgb);

// Three-plane picture in one buffer: the Y plane (lineSizes[0] * height
// bytes), then the V plane (lineSizes[2] * height/2 bytes), then the U
// plane (lineSizes[1] * height/2 bytes) - the order of a YV12 copy; the
// halves are rounded up. The line sizes must be those of this buffer (a
// packed copy has width, width/2, width/2); line sizes below the planes'
// widths are refused with LM_ERR_PARAM. bits must be 24.
int LM_ConvertPlanesToRGB(int width, int height, const int lineSizes[4], const void* planes,
                          void* rgb, int bits);

// Converts a frame as handed to the decode callback (three or two planes).
int LM_ConvertFrameToRGB(const YuvFrame* frame, void* rgb);

// ---------------------------------------------------------------------------
// Talk audio encoders
// ---------------------------------------------------------------------------

// AAC (LC, ADTS framing) for 16-bit PCM. One encoder per process.
int LM_InitAACEncode(int sampleRate, int bitsPerSample, int channels);
// Encodes `length` bytes of PCM (a multiple of one AAC frame's 1024 samples
// per channel is best; the rest is kept for the next call). Answers the
// number of bytes written to out (ADTS frames), which must hold at least
// length + 1024 bytes; 0 when nothing came out yet; negative on error.
int LM_AACEncode(void* out, const void* pcm, int length);
int LM_UninitAACEncode(void);

// G.711 A-law: encodes length bytes of 16-bit little-endian PCM into
// length / 2 bytes. Answers the number of bytes written.
int LM_G711Encode(void* out, const void* pcm, int length);
// G.711 decoders (16-bit little-endian PCM out, 2 bytes per input byte).
int LM_G711ADecode(void* out, const void* g711, int length);
int LM_G711UDecode(void* out, const void* g711, int length);

#ifdef __cplusplus
}
#endif

#endif // LUMENO_H
