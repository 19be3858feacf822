/*
 * A settings page that gets an alarm sound as a raw PCM file, from text or from the microphone,
 * plays it and uploads it through the login handle. init() builds the page and must run before the
 * other methods touch its widgets. On the speech tab voiceFile() finds or makes the file for both
 * buttons: an existing file first, then online speech, then the local engine. Recording and
 * playback share m_audioFile, so opening it for one closes it for the other. A timer and a probe
 * thread take turns to keep m_online current.
 */
#include "alarmsoundsettingwidget.h"

#include "checknetworkthread.h"
#include "logger.h"
#include "speechengine.h"
#include "systemconfigstore.h"
#include "wavefile.h"

#include <dravik.h>

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A function-local static, built at first use, so a factory can be set before a page exists. While
// it is empty, init() makes the default engine.
AlarmSoundSettingWidget::EngineFactory &engineFactory()
{
    static AlarmSoundSettingWidget::EngineFactory factory;
    return factory;
}

// The same scheme for the sound source, but this factory is asked anew for each recording.
AlarmSoundSettingWidget::CaptureFactory &captureFactory()
{
    static AlarmSoundSettingWidget::CaptureFactory factory;
    return factory;
}

// Raw alarm sounds: 8000 samples/s, mono, signed 16-bit little-endian.
QAudioFormat voiceFormat()
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

// The default microphone.
class MicrophoneCapture : public SoundCapture
{
public:
    // Pushes samples into the sink as they arrive. The sink stays the caller's and has to remain
    // open until stop(). The result is false without an input device or when the input reports an
    // error right after starting.
    bool start(QIODevice *sink) override
    {
        QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
        if (device.isNull())
            return false;
        QAudioFormat format = voiceFormat();
        if (!device.isFormatSupported(format))
            format = device.nearestFormat(format);
        m_input = std::make_unique<QAudioInput>(device, format);
        m_input->start(sink);
        return m_input->error() == QAudio::NoError;
    }
    void stop() override
    {
        // Null before the first start, after a stop, or when no device was found; stop() then does
        // nothing.
        if (m_input)
            m_input->stop();
        m_input.reset();
    }

private:
    std::unique_ptr<QAudioInput> m_input;
};

} // namespace

SoundCapture::~SoundCapture() = default;

// Affects pages that have not made their engine yet; an engine already made by init() stays in
// use.
void AlarmSoundSettingWidget::setSpeechEngineFactory(EngineFactory factory)
{
    engineFactory() = std::move(factory);
}

void AlarmSoundSettingWidget::setCaptureFactory(CaptureFactory factory)
{
    captureFactory() = std::move(factory);
}

AlarmSoundSettingWidget::AlarmSoundSettingWidget(quint64 loginHandle, QWidget *parent)
    : QWidget(parent)
    , m_loginHandle(loginHandle)
    , m_host(parent)
{
    setObjectName(QStringLiteral("AlarmSoundSettingWidget"));
    // Lets the audio state travel through a queued signal connection, which needs a registered
    // type.
    qRegisterMetaType<QAudio::State>("QAudio::State");
}

AlarmSoundSettingWidget::~AlarmSoundSettingWidget()
{
    if (m_networkTimer)
        m_networkTimer->stop();
    if (m_networkThread) {
        // A running QThread must not be destroyed, so closing the page blocks until the probe has
        // ended.
        m_networkThread->wait();
        delete m_networkThread;
    }
    stopCapture();
    // The output reads from m_audioFile, so it stops before the file is closed.
    if (m_output)
        m_output->stop();
    m_audioFile.close();
}

QString AlarmSoundSettingWidget::speechFolder()
{
    return SystemConfigStore::instance().applicationFolder() + QStringLiteral("/Speech");
}

