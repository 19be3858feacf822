/*
 * Reads and writes RIFF/WAVE sound in memory and on disk, and changes the rate of 16-bit mono
 * samples. readWave() loads a file and hands its bytes to parseWave(); convertWaveToPcm() builds
 * on readWave(), and writeWave() on waveBytes(). WaveData carries the format and the raw samples
 * between them, and the format is not checked for being PCM. Failures come back as a return value,
 * with a text where the caller passed an error string.
 */
#include "wavefile.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace {

constexpr qint64 kMaxWaveBytes = 64 * 1024 * 1024;

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

// Walks the chunks from byte 12 and stops at the first data chunk. `out` is written only then, so
// a failed parse leaves the caller's record as it was.
bool parseWave(const QByteArray &bytes, WaveData *out, QString *error)
{
    if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0
        || std::memcmp(bytes.constData() + 8, "WAVE", 4) != 0)
        return fail(error, QStringLiteral("not a RIFF/WAVE file"));
    WaveData wave;
    bool haveFormat = false;
    qint64 pos = 12;
    while (pos + 8 <= bytes.size()) {
        const char *chunk = bytes.constData() + pos;
        const qint64 size = le32(chunk + 4);
        const qint64 body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Format fields sit at fixed offsets up to byte 16, whatever the chunk's stated size;
            // extension bytes after them are skipped.
            if (size < 16 || body + 16 > bytes.size())
                return fail(error, QStringLiteral("truncated format chunk"));
            const char *f = bytes.constData() + body;
            wave.formatTag = le16(f);
            wave.channels = le16(f + 2);
            wave.sampleRate = int(le32(f + 4));
            wave.bitsPerSample = le16(f + 14);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return fail(error, QStringLiteral("data before the format chunk"));
            // A data size past the end (a cut file) keeps what is there.
            wave.samples = bytes.mid(int(body), int(qMin<qint64>(size, bytes.size() - body)));
            *out = wave;
            return true;
        }
        // Chunks are padded to even length: one of 5 bytes with its header at 12 has its body at
        // 20, and the next header at 26.
        pos = body + size + (size & 1);
    }
    return fail(error, QStringLiteral("no data chunk"));
}

bool readWave(const QString &path, WaveData *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    // Tested before readAll(), so an oversized file is not loaded.
    if (file.size() > kMaxWaveBytes)
        return fail(error, QStringLiteral("file too large"));
    return parseWave(file.readAll(), out, error);
}

QByteArray waveBytes(const WaveData &wave)
{
    char h[46] = {};
    // A wave read from a file may have any format: the byte rate is worked
    // out in 64 bits and saturated to its field.
    const qint64 blockAlign = qint64(wave.channels) * wave.bitsPerSample / 8;
    // For 16-bit mono at 8000 Hz, blockAlign is 1 * 16 / 8 = 2 and byteRate 16000.
    const qint64 byteRate = qint64(quint32(wave.sampleRate)) * blockAlign;
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 46 - 8 = 38, plus the samples.
    qToLittleEndian<quint32>(quint32(38 + wave.samples.size()), h + 4);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(18, h + 16);
    qToLittleEndian<quint16>(quint16(wave.formatTag ? wave.formatTag : 1), h + 20);
    qToLittleEndian<quint16>(quint16(wave.channels), h + 22);
    qToLittleEndian<quint32>(quint32(wave.sampleRate), h + 24);
    qToLittleEndian<quint32>(quint32(qBound<qint64>(0, byteRate, 0xffffffff)), h + 28);
    qToLittleEndian<quint16>(quint16(blockAlign), h + 32);
    qToLittleEndian<quint16>(quint16(wave.bitsPerSample), h + 34);
    qToLittleEndian<quint16>(0, h + 36); // no extension
    std::memcpy(h + 38, "data", 4);
    qToLittleEndian<quint32>(quint32(wave.samples.size()), h + 42);
    return QByteArray(h, int(sizeof h)) + wave.samples;
}

bool writeWave(const QString &path, const WaveData &wave)
{
    // QSaveFile writes to a temporary file and renames it in commit(), so a failed write keeps the
    // previous file.
    QSaveFile file(path);
    const QByteArray bytes = waveBytes(wave);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray resampleMono16(const QByteArray &samples, int fromRate, int toRate)
{
    const int inCount = samples.size() / 2;
    if (fromRate <= 0 || toRate <= 0 || inCount == 0)
        return QByteArray();
    const qint64 outCount = qint64(inCount) * toRate / fromRate;
    // No more than a wave file may hold: a rate of a few hertz in a file's
    // header would otherwise ask for gigabytes (and overflow the size).
    if (outCount * 2 > kMaxWaveBytes)
        return QByteArray();
    QByteArray out(int(outCount * 2), '\0');
    const char *in = samples.constData();
    for (qint64 i = 0; i < outCount; ++i) {
        // The output sample's place in the input: from 8000 to 16000 Hz, i = 3 gives 1.5, halfway
        // between samples 1 and 2. The last input sample has no successor and is blended with
        // itself.
        const double position = double(i) * fromRate / toRate;
        const int j = int(position);
        const double t = position - j;
        const int a = qFromLittleEndian<qint16>(in + 2 * j);
        const int b = j + 1 < inCount ? qFromLittleEndian<qint16>(in + 2 * (j + 1)) : a;
        qToLittleEndian<qint16>(qint16(qRound(a + (b - a) * t)), out.data() + 2 * i);
    }
    return out;
}

qint64 convertWaveToPcm(const QString &wavePath, const QString &pcmPath)
{
    WaveData wave;
    if (!readWave(wavePath, &wave))
        return -1;
    QSaveFile pcm(pcmPath);
    if (!pcm.open(QIODevice::WriteOnly) || pcm.write(wave.samples) != wave.samples.size() || !pcm.commit())
        return -1;
    // 0 is a success here: the wave had an empty data chunk.
    return wave.samples.size();
}
