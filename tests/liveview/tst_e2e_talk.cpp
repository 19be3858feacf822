// Sound and talkback of the live panes against the in-process device
// simulator, with a fake sound card: the device's decoded audio reaching the
// output, the talk requests and their answers, the microphone's packets as
// the device receives them, and the talk's cool-down and time-out on the
// live view's manual clock.

#include "audioinput.h"
#include "audioplayer.h"
#include "fakeaudio.h"
#include "liveclock.h"
#include "livefolder.h"
#include "livepane.h"
#include "livesession.h"
#include "qnvrwebmessagebox.h"
#include "rendermode.h"
#include "videorecordstatus.h"

#include <lumeno.h>

#include <QMessageBox>

using namespace livetest;

namespace {

const QString kCam = QStringLiteral("cam-1");
const QByteArray kG711Mono = "audiotype=0,samplerate=8000,bits=16,channels=1,";

// Hands the devices' talk answers to the grid, as the main window does.
class Router : public SessionReceiver
{
public:
    MainviewVideoWidget *grid = nullptr;
    const QList<DRV_DEV_INFO *> *records = nullptr; // the devices the test added
    int talkEvents[QX_EV_TALK_CLOSE_FAILED + 1] = {}; // talk events routed, by type

protected:
    void handle(PavolenEvent *event) override
    {
        if (!grid)
            return;
        if (event->eventType() == PE_DeviceEvent) {
            DeviceEventMsg *msg = event->payload<DeviceEventMsg>();
            if (!msg || msg->type < QX_EV_TALK_OPENED || msg->type > QX_EV_TALK_CLOSE_FAILED)
                return;
            ++talkEvents[msg->type];
            for (DRV_DEV_INFO *r : *records) {
                if (r->loginHandle == msg->handle && r->channel == 0) {
                    grid->onTalkbackStatus(r, msg);
                    return;
                }
            }
        } else if (event->eventType() == PE_PlatformMessage) {
            std::unique_ptr<PlatformMsg> msg = event->takePayload<PlatformMsg>();
            grid->onTalkbackNotify(msg.get());
        }
    }
};

// Whether a G.711 A-law packet decodes to the test tone (16-bit mono at
// 8 kHz) from sample `first` on, within the code's rounding.
bool carriesTone(const QByteArray &g711, int first)
{
    QVector<qint16> heard(g711.size());
    LM_G711ADecode(heard.data(), g711.constData(), g711.size());
    const QByteArray sent = tone(pcmFormat(8000, 16, 1), first + heard.size()).mid(first * 2);
    for (int i = 0; i < heard.size(); ++i) {
        if (qAbs(heard[i] - qFromLittleEndian<qint16>(sent.constData() + 2 * i)) >= 600)
            return false;
    }
    return !heard.isEmpty();
}

bool isSilent(const QByteArray &pcm)
{
    return pcm.count('\0') == pcm.size();
}

} // namespace

class TestE2eTalk : public QObject, private LiveSession
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void soundPlaysOnePaneAtATime();
    void soundOutputFailureEndsTheSound();
    void missingSoundDeviceSaysSoAtOnce_data();
    void missingSoundDeviceSaysSoAtOnce();
    void lanTalkRoundTrip();
    void nearestMicrophoneFormatIsConverted();
    void talkAudioTexts_data();
    void talkAudioTexts();
    void deviceRefusesFailsOrNeverAnswers();
    void talkTargetsOfLensesAndNvrChannels();
    void platformTalk();

private:
    LivePane *pane(int i) const { return grid()->pane(i); }
    // Opens a talk from pane i's menu and waits for the device's answer.
    bool talkOpened(int i);
    QString gridMessage() const { return grid()->findChild<QMessageBox *>()->text(); }
    void feedMicrophone(int blocks);
    // Pulls from the output until it plays sound, or (sound false) until
    // it has played nothing but silence for half a second of the run.
    bool outputPlays(bool sound);

    QTemporaryDir m_dir;
    FakeAudioBackend m_card;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<ManualLiveClock> m_clock;
};

void TestE2eTalk::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(useLiveFolder(m_dir.path()));
    installAudioPlayerForSdk();
    renderMode = RenderModeD3D9; // the software panes: no GL needed here
}

