#ifndef PAVOLEN_MAINWINDOW_TEXTTOSPEECHCLIENT_H
#define PAVOLEN_MAINWINDOW_TEXTTOSPEECHCLIENT_H

#include <QByteArray>
#include <QString>

#include <cstdint>

// The parameters of one synthesis.
struct SpeechRequest {
    char apiKey[128];
    char secretKey[128];
    char text[1540];   // UTF-8
    int32_t textLength; // byte length + 1
    char clientId[20];
    int32_t spd;
    int32_t pit;
    int32_t vol;
    int32_t per;
    int32_t aue;
    char format[4];    // "mp3", "pcm" or "wav"; not sent
};

// Turns a short text into an audio file through the online text-to-speech
// service: an access token from its token endpoint, then the synthesis from
// its synthesis endpoint. Both exchanges run over TLS with the server's
// certificate chain and host name verified. The service's hosts, keys and
// client id are settings without built-in values; while any is missing the
// client is off and sends nothing.
//
// Calls block the calling thread (up to about 4 s to connect and 10 s for a
// reply, per exchange) and share one session cookie: one synthesis at a time.
class TextToSpeechClient
{
public:
    struct Settings {
        QString tokenHost;
        int tokenPort = 443;
        QString synthesisHost;
        int synthesisPort = 443;
        QByteArray apiKey;
        QByteArray secretKey;
        QByteArray clientId;
        // PEM file of the certificate authorities to trust; empty: the
        // system's.
        QString caFile;
    };

    enum Result {
        Ok = 0,
        InvalidArgument = -1,  // also: the token answer was not JSON, the output file cannot be made
        NoAudio = -2,          // the service answered without audio; its reply is in "<base>.txt"
        NotConfigured = -3,    // hosts, keys or client id not set: nothing sent
        EmptyTokenReply = -98,
        ExchangeFailed = -99,  // connection, TLS, certificate, HTTP status or time-out
    };

    // Results of one HTTP exchange.
    enum ExchangeResult {
        ExOk = 0,
        ExNoReply = -1,       // the reply ended before it was complete
        ExResolve = 1,
        ExSocket = 3,
        ExConnect = 5,
        ExTimeout = 7,
        ExBadArgument = 11,
        ExHttpStatus = 14,    // the reply is replaced by "Http status error, Status Code:<code>"
        ExTlsContext = 16,
        ExTlsSession = 17,
        ExHandshake = 18,     // a failed certificate or host name check included
        ExSend = 19,
        ExRead = 20,
    };

    // The settings of the store (pavolen.ini, section Settings).
    TextToSpeechClient();
    explicit TextToSpeechClient(const Settings &settings);

    static Settings settingsFromStore();
    bool isConfigured() const;
    const Settings &settings() const { return m_settings; }

    // Writes "<basePath>.pcm" on success (whatever aue says).
    int synthesize(const char *basePath, const char *utf8Text, int per, int spd, int pit, int vol, int aue);
    int requestAccessToken(const char *apiKey, const char *secretKey, const char *scope, char *token, int size);
    int requestSpeech(const SpeechRequest *request, const char *token, const char *basePath);
    // One request over TLS; reply holds what was received (at most
    // capacity bytes).
    int tlsHttpRequest(const QString &host, int port, const QByteArray &request, QByteArray *reply, int capacity,
                       int timeoutMs);

    // Letters, digits and "-_.~" stay, a blank becomes '+', every other
    // byte %XX (upper-case hex).
    static QByteArray urlEncode(const QByteArray &text);
    static QByteArray urlDecode(const QByteArray &text);
    // The bytes after the first blank line; false without one.
    static bool httpBody(const QByteArray &reply, QByteArray *body);
    // True when "Content-Type" is followed by "audio/".
    static bool isAudioReply(const QByteArray &reply);

    // The head of a reply once it is complete (up to the first blank line):
    // the status, the length, where the body starts. Keeps the reply's
    // session cookie (the last "Set-Cookie: " value).
    struct ReplyHead {
        bool complete = false;
        int status = 0;
        QByteArray statusText;
        qint64 contentLength = -1;
        int bodyStart = 0;
    };
    static ReplyHead readReplyHead(const QByteArray &reply);
    // The token endpoint's whole reply: the access token (into token, at
    // most size bytes with its NUL) when the reply's scope holds scope, else
    // the service's error code; InvalidArgument for a body that is no JSON
    // object, ExchangeFailed for a reply that is not JSON.
    static int readTokenReply(const QByteArray &reply, const char *scope, char *token, int size);
    // The synthesis endpoint's whole reply: its audio body written to
    // "<basePath>.pcm" (Ok), or the reply to "<basePath>.txt" (NoAudio).
    static int saveSpeechReply(const QByteArray &reply, const char *basePath);

    // The cookie both requests send back (the last "Set-Cookie: " value).
    static QByteArray sessionCookie();
    static void clearSessionCookie();

    static constexpr int kMaxReply = 1048576;
    static constexpr int kReplyTimeoutMs = 10000;

private:
    QByteArray buildRequest(const QByteArray &pathAndQuery, const QString &host) const;

    Settings m_settings;
};

#endif
