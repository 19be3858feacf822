// The alarm sound page against a simulated camera: voices spoken by the
// local engine or by the online service (a TLS server on 127.0.0.1),
// recordings from a stand-in microphone, all written as raw PCM and
// uploaded with the device library.
#include "alarmsoundsettingwidget.h"
#include "checknetworkthread.h"
#include "clientsession.h"
#include "loginfixture.h"
#include "speechengine.h"
#include "tlstestserver.h"
#include "wavefile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <atomic>

namespace {

// Read by the probe set in initTestCase() at each call, so a case changes the network state by
// storing here and need not install a new probe.
std::atomic<bool> probeOnline{false};
// Counts across engine objects, because the factory hands out a new ToneEngine each time. A count
// that stays put after a click shows that a stored voice file was used.
std::atomic<int> engineCalls{0};

// Speaks a fixed tone into a wave file of the engine's form.
class ToneEngine : public SpeechEngine
{
public:
    // 3000 bytes are 1500 samples of 16 bits. The pattern repeats after 251 bytes, which fits no
    // power of two: byte 256 holds 5, not 0, so a block of 256 bytes lost or written twice shows
    // up in a comparison.
    static QByteArray samples()
    {
        QByteArray s(3000, '\0');
        for (int i = 0; i < s.size(); ++i)
            s[i] = char(i % 251);
        return s;
    }
    bool isAvailable() const override { return true; }
    void selectVoice(int) override {}
    void setVolume(int) override {}
    void setRate(int) override {}
    // Ignores the text, so two texts give the same file and only engineCalls tells whether the
    // second was spoken. The count goes up before the write, so a failed write counts as well.
    bool speakToWave(const QString &, const QString &wavePath) override
    {
        ++engineCalls;
        WaveData wave;
        // 8000 samples a second, one channel and two bytes a sample make 16000 bytes a second;
        // format tag 1 is plain PCM.
        wave.sampleRate = 8000;
        wave.channels = 1;
        wave.bitsPerSample = 16;
        wave.formatTag = 1;
        wave.samples = samples();
        return writeWave(wavePath, wave);
    }
};

// The factory still returns an object in this case, so the page has to go by isAvailable() and not
// by a null engine.
class NoEngine : public ToneEngine
{
public:
    bool isAvailable() const override { return false; }
};

// A microphone that delivers a known second of sound at once.
class FakeMicrophone : public SoundCapture
{
public:
    // 8000 samples of two bytes, which is one second at 8 kHz, mono, 16 bits.
    static QByteArray sound() { return QByteArray(16000, '\x21'); }
    // Writes everything before it returns, so what a recording holds does not depend on how long
    // the case lets it run. A short write makes the start fail.
    bool start(QIODevice *sink) override { return sink->write(sound()) == sound().size(); }
    void stop() override {}
};

// A missing file and an empty one both give an empty array. The expected sounds here are not
// empty, so a missing file still fails the comparison.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Differs in length and content from the engine's 3000 bytes and the microphone's 16000, so an
// upload can be traced to its source.
const QByteArray kOnlineVoice(4000, '\x42');

} // namespace

// The cases share one simulator and one log-in, made in initTestCase(). Language, speech engine,
// stored voices and engine count are put back by init() before each case, while the simulator's
// upload counter runs on, so cases compare it with a value they read earlier.
class TestE2eAlarmSound : public QObject, public clientsession::ClientSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void offlineCustomTextSpokenLocallyAndUploaded();
    void offlinePresetMessages();
    void onlineVoicesAreSynthesisedOnceAndUploaded();
    void onlineFailureWritesNothing();
    void recordingIsWrittenAndUploaded();
    void unsupportedLanguageShowsOnlyTheMessage();
    void uploadRefusesWhatItCannotSend_data();
    void uploadRefusesWhatItCannotSend();

private:
    std::unique_ptr<AlarmSoundSettingWidget> makePage(bool online);
    TextToSpeechClient::Settings serviceSettings(const tlstest::Server &server);

    QTemporaryDir m_dir;
    DRV_DEV_INFO *m_camera = nullptr;
};

