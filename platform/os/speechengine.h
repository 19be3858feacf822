#pragma once

// The local speech engine: speaks a text into a wave file of 8000 Hz,
// 16-bit mono PCM. On Linux it is espeak-ng, run as a program (no shell);
// tests replace the engine through the interface.

#include <QString>

class SpeechEngine
{
public:
    virtual ~SpeechEngine();
    virtual bool isAvailable() const = 0;
    // Voice 0 speaks Chinese, 1 English.
    virtual void selectVoice(int index) = 0;
    // Volume 0..100, rate -10..10 (0 normal).
    virtual void setVolume(int volume) = 0;
    virtual void setRate(int rate) = 0;
    // Blocks until the file is written; false when speaking failed.
    virtual bool speakToWave(const QString &text, const QString &wavePath) = 0;

    static constexpr int kSampleRate = 8000;
};

class EspeakSpeechEngine : public SpeechEngine
{
public:
    // program: the espeak-ng executable; empty finds it on PATH.
    explicit EspeakSpeechEngine(const QString &program = QString());

    bool isAvailable() const override;
    void selectVoice(int index) override;
    void setVolume(int volume) override { m_volume = qBound(0, volume, 100); }
    void setRate(int rate) override { m_rate = qBound(-10, rate, 10); }
    bool speakToWave(const QString &text, const QString &wavePath) override;

    QString voiceName() const { return m_voice; }

    static constexpr int kTimeoutMs = 30000;

private:
    QString m_program;
    QString m_voice = QStringLiteral("cmn+f3");
    int m_volume = 50;
    int m_rate = 0;
};