QString AlarmSoundSettingWidget::presetVoiceFile(int index) const
{
    // Index 2 with language 0 and voice 0 gives default_index_2_zh_female.pcm; a language other
    // than 0 gives "en" in place of "zh".
    return QStringLiteral("%1/default/default_index_%2_%3_%4.pcm")
        .arg(speechFolder())
        .arg(index)
        .arg(m_language != 0 ? QStringLiteral("en") : QStringLiteral("zh"))
        .arg(m_voice == 1 ? QStringLiteral("male") : QStringLiteral("female"));
}

// The intermediate file of local speech, which synthesizeLocally() converts to PCM. Unlike the PCM
// name it carries no language.
QString AlarmSoundSettingWidget::presetWaveFile(int index) const
{
    return QStringLiteral("%1/default/default_index_%2_%3.wav")
        .arg(speechFolder())
        .arg(index)
        .arg(m_voice == 1 ? QStringLiteral("male") : QStringLiteral("female"));
}

QString AlarmSoundSettingWidget::customVoiceFile()
{
    return speechFolder() + QStringLiteral("/custom/custom.pcm");
}

QString AlarmSoundSettingWidget::customWaveFile()
{
    return speechFolder() + QStringLiteral("/custom/custom.wav");
}

QString AlarmSoundSettingWidget::recordFile()
{
    return speechFolder() + QStringLiteral("/record/record.pcm");
}

// May be called again: the language is read anew, but a page that already has its tabs is left as
// it is.
void AlarmSoundSettingWidget::init()
{
    int language = 0;
    // If the setting cannot be read, m_language keeps its former value.
    if (getSysConfig(CfgLanguage, &language) == 0)
        m_language = language;
    // Language 2 gets a message in place of the page. Tabs, timers, thread and engine are then
    // never made on this path, which is why the destructor tests its pointers.
    if (m_language == 2) {
        if (!m_status) {
            m_status = new QLabel(tr("This feature does not support the current language"), this);
            m_status->setObjectName(QStringLiteral("m_status"));
            m_status->adjustSize();
            m_status->show();
        }
        return;
    }
    if (m_tabs)
        return;
    buildWidgets();
    layoutWidgets();
    m_tabs->show(); // also when the host shows the page before init()

    // No interval has been set, so the first probe starts as soon as the event loop runs. Later
    // ones follow 2000 ms after a result.
    m_networkTimer->start();

    m_engine = engineFactory() ? engineFactory()() : std::make_unique<EspeakSpeechEngine>();
    // True only with an engine that exists and reports itself available. The speech code tests
    // this flag before it uses m_engine, as a factory may return null.
    m_localEngine = m_engine && m_engine->isAvailable();
    if (m_localEngine) {
        m_engine->selectVoice(m_language == 0 ? 0 : 1);
        m_engine->setVolume(50);
        m_engine->setRate(0);
    }
    // mkpath() creates missing parent folders too and succeeds when the folder is already there.
    for (const char *sub : {"default", "custom", "record"})
        QDir().mkpath(speechFolder() + QLatin1Char('/') + QLatin1String(sub));
}

