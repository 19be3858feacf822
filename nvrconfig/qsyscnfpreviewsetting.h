#ifndef PAVOLEN_NVRCONFIG_QSYSCNFPREVIEWSETTING_H
#define PAVOLEN_NVRCONFIG_QSYSCNFPREVIEWSETTING_H

#include "nvrconfigpage.h"
#include "previewosdinfo.h"

#include <QMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSysCnfChannelSel;
struct DRV_DEV_INFO;

// The "Preview Config" page of the NVR configuration window: the on-screen
// display an NVR draws into one channel's video (shown or not, overlaid
// stream information, time and title positions, time format, week day,
// channel title), copied to further channels in the same save.
class QSysCnfPreviewSetting : public NvrConfigPage
{
    Q_OBJECT
public:
    QSysCnfPreviewSetting(int pageId, CNVRConfig *window);
    ~QSysCnfPreviewSetting() override;

    void layoutUi() override;
    void pageShown(DRV_DEV_INFO *device, int channel) override;
    QVector<int> answerCommands() const override;
    void onAnswer(int command, const char *text) override;

    void setDeviceChannel(DRV_DEV_INFO *device, int channel);  // channel 1-based
    void parseOverlay(const char *xml);                         // answer 2550
    // Asks for one channel's OSD (0-based), or all channels with 255.
    int GetOneChannlOsdInfo(int channel);
    int getChannelMap(QMap<int, PreviewOsdInfo *> &out);
    void resetOsdRecords();

private slots:
    void onbtnDefaultClicked();
    void onbtnChannelNameCopyClicked();
    void onbtnChannelAllCopyClicked();
    void onbtnSaveClicked();
    void CmbBoxIPChannelChanged();
    void CmbBoxOsdDisplayChanged();

private:
    void openCopyDialog(int type);
    void clearForm();
    void setControlsEnabled(bool on);
    void setOsdControlsEnabled(bool on);

    bool copyInProgress = false;
    DRV_DEV_INFO *devInfo = nullptr;
    QSysCnfChannelSel *channelSelDlg = nullptr;
    QMap<int, PreviewOsdInfo *> previewOsdMap;
    QString defaultTitle;
    int chnCount = 0;

    QLabel *m_labelIPChannel = nullptr;
    QComboBox *m_cbxIPChannel = nullptr;
    QLabel *m_labelOsdDisplay = nullptr;
    QComboBox *m_cbxOsdDisplay = nullptr;
    QLabel *m_labelOverlyingInfo = nullptr;
    QComboBox *m_cbxOverlyingInfo = nullptr;
    QLabel *m_labelTitlePosition = nullptr;
    QComboBox *m_cbxTitlePosition = nullptr;
    QLabel *m_labelChannelName = nullptr;
    QLineEdit *m_lineEditChannelName = nullptr;
    QPushButton *m_btnChannelNameCopy = nullptr;
    QLabel *m_labelTimePosition = nullptr;
    QComboBox *m_cbxTimePosition = nullptr;
    QLabel *m_labelTimeFormat = nullptr;
    QComboBox *m_cbxTimeFormat = nullptr;
    QCheckBox *m_ShowWeekChkBox = nullptr;
    QPushButton *m_btnChannelAllCopy = nullptr;
    QPushButton *m_btnDefault = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QLabel *m_SplitLine = nullptr;
    QPushButton *m_btnSave = nullptr;
};

#endif
