// Wave files and their conversion into the devices' raw PCM, the local
// speech engine (espeak-ng), and the ping probe run without a shell.
#include "pingprobe.h"
#include "speechengine.h"
#include "wavefile.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A wave file with a format chunk of `formatSize` bytes (16 or 18) and a
// data chunk of `dataSize` bytes of a counting pattern.
QByteArray waveWith(int formatSize, int dataSize, int declaredSize = -1)
{
    QByteArray data(dataSize, '\0');
    // Since 7 is odd, the pattern passes through all 256 byte values before it repeats, so a copy
    // that starts a few bytes off does not compare equal.
    for (int i = 0; i < dataSize; ++i)
        data[i] = char(i * 7);
    // Zero-filled, so in the 18-byte form the last two bytes, the length of the format extension,
    // read as 0.
    QByteArray fmt(formatSize, '\0');
    // In order: PCM tag, one channel, 8000 samples a second, 8000 * 2 = 16000 bytes a second, 2
    // bytes a frame, 16 bits a sample.
    qToLittleEndian<quint16>(1, fmt.data());
    qToLittleEndian<quint16>(1, fmt.data() + 2);
    qToLittleEndian<quint32>(8000, fmt.data() + 4);
    qToLittleEndian<quint32>(16000, fmt.data() + 8);
    qToLittleEndian<quint16>(2, fmt.data() + 12);
    qToLittleEndian<quint16>(16, fmt.data() + 14);
    auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian<quint32>(v, b.data());
        return b;
    };
    // The LIST chunk ahead of the data makes a reader walk the chunks instead of expecting samples
    // at a fixed offset. A declaredSize changes the data chunk's size field alone; the bytes
    // present and the RIFF size stay true.
    const QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(formatSize)) + fmt + "LIST" + le32(4)
        + "INFO" + "data" + le32(quint32(declaredSize < 0 ? dataSize : declaredSize)) + data;
    return "RIFF" + le32(quint32(body.size())) + body;
}

// True only if all bytes were taken. The file is closed on return, so the code under test can open
// it at once.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one both read as empty; tests that care about the difference ask
// QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSpeechFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void waveToPcmCopiesTheWholeDataChunk_data();
    void waveToPcmCopiesTheWholeDataChunk();
    void badWaveLeavesNoPcm_data();
    void badWaveLeavesNoPcm();
    void writtenWaveHasTheSpeechHeader();
    void resampleRefusesWhatNoWaveHolds();
    void espeakSpeaksEightKilohertzMono();
    void pingHostValidation_data();
    void pingHostValidation();
    void pingProbeReadsTtlInAnyCase_data();
    void pingProbeReadsTtlInAnyCase();

private:
    // One folder serves the whole run, so files outlive a data row. Tests that check for a file's
    // absence remove it first.
    QTemporaryDir m_dir;
};

void TestSpeechFiles::initTestCase()
{
    // A failure in initTestCase() keeps the other tests from running, so they can use the folder
    // unchecked.
    QVERIFY(m_dir.isValid());
}

void TestSpeechFiles::waveToPcmCopiesTheWholeDataChunk_data()
{
    QTest::addColumn<int>("formatSize");
    QTest::addColumn<int>("dataSize");
    // The sizes lie below, at and between multiples of 1024 (3000 = 2 * 1024 + 952, 2050 = 2 *
    // 1024 + 2), so a copy in blocks that drops or pads its last part shows up.
    QTest::newRow("1000 bytes") << 18 << 1000;
    QTest::newRow("3000 bytes") << 18 << 3000;
    QTest::newRow("exactly 1024") << 18 << 1024;
    QTest::newRow("16-byte format chunk") << 16 << 2050;
}

void TestSpeechFiles::waveToPcmCopiesTheWholeDataChunk()
{
    QFETCH(int, formatSize);
    QFETCH(int, dataSize);
    const QString wav = m_dir.filePath("in.wav");
    const QString pcm = m_dir.filePath("out.pcm");
    const QByteArray bytes = waveWith(formatSize, dataSize);
    QVERIFY(writeFile(wav, bytes));
    QCOMPARE(convertWaveToPcm(wav, pcm), qint64(dataSize));
    // The data chunk comes last in waveWith(), so the file's tail is exactly its samples.
    QCOMPARE(readFile(pcm), bytes.right(dataSize));
}

