#ifndef PAVOLEN_REMOTECONFIG_MEDIA_MD_SIMPLEPAGES_H
#define PAVOLEN_REMOTECONFIG_MEDIA_MD_SIMPLEPAGES_H

// The small media pages that read answer 500: picture capture (saved with
// 526), audio capture volumes (527), audio encode (522, with the audio
// capability list of 1031) and the read-only media information.

#include "remotecfg_widget.h"
#include "sentvalues.h"

#include <QStringList>

class PushButton;
class QComboBox;
class QLabel;
class QLineEdit;

class MD_PicCapture_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit MD_PicCapture_Widget(QWidget *parent);
    void getRemoteConfigCmd(int64_t loginHandle) override;

    QComboBox *captureBox() const { return m_capture; }
    QComboBox *sourceBox() const { return m_source; }
    QLineEdit *qualityEdit() const { return m_quality; }
    QLineEdit *speedEdit() const { return m_speed; }

public slots:
    void onRefreshUI();
    void onSaveBtnClicked();
    void onClickedComboBoxEnableImgCapture(int index);
    void onClickedComboBoxChangeImgSource(int index);

private:
    void initUI();

    bool uiBuilt = false;
    QComboBox *m_capture = nullptr;
    QComboBox *m_source = nullptr;
    QLineEdit *m_quality = nullptr;
    QLineEdit *m_speed = nullptr;
    // The answer's values, sent back for the lists left untouched.
    SentValues m_sent;
    PushButton *m_saveBtn = nullptr;
};

class MD_AudioCollect_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit MD_AudioCollect_Widget(QWidget *parent);
    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override { return keepDeviceInfo(capability); }

    QLineEdit *captureEdit() const { return m_capture; }
    QLineEdit *playEdit() const { return m_play; }

public slots:
    void onRefreshUI();
    void onSaveAudioCollectBtnClicked();

private:
    void initUI();

    bool uiBuilt = false;
    QLabel *m_playLabel = nullptr;
    QLineEdit *m_capture = nullptr;
    QLineEdit *m_play = nullptr;
    PushButton *m_saveBtn = nullptr;
};

// One item of the audio capability list: name,?,?,kHz,kbps.
struct AudioCapEntry
{
    QString name;      // at most 31 characters
    int32_t field2 = 0;
    int32_t field3 = 0;
    int32_t sampleRate = 0;
    int32_t bitRate = 0;
};

class MD_AudioCode_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    static constexpr int kCapSlots = 32;

    explicit MD_AudioCode_Widget(QWidget *parent);
    void getRemoteConfigCmd(int64_t loginHandle) override;

    // The table of a capability list (at most 32 entries).
    static QList<AudioCapEntry> parseCapList(const QString &list);

    QComboBox *enableBox() const { return m_enable; }
    QComboBox *typeBox() const { return m_type; }
    QComboBox *sampleRateBox() const { return m_sampleRate; }
    QComboBox *bitRateBox() const { return m_bitRate; }

public slots:
    void onRefreshUI();
    void onClickedComboBoxChangeStartCode(int index);
    void onClickedComboBoxChangeCodeMethod(int index);
    void onClickedComboBoxChangeCollectRate(int index);
    void onClickedComboBoxChangeRate(int index);
    void onSaveBtnClicked();

private:
    void initUI();

    bool uiBuilt = false;
    QString q_caplist_audio;
    QList<AudioCapEntry> m_caps;
    QComboBox *m_enable = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_sampleRate = nullptr;
    QComboBox *m_bitRate = nullptr;
    PushButton *m_saveBtn = nullptr;
};

class MD_MediaStatus_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit MD_MediaStatus_Widget(QWidget *parent);
    void getRemoteConfigCmd(int64_t loginHandle) override;

    // The value labels, row by row (resolution .. frame rate), main then sub.
    QStringList values() const;

public slots:
    void onRefreshUI();

private:
    void initUI();

    bool uiBuilt = false;
    QLabel *m_main[6] = {};
    QLabel *m_sub[6] = {};
};

#endif