void TestE2eTalk::init()
{
    m_card = FakeAudioBackend();
    setAudioBackend(&m_card);
    QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
    QNvrWebMessageBox::clearTestRecords();
    m_router = std::make_unique<Router>();
    m_router->records = &m_added;
    QVERIFY(startSession(m_router.get()));
    m_clock = std::make_unique<ManualLiveClock>();
    QVERIFY(makePage());
    m_router->grid = grid();
}

void TestE2eTalk::cleanup()
{
    m_page.reset();
    m_clock.reset();
    stopSession();
    m_router.reset();
    QNvrWebMessageBox::clearTestResponder();
    setAudioBackend(nullptr);
}

bool TestE2eTalk::talkOpened(int i)
{
    pane(i)->onMenuTalkOpen();
    // Open (3), or refused (0).
    return QTest::qWaitFor([&] { return pane(i)->getTalkState() == 3 || pane(i)->getTalkState() == 0; }, kWaitMs)
        && pane(i)->getTalkState() == 3;
}

void TestE2eTalk::feedMicrophone(int blocks)
{
    // A 2048-byte block is 1024 samples; one more step's worth goes along
    // so that every block is read. The microphone delivers 40 ms at a time.
    const QByteArray pcm = tone(m_card.micFormat, blocks * 1024 + 320);
    const int piece = 320 * m_card.micFormat.bytesPerFrame();
    for (int at = 0; at < pcm.size(); at += piece)
        m_card.source->device.feed(pcm.mid(at, piece));
}

bool TestE2eTalk::outputPlays(bool sound)
{
    QElapsedTimer timer;
    timer.start();
    qint64 silentSince = -1;
    while (timer.elapsed() < kWaitMs) {
        const QByteArray pcm = m_card.sink ? m_card.sink->pull(640) : QByteArray();
        const bool silent = pcm.isEmpty() || isSilent(pcm);
        if (sound && !silent)
            return true;
        if (!sound) {
            if (!silent)
                silentSince = -1;
            else if (silentSince < 0)
                silentSince = timer.elapsed();
            else if (timer.elapsed() - silentSince >= 500)
                return true;
        }
        QTest::qWait(10);
    }
    return false;
}

// The camera's G.711 audio, decoded by the player library, reaches the
// output of the one pane that plays sound; silence follows when the
// stream's audio stops.
void TestE2eTalk::soundPlaysOnePaneAtATime()
{
    DRV_DEV_INFO *cam1 = onlineDevice(kCam);
    DRV_DEV_INFO *cam2 = onlineDevice(QStringLiteral("cam-2"));
    DRV_DEV_INFO *cam4 = onlineDevice(QStringLiteral("cam-4")); // no audio_support
    QVERIFY(cam1 && cam2 && cam4);
    QCOMPARE(pane(0)->startPreview(cam1, kSubStream), 0);
    QCOMPARE(pane(1)->startPreview(cam2, kSubStream), 0);
    QCOMPARE(pane(2)->startPreview(cam4, kSubStream), 0);
    QTRY_VERIFY_WITH_TIMEOUT(cam1->hasAudio() && cam2->hasAudio(), kWaitMs); // from the streams' headers

    pane(0)->onMenuSoundOpen();
    QVERIFY(grid()->m_soundPlaying);
    QCOMPARE(pane(0)->soundState(), 1);
    QVERIFY(m_card.sink);
    QCOMPARE(m_card.outputFormat.sampleRate(), 8000);
    QCOMPARE(m_card.outputFormat.channelCount(), 1);
    QVERIFY(outputPlays(true));

    // The stream's audio stops: what waited plays out, then silence.
    m_sim->setStreamAudio(kCam, false);
    QVERIFY(outputPlays(false));

    // The second pane's sound ends the first one's.
    pane(1)->onMenuSoundOpen();
    QCOMPARE(pane(0)->soundState(), 0);
    QVERIFY(!cam1->streams[kSubStream].audioOn);
    QCOMPARE(pane(1)->soundState(), 1);
    QVERIFY(grid()->m_soundPlaying);

    // A camera without audio says so and plays nothing; the sound that ran
    // stopped all the same.
    QVERIFY(!cam4->hasAudio());
    QCOMPARE(pane(2)->startSound(), 0);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("The device does not support audio!"));
    QCOMPARE(pane(2)->soundState(), 0);
    QCOMPARE(pane(1)->soundState(), 0);

    // Opening a talk ends the sound that plays first; closing it while a
    // sound plays again ends only that sound.
    pane(1)->onMenuSoundOpen();
    m_sim->setTalkOpenText(kCam, kG711Mono);
    QVERIFY(talkOpened(0));
    QCOMPARE(pane(1)->soundState(), 0);
    QVERIFY(!grid()->m_soundPlaying);
    pane(1)->onMenuSoundOpen();
    pane(0)->onMenuTalkClose();
    QCOMPARE(pane(1)->soundState(), 0);
    QCOMPARE(pane(0)->getTalkState(), 3);
    QCOMPARE(m_sim->talk(kCam).stops, 0);
    pane(0)->onMenuTalkClose();
    QCOMPARE(pane(0)->getTalkState(), 1);
}

