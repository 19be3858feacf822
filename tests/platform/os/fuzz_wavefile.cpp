// Fuzz target: arbitrary bytes as a wave file, read as the local speech
// engine reads espeak-ng's output (in memory, then resampled for the
// devices when it is 16-bit mono PCM) and as the alarm sound's conversion
// reads a wave file into the devices' raw PCM (from a file). What is read
// must be written back into the same sound, and both readers must agree.
#include "speechengine.h"
#include "wavefile.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QString inFolder(const char *name)
{
    static QTemporaryDir *dir = new QTemporaryDir; // lives to the end: libFuzzer exits without unwinding
    return QDir(dir->path()).filePath(QString::fromLatin1(name));
}

bool sameSound(const WaveData &a, const WaveData &b)
{
    return a.sampleRate == b.sampleRate && a.channels == b.channels && a.bitsPerSample == b.bitsPerSample
        && a.samples == b.samples;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    WaveData wave;
    QString error;
    const bool read = parseWave(bytes, &wave, &error);
    if (!read && error.isEmpty())
        __builtin_trap(); // a refusal says why
    if (read) {
        if (wave.samples.size() > bytes.size())
            __builtin_trap();
        WaveData again;
        if (!parseWave(waveBytes(wave), &again) || !sameSound(wave, again))
            __builtin_trap();
        // The speech engine takes 16-bit mono PCM and resamples it.
        if (wave.formatTag == 1 && wave.bitsPerSample == 16 && wave.channels == 1) {
            const QByteArray mono = resampleMono16(wave.samples, wave.sampleRate, SpeechEngine::kSampleRate);
            if (mono.size() % 2 != 0)
                __builtin_trap();
        }
    }

    const QString wavePath = inFolder("sound.wav");
    const QString pcmPath = inFolder("sound.pcm");
    QFile::remove(pcmPath);
    QFile file(wavePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    const qint64 converted = convertWaveToPcm(wavePath, pcmPath);
    if (converted != (read ? qint64(wave.samples.size()) : -1))
        __builtin_trap();
    if (!read && QFile::exists(pcmPath))
        __builtin_trap(); // nothing is left behind
    return 0;
}
