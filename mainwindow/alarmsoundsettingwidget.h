#ifndef PAVOLEN_MAINWINDOW_ALARMSOUNDSETTINGWIDGET_H
#define PAVOLEN_MAINWINDOW_ALARMSOUNDSETTINGWIDGET_H

#include "texttospeechclient.h"

#include <QAudio>
#include <QFile>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CheckNetworkThread;
class QAudioInput;
class QAudioOutput;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class SpeechEngine;

// Where a recording comes from: the default microphone, or a test source.
class SoundCapture
{
public:
    virtual ~SoundCapture();
    virtual bool start(QIODevice *sink) = 0;
    virtual void stop() = 0;
};

// Makes the alarm voice of a camera: a raw PCM sound (8000 Hz, 16-bit,
// mono) spoken from a preset or typed text, by the online text-to-speech
// service or, offline, by the local speech engine; or an 8-second
// recording from the microphone. The sound can be played and uploaded to
// the device. A probe thread tells online from offline every 2 seconds.
class AlarmSoundSettingWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPresetCount = 7;
    static constexpr int kRecordMs = 8000;

    AlarmSoundSettingWidget(quint64 loginHandle, QWidget *parent = nullptr);
    ~AlarmSoundSettingWidget() override;

    // Builds and starts the page; a second call builds nothing again.
    void init();

    // Test seams, set before init(): the local engine, the microphone.
    using EngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;
    static void setSpeechEngineFactory(EngineFactory factory);
    using CaptureFactory = std::function<std::unique_ptr<SoundCapture>()>;
    static void setCaptureFactory(CaptureFactory factory);
    // The online client (tests point it at their own service).
    void setSpeechClient(const TextToSpeechClient &client) { m_speechClient = client; }

    // The files of the page.
    static QString speechFolder();
    QString presetVoiceFile(int index) const;
    QString presetWaveFile(int index) const;
    static QString customVoiceFile();
    static QString customWaveFile();
    static QString recordFile();

    bool isOnline() const { return m_online; }
    bool hasLocalEngine() const { return m_localEngine; }
    int onlineSyntheses() const { return m_onlineSyntheses; }
    QString lastPlayedFile() const { return m_lastPlayed; }

    QComboBox *presetBox() const { return m_preset; }
    QLineEdit *customText() const { return m_customText; }
    QRadioButton *maleButton() const { return m_male; }
    QRadioButton *femaleButton() const { return m_female; }
    QPushButton *auditionButton() const { return m_audition; }
    QPushButton *uploadButton() const { return m_upload; }
    QLabel *statusLabel() const { return m_status; }
    QLabel *serviceHint() const { return m_serviceHint; }
    QPushButton *startRecordButton() const { return m_startRecord; }
    QPushButton *stopRecordButton() const { return m_stopRecord; }
    QPushButton *recordAuditionButton() const { return m_recordAudition; }
    QPushButton *recordUploadButton() const { return m_recordUpload; }
    QLabel *microphoneHint() const { return m_micHint; }
    QLabel *countdownLabel() const { return m_countdown; }
    QTabWidget *tabs() const { return m_tabs; }

protected:
    void customEvent(QEvent *event) override;

private slots:
    void onCurrentIndexChanged(int index);
    void onRadioBtnMaleClicked();
    void onRadioBtnFemaleClicked();
    void onBtnAuditionClicked();
    void onBtnUploadAudioClicked();
    void onBtnStartRecordClicked();
    void onBtnStopRecordClicked();
    void onBtnAuditionRecordClicked();
    void onBtnUploadRecordClicked();
    void onRecordTimeout();
    void onRecordDownTimeout();
    void oncheckNetworkTimeout();
    void handleStateChanged(QAudio::State newState);

private:
    void buildWidgets();
    void layoutWidgets();
    // The voice file of the text-to-speech tab, made if needed; empty with a
    // message in the status label when there is none.
    QString voiceFile(bool *spokenLocally);
    bool synthesizeOnline(const QString &text, const QString &voiceFile);
    bool synthesizeLocally(const QString &text, const QString &waveFile, const QString &voiceFile);
    bool onlineSynthesisPossible() const;
    bool playFile(const QString &path, QLabel *messages);
    int upload(const QString &path);
    void showCountdown();
    void stopCapture();
    void enableRecordButtons(bool on);

    QLabel *m_title = nullptr;
    QComboBox *m_preset = nullptr;
    QLineEdit *m_customText = nullptr;
    QRadioButton *m_male = nullptr;
    QRadioButton *m_female = nullptr;
    QPushButton *m_audition = nullptr;
    QPushButton *m_upload = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_serviceHint = nullptr;
    QPushButton *m_startRecord = nullptr;
    QPushButton *m_stopRecord = nullptr;
    QPushButton *m_recordAudition = nullptr;
    QPushButton *m_recordUpload = nullptr;
    QLabel *m_micHint = nullptr;
    QLabel *m_countdown = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTimer *m_recordTimer = nullptr;
    QTimer *m_countdownTimer = nullptr;
    QTimer *m_networkTimer = nullptr;
    std::unique_ptr<SoundCapture> m_capture;
    QAudioOutput *m_output = nullptr;
    QFile m_audioFile;
    std::unique_ptr<SpeechEngine> m_engine;
    TextToSpeechClient m_speechClient;
    CheckNetworkThread *m_networkThread = nullptr;
    QString m_lastCustomText;
    int m_voice = 0; // 0 female, 1 male
    bool m_voiceChanged = false;
    bool m_online = false;
    bool m_localEngine = false;
    bool m_customMode = false;
    bool m_recording = false;
    quint64 m_loginHandle = 0;
    QWidget *m_host = nullptr;
    int m_language = 0;
    int m_countdownSeconds = 0;
    int m_countdownHundredths = 0;
    int m_onlineSyntheses = 0;
    QString m_lastPlayed;
};

#endif