void TestE2eAlarmSound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    loginfixture::useFolder(m_dir);
    QVERIFY(startWithoutWindow());
    m_camera = loginDevice(QStringLiteral("cam-2"), DeviceKindIpc);
    QVERIFY(m_camera);
    // The probe and the capture factory stay for the whole run. The speech engine factory is set
    // in init() instead, because one case replaces it.
    CheckNetworkThread::setProbe([] { return probeOnline.load(); });
    AlarmSoundSettingWidget::setCaptureFactory([] { return std::make_unique<FakeMicrophone>(); });
}

void TestE2eAlarmSound::cleanupTestCase()
{
    // Empty functions take out the test hooks; then the client stops before the simulator it is
    // logged in to goes away.
    CheckNetworkThread::setProbe({});
    AlarmSoundSettingWidget::setCaptureFactory({});
    AlarmSoundSettingWidget::setSpeechEngineFactory({});
    stopClient();
    m_sim.reset();
}

void TestE2eAlarmSound::init()
{
    engineCalls = 0;
    // Set back before each case, since the unsupported language case leaves 2 behind.
    int language = 1;
    setSysConfigNoSave(CfgLanguage, &language);
    AlarmSoundSettingWidget::setSpeechEngineFactory([] { return std::make_unique<ToneEngine>(); });
    // Voices are reused from this folder. A file left by an earlier case would keep the engine
    // count at 0 or make a recording seem to exist already.
    QDir(AlarmSoundSettingWidget::speechFolder()).removeRecursively();
}

void TestE2eAlarmSound::cleanup()
{
    probeOnline = false;
}

TextToSpeechClient::Settings TestE2eAlarmSound::serviceSettings(const tlstest::Server &server)
{
    const QString ca = m_dir.filePath("ca.pem");
    // The settings take a path, so the server's CA certificate goes to a file first. A later case
    // overwrites the same file.
    server.writeCaFile(ca);
    TextToSpeechClient::Settings s;
    // Token and synthesis requests go to the same server and port; its replies are set by request
    // path.
    s.tokenHost = s.synthesisHost = QStringLiteral("localhost");
    s.tokenPort = s.synthesisPort = server.port();
    s.apiKey = "k";
    s.secretKey = "s";
    s.clientId = "c";
    s.caFile = ca;
    return s;
}

std::unique_ptr<AlarmSoundSettingWidget> TestE2eAlarmSound::makePage(bool online)
{
    // Set before the page exists, so that a check the page starts finds the wanted state. The
    // caller runs init() itself, which lets the online cases put in their speech client first.
    probeOnline = online;
    auto page = std::make_unique<AlarmSoundSettingWidget>(quint64(m_camera->loginHandle));
    // isVisible() is false for a child of a hidden window, so the visibility checks need the page
    // shown.
    page->show();
    return page;
}