void AlarmSoundSettingWidget::buildWidgets()
{
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_title = new QLabel(tr("Alarm sound"), this);
    m_preset = new QComboBox(this);
    m_preset->setObjectName(QStringLiteral("m_preset"));
    // Order matters. The last entry is taken as the custom text by its position, and the index of
    // the others is part of the preset file names, so moving an entry would pair its text with
    // another entry's file.
    m_preset->addItems({tr("Warning area, please leave quickly"), tr("The area is dangerous, please do not approach"),
                        tr("Hello, welcome"), tr("Private area, no entry"),
                        tr("The water is dangerous, pay attention to safety"),
                        tr("Dangerous at height, please do not climb"), tr("Valuable items, please do not touch"),
                        tr("Customize")});
    m_customText = new QLineEdit(this);
    m_customText->setObjectName(QStringLiteral("m_customText"));
    // The field itself enforces the limit: 25 characters for language 0, 50 otherwise.
    if (m_language == 0) {
        m_customText->setToolTip(tr("Please enter the alarm text, up to 25 characters"));
        m_customText->setMaxLength(25);
    } else {
        m_customText->setToolTip(tr("Please enter the alarm text, up to 50 characters"));
        m_customText->setMaxLength(50);
    }
    m_male = new QRadioButton(tr("Male"), this);
    m_female = new QRadioButton(tr("Female"), this);
    // setChecked() raises no clicked signal, so this marks the button without touching m_voice.
    m_female->setChecked(true);
    m_audition = button("m_audition", tr("Audition"));
    m_upload = button("m_upload", tr("Update audio files"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("m_status"));
    m_status->setWordWrap(true);
    m_serviceHint = new QLabel(this);
    m_serviceHint->setObjectName(QStringLiteral("m_serviceHint"));
    m_serviceHint->setWordWrap(true);
    if (!m_speechClient.isConfigured())
        m_serviceHint->setText(tr("Online text to speech is off: its service is not set up in the settings."));
    m_startRecord = button("m_startRecord", tr("Start recording"));
    m_stopRecord = button("m_stopRecord", tr("Stop recording"));
    m_recordAudition = button("m_recordAudition", tr("Recording audition"));
    m_recordUpload = button("m_recordUpload", tr("Update audio files"));
    m_micHint = new QLabel(tr("Please check whether the microphone can be used normally before recording"), this);
    m_micHint->setObjectName(QStringLiteral("m_micHint"));
    m_micHint->setWordWrap(true);
    m_countdown = new QLabel(this);
    m_countdown->setObjectName(QStringLiteral("m_countdown"));
    m_countdown->setAlignment(Qt::AlignCenter);
    QFont font = m_countdown->font();
    font.setWeight(75);
    font.setPointSize(15);
    m_countdown->setFont(font);
    m_tabs = new QTabWidget(this);

    m_recordTimer = new QTimer(this);
    m_countdownTimer = new QTimer(this);
    m_networkTimer = new QTimer(this);
    // Single shot, so a new probe is due only after customEvent() has taken the previous result.
    m_networkTimer->setSingleShot(true);
    m_networkThread = new CheckNetworkThread(this);

    // Connected after the items are added: adding the first one selects it and emits this signal,
    // and the slot would then run while widgets it uses are still null.
    connect(m_preset, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmSoundSettingWidget::onCurrentIndexChanged);
    connect(m_male, &QRadioButton::clicked, this, &AlarmSoundSettingWidget::onRadioBtnMaleClicked);
    connect(m_female, &QRadioButton::clicked, this, &AlarmSoundSettingWidget::onRadioBtnFemaleClicked);
    connect(m_audition, &QPushButton::clicked, this, &AlarmSoundSettingWidget::onBtnAuditionClicked);
    connect(m_upload, &QPushButton::clicked, this, &AlarmSoundSettingWidget::onBtnUploadAudioClicked);
    connect(m_startRecord, &QPushButton::clicked, this, &AlarmSoundSettingWidget::onBtnStartRecordClicked);
    connect(m_stopRecord, &QPushButton::clicked, this, &AlarmSoundSettingWidget::onBtnStopRecordClicked);
    connect(m_recordAudition, &QPushButton::clicked, this, &AlarmSoundSettingWidget::onBtnAuditionRecordClicked);
    connect(m_recordUpload, &QPushButton::clicked, this, &AlarmSoundSettingWidget::onBtnUploadRecordClicked);
    connect(m_recordTimer, &QTimer::timeout, this, &AlarmSoundSettingWidget::onRecordTimeout);
    connect(m_countdownTimer, &QTimer::timeout, this, &AlarmSoundSettingWidget::onRecordDownTimeout);
    connect(m_networkTimer, &QTimer::timeout, this, &AlarmSoundSettingWidget::oncheckNetworkTimeout);
}

// Adding the widgets to the tabs' layouts gives them new parents, so they move from the page into
// their tab and are shown and deleted with it.
void AlarmSoundSettingWidget::layoutWidgets()
{
    m_tabs->setMinimumSize(500, 300);
    m_tabs->setMaximumSize(1000, 500);

    auto *speechTab = new QWidget;
    auto *grid = new QGridLayout(speechTab);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(m_title, 0, 0, Qt::AlignHCenter);
    grid->addWidget(m_preset, 0, 1, 1, 2);
    grid->addWidget(m_customText, 1, 1, 1, 2);
    grid->addWidget(m_male, 2, 1);
    grid->addWidget(m_female, 2, 2);
    grid->addWidget(m_audition, 3, 1);
    grid->addWidget(m_upload, 3, 2);
    grid->addWidget(m_status, 4, 0, 2, 3);
    grid->addWidget(m_serviceHint, 6, 0, 1, 3);
    // Shown only while the last preset entry is selected.
    m_customText->hide();
    m_tabs->addTab(speechTab, tr("Text to speech"));

    auto *recordTab = new QWidget;
    auto *column = new QVBoxLayout(recordTab);
    // The stretch factors are 2, 1, 1 and 1, so the countdown gets about two fifths of the height.
    column->addWidget(m_countdown, 2);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(m_startRecord);
    row1->addWidget(m_stopRecord);
    row1->addStretch();
    column->addLayout(row1, 1);
    auto *row2 = new QHBoxLayout;
    row2->addWidget(m_recordAudition);
    row2->addWidget(m_recordUpload);
    row2->addStretch();
    column->addLayout(row2, 1);
    column->addWidget(m_micHint, 1);
    m_tabs->addTab(recordTab, tr("Recording"));
    // The tabs fill the page the host gives, within their limits.
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_tabs);
}