// The output device fails while a pane's sound plays: the sound ends, the
// pane says so, and a new sound can start.
void TestE2eTalk::soundOutputFailureEndsTheSound()
{
    DRV_DEV_INFO *cam = onlineDevice(kCam);
    QVERIFY(cam);
    QCOMPARE(pane(0)->startPreview(cam, kSubStream), 0);
    QTRY_VERIFY_WITH_TIMEOUT(cam->hasAudio(), kWaitMs);
    pane(0)->onMenuSoundOpen();
    QVERIFY(outputPlays(true));

    m_card.sink->fail(QAudio::IOError);
    QTRY_COMPARE(pane(0)->soundState(), 0);
    QVERIFY(!pane(0)->statusIcons()->isSoundOn());
    QVERIFY(!grid()->m_soundPlaying);
    QVERIFY(!cam->streams[kSubStream].audioOn);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Failure!"));

    pane(0)->onMenuSoundOpen();
    QCOMPARE(pane(0)->soundState(), 1);
    QVERIFY(outputPlays(true));
}

// Without an output device the sound, without a microphone the talk
// cannot run: the pane says so at once, nothing shows as on, and the
// device is not asked for a talk.
void TestE2eTalk::missingSoundDeviceSaysSoAtOnce_data()
{
    QTest::addColumn<bool>("talk");
    QTest::addColumn<QString>("message");
    QTest::newRow("sound, no output device") << false << QStringLiteral("Failure!");
    QTest::newRow("talk, no microphone") << true << QStringLiteral("Enable talkback failure!");
}

void TestE2eTalk::missingSoundDeviceSaysSoAtOnce()
{
    QFETCH(bool, talk);
    QFETCH(QString, message);
    (talk ? m_card.inputPresent : m_card.outputPresent) = false;
    DRV_DEV_INFO *cam = onlineDevice(kCam);
    QVERIFY(cam);
    cam->audioSupport = 1;
    pane(0)->setDevice(cam);
    if (talk)
        pane(0)->onMenuTalkOpen();
    else
        pane(0)->onMenuSoundOpen();
    QCOMPARE(pane(0)->getTalkState(), 0);
    QCOMPARE(pane(0)->soundState(), 0);
    QVERIFY(!pane(0)->statusIcons()->isTalking() && !pane(0)->statusIcons()->isSoundOn());
    QVERIFY(!grid()->m_soundPlaying);
    QVERIFY(!cam->streams[0].audioOn && !cam->streams[1].audioOn);
    QVERIFY(!QNvrWebMessageBox::testNotices().isEmpty());
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), message);
    QCOMPARE(m_sim->talk(kCam).starts, 0);
}

