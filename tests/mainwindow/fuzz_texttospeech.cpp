// Fuzz target: arbitrary bytes as a reply of the text-to-speech service, as
// the client reads it: the head of a reply while it arrives, then the
// token endpoint's reply (first byte even) or the synthesis endpoint's
// (odd), written under a folder of the target's own; the rest of the input
// is the reply. The reply is also URL-decoded and encoded again.
#include "fuzzsupport.h"
#include "texttospeechclient.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const QByteArray reply = fuzzsupport::text(data + 1, size - 1);
    // The head as it grows: every prefix that ends a line.
    for (int at = reply.indexOf('\n'); at >= 0; at = reply.indexOf('\n', at + 1))
        TextToSpeechClient::readReplyHead(reply.left(at + 1));
    TextToSpeechClient::readReplyHead(reply);
    if (data[0] % 2 == 0) {
        char token[100] = {};
        TextToSpeechClient::readTokenReply(reply, "audio_tts_post", token, int(sizeof token));
    } else {
        static const QByteArray base = QFile::encodeName(fuzzsupport::privatePath(QStringLiteral("speech")));
        TextToSpeechClient::saveSpeechReply(reply, base.constData());
    }
    TextToSpeechClient::urlEncode(TextToSpeechClient::urlDecode(reply));
    TextToSpeechClient::clearSessionCookie();
    return 0;
}
