/*
 * Speaks plain HTTP/1.0 over an OpenSSL connection to turn text into an audio file. synthesize
 * checks its arguments and the settings, packs them into a SpeechRequest, fetches an access token
 * and hands both to requestSpeech. Each of the two requests is put together by buildRequest and
 * carried by tlsHttpRequest over a connection of its own; static parsers then judge the reply. The
 * session cookie is process-wide and shared by all instances: readReplyHead stores it and
 * buildRequest sends it, so a cookie from the token reply reaches the synthesis request.
 */
#include "texttospeechclient.h"

#include "logger.h"
#include "systemconfigstore.h"

#include <json/json.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QSaveFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Guards cookie only. It is taken while synthesisMutex is held, so code holding this one must not
// wait for synthesisMutex.
QMutex cookieMutex;
QByteArray cookie;       // the last "Set-Cookie: " value, at most 1023 bytes
QMutex synthesisMutex;   // one synthesis at a time

const char kTokenPath[] = "/oauth/2.0/token";
const char kSpeechPath[] = "/text2audio";
const char kScope[] = "audio_tts_post";

// A host of the settings ends up in a request line and a header: letters,
// digits, '.', '-', ':' (IPv6) only.
bool isSafeHost(const QString &host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    for (QChar c : host)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-')
            && c != QLatin1Char(':'))
            return false;
    return true;
}

// Closes the socket on every return path of tlsHttpRequest. It is declared there before the SSL
// objects and so is destroyed after them, which keeps the descriptor open while they still refer
// to it.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// One deleter for both OpenSSL handle types; the overload picks the matching free function.
struct SslDeleter {
    void operator()(SSL_CTX *ctx) const { SSL_CTX_free(ctx); }
    void operator()(SSL *ssl) const { SSL_free(ssl); }
};

void setSocketTimeout(int fd, int ms)
{
    timeval tv{};
    // A zero timeval would switch the time-out off and let a read block for good, so at least 1 ms
    // is set.
    ms = qMax(ms, 1);
    // For example, 2500 ms becomes 2 s and 500000 microseconds.
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Connects without blocking: up to two waits of 2 s for the socket to
// become writable.
int connectSocket(int fd, const sockaddr_in &address)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int r = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    // EINPROGRESS is the normal answer of a non-blocking connect; any other error is final.
    if (r != 0 && errno != EINPROGRESS)
        return TextToSpeechClient::ExConnect;
    if (r != 0) {
        bool connected = false;
        for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, 2000) > 0) {
                // A socket also becomes writable when its connect has failed, so SO_ERROR has to
                // tell the two cases apart.
                int error = 0;
                socklen_t length = sizeof error;
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
                if (error != 0)
                    return TextToSpeechClient::ExConnect;
                connected = true;
            }
        }
        if (!connected)
            return TextToSpeechClient::ExConnect;
    }
    // The TLS calls that follow expect a blocking socket with time-outs; left non-blocking, the
    // handshake would return before the server had answered.
    fcntl(fd, F_SETFL, flags);
    return TextToSpeechClient::ExOk;
}

} // namespace

// Parses the whole buffer from its start, so it can be called again as more bytes arrive. Until
// the blank line is there it returns the defaults, with complete false, and leaves the cookie
// alone.
TextToSpeechClient::ReplyHead TextToSpeechClient::readReplyHead(const QByteArray &reply)
{
    ReplyHead head;
    const int end = reply.indexOf("\r\n\r\n");
    if (end < 0)
        return head;
    head.complete = true;
    head.bodyStart = end + 4;
    const QByteArray headers = reply.left(end);
    const int http = headers.indexOf("HTTP/");
    if (http >= 0) {
        const int lineEnd = headers.indexOf("\r\n", http);
        // The offset 9 skips "HTTP/1.1 ", so "HTTP/1.1 200 OK" gives the text "200 OK" and the
        // status 200. Without a status line the status stays 0, which tlsHttpRequest rejects like
        // any other value than 200.
        head.statusText = headers.mid(http + 9, (lineEnd < 0 ? headers.size() : lineEnd) - http - 9).left(15);
        head.status = head.statusText.split(' ').value(0).toInt();
    }
    // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes.
    for (const QByteArray &line : headers.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.startsWith("Set-Cookie: ")) {
            const QByteArray value = l.mid(12).left(1023);
            QMutexLocker lock(&cookieMutex);
            cookie = value;
        } else if (l.toLower().startsWith("content-length:")) {
            // A length that is negative or not a number leaves contentLength at -1, which means
            // that the body runs until the peer closes.
            bool ok = false;
            const qint64 n = l.mid(15).trimmed().toLongLong(&ok);
            if (ok && n >= 0)
                head.contentLength = n;
        }
    }
    return head;
}