// ---- network probe

void AlarmSoundSettingWidget::oncheckNetworkTimeout()
{
    m_networkTimer->stop();
    if (!m_networkThread->isRunning())
        m_networkThread->start();
}

// The probe's result arrives as an event, so m_online is written on the GUI thread, where it is
// also read, and needs no lock.
void AlarmSoundSettingWidget::customEvent(QEvent *event)
{
    if (event->type() != QEvent::Type(MyEvent::kType))
        return;
    m_online = static_cast<MyEvent *>(event)->online != 0;
    // Waits for the thread's real end. Were it still running at the next timeout, it would not be
    // started, no new result would come, and nothing would arm the timer again.
    m_networkThread->wait();
    m_networkTimer->start(2000);
}

// Needs both a configured service and a good last probe. The probe may be some seconds old, so the
// synthesis can still fail, and synthesizeOnline() reports that.
bool AlarmSoundSettingWidget::onlineSynthesisPossible() const
{
    return m_online && m_speechClient.isConfigured();
}

// ---- text to speech tab

void AlarmSoundSettingWidget::onCurrentIndexChanged(int index)
{
    if (index == m_preset->count() - 1) {
        m_customText->show();
        m_customMode = true;
        if (onlineSynthesisPossible()) {
            m_male->show();
            m_female->show();
            m_status->clear();
        } else if (m_localEngine) {
            m_male->hide();
            m_female->hide();
            m_female->setChecked(true);
            // setChecked() emits no clicked signal, so it is sent by hand. Without it m_voice
            // would stay male although the buttons are hidden and female is marked.
            emit m_female->clicked(true);
            m_status->setText(tr("No network connection, local text-to-speech engine is used, male and female "
                                 "voices cannot be selected"));
        } else {
            // The field stays disabled until a preset is chosen; the branch below enables it
            // again.
            m_customText->setEnabled(false);
            m_status->setText(tr("No TTS engine available, please connect to the Internet"));
        }
    } else {
        m_customText->hide();
        m_customText->setEnabled(true);
        m_customMode = false;
        m_male->show();
        m_female->show();
        m_status->clear();
    }
}

