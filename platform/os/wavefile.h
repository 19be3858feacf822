#pragma once

// RIFF/WAVE files of PCM sound: reading any of them (the chunks are walked,
// so 16- and 18-byte format chunks and extra chunks all read), writing the
// 46-byte-header form the speech engine produces, and the conversion of a
// wave file into the headerless PCM file that devices take as alarm sound.

#include <QByteArray>
#include <QString>

struct WaveData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    int formatTag = 0;  // 1 = PCM
    QByteArray samples; // the data chunk
};

bool readWave(const QString &path, WaveData *out, QString *error = nullptr);
bool parseWave(const QByteArray &bytes, WaveData *out, QString *error = nullptr);
// The canonical header with an 18-byte format chunk (46 bytes), then data.
QByteArray waveBytes(const WaveData &wave);
bool writeWave(const QString &path, const WaveData &wave);
// 16-bit mono PCM resampled (linear) to another rate; empty when a rate is
// not positive or the result would be larger than a wave file may be.
QByteArray resampleMono16(const QByteArray &samples, int fromRate, int toRate);
// Copies the whole data chunk of a wave file into a headerless PCM file.
// Returns the bytes written, or -1 when the wave cannot be read or the PCM
// file cannot be written (nothing is left behind then).
qint64 convertWaveToPcm(const QString &wavePath, const QString &pcmPath);