void TestE2eTalk::lanTalkRoundTrip()
{
    DRV_DEV_INFO *cam = onlineDevice(kCam);
    QVERIFY(cam);
    cam->audioSupport = 1;
    pane(0)->setDevice(cam);
    m_sim->setTalkOpenText(kCam, kG711Mono);

    QVERIFY(talkOpened(0));
    QCOMPARE(m_sim->talk(kCam).starts, 1);
    QVERIFY(m_card.source && m_card.source->running);
    QCOMPARE(m_card.capturedFormat, pcmFormat(8000, 16, 1));
    QVERIFY(grid()->isAnyPaneTalking());

    feedMicrophone(4);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->talk(kCam).packets.size(), 4, kWaitMs);
    const QList<devsim::TalkPacketRecord> first = m_sim->talk(kCam).packets;
    for (int i = 0; i < first.size(); ++i) {
        QCOMPARE(first[i].length, 1024);
        QCOMPARE(first[i].data.size(), 1024);
        QCOMPARE(first[i].sequence, first[0].sequence + i);
    }
    // The device hears the tone: the second packet carries samples 1024 on.
    QVERIFY(carriesTone(first[1].data, 1024));

    // Close: the device closes, the capture ends, 3000 ms of cool-down.
    pane(0)->onMenuTalkClose();
    QCOMPARE(pane(0)->getTalkState(), 1);
    QVERIFY(!m_card.source);
    QTRY_COMPARE_WITH_TIMEOUT(m_router->talkEvents[QX_EV_TALK_CLOSED], 1, kWaitMs);
    QCOMPARE(m_sim->talk(kCam).stops, 1);
    QCOMPARE(pane(0)->getTalkState(), 1); // the device's confirmation ends no cool-down
    QCOMPARE(pane(0)->startTalk(), 0); // cooling down: nothing
    QCOMPARE(m_sim->talk(kCam).starts, 1);
    m_clock->advance(2999);
    QCOMPARE(pane(0)->getTalkState(), 1);
    m_clock->advance(1);
    QCOMPARE(pane(0)->getTalkState(), 0);
    QCOMPARE(pane(0)->talkChannel(), -1);

    // The next talk goes on with the next sequence numbers.
    QVERIFY(talkOpened(0));
    feedMicrophone(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->talk(kCam).packets.size(), 5, kWaitMs);
    QCOMPARE(m_sim->talk(kCam).packets.last().sequence, first.last().sequence + 1);
    // Stopping the preview ends the talk as well.
    pane(0)->setPlaying(true);
    QCOMPARE(pane(0)->stopPreview(), 0);
    QVERIFY(!m_card.source);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->talk(kCam).stops, 2, kWaitMs);
}

// A microphone that gives only 32-bit float stereo is converted: the device
// hears the same tone as from a 16-bit mono one.
void TestE2eTalk::nearestMicrophoneFormatIsConverted()
{
    QAudioFormat floatStereo = pcmFormat(8000, 32, 2);
    floatStereo.setSampleType(QAudioFormat::Float);
    m_card.micFormat = floatStereo;
    DRV_DEV_INFO *cam = onlineDevice(kCam);
    QVERIFY(cam);
    cam->audioSupport = 1;
    pane(0)->setDevice(cam);
    m_sim->setTalkOpenText(kCam, kG711Mono);
    QVERIFY(talkOpened(0));
    QCOMPARE(m_card.capturedFormat, floatStereo);
    feedMicrophone(2);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->talk(kCam).packets.size(), 2, kWaitMs);
    QVERIFY(carriesTone(m_sim->talk(kCam).packets[1].data, 1024));
}

// What the device announces in event 6 decides the capture.
void TestE2eTalk::talkAudioTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("captures");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    QTest::newRow("G.711") << kG711Mono << true << 3 << QString();
    QTest::newRow("any separator") << QByteArray("audiotype:0,samplerate:8000,bits:16,channels:1,") << true << 3
                                   << QString();
    QTest::newRow("no final comma") << QByteArray("audiotype=0,samplerate=8000,bits=16,channels=1") << false << 3
                                    << QString();
    QTest::newRow("no bits") << QByteArray("audiotype=0,samplerate=8000,channels=1,") << false << 3 << QString();
    QTest::newRow("empty") << QByteArray() << false << 3 << QString();
    QTest::newRow("rate 0") << QByteArray("audiotype=0,samplerate=0,bits=16,channels=1,") << false << 3 << QString();
    QTest::newRow("rate 10^9") << QByteArray("audiotype=0,samplerate=1000000000,bits=16,channels=1,") << false << 3
                               << QString();
    QTest::newRow("no channels") << QByteArray("audiotype=0,samplerate=8000,bits=16,channels=0,") << false << 3
                                 << QString();
    // The microphone has no 16 kHz: the talk never shows as open and is
    // closed again.
    QTest::newRow("other rate") << QByteArray("audiotype=0,samplerate=16000,bits=16,channels=1,") << false << 0
                                << QStringLiteral("Enable talkback failure!");
}

void TestE2eTalk::talkAudioTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, captures);
    QFETCH(int, state);
    QFETCH(QString, message);
    DRV_DEV_INFO *cam = onlineDevice(kCam);
    QVERIFY(cam);
    cam->audioSupport = 1;
    pane(4)->setDevice(cam);
    m_sim->setTalkOpenText(kCam, text);
    pane(4)->onMenuTalkOpen();
    QTRY_VERIFY_WITH_TIMEOUT(pane(4)->getTalkState() == state, kWaitMs);
    QCOMPARE(m_card.source != nullptr, captures);
    QCOMPARE(pane(4)->statusIcons()->isTalking(), state == 3);
    if (!message.isEmpty()) {
        QCOMPARE(gridMessage(), message);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->talk(kCam).stops, 1, kWaitMs);
    }
    if (captures) {
        feedMicrophone(2);
        QTRY_COMPARE_WITH_TIMEOUT(m_sim->talk(kCam).packets.size(), 2, kWaitMs);
    }
}

