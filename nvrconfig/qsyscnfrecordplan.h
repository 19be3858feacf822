#ifndef PAVOLEN_NVRCONFIG_QSYSCNFRECORDPLAN_H
#define PAVOLEN_NVRCONFIG_QSYSCNFRECORDPLAN_H

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The "Record Config" page of the NVR configuration window: a per-channel
// record-mode form (no recording or timed recording, and the channels the
// setting would be copied to). The window builds it but its navigation
// never shows it; it reads nothing from the device and Apply sends nothing.
class QSysCnfRecordPlan : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kChannelBoxes = 48;

    QSysCnfRecordPlan(int pageId, QWidget *parentWindow);
    ~QSysCnfRecordPlan() override;

    void layoutUi();
    QCheckBox *channelBox(int index) const { return index >= 0 && index < kChannelBoxes ? m_channelBoxes[size_t(index)] : nullptr; }

private slots:
    void onSaveBtnClicked();

private:
    int m_pageId = 0;
    QWidget *m_parentWindow = nullptr;
    std::array<QCheckBox *, kChannelBoxes> m_channelBoxes{};

    QLabel *m_labelIPChannel = nullptr;
    QComboBox *m_cbxIPChannel = nullptr;
    QLabel *m_SplitLine1 = nullptr;
    QRadioButton *m_radioBtnNoRecord = nullptr;
    QRadioButton *m_radioBtnTimeRecord = nullptr;
    QLabel *m_labelCopySetTo = nullptr;
    QCheckBox *m_checkBoxAllChannel = nullptr;
    QLabel *m_SplitLine2 = nullptr;
    QPushButton *m_btnSave = nullptr;
};

#endif