void TestSpeechFiles::badWaveLeavesNoPcm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("result");
    QTest::newRow("not a wave") << QByteArray("ID3 mp3 data ...") << qint64(-1);
    // 44 bytes are RIFF and its size (8), WAVE (4), the format chunk (8 + 16) and the LIST header
    // (8): the cut falls before the LIST body and the data chunk.
    QTest::newRow("no data chunk") << waveWith(16, 10).left(44) << qint64(-1);
    QTest::newRow("data size past the end: what is there") << waveWith(16, 100, 5000) << qint64(100);
    QTest::newRow("empty file") << QByteArray() << qint64(-1);
}

void TestSpeechFiles::badWaveLeavesNoPcm()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, result);
    const QString wav = m_dir.filePath("bad.wav");
    const QString pcm = m_dir.filePath("bad.pcm");
    // The row with the oversized length succeeds and writes this file; left in place, it would
    // fail the next row's check that no PCM exists.
    QFile::remove(pcm);
    QVERIFY(writeFile(wav, bytes));
    QCOMPARE(convertWaveToPcm(wav, pcm), result);
    QCOMPARE(QFile::exists(pcm), result >= 0);
}

void TestSpeechFiles::writtenWaveHasTheSpeechHeader()
{
    WaveData wave;
    wave.sampleRate = 8000;
    wave.channels = 1;
    wave.bitsPerSample = 16;
    wave.formatTag = 1;
    wave.samples = QByteArray(400, '\x11');
    const QByteArray bytes = waveBytes(wave);
    // 46 bytes of header: 12 for RIFF and WAVE, 8 + 18 for the format chunk, 8 for the data
    // chunk's tag and size. So the format size is at 16, the data tag at 38 and its size at 42.
    QCOMPARE(bytes.size(), 46 + 400);
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 16), 18u);
    QCOMPARE(bytes.mid(38, 4), QByteArray("data"));
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 42), 400u);
    WaveData back;
    QVERIFY(parseWave(bytes, &back));
    QCOMPARE(back.samples, wave.samples);
    QCOMPARE(back.sampleRate, 8000);

    // A wave read from a file of any format is written back as it came,
    // its byte rate saturated where it does not fit the field (65535
    // channels of 16 bits at 65535 Hz overflowed it).
    wave.sampleRate = 65535;
    wave.channels = 65535;
    const QByteArray wide = waveBytes(wave);
    // The byte rate sits at 12 + 8 + 8 = 28. Here it would be 65535 * 65535 * 2 = 8589672450,
    // about twice what 32 bits hold.
    QCOMPARE(qFromLittleEndian<quint32>(wide.constData() + 28), 0xffffffffu);
    QVERIFY(parseWave(wide, &back));
    QCOMPARE(back.channels, 65535);
    QCOMPARE(back.sampleRate, 65535);
}

// A header's rate of 1 Hz made 400 kB of samples into 3.2 GB at 8 kHz, a size
// past what the buffer's length holds.
void TestSpeechFiles::resampleRefusesWhatNoWaveHolds()
{
    const QByteArray samples(400000, '\x01');
    QVERIFY(resampleMono16(samples, 1, 8000).isEmpty());
    // 400000 bytes are 200000 samples; 200000 * 8000 / 22050 rounds down to 72562 samples, or
    // 145124 bytes.
    QCOMPARE(resampleMono16(samples, 22050, 8000).size(), 2 * int(200000ll * 8000 / 22050));
    // A rate of 0 has no ratio to scale by, so it must give an empty result and not a division by
    // zero.
    QVERIFY(resampleMono16(samples, 0, 8000).isEmpty());
}