void TestE2eTalk::deviceRefusesFailsOrNeverAnswers()
{
    DRV_DEV_INFO *cam = onlineDevice(kCam);
    QVERIFY(cam);
    cam->audioSupport = 1;
    pane(0)->setDevice(cam);

    // Event 7: the talk does not open.
    m_sim->setTalkReplies(kCam, devsim::TalkReply::Fail, devsim::TalkReply::Fail);
    pane(0)->onMenuTalkOpen();
    QCOMPARE(pane(0)->getTalkState(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(pane(0)->getTalkState(), 0, kWaitMs);
    QCOMPARE(gridMessage(), QStringLiteral("Failed to open the talkback!"));

    // Event 9: the close failed; the device still talks.
    m_sim->setTalkOpenText(kCam, kG711Mono);
    m_sim->setTalkReplies(kCam, devsim::TalkReply::Open, devsim::TalkReply::Fail);
    QVERIFY(talkOpened(0));
    pane(0)->onMenuTalkClose();
    QTRY_COMPARE_WITH_TIMEOUT(gridMessage(), QStringLiteral("Close the talkback failed!"), kWaitMs);
    m_clock->advance(3000);
    QCOMPARE(pane(0)->getTalkState(), 0);

    // No answer: after 10 s the request is withdrawn and the device told.
    m_sim->setTalkReplies(kCam, devsim::TalkReply::Silent, devsim::TalkReply::Silent);
    const int stops = m_sim->talk(kCam).stops;
    pane(0)->onMenuTalkOpen();
    QCOMPARE(pane(0)->getTalkState(), 2);
    m_clock->advance(9999);
    QCOMPARE(pane(0)->getTalkState(), 2);
    m_clock->advance(1);
    QCOMPARE(pane(0)->getTalkState(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->talk(kCam).stops, stops + 1, kWaitMs);
    QCOMPARE(QNvrWebMessageBox::testNotices().last(), QStringLiteral("Enable talkback failure!"));

    // A request still unanswered is withdrawn by a stop of the preview.
    pane(0)->onMenuTalkOpen();
    pane(0)->setPlaying(true);
    QCOMPARE(pane(0)->stopPreview(), 0);
    QCOMPARE(pane(0)->getTalkState(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim->talk(kCam).stops, stops + 2, kWaitMs);

    // Event 7 for a device without audio shows nothing.
    cam->audioSupport = 0;
    const QString before = gridMessage();
    const int failures = m_router->talkEvents[QX_EV_TALK_FAILED];
    m_sim->injectEvent(kCam, QX_EV_TALK_FAILED, QByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(m_router->talkEvents[QX_EV_TALK_FAILED], failures + 1, kWaitMs); // handled
    QCOMPARE(gridMessage(), before);
}

void TestE2eTalk::talkTargetsOfLensesAndNvrChannels()
{
    // The first lens of a dual-lens camera has no intercom.
    DRV_DEV_INFO *twin = onlineDevice(QStringLiteral("cam-3"));
    QVERIFY(twin);
    twin->feature = 1;
    twin->audioSupport = 1;
    DRV_DEV_INFO lens[2];
    for (int c = 0; c < 2; ++c) {
        lens[c].reset();
        lens[c].copyFieldsFrom(*twin);
        lens[c].channel = c + 1;
    }
    pane(0)->setDevice(&lens[0]);
    pane(1)->setDevice(&lens[1]);
    QCOMPARE(pane(0)->startTalk(), -2);
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("This channel does not support intercom"));
    // The second lens talks; event 6 marks its pane, not the first lens's.
    m_sim->setTalkOpenText(QStringLiteral("cam-3"), kG711Mono);
    QVERIFY(talkOpened(1));
    QCOMPARE(pane(0)->getTalkState(), 0);
    pane(1)->stopTalk();
    m_clock->advance(3000);
    pane(0)->setDevice(nullptr);
    pane(1)->setDevice(nullptr);

    // Two panes on channels 1 and 2 of an NVR, the second one talking:
    // event 8 ends only its talk.
    DRV_DEV_INFO *nvr = onlineDevice(QStringLiteral("nvr-1"), DeviceKindNvr);
    QVERIFY(nvr);
    nvr->channelCount = 8;
    QCOMPARE(m_core->registry()->addNvrChannels(nvr), 0);
    DRV_DEV_INFO *ch[3] = {};
    for (int c = 1; c <= 2; ++c) {
        m_core->registry()->findDevice(channelKey(nvr, c), &ch[c]);
        QVERIFY(ch[c]);
        ch[c]->loginHandle = nvr->loginHandle;
    }
    pane(1)->setDevice(ch[1]);
    pane(2)->setDevice(ch[2]);
    m_sim->setTalkOpenText(QStringLiteral("nvr-1"), kG711Mono);
    QVERIFY(talkOpened(2));
    QCOMPARE(pane(2)->talkChannel(), 2);
    QVERIFY(nvr->audioSupport); // an NVR talks for its channels
    QCOMPARE(pane(1)->getTalkState(), 0);
    m_sim->injectEvent(QStringLiteral("nvr-1"), QX_EV_TALK_CLOSED, QByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(pane(2)->getTalkState(), 0, kWaitMs);
    QVERIFY(!m_card.source);
}

void TestE2eTalk::platformTalk()
{
    QVERIFY(startPlatformCore());
    auto *cam = new DRV_DEV_INFO;
    cam->reset();
    cam->kind = DeviceKindPlatformCamera;
    setFieldText(cam->devId, "100200300011");
    cam->audioSupport = 1;
    QCOMPARE(m_core->registry()->addDevice(QStringLiteral("100200300011"), cam), 0);
    pane(0)->setDevice(cam);

    // Neither bound nor shared with the talk permission: refused.
    QCOMPARE(pane(0)->startTalk(), -1);
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("No intercom permission"));
    setFieldText(cam->sharePermissions, "001,004");

    // 8198 with AAC at 16 kHz: AAC packets go out by device id.
    m_card.micFormat = pcmFormat(16000, 16, 1);
    devsim::PlatformTalkAnswer open;
    open.codec = "AAC";
    open.sampleRate = 16000;
    devsim::PlatformTalkAnswer close;
    m_sim->setPlatformTalk(open, close);
    QVERIFY(talkOpened(0));
    QCOMPARE(m_card.capturedFormat, pcmFormat(16000, 16, 1));
    for (int i = 0; i < 8; ++i)
        m_card.source->device.feed(tone(m_card.micFormat, 2048 + 160));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->platformTalk().packets.size() >= 2, kWaitMs);
    const devsim::TalkPacketRecord packet = m_sim->platformTalk().packets.first();
    QCOMPARE(packet.devId, QStringLiteral("100200300011"));
    QVERIFY(packet.data.startsWith("\xFF")); // an ADTS frame
    QVERIFY(packet.length == packet.data.size());

    // 8199 with a failure: shown, the talk goes on.
    close.result = -1;
    m_sim->setPlatformTalk(open, close);
    pane(0)->onMenuTalkClose();
    QTRY_COMPARE_WITH_TIMEOUT(gridMessage(), QStringLiteral("Close the talkback failed!"), kWaitMs);
    m_clock->advance(3000);

    // 8198 with a failure.
    open.result = -1;
    m_sim->setPlatformTalk(open, close);
    pane(0)->onMenuTalkOpen();
    QTRY_COMPARE_WITH_TIMEOUT(gridMessage(), QStringLiteral("Failed to open the talkback!"), kWaitMs);
    QCOMPARE(pane(0)->getTalkState(), 0);

    // Short payloads and unknown ids change nothing.
    const std::string unknown = std::string("999999999999").append(92, '\0');
    PlatformMsg shortMsg;
    shortMsg.type = QX_PMSG_TALK_OPENED;
    shortMsg.data = QByteArray(103, '\0');
    grid()->onTalkbackNotify(&shortMsg);
    PlatformMsg stranger;
    stranger.type = QX_PMSG_TALK_OPENED;
    stranger.data = QByteArray(unknown.data(), int(unknown.size()));
    grid()->onTalkbackNotify(&stranger);
    grid()->onTalkbackNotify(nullptr);
    QCOMPARE(pane(0)->getTalkState(), 0);
}

QTEST_MAIN(TestE2eTalk)
#include "tst_e2e_talk.moc"