// m_voice is 1 for male and 0 for female. The change flag makes voiceFile() speak an unchanged
// custom text again, so it is raised only when the voice really differs.
void AlarmSoundSettingWidget::onRadioBtnMaleClicked()
{
    if (m_voice != 1) {
        m_voice = 1;
        m_voiceChanged = true;
    }
}

void AlarmSoundSettingWidget::onRadioBtnFemaleClicked()
{
    if (m_voice != 0) {
        m_voice = 0;
        m_voiceChanged = true;
    }
}

bool AlarmSoundSettingWidget::synthesizeOnline(const QString &text, const QString &file)
{
    // The client gets the path without its extension: custom.pcm loses four characters and becomes
    // custom. The name must therefore end in a dot and three letters.
    const QByteArray base = QFile::encodeName(file.left(file.size() - 4));
    // The limit counts bytes, not characters. A custom text of 50 UTF-16 units takes at most 150
    // bytes in UTF-8, so it passes whole.
    const QByteArray utf8 = text.toUtf8().left(255);
    // Counts attempts, failed ones included.
    ++m_onlineSyntheses;
    if (m_speechClient.synthesize(base.constData(), utf8.constData(), m_voice, 5, 5, 5, 5) != 0) {
        m_status->setText(tr("Speech synthesis failed, please check the network"));
        return false;
    }
    return true;
}

// Works in two steps: the engine writes a wave file, then convertWaveToPcm() turns it into the PCM
// file used for playback and upload. A conversion result of zero counts as failure. The caller
// must have checked m_localEngine, since m_engine is used untested.
bool AlarmSoundSettingWidget::synthesizeLocally(const QString &text, const QString &waveFile,
                                                const QString &file)
{
    if (!m_engine->speakToWave(text, waveFile) || convertWaveToPcm(waveFile, file) <= 0) {
        m_status->setText(tr("Local speech synthesis failed"));
        return false;
    }
    return true;
}

// Returns the PCM file for the current choice, or an empty string with the reason shown in
// m_status. Preset files are kept and used again whenever they exist; the custom file is made anew
// when its text or voice changes. spokenLocally becomes true only for a preset the local engine
// has just spoken, not for custom text.
QString AlarmSoundSettingWidget::voiceFile(bool *spokenLocally)
{
    *spokenLocally = false;
    if (m_customMode) {
        const QString text = m_customText->text();
        if (text.isEmpty()) {
            m_status->setText(tr("Please enter the alarm text, no more than 25 characters"));
            return QString();
        }
        QString result;
        const QString file = customVoiceFile();
        // The custom file has one fixed name, so its existence alone does not tell which text or
        // voice it holds.
        if (text == m_lastCustomText && !m_voiceChanged && QFile::exists(file)) {
            result = file;
        } else {
            // A voice of another text must never be delivered for this one.
            QFile::remove(file);
            if (onlineSynthesisPossible()) {
                if (synthesizeOnline(text, file))
                    result = file;
            } else if (m_localEngine) {
                if (synthesizeLocally(text, customWaveFile(), file))
                    result = file;
            } else {
                m_status->setText(tr("No TTS engine available, please connect to the Internet"));
            }
        }
        // The next call compares with these two values to decide whether the file can be used
        // again.
        m_voiceChanged = false;
        m_lastCustomText = text;
        return result;
    }
    const int index = m_preset->currentIndex();
    const QString file = presetVoiceFile(index);
    if (QFile::exists(file))
        return file;
    if (onlineSynthesisPossible())
        return synthesizeOnline(m_preset->currentText(), file) ? file : QString();
    if (!m_localEngine) {
        m_status->setText(tr("The local file is missing, there is no text-to-speech engine available, please "
                             "connect to the network"));
        return QString();
    }
    // The local engine serves only the female presets. With male chosen nothing is written, so a
    // preset file with male in its name never comes from local speech.
    if (m_voice == 1) {
        m_status->setText(tr("No network connection, use local text-to-speech engine, please choose female voice"));
        return QString();
    }
    if (!synthesizeLocally(m_preset->currentText(), presetWaveFile(index), file))
        return QString();
    *spokenLocally = true;
    return file;
}