void TestE2eAlarmSound::offlineCustomTextSpokenLocallyAndUploaded()
{
    auto page = makePage(false);
    page->init();
    page->init(); // builds nothing twice
    QVERIFY(page->hasLocalEngine());
    QVERIFY(QFileInfo(AlarmSoundSettingWidget::speechFolder() + "/record").isDir());
    QVERIFY(!page->serviceHint()->text().isEmpty()); // the service is not set up here
    QVERIFY(!page->customText()->isVisible());

    // The entry for custom text is the last one in the box, after the presets.
    page->presetBox()->setCurrentIndex(page->presetBox()->count() - 1);
    QVERIFY(page->customText()->isVisible());
    QVERIFY(!page->maleButton()->isVisible());
    QCOMPARE(page->statusLabel()->text(),
             QStringLiteral("No network connection, local text-to-speech engine is used, male and female voices "
                            "cannot be selected"));
    QCOMPARE(page->customText()->maxLength(), 50);

    // With an empty field the click gives only the message. The engine count of 1 after the next
    // upload also shows that nothing was spoken here.
    page->uploadButton()->click();
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Please enter the alarm text, no more than 25 characters"));

    const int uploadsBefore = m_sim->status("cam-2").audioUploads;
    page->customText()->setText(QStringLiteral("Gate two is closed"));
    page->uploadButton()->click();
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Audio file update successfully"));
    QCOMPARE(engineCalls.load(), 1);
    // The engine's wave and the whole of its samples as raw PCM.
    WaveData wave;
    QVERIFY(readWave(AlarmSoundSettingWidget::customWaveFile(), &wave));
    QCOMPARE(readFile(AlarmSoundSettingWidget::customVoiceFile()), ToneEngine::samples());
    const devsim::DeviceStatus status = m_sim->status("cam-2");
    QCOMPARE(status.audioUploads, uploadsBefore + 1);
    QCOMPARE(status.lastAudioUpload, ToneEngine::samples());

    // The same text with the same voice is not spoken again.
    page->auditionButton()->click();
    QCOMPARE(engineCalls.load(), 1);
    QCOMPARE(page->lastPlayedFile(), AlarmSoundSettingWidget::customVoiceFile());
    // click() does nothing on a disabled button, so without this wait the next audition could be
    // lost and the count would stay at 1.
    QTRY_VERIFY(page->auditionButton()->isEnabled());
    page->customText()->setText(QStringLiteral("Gate three is closed"));
    page->auditionButton()->click();
    QCOMPARE(engineCalls.load(), 2);

    // Any preset hides the text field again.
    page->presetBox()->setCurrentIndex(0);
    QVERIFY(!page->customText()->isVisible());
    QVERIFY(page->maleButton()->isVisible());
}

void TestE2eAlarmSound::offlinePresetMessages()
{
    {
        auto page = makePage(false);
        page->init();
        // The engine is available here, yet the male voice is refused offline before anything is
        // spoken.
        page->maleButton()->click();
        page->auditionButton()->click();
        QCOMPARE(page->statusLabel()->text(),
                 QStringLiteral("No network connection, use local text-to-speech engine, please choose female voice"));
        QCOMPARE(engineCalls.load(), 0);
        page->femaleButton()->click();
        page->uploadButton()->click();
        QCOMPARE(engineCalls.load(), 1);
        // The path depends on the preset's index and the chosen voice, so it is asked for after
        // the female button was clicked.
        QCOMPARE(readFile(page->presetVoiceFile(0)), ToneEngine::samples());
        QVERIFY(page->presetVoiceFile(0).endsWith("/Speech/default/default_index_0_en_female.pcm"));
        // A cached preset is used as it is, online or not.
        page->auditionButton()->click();
        QCOMPARE(engineCalls.load(), 1);
        QCOMPARE(page->lastPlayedFile(), page->presetVoiceFile(0));
    }
    // Replaced after the first page is gone, so the second page gets the new engine; init()
    // restores the old one for the next case.
    AlarmSoundSettingWidget::setSpeechEngineFactory([] { return std::make_unique<NoEngine>(); });
    auto page = makePage(false);
    page->init();
    QVERIFY(!page->hasLocalEngine());
    // The first page left a file for preset 0, and the folder is not emptied within a case. Preset
    // 3 has no file yet, which leads to the message about the missing one.
    page->presetBox()->setCurrentIndex(3);
    page->auditionButton()->click();
    QCOMPARE(page->statusLabel()->text(),
             QStringLiteral("The local file is missing, there is no text-to-speech engine available, please connect "
                            "to the network"));
    QVERIFY(page->auditionButton()->isEnabled());
    page->presetBox()->setCurrentIndex(page->presetBox()->count() - 1);
    QVERIFY(!page->customText()->isEnabled());
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("No TTS engine available, please connect to the Internet"));
}

