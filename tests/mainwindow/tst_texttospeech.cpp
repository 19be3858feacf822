// The text-to-speech client against a TLS server on 127.0.0.1 whose
// certificate authority is made for the run: audio written on success, the
// service's failures mapped to their results, bad arguments refused before
// any traffic, and the certificate and host name really checked.
#include "texttospeechclient.h"
#include "tlstestserver.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestTextToSpeech : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void synthesisWritesPcmAndSendsCookie();
    void serviceFailures_data();
    void serviceFailures();
    void certificateChecks_data();
    void certificateChecks();
    void badArgumentsSendNothing_data();
    void badArgumentsSendNothing();
    void unconfiguredSendsNothing();
    void urlEncoding_data();
    void urlEncoding();

private:
    TextToSpeechClient::Settings settingsFor(const tlstest::Server &server, const QString &host = "localhost");
    // The path has no ending; the client adds .pcm or .txt itself.
    QString base() const { return m_dir.path() + QStringLiteral("/voice"); }

    // One folder serves the whole run, which is why init() has to remove the output files.
    QTemporaryDir m_dir;
};

namespace {

// The scope must contain audio_tts_post for the token to be used; the rows with another scope show
// what happens without it.
const QByteArray kGoodToken = tlstest::Server::httpReply(
    "200 OK", "application/json",
    R"({"access_token":"tok-123","scope":"public audio_tts_post brain_all","expires_in":2592000})",
    "Set-Cookie: SESSION=abc42; path=/\r\n");
// The length is given by hand: 8 control bytes and 12 characters of text make 20. A change of the
// text needs a new number.
const QByteArray kAudio("\x01\x02\x03\x04\x05\x06\x07\x08 pcm samples", 20);

} // namespace

TextToSpeechClient::Settings TestTextToSpeech::settingsFor(const tlstest::Server &server, const QString &host)
{
    const QString ca = m_dir.path() + QStringLiteral("/ca.pem");
    // Written before the client is built, since the settings name this file as the authority to
    // trust.
    server.writeCaFile(ca);
    TextToSpeechClient::Settings s;
    // Both endpoints are the same server and port, told apart by path. The host is a parameter so
    // that the certificate checks can connect by name or by address.
    s.tokenHost = host;
    s.tokenPort = server.port();
    s.synthesisHost = host;
    s.synthesisPort = server.port();
    s.apiKey = "Key123";
    s.secretKey = "Secret456";
    s.clientId = "cuid-1";
    s.caFile = ca;
    return s;
}

void TestTextToSpeech::init()
{
    QVERIFY(m_dir.isValid());
    // A file left by an earlier test would break the checks that no .pcm or .txt exists.
    QFile::remove(base() + ".pcm");
    QFile::remove(base() + ".txt");
    // The cookie is shared by the clients of the process, so one from an earlier test could turn
    // up in the next requests.
    TextToSpeechClient::clearSessionCookie();
}

void TestTextToSpeech::synthesisWritesPcmAndSendsCookie()
{
    tlstest::Server server;
    QVERIFY(server.isOk());
    server.setReply("/oauth/2.0/token", kGoodToken);
    server.setReply("/text2audio", tlstest::Server::httpReply("200 OK", "audio/basic;codec=pcm", kAudio));
    TextToSpeechClient client(settingsFor(server));
    QVERIFY(client.isConfigured());

    QCOMPARE(client.synthesize(base().toLocal8Bit().constData(), "a é", 0, 5, 5, 5, 5), 0);
    QFile pcm(base() + ".pcm");
    QVERIFY(pcm.open(QIODevice::ReadOnly));
    QCOMPARE(pcm.readAll(), kAudio);
    // The .txt file is for answers without audio and must not appear beside a good .pcm.
    QVERIFY(!QFile::exists(base() + ".txt"));

    const QList<QByteArray> requests = server.requests();
    QCOMPARE(requests.size(), 2);
    QVERIFY(requests[0].startsWith("GET /oauth/2.0/token?grant_type=client_credentials&client_id=Key123"
                                   "&client_secret=Secret456 HTTP/1.0\r\n"));
    QVERIFY(requests[0].contains("\r\nHost: localhost\r\n"));
    // The text is encoded twice: "a é" first becomes a+%C3%A9, and encoding that again turns +
    // into %2B and % into %25, giving a%2B%25C3%25A9.
    QVERIFY(requests[1].startsWith("GET /text2audio?ctp=1&lan=zh&cuid=cuid-1&tok=tok-123&tex=a%2B%25C3%25A9"
                                   "&per=0&spd=5&pit=5&vol=5&aue=5 HTTP/1.0\r\n"));
    // The token endpoint's cookie goes back with the synthesis, over TLS too.
    QVERIFY(requests[1].contains("\r\nCookie: SESSION=abc42; path=/\r\n"));
}

