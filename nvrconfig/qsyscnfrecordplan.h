#ifndef PAVOLEN_NVRCONFIG_QSYSCNFRECORDPLAN_H
#define PAVOLEN_NVRCONFIG_QSYSCNFRECORDPLAN_H

#include "nvrconfigpage.h"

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
class QSysCnfRecordPlan : public NvrConfigPage
{
    Q_OBJECT
public:
    static constexpr int kChannelBoxes = 48;

    QSysCnfRecordPlan(int pageId, CNVRConfig *window);
    ~QSysCnfRecordPlan() override;

    void layoutUi() override;
    // The record plan is asked for; no page reads the answer.
    void requestData(DRV_DEV_INFO *device) override;
    QCheckBox *channelBox(int index) const { return index >= 0 && index < kChannelBoxes ? m_channelBoxes[size_t(index)] : nullptr; }

private slots:
    void onSaveBtnClicked();

private:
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
