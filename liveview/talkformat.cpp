/*
 * Reads talk audio settings from a keyed text or a fixed binary layout, and the flag from a
 * stream-status XML text. The text parser takes its keys strictly in sequence, because readValue
 * shortens the remaining text after each value.
 */
#include "talkformat.h"

#include <QXmlStreamReader>
#include <QtEndian>

#include <cstring>

namespace {

// Finds `key` in `rest`, skips it and the one separator after it and reads
// the decimal value up to the next comma; `rest` moves past that comma.
bool readValue(QByteArray *rest, const char *key, int *value)
{
    const int at = rest->indexOf(key);
    if (at < 0)
        return false;
    // For "samplerate=8000," the key is 10 long, so the value starts at 11, ends before the comma
    // at 15 and reads as 8000.
    const int start = at + int(std::strlen(key)) + 1;
    const int comma = rest->indexOf(',', start);
    if (comma < 0)
        return false;
    *value = rest->mid(start, comma - start).toInt(); // not a number: 0
    *rest = rest->mid(comma + 1);
    return true;
}

int32_t int32At(const QByteArray &payload, int offset)
{
    // No bounds check is made here; the caller must have made sure that four bytes exist at the
    // offset.
    return qFromLittleEndian<qint32>(payload.constData() + offset);
}

} // namespace

int parseTalkAudioFormat(const char *text, TalkAudioFormat *out)
{
    if (!text)
        return -1;
    QByteArray rest(text);
    // Values are collected in a local, so a failure part-way leaves the caller's format unchanged.
    TalkAudioFormat f;
    if (!readValue(&rest, "audiotype", &f.audiotype) || !readValue(&rest, "samplerate", &f.samplerate)
        || !readValue(&rest, "bits", &f.bits) || !readValue(&rest, "channels", &f.channels))
        return -2;
    if (out)
        *out = f;
    return 0;
}

bool parseTalkAnswer(const QByteArray &payload, TalkAnswer *out)
{
    // The last field read starts at 100 and takes four bytes, so this one size check covers every
    // offset below.
    if (payload.size() < kTalkAnswerSize || !out)
        return false;
    // qstrnlen stops at the first zero byte or at 32, so an id that fills its field needs no
    // terminator.
    out->devId = QByteArray(payload.constData(), int(qstrnlen(payload.constData(), 32)));
    out->result = int32At(payload, 32);
    const QByteArray codec(payload.constData() + 60, int(qstrnlen(payload.constData() + 60, 32)));
    out->format.audiotype = codec == "AAC" ? 1 : 0;
    out->format.samplerate = int32At(payload, 92);
    out->format.bits = int32At(payload, 96);
    out->format.channels = int32At(payload, 100);
    return true;
}

bool readStreamStatus(const QByteArray &text, bool *hasFlag, QString *flagText)
{
    QXmlStreamReader xml(text);
    bool found = false;
    int depth = 0;
    // Reading goes on after the element is found, so that an error later in the text still makes
    // the result false, even though the outputs are then already written.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Depth 2 means a direct child of the document element; the same name nested deeper is
            // passed over.
            if (depth == 2 && !found && xml.name() == QLatin1String("MESSAGE_HEADER")) {
                found = true;
                *hasFlag = xml.attributes().hasAttribute(QLatin1String("Msg_flag"));
                *flagText = xml.attributes().value(QLatin1String("Msg_flag")).toString();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return !xml.hasError() && found;
}