void AlarmSoundSettingWidget::onBtnAuditionClicked()
{
    // Stays disabled while the sound plays. handleStateChanged() enables it at the end; the paths
    // that start no playback must do so themselves.
    m_audition->setEnabled(false);
    bool spokenLocally = false;
    const QString file = voiceFile(&spokenLocally);
    if (file.isEmpty()) {
        m_audition->setEnabled(true);
        return;
    }
    m_status->clear();
    if (spokenLocally)
        m_status->setText(tr("No network connection, use local text-to-speech engine"));
    if (!playFile(file, m_status))
        m_audition->setEnabled(true);
}

// The callers take a negative result as failure. The path is passed in the system's file name
// encoding.
int AlarmSoundSettingWidget::upload(const QString &path)
{
    const int result = QX_Loc_UploadAudioFile(qint64(m_loginHandle), QFile::encodeName(path).constData());
    writeLog(1, "upload of the alarm sound: %d", result);
    return result;
}

void AlarmSoundSettingWidget::onBtnUploadAudioClicked()
{
    m_upload->setEnabled(false);
    bool spokenLocally = false;
    const QString file = voiceFile(&spokenLocally);
    // With an empty path voiceFile() has already shown the reason, which must not be overwritten.
    if (!file.isEmpty())
        m_status->setText(upload(file) < 0 ? tr("Audio file update failed") : tr("Audio file update successfully"));
    m_upload->setEnabled(true);
}

// ---- recording tab

void AlarmSoundSettingWidget::enableRecordButtons(bool on)
{
    // The stop button is left out, as it has to work while a recording runs.
    m_startRecord->setEnabled(on);
    m_recordAudition->setEnabled(on);
}

void AlarmSoundSettingWidget::onBtnStartRecordClicked()
{
    enableRecordButtons(false);
    m_audioFile.close();
    m_audioFile.setFileName(recordFile());
    m_capture = captureFactory() ? captureFactory()() : std::make_unique<MicrophoneCapture>();
    // Capture starts only once the file is open. If either fails, both are undone and the buttons
    // come back, so another try is possible.
    if (!m_audioFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || !m_capture->start(&m_audioFile)) {
        m_capture.reset();
        m_audioFile.close();
        enableRecordButtons(true);
        m_micHint->setText(tr("The microphone cannot be used"));
        return;
    }
    // Ends the recording if the user does not. The hint below says 8 seconds in plain text and
    // does not follow kRecordMs, so the two have to be changed together.
    m_recordTimer->start(kRecordMs);
    // One tick is a hundredth of a second, the smallest unit shown.
    m_countdownTimer->start(10);
    m_countdownSeconds = kRecordMs / 1000;
    m_countdownHundredths = 0;
    m_recording = true;
    m_micHint->setText(tr("Maximum recording time is 8 seconds"));
}

void AlarmSoundSettingWidget::showCountdown()
{
    // The hundredths are padded with a space to two places, so the text keeps its length when they
    // fall below ten.
    m_countdown->setText(tr("%1`%2``").arg(m_countdownSeconds).arg(m_countdownHundredths, 2));
}

// Counts down with a borrow: 8 seconds 0 becomes 7 seconds 99, then 7 seconds 98. At zero it stops
// its own timer. It drives the display only; m_recordTimer ends the recording.
void AlarmSoundSettingWidget::onRecordDownTimeout()
{
    if (m_countdownHundredths > 0) {
        --m_countdownHundredths;
    } else if (m_countdownSeconds > 0) {
        --m_countdownSeconds;
        m_countdownHundredths = 99;
    } else {
        m_countdownTimer->stop();
    }
    showCountdown();
}

// The capture stops before the file it writes to is closed. The file is closed only if a recording
// was running, because playback uses the same m_audioFile. With nothing running the call has no
// effect.
void AlarmSoundSettingWidget::stopCapture()
{
    if (m_capture) {
        m_capture->stop();
        m_capture.reset();
    }
    if (m_recording) {
        m_audioFile.close();
        m_recording = false;
    }
}