void TestSpeechFiles::espeakSpeaksEightKilohertzMono()
{
    EspeakSpeechEngine engine;
    if (!engine.isAvailable())
        QSKIP("espeak-ng is not installed (scripts/setup installs it)");
    const QString wav = m_dir.filePath("spoken.wav");
    for (int voice : {0, 1}) {
        engine.selectVoice(voice);
        // A text that would read as an option on a command line.
        QVERIFY(engine.speakToWave(QStringLiteral("-w /tmp/x Warning area, please leave quickly"), wav));
        WaveData wave;
        QVERIFY(readWave(wav, &wave));
        QCOMPARE(wave.sampleRate, 8000);
        QCOMPARE(wave.channels, 1);
        QCOMPARE(wave.bitsPerSample, 16);
        QVERIFY(wave.samples.size() > 8000); // more than half a second of speech
        // 0x12 is 18, the length of format chunk that waveBytes() writes as well.
        QCOMPARE(readFile(wav).mid(16, 4), QByteArray("\x12\0\0\0", 4));
    }
    // A program that cannot be started must give false and leave no wave file behind.
    EspeakSpeechEngine missing(m_dir.filePath("no-such-program"));
    QVERIFY(!missing.speakToWave(QStringLiteral("hello"), m_dir.filePath("none.wav")));
    QVERIFY(!QFile::exists(m_dir.filePath("none.wav")));
}

void TestSpeechFiles::pingHostValidation_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");
    QTest::newRow("name") << "tts.example.test" << true;
    QTest::newRow("loopback") << "127.0.0.1" << true;
    QTest::newRow("IPv6") << "::1" << true;
    // The host is handed to ping as an argument of its own, where a leading dash would turn it
    // into an option.
    QTest::newRow("option") << "-c" << false;
    QTest::newRow("flood option") << "-f127.0.0.1" << false;
    QTest::newRow("shell text") << "a;reboot" << false;
    QTest::newRow("substitution") << "$(id)" << false;
    QTest::newRow("blank") << "a b" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSpeechFiles::pingHostValidation()
{
    QFETCH(QString, host);
    QFETCH(bool, valid);
    QCOMPARE(PingProbe::isValidHost(host), valid);
}

void TestSpeechFiles::pingProbeReadsTtlInAnyCase_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("online");
    QTest::newRow("Linux") << "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.05 ms" << "127.0.0.1" << true;
    QTest::newRow("upper case") << "Reply from 127.0.0.1: bytes=32 time<1ms TTL=128" << "127.0.0.1" << true;
    // The line carries no ttl at all, and that is what marks a host as offline.
    QTest::newRow("no answer") << "1 packets transmitted, 0 received, 100% packet loss" << "127.0.0.1" << false;
    // The output alone would count as an answer, so false here has to come from the host check.
    QTest::newRow("invalid host: not run") << "ttl=64" << "-c" << false;
}

void TestSpeechFiles::pingProbeReadsTtlInAnyCase()
{
    QFETCH(QString, output);
    QFETCH(QString, host);
    QFETCH(bool, online);
    // A stand-in ping that records its arguments and prints the output.
    const QString program = m_dir.filePath("ping");
    const QString argsFile = m_dir.filePath("ping.args");
    // The last row takes this file's absence as proof that ping was not started, so the one an
    // earlier row wrote must go.
    QFile::remove(argsFile);
    // printf puts each argument on its own line, so joined or split arguments would show. The
    // output stands in single quotes, which shields the "<" in "time<1ms"; a row's text must not
    // hold a single quote itself.
    QVERIFY(writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argsFile.toUtf8() + "'\necho '"
                                   + output.toUtf8() + "'\n"));
    // A newly written file has no execute right. The write right stays so that the next row can
    // overwrite the script.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(PingProbe::probe(host, 10000, program), online);
    // For a valid host the arguments are compared exactly: one packet, a wait of two seconds, then
    // the host unchanged as the last argument.
    if (PingProbe::isValidHost(host))
        QCOMPARE(readFile(argsFile), QByteArray("-c\n1\n-W\n2\n") + host.toUtf8() + "\n");
    else
        QVERIFY(!QFile::exists(argsFile));
}

QTEST_GUILESS_MAIN(TestSpeechFiles)
#include "tst_speechfiles.moc"
