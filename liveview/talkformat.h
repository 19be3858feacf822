#ifndef PAVOLEN_LIVEVIEW_TALKFORMAT_H
#define PAVOLEN_LIVEVIEW_TALKFORMAT_H

// The two forms in which a device announces the audio of an opened talk,
// and the stream-status text of device event 76.

#include <QByteArray>
#include <QString>

#include <cstdint>

struct TalkAudioFormat
{
    int audiotype = 0; // 0 G.711, 1 AAC
    int samplerate = 0;
    int bits = 0;
    int channels = 0;
};

// The text of device event 6: the keys "audiotype", "samplerate", "bits"
// and "channels" in this order, each followed by one separator character
// (any) and a decimal value ending at a comma, the last one too. A value
// that is not a number reads as 0. 0 read, -1 null text, -2 a key or a
// comma missing.
int parseTalkAudioFormat(const char *text, TalkAudioFormat *out);

// The payload of platform messages 8198 and 8199: device id (32 bytes), the
// result at 32, the codec name at 60 ("AAC" is audio type 1, anything else
// 0), rate, bits and channels at 92, 96 and 100.
struct TalkAnswer
{
    QByteArray devId;
    int32_t result = 0;
    TalkAudioFormat format;
};
constexpr int kTalkAnswerSize = 104;
// False for a payload shorter than 104 bytes.
bool parseTalkAnswer(const QByteArray &payload, TalkAnswer *out);

// The stream-status text of event 76, e.g.
//   <X><MESSAGE_HEADER Msg_flag="-8"/></X>
// reads the first MESSAGE_HEADER child of the document element. False when
// the text is not well-formed XML or has no such element; *hasFlag tells
// whether it carries Msg_flag, *flagText its value.
bool readStreamStatus(const QByteArray &text, bool *hasFlag, QString *flagText);

#endif // PAVOLEN_LIVEVIEW_TALKFORMAT_H
