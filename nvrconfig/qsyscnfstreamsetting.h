#ifndef PAVOLEN_NVRCONFIG_QSYSCNFSTREAMSETTING_H
#define PAVOLEN_NVRCONFIG_QSYSCNFSTREAMSETTING_H

#include "encodecapability.h"
#include "nvrconfigpage.h"
#include "streamencodeinfo.h"

#include <QMap>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSysCnfChannelSel;
struct DRV_DEV_INFO;

// The "Stream Config" page of the NVR configuration window: the main and
// sub stream encode settings and the lock setting of one NVR channel at a
// time, offered within the channel's encode capabilities, and copied to
// further channels in the same save.
class QSysCnfStreamSetting : public NvrConfigPage
{
    Q_OBJECT
public:
    QSysCnfStreamSetting(int pageId, CNVRConfig *window);
    ~QSysCnfStreamSetting() override;

    void layoutUi() override;
    // The window binds the page each time it shows it.
    void pageShown(DRV_DEV_INFO *device, int channel) override;
    QVector<int> answerCommands() const override;
    void onAnswer(int command, const char *text) override;

    // Binds the page to an NVR and shows channel `channel` (1-based).
    void setDeviceChannel(DRV_DEV_INFO *device, int channel);
    void parseEncodeConfig(const char *xml);        // answer 2560
    int parseEncodeCapability(const char *xml);     // answer 2561: 0, -1 other root, -2 no child

    // For the channel copy dialog.
    int getChannelMap(QMap<int, StreamEncodeInfo *> &out);
    // Asks for the encode settings of one channel index, or all with 255.
    int GetMediaCodeEncode(int channel);

    const EncodeCapabilityModel &capabilities() const { return m_caps; }

private slots:
    void onbtnChannelAllCopyClicked();
    void onbtnDefaultClicked();
    void onbtnLockChannelCopyClicked();
    void onbtnLockDefaultClicked();
    void onbtnSaveClicked();
    void CmbBoxIPChannelChanged();
    void CmbBoxMainEncodeFormatChanged();
    void CmbBoxSubEncodeFormatChanged();
    void CmbBoxMainResolutionChanged();
    void CmbBoxSubResolutionChanged();

private:
    struct StreamWidgets
    {
        QComboBox *format = nullptr;
        QComboBox *resolution = nullptr;
        QComboBox *bitRateControl = nullptr;
        QLineEdit *initquant = nullptr;
        QLineEdit *bitRate = nullptr;
        QComboBox *frameRate = nullptr;
        QLabel *rangeInfo = nullptr;
        QLabel *iFrameInfo = nullptr;
    };

    int GetMediaCodeCapability(int channel);
    void parseVideoCapList(const QString &capList, int channel);
    void streamChanged(int stream);
    void lookupEntry(int stream, const QString &format, const QString &resolution);
    void fillFrameRates(int stream, const EncodeCapability &entry);
    void openCopyDialog(int type);
    StreamFormValues formValues(int stream) const;
    void showStream(int stream, const char *resolution, const char *format, const char *control, int initquant,
                    int bitRate, int frameRate);
    void clearForm();
    void setControlsEnabled(bool on);
    void resetEncodeRecords();
    StreamWidgets &widgets(int stream) { return stream == 0 ? m_main : m_sub; }

    bool copyInProgress = false;
    DRV_DEV_INFO *devInfo = nullptr;
    QSysCnfChannelSel *channelSelDlg = nullptr;
    QMap<int, StreamEncodeInfo *> streamEncodeMap;
    int chnCount = 0;
    EncodeCapabilityModel m_caps;

    QLabel *m_labelIPChannel = nullptr;
    QComboBox *m_cbxIPChannel = nullptr;
    QLabel *m_labelMainStream = nullptr;
    QLabel *m_labelSubStream = nullptr;
    QLabel *m_labelCompression = nullptr;
    QLabel *m_labelResolution = nullptr;
    QLabel *m_labelBitrateControl = nullptr;
    QLabel *m_labelInitquant = nullptr;
    QLabel *m_labelBitRate = nullptr;
    QLabel *m_labelFrameRate = nullptr;
    StreamWidgets m_main;
    StreamWidgets m_sub;
    QPushButton *m_btnChannelAllCopy = nullptr;
    QPushButton *m_btnDefault = nullptr;
    QLabel *m_labelLockedConfig = nullptr;
    QComboBox *m_cbxLockedConfig = nullptr;
    QPushButton *m_btnLockChannelAllCopy = nullptr;
    QPushButton *m_btnLockDefault = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QLabel *m_SplitLine = nullptr;
    QPushButton *m_btnSave = nullptr;
};

#endif
