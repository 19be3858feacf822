#ifndef PAVOLEN_REMOTECONFIG_MEDIA_MD_VIDEOCODE_WIDGET_H
#define PAVOLEN_REMOTECONFIG_MEDIA_MD_VIDEOCODE_WIDGET_H

#include "remotecfg_widget.h"
#include "sentvalues.h"
#include "videocapabilities.h"

#include <memory>

class MediaPreview;
class PushButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimeEdit;

// The "Video Encode" page: encode format, resolution, bitrate control,
// I-frame interval, bitrate and frame rate of the main and the sub stream
// from the device's capability list (1031), the advanced encode settings,
// the stored values (501), the save (523) and a preview of both streams.
class MD_VideoCode_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    MD_VideoCode_Widget(QWidget *parent, DeviceCapability *capability = nullptr);
    ~MD_VideoCode_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override;

    int ipcType() const { return m_ipcType; }
    const videocaps::Table &capabilities() const { return m_caps; }
    // The request text "Save" sends; empty (with *error set) when a check fails.
    QByteArray saveText(QString *error) const;

    // One stream's controls.
    struct StreamControls
    {
        QComboBox *format = nullptr;
        QComboBox *resolution = nullptr;
        QComboBox *bitrateControl = nullptr;
        QLineEdit *iFrameInterval = nullptr;
        QLineEdit *bitrate = nullptr;
        QLabel *rangeHint = nullptr;
        QComboBox *frameRate = nullptr;
    };
    const StreamControls &mainControls() const { return m_main; }
    const StreamControls &subControls() const { return m_sub; }
    QComboBox *wdrBox() const { return m_wdr; }
    QTimeEdit *wdrStartEdit() const { return m_wdrStart; }
    QTimeEdit *wdrEndEdit() const { return m_wdrEnd; }
    QComboBox *privateDataBox() const { return m_privateData; }
    QComboBox *krunBox() const { return m_krun; }
    QComboBox *krimBox() const { return m_krim; }
    QCheckBox *mainStreamCheck() const { return m_mainCheck; }
    MediaPreview *mainPreview() const { return m_mainView.get(); }
    MediaPreview *subPreview() const { return m_subView.get(); }
    QGroupBox *previewGroup() const { return m_previewGroup; }

public slots:
    void onRefreshUI_1();
    void onRefreshUI_2();
    void setIpcType(int type) { m_ipcType = type; }
    void startPreview();
    void stopPreview();

    void onClickedComboBoxMainPixel(int index);
    void onClickedComboBoxSubPixel(int index);
    void onClickedComboBoxMainCodeFormat(int index);
    void onClickedComboBoxSubCodeFormat(int index);
    void onClickedComboBoxMainFrameRate(int index);
    void onClickedComboBoxSubFrameRate(int index);
    void onClickedComboBoxWdrMode(int index);
    void onDefualtParBtnClicked();
    void onSaveBtnClicked();
    void onCheckBoxClicked(bool bClicked);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void initUI();
    void buildEncodeGroup(QGroupBox *group);
    void buildAdvancedGroup(QGroupBox *group);
    void fillCapabilityLists();
    // Frame rates, default frame rate, default bitrate and range hint of an entry.
    void applyEntry(int stream, const VideoCapEntry &entry);
    void applyResolution(int stream);
    void applyFormat(int stream);
    void showStream(int stream, std::string format, int plus, const std::string &resolution,
                    const std::string &control, const std::string &iFrame, const std::string &bitrate,
                    const std::string &frameRate);
    StreamControls &controls(int stream) { return stream == 0 ? m_main : m_sub; }
    // The last frame rate of the main list (0 when empty): the sub stream's cap.
    int mainFrameRateCap() const;

    videocaps::Table m_caps;
    std::string m_capList;
    std::string m_capListV2;
    int m_ipcType = 101;
    int m_defaultPrivateDataIndex = 0;
    // The answer's values, sent back for the lists left untouched.
    SentValues m_sent;
    bool uiBuilt = false;

    StreamControls m_main;
    StreamControls m_sub;
    QComboBox *m_wdr = nullptr;
    QTimeEdit *m_wdrStart = nullptr;
    QTimeEdit *m_wdrEnd = nullptr;
    QComboBox *m_privateData = nullptr;
    QComboBox *m_krun = nullptr;
    QComboBox *m_krim = nullptr;
    QCheckBox *m_mainCheck = nullptr;
    PushButton *m_defaultBtn = nullptr;
    PushButton *m_saveBtn = nullptr;
    QGroupBox *m_previewGroup = nullptr;
    std::unique_ptr<MediaPreview> m_subView;
    std::unique_ptr<MediaPreview> m_mainView;
};

#endif
