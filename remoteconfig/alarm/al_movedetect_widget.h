#ifndef PAVOLEN_REMOTECONFIG_ALARM_AL_MOVEDETECT_WIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_AL_MOVEDETECT_WIDGET_H

#include "remotecfg_widget.h"

#include <QModelIndex>

#include <memory>

class MediaPreview;
class PushButton;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// "Motion Alarm": motion detection of a camera — on or off, sensitivity and
// threshold, the watched blocks painted on a live preview, separate night
// values, a weekly schedule of up to 24 spans, and the alarm output
// (answer 800, set 822).
class AL_MoveDetect_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit AL_MoveDetect_Widget(QWidget *parent = nullptr);
    ~AL_MoveDetect_Widget() override;

    int setDeviceInfo(DeviceCapability *capability) override;
    void getRemoteConfigCmd(int64_t loginHandle) override;

    bool isPreviewPlaying() const;

    static constexpr int kMaxSpans = 24;
    // Cell texts that pass through the preview: 22 x 18 blocks and more.
    static constexpr int kMaxCells = 495;

public slots:
    void onRefreshUI();
    void startPreview();
    void stopPreview();

    void onCbxStartUp_currentIndexChanged(int index);
    void onCbxDaynightSwitch_currentIndexChanged(int index);
    void onCbxOutputStartUp_currentIndexChanged(int index);
    void onCbxBlockCount_currentIndexChanged(int index);
    void onSaveBtnClicked();
    bool AddSpanTime(const char *pWeekDay, const char *pTimeStart, const char *pTimeStop);
    void onAddTimeBtnClicked();
    void onDeleteTimeBtnClicked();
    void onTableViewClicked(QModelIndex index);

protected:
    void customEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void initUI();
    int fillSpanTable();
    int selectBlockCount(int *columns, int *rows);
    int blockSizeOfEntry(int *columns, int *rows) const;
    // The block-count list of a device with (or without) the 22 x 18 size.
    void fillBlockList(bool with22x18);
    bool spanFits(int day, int start, int end) const;
    void appendSpan(int day, const QString &start, const QString &end);
    QByteArray configText(const QByteArray &cells) const;
    void notify(const QString &title, const QString &text);
    const DeviceCapability *mappedCapability() const;

    bool uiBuilt = false;
    std::unique_ptr<MediaPreview> m_view;

    QComboBox *enableCombo = nullptr;
    QLineEdit *sensitivityEdit = nullptr;
    QLineEdit *thresholdEdit = nullptr;
    QComboBox *blockCountCombo = nullptr;
    QComboBox *nightCombo = nullptr;
    QDateTimeEdit *nightStartEdit = nullptr;
    QDateTimeEdit *nightEndEdit = nullptr;
    QLineEdit *nightSensitivityEdit = nullptr;
    QLineEdit *nightThresholdEdit = nullptr;
    QComboBox *dayCombo = nullptr;
    QDateTimeEdit *fromEdit = nullptr;
    QDateTimeEdit *toEdit = nullptr;
    PushButton *addButton = nullptr;
    PushButton *deleteButton = nullptr;
    QStandardItemModel *spanModel = nullptr;
    QTableView *spanTable = nullptr;
    QGroupBox *outputGroup = nullptr;
    QComboBox *outputCombo = nullptr;
    QComboBox *portCombo = nullptr;
    QComboBox *triggerTypeCombo = nullptr;
    QLineEdit *durationEdit = nullptr;
    PushButton *saveButton = nullptr;
};

#endif
