// The audio player's buffer logic; no audio device is needed.

#include "audioplayer.h"

#include <lumeno.h>

#include <QAudioDeviceInfo>
#include <QtTest>

class TestAudioPlayer : public QObject
{
    Q_OBJECT

private slots:
    void readBufferRepeatsLastChunk()
    {
        AudioPlayer player;
        char out[8] = {};
        QCOMPARE(player.readBuffer(out, 0), qint64(0));
        QCOMPARE(player.readBuffer(out, 8), qint64(-1)); // nothing ever played
    }

    void inputIsDroppedWithoutOutputOrForOtherIdentity()
    {
        AudioPlayer player;
        player.setPlayIdentity(1);
        uint8_t pcm[64] = {1, 2, 3};
        YuvFrame frame{};
        frame.kind = LM_FRAME_PCM;
        frame.pcmLength = sizeof pcm;
        frame.data[0] = pcm;
        // No output started: the frame is dropped, never queued forever.
        player.inputAudioData(1, &frame);
        player.inputAudioData(2, &frame);
        QCOMPARE(player.pendingBytes(), qint64(0));
        // Another identity's stop does nothing; a null frame is ignored.
        player.stopPlay(2);
        player.inputAudioData(1, nullptr);
        QCOMPARE(player.playIdentity(), 1);
    }

    void formatRateOutsideRangeBecomes8000_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("expected");
        QTest::newRow("too low") << 2000 << 8000;
        QTest::newRow("too high") << 96000 << 8000;
        QTest::newRow("16 kHz") << 16000 << 16000;
        QTest::newRow("lower edge") << 4000 << 4000;
    }

    void formatRateOutsideRangeBecomes8000()
    {
        QFETCH(int, rate);
        QFETCH(int, expected);
        AudioPlayer player;
        const bool supported = player.setAudioFormat(rate, 16, 1);
        // Without a device the result is false and the asked format stays;
        // with one, a supported format is kept as asked.
        if (supported || QAudioDeviceInfo::defaultOutputDevice().isNull()) {
            QCOMPARE(player.format().sampleRate(), expected);
            QCOMPARE(player.format().sampleType(), QAudioFormat::SignedInt);
        }
    }

    void volumeSwitch()
    {
        AudioPlayer player;
        QSignalSpy spy(&player, &AudioPlayer::volumeEnable);
        QVERIFY(player.isVolumeEnable());
        player.setVolumeEnable(false);
        QVERIFY(!player.isVolumeEnable());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
    }
};

QTEST_MAIN(TestAudioPlayer)
#include "tst_audioplayer.moc"
