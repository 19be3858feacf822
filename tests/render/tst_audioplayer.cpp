// The audio player against a fake sound card: what the output pulls.

#include "audioplayer.h"
#include "fakeaudio.h"

#include <lumeno.h>

#include <QtTest>

namespace {

YuvFrame pcmFrame(QByteArray &pcm)
{
    YuvFrame frame{};
    frame.kind = LM_FRAME_PCM;
    frame.pcmLength = pcm.size();
    frame.data[0] = reinterpret_cast<uint8_t *>(pcm.data());
    return frame;
}

// `bytes` of PCM whose 16-bit samples count up from `first`.
QByteArray counting(int first, int bytes)
{
    QByteArray pcm(bytes, '\0');
    for (int i = 0; i < bytes / 2; ++i)
        qToLittleEndian<qint16>(qint16(first + i), pcm.data() + 2 * i);
    return pcm;
}

} // namespace

class TestAudioPlayer : public QObject
{
    Q_OBJECT

private slots:
    void init() { setAudioBackend(&m_card); }
    void cleanup()
    {
        setAudioBackend(nullptr);
        m_card = FakeAudioBackend();
    }

    void playsPcmThenSilenceWhenDry()
    {
        AudioPlayer player;
        player.setPlayIdentity(1);
        char out[8] = {};
        QCOMPARE(player.readBuffer(out, 0), qint64(0));
        QCOMPARE(player.readBuffer(out, 8), qint64(-1)); // no output yet
        QVERIFY(player.setAudioFormat(8000, 16, 1));
        player.requestStartPlay(1);
        QVERIFY(m_card.sink);
        QCOMPARE(m_card.outputFormat.sampleRate(), 8000);
        QCOMPARE(m_card.outputFormat.channelCount(), 1);
        QCOMPARE(m_card.sink->volume, 1.0);

        // Before any audio the output plays silence.
        QCOMPARE(m_card.sink->pull(64), QByteArray(64, '\0'));
        QByteArray pcm = counting(1000, 320);
        YuvFrame frame = pcmFrame(pcm);
        player.inputAudioData(1, &frame);
        player.inputAudioData(2, &frame); // another stream's audio: dropped
        QCOMPARE(player.pendingBytes(), qint64(320));
        QCOMPARE(m_card.sink->pull(200), pcm.left(200));
        QCOMPARE(m_card.sink->pull(200), pcm.mid(200)); // the rest, not more
        // Dry: silence, never the last chunk again.
        QCOMPARE(m_card.sink->pull(320), QByteArray(320, '\0'));
        QCOMPARE(m_card.sink->pull(320), QByteArray(320, '\0'));

        // A pause empties what waits; stop ends the output and the pulls.
        player.inputAudioData(1, &frame);
        player.setPause(true);
        QVERIFY(m_card.sink->suspended);
        QCOMPARE(player.pendingBytes(), qint64(0));
        player.inputAudioData(1, &frame); // paused: dropped
        QCOMPARE(player.pendingBytes(), qint64(0));
        player.stopPlay(1);
        QVERIFY(!m_card.sink);
        QCOMPARE(player.readBuffer(out, 8), qint64(-1));
        player.inputAudioData(1, &frame);
        QCOMPARE(player.pendingBytes(), qint64(0));
        // Resuming a player without output starts a new one.
        player.setPause(false);
        QVERIFY(m_card.sink);
    }

    // While the output does not pull, two seconds wait; the oldest go first.
    void pendingBufferKeepsTheNewestTwoSeconds()
    {
        AudioPlayer player;
        player.setPlayIdentity(1);
        player.setAudioFormat(8000, 16, 1);
        player.requestStartPlay(1);
        QCOMPARE(player.pendingLimit(), qint64(32000));
        int next = 0;
        for (int i = 0; i < 75; ++i) { // 3 s in 40 ms frames of 640 bytes
            QByteArray pcm = counting(next, 640);
            next += 320;
            YuvFrame frame = pcmFrame(pcm);
            player.inputAudioData(1, &frame);
        }
        QCOMPARE(player.pendingBytes(), qint64(32000));
        // What is left starts at the first sample of the last two seconds.
        const QByteArray head = m_card.sink->pull(4);
        QCOMPARE(qFromLittleEndian<qint16>(head.constData()), qint16(75 * 320 - 16000));
    }

    void formatRate_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("expected");
        QTest::newRow("8 kHz mono") << 8000 << 1 << 8000;
        QTest::newRow("16 kHz stereo") << 16000 << 2 << 16000;
        QTest::newRow("too low") << 2000 << 1 << 8000;
        QTest::newRow("too high") << 96000 << 1 << 8000;
        QTest::newRow("lower edge") << 4000 << 1 << 4000;
    }

    void formatRate()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, expected);
        AudioPlayer player;
        QVERIFY(player.setAudioFormat(rate, 16, channels));
        QCOMPARE(player.format().sampleRate(), expected);
        QCOMPARE(player.format().channelCount(), channels);
        QCOMPARE(player.format().sampleType(), QAudioFormat::SignedInt);
    }

    void noOutputDevice()
    {
        m_card.outputPresent = false;
        AudioPlayer player;
        QVERIFY(!player.setAudioFormat(8000, 16, 1));
    }

    void volumeSwitch()
    {
        AudioPlayer player;
        player.setPlayIdentity(1);
        player.setAudioFormat(8000, 16, 1);
        player.requestStartPlay(1);
        player.setVolume(0.5);
        QCOMPARE(m_card.sink->volume, 0.5);
        QSignalSpy spy(&player, &AudioPlayer::volumeEnable);
        player.setVolumeEnable(false);
        QVERIFY(!player.isVolumeEnable());
        QCOMPARE(m_card.sink->volume, 0.0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QByteArray pcm = counting(1, 64);
        YuvFrame frame = pcmFrame(pcm);
        player.inputAudioData(1, &frame); // sound off: dropped
        QCOMPARE(player.pendingBytes(), qint64(0));
    }

private:
    FakeAudioBackend m_card;
};

QTEST_MAIN(TestAudioPlayer)
#include "tst_audioplayer.moc"