void TestTextToSpeech::serviceFailures_data()
{
    QTest::addColumn<QByteArray>("tokenReply");
    QTest::addColumn<QByteArray>("speechReply");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QByteArray>("txtContains");

    const QByteArray errorJson = R"({"err_no":502,"err_msg":"access token invalid or no longer valid"})";
    // An HTTP status other than 200 gives -99, whichever of the two endpoints sends it; the 500
    // row below is the same case for the token.
    QTest::newRow("speech 404") << kGoodToken << tlstest::Server::httpReply("404 Not Found", "text/html", "gone")
                                << -99 << 2 << QByteArray();
    // Status 200 is not enough: JSON in place of audio gives -2, and the answer is kept in the
    // .txt file.
    QTest::newRow("speech answer without audio")
        << kGoodToken << tlstest::Server::httpReply("200 OK", "application/json", errorJson) << -2 << 2
        << QByteArray("access token invalid");
    // With no code to report, the client goes on to the synthesis with an empty token, so two
    // requests are seen and the service's own error decides the result.
    QTest::newRow("scope without speech and no code: empty token, service error")
        << tlstest::Server::httpReply("200 OK", "application/json", R"({"access_token":"x","scope":"other"})")
        << tlstest::Server::httpReply("200 OK", "application/json", errorJson) << -2 << 2 << QByteArray("err_no");
    // A code in the token answer becomes the result and ends the exchange there, so one request is
    // seen. Here the code is a JSON string, in the rows below a number.
    QTest::newRow("scope without speech, code")
        << tlstest::Server::httpReply("200 OK", "application/json", R"({"scope":"other","code":"110"})")
        << QByteArray() << 110 << 1 << QByteArray();
    // A numeric code is read by its first nine digits, also beyond the
    // range of a signed 64-bit number.
    QTest::newRow("scope without speech, numeric code above int64")
        << tlstest::Server::httpReply("200 OK", "application/json", R"({"scope":"other","code":15532559262904483838})")
        << QByteArray() << 155325592 << 1 << QByteArray();
    QTest::newRow("scope without speech, negative numeric code")
        << tlstest::Server::httpReply("200 OK", "application/json", R"({"scope":"other","code":-42})")
        << QByteArray() << -42 << 1 << QByteArray();
    QTest::newRow("token answer not JSON")
        << tlstest::Server::httpReply("200 OK", "application/json", "<html>no</html>") << QByteArray() << -1 << 1
        << QByteArray();
    QTest::newRow("token endpoint 500")
        << tlstest::Server::httpReply("500 Internal Server Error", "application/json", "{}") << QByteArray() << -99
        << 1 << QByteArray();
}

void TestTextToSpeech::serviceFailures()
{
    QFETCH(QByteArray, tokenReply);
    QFETCH(QByteArray, speechReply);
    QFETCH(int, result);
    QFETCH(int, requests);
    QFETCH(QByteArray, txtContains);
    tlstest::Server server;
    QVERIFY(server.isOk());
    server.setReply("/oauth/2.0/token", tokenReply);
    // The rows without a speech reply expect one request, so the synthesis path is never asked for
    // and needs no answer.
    if (!speechReply.isEmpty())
        server.setReply("/text2audio", speechReply);
    TextToSpeechClient client(settingsFor(server));

    QCOMPARE(client.synthesize(base().toLocal8Bit().constData(), "hello", 1, 5, 5, 5, 5), result);
    QCOMPARE(server.requests().size(), requests);
    // Holds for each failure row: an error answer must not be left behind as audio.
    QVERIFY(!QFile::exists(base() + ".pcm"));
    if (!txtContains.isEmpty()) {
        QFile txt(base() + ".txt");
        QVERIFY(txt.open(QIODevice::ReadOnly));
        QVERIFY(txt.readAll().contains(txtContains));
    }
    // Picks its row by name: of the rows beginning with "scope" just one makes two requests. If
    // that row is renamed, this check no longer runs.
    if (requests == 2 && QByteArray(QTest::currentDataTag()).startsWith("scope"))
        QVERIFY(server.requests()[1].contains("&tok=&"));
}

void TestTextToSpeech::certificateChecks_data()
{
    QTest::addColumn<QByteArray>("altNames");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("trustTestCa");
    QTest::addColumn<int>("result");

    QTest::newRow("name matches") << QByteArray("DNS:localhost") << "localhost" << true << 0;
    // An address as host is matched against the certificate's IP entry, not against its DNS names.
    QTest::newRow("address matches") << QByteArray("IP:127.0.0.1") << "127.0.0.1" << true << 0;
    // Here and in the next row the authority is trusted, so the name alone must lead to the
    // refusal.
    QTest::newRow("certificate for another name") << QByteArray("DNS:tts.other.test") << "localhost" << true << -99;
    QTest::newRow("certificate for another address") << QByteArray("IP:127.0.0.9") << "127.0.0.1" << true << -99;
    // The reverse case: the name fits, but the authority that signed the certificate is not known.
    QTest::newRow("authority not trusted") << QByteArray("DNS:localhost") << "localhost" << false << -99;
}

