/*
 * Turns text into a wave file by running espeak-ng and converting what it prints. The voice,
 * volume and rate set beforehand are stored and become arguments at the next speakToWave(), which
 * starts a new process for each text and blocks until it ends.
 */
#include "speechengine.h"

#include "wavefile.h"

#include <QProcess>
#include <QStandardPaths>

SpeechEngine::~SpeechEngine() = default;

// findExecutable() returns an empty string when nothing is found, which is what isAvailable()
// tests. A program passed in is not checked until it is started.
EspeakSpeechEngine::EspeakSpeechEngine(const QString &program)
    : m_program(program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("espeak-ng")) : program)
{
}

bool EspeakSpeechEngine::isAvailable() const
{
    return !m_program.isEmpty();
}

void EspeakSpeechEngine::selectVoice(int index)
{
    // Female variants, as the alarm voices of the local engine are.
    m_voice = index == 0 ? QStringLiteral("cmn+f3") : QStringLiteral("en-us+f3");
}

bool EspeakSpeechEngine::speakToWave(const QString &text, const QString &wavePath)
{
    if (!isAvailable() || text.isEmpty())
        return false;
    QProcess process;
    // The text goes in on standard input, so nothing in it can read as an option.
    const QStringList arguments = {QStringLiteral("-v"), m_voice,
                                   QStringLiteral("-a"), QString::number(m_volume * 2),
                                   QStringLiteral("-s"), QString::number(175 + m_rate * 15),
                                   QStringLiteral("--stdout"), QStringLiteral("--stdin")};
    process.start(m_program, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(kTimeoutMs))
        return false;
    process.write(text.toUtf8());
    // Ends the input; without it the program would go on waiting for more text.
    process.closeWriteChannel();
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    WaveData wave;
    // The resampler below works on 16-bit mono samples, so other formats (tag 1 is PCM) are
    // refused first.
    if (!parseWave(process.readAllStandardOutput(), &wave) || wave.formatTag != 1 || wave.bitsPerSample != 16
        || wave.channels != 1)
        return false;
    wave.samples = resampleMono16(wave.samples, wave.sampleRate, kSampleRate);
    wave.sampleRate = kSampleRate;
    return !wave.samples.isEmpty() && writeWave(wavePath, wave);
}