TextToSpeechClient::TextToSpeechClient()
    : m_settings(settingsFromStore())
{
}

TextToSpeechClient::TextToSpeechClient(const Settings &settings)
    : m_settings(settings)
{
}

TextToSpeechClient::Settings TextToSpeechClient::settingsFromStore()
{
    // A client takes this snapshot once, in its constructor, so later changes to the store reach
    // only clients built afterwards.
    const SystemConfigStore &store = SystemConfigStore::instance();
    Settings s;
    s.tokenHost = store.ttsTokenHost();
    s.tokenPort = store.ttsTokenPort();
    s.synthesisHost = store.ttsSynthesisHost();
    s.synthesisPort = store.ttsSynthesisPort();
    s.apiKey = store.ttsApiKey().toUtf8();
    s.secretKey = store.ttsSecretKey().toUtf8();
    s.clientId = store.ttsClientId().toUtf8();
    s.caFile = store.ttsCaFile();
    return s;
}

// Ports and caFile are not part of this test: a port outside 1 to 65535 is refused later by
// tlsHttpRequest, and an empty caFile is a valid choice.
bool TextToSpeechClient::isConfigured() const
{
    return isSafeHost(m_settings.tokenHost) && isSafeHost(m_settings.synthesisHost) && !m_settings.apiKey.isEmpty()
        && !m_settings.secretKey.isEmpty() && !m_settings.clientId.isEmpty();
}

QByteArray TextToSpeechClient::sessionCookie()
{
    QMutexLocker lock(&cookieMutex);
    return cookie;
}

void TextToSpeechClient::clearSessionCookie()
{
    QMutexLocker lock(&cookieMutex);
    cookie.clear();
}

// Works on bytes, not characters, so UTF-8 needs no special care: the two bytes C3 A9 become
// "%C3%A9".
QByteArray TextToSpeechClient::urlEncode(const QByteArray &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    // In the worst case each byte grows to three, so the loop never has to reallocate.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Bytes above 127 must be unsigned here, or the shift below would give a negative index.
        // E4 picks hex[14] and hex[4], giving "%E4".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.' || c == '~') {
            out.append(char(c));
        } else if (c == ' ') {
            out.append('+');
        } else {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 15]);
        }
    }
    return out;
}

// Undoes one pass of urlEncode and takes hex digits in either case. A '%' with fewer than two
// characters after it is copied as it stands, and a character that is no hex digit counts as 0, so
// "%4G" gives byte 0x40.
QByteArray TextToSpeechClient::urlDecode(const QByteArray &text)
{
    auto value = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 0;
    };
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.append(' ');
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out.append(char(value(text[i + 1]) * 16 + value(text[i + 2])));
            i += 2;
        } else {
            out.append(text[i]);
        }
    }
    return out;
}

// The body may be empty and still count as found. Pass null to test for the blank line alone;
// without one, *body is left untouched.
bool TextToSpeechClient::httpBody(const QByteArray &reply, QByteArray *body)
{
    const int end = reply.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    if (body)
        *body = reply.mid(end + 4);
    return true;
}

bool TextToSpeechClient::isAudioReply(const QByteArray &reply)
{
    const int type = reply.indexOf("Content-Type");
    return type >= 0 && reply.indexOf("audio/", type) > type;
}

// pathAndQuery must already be URL-encoded, because it is pasted unchanged into the request line.
// The host is checked by tlsHttpRequest before anything is sent. Asking with HTTP/1.0 matters too:
// chunked transfer coding belongs to HTTP/1.1, and the reply parsers do not undo it.
QByteArray TextToSpeechClient::buildRequest(const QByteArray &pathAndQuery, const QString &host) const
{
    return "GET " + pathAndQuery
        + " HTTP/1.0\r\nAccept-Language: zh-cn\r\nAccept: */*;\r\n"
          "Content-Type: application/x-www-form-urlencoded; charset=UTF-8\r\n"
          " User-Agent: harlux/product-retrospect\r\nHost: "
        + host.toLatin1() + "\r\nConnection: Keep-Alive\r\nCookie: " + sessionCookie() + "\r\n\r\n";
}