void TestTextToSpeech::certificateChecks()
{
    QFETCH(QByteArray, altNames);
    QFETCH(QString, host);
    QFETCH(bool, trustTestCa);
    QFETCH(int, result);
    tlstest::Server server(altNames.constData());
    QVERIFY(server.isOk());
    server.setReply("/oauth/2.0/token", kGoodToken);
    server.setReply("/text2audio", tlstest::Server::httpReply("200 OK", "audio/basic", kAudio));
    TextToSpeechClient::Settings settings = settingsFor(server, host);
    if (!trustTestCa)
        settings.caFile.clear(); // the system's authorities only
    TextToSpeechClient client(settings);

    QCOMPARE(client.synthesize(base().toLocal8Bit().constData(), "hello", 0, 5, 5, 5, 5), result);
    // A refused certificate ends the exchange before any request is sent.
    QCOMPARE(server.requests().size(), result == 0 ? 2 : 0);
}

void TestTextToSpeech::badArgumentsSendNothing_data()
{
    QTest::addColumn<int>("per");
    QTest::addColumn<int>("spd");
    QTest::addColumn<int>("pit");
    QTest::addColumn<int>("aue");
    // Each row has one argument out of range and the others valid, so -1 can come from that
    // argument alone.
    QTest::newRow("speed 10") << 0 << 10 << 5 << 5;
    QTest::newRow("pitch 10") << 0 << 5 << 10 << 5;
    QTest::newRow("encoding 2") << 0 << 5 << 5 << 2;
    QTest::newRow("encoding 7") << 0 << 5 << 5 << 7;
    QTest::newRow("negative speaker") << -1 << 5 << 5 << 5;
}

void TestTextToSpeech::badArgumentsSendNothing()
{
    QFETCH(int, per);
    QFETCH(int, spd);
    QFETCH(int, pit);
    QFETCH(int, aue);
    tlstest::Server server;
    QVERIFY(server.isOk());
    TextToSpeechClient client(settingsFor(server));
    QCOMPARE(client.synthesize(base().toLocal8Bit().constData(), "hello", per, spd, pit, 5, aue), -1);
    // The two null pointer calls use good numbers; otherwise a bad number could hide that the
    // pointer is not checked.
    QCOMPARE(client.synthesize(nullptr, "hello", 0, 5, 5, 5, 5), -1);
    QCOMPARE(client.synthesize(base().toLocal8Bit().constData(), nullptr, 0, 5, 5, 5, 5), -1);
    // Connections are counted, not requests, so a handshake without a request would be noticed
    // too.
    QCOMPARE(server.connections(), 0);
}

void TestTextToSpeech::unconfiguredSendsNothing()
{
    tlstest::Server server;
    QVERIFY(server.isOk());
    TextToSpeechClient::Settings settings = settingsFor(server);
    // One missing key is enough to make the client unconfigured, and synthesize() then answers -3
    // instead of the -1 for bad arguments.
    settings.secretKey.clear();
    TextToSpeechClient client(settings);
    QVERIFY(!client.isConfigured());
    QCOMPARE(client.synthesize(base().toLocal8Bit().constData(), "hello", 0, 5, 5, 5, 5), -3);
    // Starts again from complete settings, so that the host name is the sole reason for the
    // refusal.
    settings = settingsFor(server);
    // The host goes into the request's Host line; a line break in it would add a header, so such a
    // host counts as not configured.
    settings.tokenHost = QStringLiteral("localhost\r\nX-Injected: 1");
    QVERIFY(!TextToSpeechClient(settings).isConfigured());
    QCOMPARE(server.connections(), 0);
    // The store's defaults leave the service off.
    QVERIFY(!TextToSpeechClient().isConfigured());
}

void TestTextToSpeech::urlEncoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("unreserved") << QByteArray("aZ09-_.~") << QByteArray("aZ09-_.~");
    QTest::newRow("blank") << QByteArray("a b") << QByteArray("a+b");
    QTest::newRow("utf-8") << QByteArray("é") << QByteArray("%C3%A9");
    // A real plus sign becomes %2B because a bare + stands for a blank; that keeps decoding
    // unambiguous.
    QTest::newRow("reserved") << QByteArray("&=?/%+") << QByteArray("%26%3D%3F%2F%25%2B");
}

void TestTextToSpeech::urlEncoding()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoded);
    QCOMPARE(TextToSpeechClient::urlEncode(text), encoded);
    // Each row is also decoded back, which proves that + and %2B return as different characters.
    QCOMPARE(TextToSpeechClient::urlDecode(encoded), text);
}

QTEST_GUILESS_MAIN(TestTextToSpeech)
#include "tst_texttospeech.moc"