void AlarmSoundSettingWidget::onRecordTimeout()
{
    enableRecordButtons(true);
    m_recordTimer->stop();
    m_countdownTimer->stop();
    stopCapture();
    // Ticks can come late, so the display may not have reached zero when the time is up; it is set
    // here.
    m_countdownSeconds = 0;
    m_countdownHundredths = 0;
    showCountdown();
}

// Unlike the timeout, this leaves the countdown at the time that remained.
void AlarmSoundSettingWidget::onBtnStopRecordClicked()
{
    enableRecordButtons(true);
    m_recordTimer->stop();
    m_countdownTimer->stop();
    stopCapture();
    m_micHint->clear();
}

void AlarmSoundSettingWidget::onBtnAuditionRecordClicked()
{
    enableRecordButtons(false);
    // Its handler would enable the start button again, and starting a recording closes the file
    // being played.
    m_stopRecord->setEnabled(false);
    // During a recording the file exists but is still being written, so it counts as not recorded
    // yet.
    if (m_recording || !QFile::exists(recordFile())) {
        enableRecordButtons(true);
        m_stopRecord->setEnabled(true);
        m_micHint->setText(tr("Please record first"));
        return;
    }
    m_micHint->clear();
    if (!playFile(recordFile(), m_micHint)) {
        enableRecordButtons(true);
        m_stopRecord->setEnabled(true);
    }
}

void AlarmSoundSettingWidget::onBtnUploadRecordClicked()
{
    m_recordUpload->setEnabled(false);
    // The same rule as for the audition keeps an unfinished recording from being uploaded.
    if (m_recording || !QFile::exists(recordFile()))
        m_micHint->setText(tr("Please record first"));
    else
        m_micHint->setText(upload(recordFile()) < 0 ? tr("Audio file update failed")
                                                    : tr("Audio file update successfully"));
    m_recordUpload->setEnabled(true);
}

// ---- playback

bool AlarmSoundSettingWidget::playFile(const QString &path, QLabel *messages)
{
    // Set before the checks, so it names the file last asked for even if it was not played.
    m_lastPlayed = path;
    if (m_output)
        return false; // one sound at a time
    m_audioFile.close();
    m_audioFile.setFileName(path);
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    // The raw file has no header to describe its samples, so the device must take exactly this
    // format; no nearest one is tried.
    if (device.isNull() || !device.isFormatSupported(voiceFormat())) {
        messages->setText(tr("No audio output device can play the sound"));
        return false;
    }
    if (!m_audioFile.open(QIODevice::ReadOnly))
        return false;
    m_output = new QAudioOutput(device, voiceFormat(), this);
    // Connected before start(), so that state changes during the start are seen too.
    connect(m_output, &QAudioOutput::stateChanged, this, &AlarmSoundSettingWidget::handleStateChanged);
    // The output reads from the file while it plays, so the file stays open until
    // handleStateChanged() closes it.
    m_output->start(&m_audioFile);
    return true;
}

// Idle means the output ran out of data, normally at the end of the file, and stopped also covers
// errors. Both end the playback and free the way for the next sound; other states change nothing.
void AlarmSoundSettingWidget::handleStateChanged(QAudio::State newState)
{
    if (newState != QAudio::IdleState && newState != QAudio::StoppedState)
        return;
    QAudioOutput *output = m_output;
    if (!output)
        return;
    m_output = nullptr; // stop() reports the stopped state again
    output->stop();
    m_audioFile.close();
    // This slot runs inside a signal of the output, so the object may be deleted only after the
    // signal has returned.
    output->deleteLater();
    // The buttons of both tabs are enabled, since it is not recorded here which tab started the
    // sound.
    m_audition->setEnabled(true);
    enableRecordButtons(true);
    m_stopRecord->setEnabled(true);
}