int TextToSpeechClient::synthesize(const char *basePath, const char *utf8Text, int per, int spd, int pit, int vol,
                                   int aue)
{
    if (!basePath || !utf8Text || per < 0 || spd > 9 || pit > 9 || vol > 9 || aue < 3 || aue > 6)
        return InvalidArgument;
    if (!isConfigured())
        return NotConfigured;
    // Held until the function returns, across both network exchanges, so a second caller waits for
    // the first one's connections and replies.
    QMutexLocker lock(&synthesisMutex);

    // Each qstrncpy below ends its field with a NUL and cuts what does not fit: clientId keeps at
    // most 19 bytes, text 1539.
    SpeechRequest request{};
    qstrncpy(request.apiKey, m_settings.apiKey.constData(), sizeof request.apiKey);
    qstrncpy(request.secretKey, m_settings.secretKey.constData(), sizeof request.secretKey);
    qstrncpy(request.text, utf8Text, sizeof request.text);
    request.textLength = int32_t(qstrlen(request.text) + 1);
    qstrncpy(request.clientId, m_settings.clientId.constData(), sizeof request.clientId);
    request.spd = spd;
    request.pit = pit;
    request.vol = vol;
    request.per = per;
    request.aue = aue;
    qstrncpy(request.format, aue == 3 ? "mp3" : aue == 6 ? "wav" : "pcm", sizeof request.format);

    char token[100] = {};
    // A non-zero result goes to the caller unchanged, be it one of the Result values or the
    // service's own error code, and no synthesis is requested.
    const int result = requestAccessToken(request.apiKey, request.secretKey, kScope, token, int(sizeof token));
    if (result != 0)
        return result;
    return requestSpeech(&request, token, basePath);
}

// scope is not sent; readTokenReply looks for it in the answer to see that the token covers
// speech.
int TextToSpeechClient::requestAccessToken(const char *apiKey, const char *secretKey, const char *scope, char *token,
                                           int size)
{
    if (!apiKey || !secretKey || !scope || !token || size <= 0)
        return InvalidArgument;
    const QByteArray query = QByteArray(kTokenPath) + "?grant_type=client_credentials&client_id="
        + urlEncode(apiKey) + "&client_secret=" + urlEncode(secretKey);
    QByteArray reply;
    const int exchange = tlsHttpRequest(m_settings.tokenHost, m_settings.tokenPort,
                                        buildRequest(query, m_settings.tokenHost), &reply, kMaxReply,
                                        kReplyTimeoutMs);
    if (exchange != ExOk) {
        // Only the host and the exchange code are logged, because the query carries both keys.
        writeLog(1, "text to speech: token request to %s failed (%d)", qPrintable(m_settings.tokenHost), exchange);
        return ExchangeFailed;
    }
    return readTokenReply(reply, scope, token, size);
}

int TextToSpeechClient::readTokenReply(const QByteArray &reply, const char *scope, char *token, int size)
{
    if (!scope || !token || size <= 0)
        return InvalidArgument;
    if (reply.isEmpty())
        return EmptyTokenReply;
    // The type is tested before parsing, so an HTML page, for example, counts as a failed exchange
    // and not as malformed JSON.
    const int type = reply.indexOf("Content-Type: ");
    if (type < 0 || reply.indexOf("json", type) < 0)
        return ExchangeFailed;
    QByteArray body;
    // Without a blank line body stays empty, parsing fails and the result is InvalidArgument.
    httpBody(reply, &body);
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(body.constData(), body.constData() + body.size(), &root, &errors) || !root.isObject())
        return InvalidArgument;
    // The type checks here and below come before the conversions because JsonCpp throws when a
    // value, such as an object, cannot be converted. The scope is searched as a substring, so it
    // may be one entry among several.
    const Json::Value scopeValue = root.get("scope", Json::Value());
    if (scopeValue.isString() && scopeValue.asString().find(scope) != std::string::npos) {
        const Json::Value access = root.get("access_token", Json::Value());
        const std::string text = access.isString() ? access.asString() : std::string();
        qstrncpy(token, text.c_str(), uint(size));
        return Ok;
    }
    // Reached when the wanted scope is absent. The code is accepted as a string or as a number,
    // and both become text so that one conversion serves them.
    const Json::Value code = root.get("code", Json::Value());
    std::string codeText;
    if (code.isString())
        codeText = code.asString();
    else if (code.isInt64())
        codeText = std::to_string(code.asInt64());
    else if (code.isUInt64()) // above the signed range: asLargestInt would throw
        codeText = std::to_string(code.asUInt64());
    // Cutting at nine characters keeps the number inside an int: 999999999 is below the limit of
    // 2147483647.
    return QByteArray::fromStdString(codeText.substr(0, 9)).toInt();
}