void TestE2eAlarmSound::onlineVoicesAreSynthesisedOnceAndUploaded()
{
    tlstest::Server server;
    QVERIFY(server.isOk());
    server.setReply("/oauth/2.0/token",
                    tlstest::Server::httpReply("200 OK", "application/json",
                                               R"({"access_token":"t","scope":"audio_tts_post"})"));
    server.setReply("/text2audio", tlstest::Server::httpReply("200 OK", "audio/basic", kOnlineVoice));
    auto page = makePage(true);
    // Must come before init(): with a service set up the hint stays empty, whereas the first
    // offline case expects a text there.
    page->setSpeechClient(TextToSpeechClient(serviceSettings(server)));
    page->init();
    QVERIFY(page->serviceHint()->text().isEmpty());
    // The online state does not come at once, so the case polls for up to 10 seconds before it
    // clicks anything.
    QTRY_VERIFY_WITH_TIMEOUT(page->isOnline(), 10000);

    page->presetBox()->setCurrentIndex(2);
    page->maleButton()->click();
    page->uploadButton()->click();
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Audio file update successfully"));
    QCOMPARE(page->onlineSyntheses(), 1);
    QCOMPARE(readFile(page->presetVoiceFile(2)), kOnlineVoice);
    QVERIFY(page->presetVoiceFile(2).endsWith("default_index_2_en_male.pcm"));
    QCOMPARE(m_sim->status("cam-2").lastAudioUpload, kOnlineVoice);
    // The text is percent-encoded twice: the comma becomes %2C and then %252C, the space becomes +
    // and then %2B. The value per=1 goes with the male voice.
    QVERIFY(server.requests().last().contains("&tex=Hello%252C%2Bwelcome&per=1&"));
    page->auditionButton()->click();
    QCOMPARE(page->onlineSyntheses(), 1);

    // Custom text: once per text and voice.
    page->presetBox()->setCurrentIndex(page->presetBox()->count() - 1);
    QVERIFY(page->maleButton()->isVisible());
    page->customText()->setText(QStringLiteral("Loading bay"));
    page->auditionButton()->click();
    QTRY_VERIFY(page->auditionButton()->isEnabled());
    page->auditionButton()->click();
    QTRY_VERIFY(page->auditionButton()->isEnabled());
    // One synthesis for the preset and one for the two auditions of "Loading bay" make 2. The
    // female voice then needs its own, which makes 3.
    QCOMPARE(page->onlineSyntheses(), 2);
    page->femaleButton()->click();
    page->auditionButton()->click();
    QCOMPARE(page->onlineSyntheses(), 3);
    QCOMPARE(engineCalls.load(), 0);
}

void TestE2eAlarmSound::onlineFailureWritesNothing()
{
    tlstest::Server server;
    QVERIFY(server.isOk());
    server.setReply("/oauth/2.0/token",
                    tlstest::Server::httpReply("200 OK", "application/json",
                                               R"({"access_token":"t","scope":"audio_tts_post"})"));
    // No reply for the synthesis path: 404.
    auto page = makePage(true);
    page->setSpeechClient(TextToSpeechClient(serviceSettings(server)));
    page->init();
    QTRY_VERIFY_WITH_TIMEOUT(page->isOnline(), 10000);
    const int uploads = m_sim->status("cam-2").audioUploads;
    page->uploadButton()->click();
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("Speech synthesis failed, please check the network"));
    // A file left by a failed synthesis would be taken for a stored voice at the next click.
    QVERIFY(!QFile::exists(page->presetVoiceFile(0)));
    QCOMPARE(m_sim->status("cam-2").audioUploads, uploads);
    QVERIFY(page->uploadButton()->isEnabled());
}

