// The talkback capture against a fake microphone: what is read, converted,
// encoded and counted. What reaches a device is checked end to end in the
// live view's talk tests.

#include "audioinput.h"
#include "devinfo.h"
#include "fakeaudio.h"

#include <QtTest>

class TestAudioInput : public QObject
{
    Q_OBJECT

private slots:
    void init() { setAudioBackend(&m_card); }
    void cleanup()
    {
        setAudioBackend(nullptr);
        m_card = FakeAudioBackend();
    }

    // G.711 blocks are 2048 bytes; reads go in 640-byte steps, at most what
    // the microphone holds.
    void readsInStepsAndSendsWholeBlocks()
    {
        AudioInput input;
        DRV_DEV_INFO target;
        QCOMPARE(input.initializeAudio(&target, 1, 0, 8000, 16, 1), int(AudioInput::Started));
        QVERIFY(m_card.source && m_card.source->running);
        QCOMPARE(m_card.capturedFormat, pcmFormat(8000, 16, 1));
        FakeMicDevice &mic = m_card.source->device;
        const int32_t first = AudioInput::nextSequence();

        mic.feed(tone(m_card.micFormat, 639 / 2).append('\0'));
        QCOMPARE(mic.waiting(), 639); // under one step: nothing read
        // The capture's periodic notice writes its figures.
        QVERIFY(m_card.source->notify);
        QTest::ignoreMessage(QtWarningMsg, "bytesReady = 639, elapsedUSecs = 0, processedUSecs = 0");
        m_card.source->notify();
        mic.feed(tone(m_card.micFormat, (3000 - 639) / 2).append('\0'));
        QCOMPARE(mic.waiting(), 440); // four steps read, the rest waits
        QCOMPARE(AudioInput::nextSequence(), first + 1); // one block, 512 bytes kept
        // The 512 kept and three more steps make the next block.
        mic.feed(QByteArray(1920 - 440, '\0'));
        QCOMPARE(mic.waiting(), 0);
        QCOMPARE(AudioInput::nextSequence(), first + 2);

        input.stopAudio();
        QVERIFY(!m_card.source);
        input.stopAudio(); // nothing runs: nothing happens
    }

    // A microphone that cannot give the announced layout is captured in its
    // own and converted; another rate refuses the capture.
    void nearestFormatIsConvertedOtherRateRefused_data()
    {
        QTest::addColumn<QAudioFormat>("mic");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("packets");
        QAudioFormat floatStereo = pcmFormat(8000, 32, 2);
        floatStereo.setSampleType(QAudioFormat::Float);
        QAudioFormat unsigned8 = pcmFormat(8000, 8, 1);
        unsigned8.setSampleType(QAudioFormat::UnSignedInt);
        QTest::newRow("as announced") << pcmFormat(8000, 16, 1) << 0 << 4;
        QTest::newRow("float stereo") << floatStereo << 0 << 4;
        QTest::newRow("8-bit unsigned") << unsigned8 << 0 << 4;
        QTest::newRow("16-bit stereo") << pcmFormat(8000, 16, 2) << 0 << 4;
        QTest::newRow("44.1 kHz") << pcmFormat(44100, 16, 1) << int(AudioInput::RateUnavailable) << 0;
        QTest::newRow("big endian") << [] {
            QAudioFormat f = pcmFormat(8000, 16, 1);
            f.setByteOrder(QAudioFormat::BigEndian);
            return f;
        }() << int(AudioInput::RateUnavailable) << 0;
    }

    void nearestFormatIsConvertedOtherRateRefused()
    {
        QFETCH(QAudioFormat, mic);
        QFETCH(int, result);
        QFETCH(int, packets);
        m_card.micFormat = mic;
        AudioInput input;
        DRV_DEV_INFO target;
        QCOMPARE(input.initializeAudio(&target, 1, 0, 8000, 16, 1), result);
        if (result != 0) {
            QVERIFY(!m_card.source);
            QVERIFY(!input.isCapturing());
            return;
        }
        QCOMPARE(m_card.capturedFormat, mic);
        const int32_t first = AudioInput::nextSequence();
        // 4608 sample frames are 4.5 blocks of 16-bit mono PCM whatever the
        // microphone's layout; less than one step stays in the microphone.
        for (int i = 0; i < 9; ++i)
            m_card.source->device.feed(tone(mic, 512));
        QCOMPARE(AudioInput::nextSequence(), first + packets);
    }

    void absurdFormatsAreRefused_data()
    {
        QTest::addColumn<int>("audiotype");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::newRow("rate 0") << 0 << 0 << 16 << 1;
        QTest::newRow("rate 10^9") << 0 << 1000000000 << 16 << 1;
        QTest::newRow("no channels") << 0 << 8000 << 16 << 0;
        QTest::newRow("bits 0") << 0 << 8000 << 0 << 1;
        QTest::newRow("audio type 7") << 7 << 8000 << 16 << 1;
    }

    void absurdFormatsAreRefused()
    {
        QFETCH(int, audiotype);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, channels);
        AudioInput input;
        DRV_DEV_INFO target;
        QCOMPARE(input.initializeAudio(&target, 1, audiotype, rate, bits, channels), int(AudioInput::BadFormat));
        QVERIFY(!m_card.source);
    }

    // A second start ends the running capture first; AAC blocks are 4096.
    void restartStopsTheRunningCapture()
    {
        AudioInput input;
        DRV_DEV_INFO target;
        QCOMPARE(input.initializeAudio(&target, 1, 0, 8000, 16, 1), 0);
        FakeAudioBackend::Source *firstSource = m_card.source;
        QCOMPARE(input.initializeAudio(&target, 1, 1, 8000, 16, 1), 0);
        QVERIFY(m_card.source && m_card.source != firstSource);
        const int32_t first = AudioInput::nextSequence();
        // The encoder delays its first frames; sent packets keep counting.
        for (int i = 0; i < 16; ++i)
            m_card.source->device.feed(tone(m_card.micFormat, 1024));
        QVERIFY(AudioInput::nextSequence() > first);
        QVERIFY(AudioInput::nextSequence() <= first + 8);
    }

private:
    FakeAudioBackend m_card;
};

QTEST_MAIN(TestAudioInput)
#include "tst_audioinput.moc"