int TextToSpeechClient::requestSpeech(const SpeechRequest *request, const char *token, const char *basePath)
{
    if (!request || !token || !basePath)
        return InvalidArgument;
    // The fields are measured within their arrays, so a request filled in by another caller
    // without a closing NUL is not read past its end.
    const QByteArray text(request->text, int(qstrnlen(request->text, sizeof request->text)));
    const QByteArray clientId(request->clientId, int(qstrnlen(request->clientId, sizeof request->clientId)));
    // The text is encoded twice, so it is still URL-encoded after the query has been decoded once.
    // A blank becomes '+' and then "%2B"; byte C3 becomes "%C3" and then "%25C3".
    const QByteArray query = QByteArray(kSpeechPath) + "?ctp=1&lan=zh&cuid=" + urlEncode(clientId) + "&tok="
        + urlEncode(token) + "&tex=" + urlEncode(urlEncode(text)) + "&per=" + QByteArray::number(request->per)
        + "&spd=" + QByteArray::number(request->spd) + "&pit=" + QByteArray::number(request->pit)
        + "&vol=" + QByteArray::number(request->vol) + "&aue=" + QByteArray::number(request->aue);
    QByteArray reply;
    const int exchange = tlsHttpRequest(m_settings.synthesisHost, m_settings.synthesisPort,
                                        buildRequest(query, m_settings.synthesisHost), &reply, kMaxReply,
                                        kReplyTimeoutMs);
    if (exchange != ExOk) {
        writeLog(1, "text to speech: synthesis request to %s failed (%d)", qPrintable(m_settings.synthesisHost),
                 exchange);
        return ExchangeFailed;
    }
    return saveSpeechReply(reply, basePath);
}