void TestE2eAlarmSound::recordingIsWrittenAndUploaded()
{
    auto page = makePage(false);
    page->init();
    page->recordUploadButton()->click();
    QCOMPARE(page->microphoneHint()->text(), QStringLiteral("Please record first"));

    page->startRecordButton()->click();
    QVERIFY(!page->startRecordButton()->isEnabled());
    QVERIFY(!page->recordAuditionButton()->isEnabled());
    QCOMPARE(page->microphoneHint()->text(), QStringLiteral("Maximum recording time is 8 seconds"));
    // Calling the timer slots by name spares the real 8 seconds. One tick takes a hundredth off,
    // from 8.00 to 7.99.
    QMetaObject::invokeMethod(page.get(), "onRecordDownTimeout");
    QCOMPARE(page->countdownLabel()->text(), QStringLiteral("7`99``"));
    QMetaObject::invokeMethod(page.get(), "onRecordTimeout"); // the 8 seconds are over
    QCOMPARE(page->countdownLabel()->text(), QStringLiteral("0` 0``"));
    QVERIFY(page->startRecordButton()->isEnabled());
    QCOMPARE(readFile(AlarmSoundSettingWidget::recordFile()), FakeMicrophone::sound());

    page->recordUploadButton()->click();
    QCOMPARE(page->microphoneHint()->text(), QStringLiteral("Audio file update successfully"));
    QCOMPARE(m_sim->status("cam-2").lastAudioUpload, FakeMicrophone::sound());

    // A sound the device refuses (half a sample) is reported.
    QFile odd(AlarmSoundSettingWidget::recordFile());
    QVERIFY(odd.open(QIODevice::WriteOnly));
    odd.write("abc");
    odd.close();
    page->recordUploadButton()->click();
    QCOMPARE(page->microphoneHint()->text(), QStringLiteral("Audio file update failed"));

    // Stopping by hand keeps the countdown text and clears the hint.
    page->startRecordButton()->click();
    page->stopRecordButton()->click();
    QVERIFY(page->microphoneHint()->text().isEmpty());
    // The file held the three bytes "abc" before, so this also shows that a new recording replaces
    // the old content.
    QCOMPARE(readFile(AlarmSoundSettingWidget::recordFile()), FakeMicrophone::sound());
}

void TestE2eAlarmSound::unsupportedLanguageShowsOnlyTheMessage()
{
    int language = 2;
    // Has to be set before the page is built. The page then has no tabs, so this case looks at
    // nothing but the status label.
    setSysConfigNoSave(CfgLanguage, &language);
    auto page = makePage(false);
    page->init();
    QVERIFY(!page->tabs());
    QCOMPARE(page->statusLabel()->text(), QStringLiteral("This feature does not support the current language"));
}

void TestE2eAlarmSound::uploadRefusesWhatItCannotSend_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("validHandle");
    QTest::addColumn<int>("result");
    // A size of -1 means that no file is written at all, unlike 0, which creates an empty one.
    QTest::newRow("missing file") << -1 << true << int(QX_ERR_INVALID_ARG);
    QTest::newRow("empty file") << 0 << true << int(QX_ERR_INVALID_ARG);
    // 1048578 bytes: over the limit but still an even number, so that half a sample cannot be the
    // reason for the refusal.
    QTest::newRow("larger than 1 MiB") << 1024 * 1024 + 2 << true << int(QX_ERR_INVALID_ARG);
    // 60 seconds at 16000 bytes each, plus one sample, is 960002 bytes. That is under 1 MiB, so
    // the library's size check lets it pass and the device's own refusal comes back as -2.
    QTest::newRow("longer than the device takes") << 60 * 8000 * 2 + 2 << true << -2;
    QTest::newRow("unknown handle") << 200 << false << int(QX_ERR_INVALID_HANDLE);
    QTest::newRow("accepted") << 200 << true << 0;
}

void TestE2eAlarmSound::uploadRefusesWhatItCannotSend()
{
    QFETCH(int, size);
    QFETCH(bool, validHandle);
    QFETCH(int, result);
    const QString path = m_dir.filePath("upload.pcm");
    // The rows share one path, so a file from an earlier row must not stand in for a missing one.
    QFile::remove(path);
    if (size >= 0) {
        // Leaving this block closes the file and flushes it, before the library opens it by name.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, '\x05'));
    }
    const int uploads = m_sim->status("cam-2").audioUploads;
    const qint64 handle = validHandle ? m_camera->loginHandle : m_camera->loginHandle + 1000;
    QCOMPARE(QX_Loc_UploadAudioFile(handle, QFile::encodeName(path).constData()), result);
    // The device's counter may go up only for the accepted row; a refused file must not reach it
    // as an upload.
    QCOMPARE(m_sim->status("cam-2").audioUploads, uploads + (result == 0 ? 1 : 0));
}

QTEST_MAIN(TestE2eAlarmSound)
#include "tst_e2e_alarmsound.moc"