int TextToSpeechClient::saveSpeechReply(const QByteArray &reply, const char *basePath)
{
    if (!basePath)
        return InvalidArgument;
    QByteArray body;
    // An audio reply with an empty body counts as no audio and goes to the .txt file.
    if (isAudioReply(reply) && httpBody(reply, &body) && !body.isEmpty()) {
        // Written whole or not at all: a cut file would later pass for a voice.
        QSaveFile file(QString::fromLocal8Bit(basePath) + QStringLiteral(".pcm"));
        // commit() moves the finished temporary file to its final name. If any of the three steps
        // fails, an earlier .pcm of that name stays as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
            return InvalidArgument;
        return Ok;
    }
    QFile file(QString::fromLocal8Bit(basePath) + QStringLiteral(".txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return InvalidArgument;
    file.write(reply);
    return NoAudio;
}

// Returns a separate code for each stage that can fail. timeoutMs limits single socket waits
// during the handshake and the sending, then the reading of the reply as a whole. After a failed
// read, reply may hold a partial answer, so check the result before using it.
int TextToSpeechClient::tlsHttpRequest(const QString &host, int port, const QByteArray &request, QByteArray *reply,
                                       int capacity, int timeoutMs)
{
    if (!reply || capacity <= 0 || !isSafeHost(host) || port <= 0 || port > 65535)
        return ExBadArgument;
    reply->clear();

    Fd socket;
    socket.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket.fd < 0)
        return ExSocket;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0 || !found)
        return ExResolve;
    // Copied because ai_addr belongs to the list freed on the next line. Only the first IPv4
    // address is tried, and the port is filled in here as the lookup was made without a service.
    sockaddr_in address = *reinterpret_cast<sockaddr_in *>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(quint16(port));
    if (connectSocket(socket.fd, address) != ExOk)
        return ExConnect;
    setSocketTimeout(socket.fd, timeoutMs);

    std::unique_ptr<SSL_CTX, SslDeleter> context(SSL_CTX_new(TLS_client_method()));
    if (!context)
        return ExTlsContext;
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    // Without SSL_VERIFY_PEER a client handshake would succeed even with a certificate that fails
    // verification.
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    // A configured file replaces the system's authorities and is not added to them.
    const bool trusted = m_settings.caFile.isEmpty()
        ? SSL_CTX_set_default_verify_paths(context.get()) == 1
        : SSL_CTX_load_verify_locations(context.get(), QFile::encodeName(m_settings.caFile).constData(), nullptr) == 1;
    if (!trusted)
        return ExTlsContext;
    std::unique_ptr<SSL, SslDeleter> ssl(SSL_new(context.get()));
    if (!ssl)
        return ExTlsSession;
    const QByteArray hostName = host.toUtf8();
    // A name is sent as SNI and checked against the certificate's names. SNI does not carry IP
    // addresses, so a literal address is only matched against the certificate's address entries.
    if (QHostAddress(host).isNull()) {
        SSL_set_tlsext_host_name(ssl.get(), hostName.constData());
        SSL_set1_host(ssl.get(), hostName.constData());
    } else {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl.get()), hostName.constData());
    }
    SSL_set_fd(ssl.get(), socket.fd);
    if (SSL_connect(ssl.get()) != 1 || SSL_get_verify_result(ssl.get()) != X509_V_OK) {
        // When the handshake fails for a reason other than the certificate, the verification text
        // in this message reads "ok".
        writeLog(1, "text to speech: TLS handshake with %s failed: %s", hostName.constData(),
                 X509_verify_cert_error_string(SSL_get_verify_result(ssl.get())));
        // OpenSSL's error queue belongs to the thread; entries left behind would mislead a later
        // SSL_get_error on the same thread.
        ERR_clear_error();
        return ExHandshake;
    }
    // On this blocking socket, without partial writes enabled, SSL_write succeeds only once the
    // whole request is written, so any other count is a failure.
    if (SSL_write(ssl.get(), request.constData(), request.size()) != request.size()) {
        ERR_clear_error();
        return ExSend;
    }

    // One clock covers the whole reply, so a server that sends a few bytes at a time cannot extend
    // the wait.
    QElapsedTimer clock;
    clock.start();
    // Stays in force when the peer closes too early or when capacity is reached before the reply
    // is complete.
    int result = ExNoReply;
    ReplyHead head;
    char buffer[16384];
    while (reply->size() < capacity) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            result = ExTimeout;
            break;
        }
        // Each read may use only the time that is left: after 9900 of 10000 ms, the socket waits
        // at most 100 ms.
        setSocketTimeout(socket.fd, int(left));
        const int n = SSL_read(ssl.get(), buffer, int(qMin<qint64>(sizeof buffer, capacity - reply->size())));
        if (n <= 0) {
            const int error = SSL_get_error(ssl.get(), n);
            ERR_clear_error();
            if (error == SSL_ERROR_ZERO_RETURN || (error == SSL_ERROR_SYSCALL && errno == 0)) {
                // The peer closed: a reply without a length ends here.
                if (head.complete && head.contentLength < 0)
                    result = ExOk;
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                result = ExTimeout;
            } else {
                result = ExRead;
            }
            break;
        }
        reply->append(buffer, n);
        // Once complete, the head is not parsed again, so bodyStart and contentLength stay fixed
        // while the body grows.
        if (!head.complete) {
            head = readReplyHead(*reply);
            // Tested as soon as the head is in, so the body of an error reply is not waited for.
            if (head.complete && head.status != 200) {
                *reply = "Http status error, Status Code:" + head.statusText;
                result = ExHttpStatus;
                break;
            }
        }
        // Ends the exchange without waiting for the peer to close. With bodyStart 120 and
        // contentLength 500 it is done at 620 bytes, and anything beyond is cut off.
        if (head.complete && head.contentLength >= 0 && reply->size() - head.bodyStart >= head.contentLength) {
            reply->truncate(int(head.bodyStart + head.contentLength));
            result = ExOk;
            break;
        }
    }
    SSL_shutdown(ssl.get());
    ERR_clear_error();
    return result;
}
