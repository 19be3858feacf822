#ifndef PAVOLEN_NVRCONFIG_QSYNCNFMAINTAINSETTING_H
#define PAVOLEN_NVRCONFIG_QSYNCNFMAINTAINSETTING_H

// The Maintain page: the NVR's timed reboot (read with system control 3020,
// written with 3025) and the two factory resets: the simple recovery (3022),
// which keeps the network and cloud password settings, and the full one.
// Both resets ask first and report what the NVR answered.

#include "nvrconfigpage.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimeEdit;

class QSynCnfMaintainSetting : public NvrConfigPage
{
    Q_OBJECT
public:
    static constexpr int kGet = 3020;
    static constexpr int kSet = 3025;
    static constexpr int kSimpleRecovery = 3022;
    // Combo indices: 0 every day, 1-6 Monday to Saturday, 7 Sunday, 8 off.
    static constexpr int kEveryday = 0;
    static constexpr int kSunday = 7;
    static constexpr int kClose = 8;

    QSynCnfMaintainSetting(int pageId, CNVRConfig *window);

    void layoutUi() override;
    void requestData(DRV_DEV_INFO *device) override;
    QVector<int> answerCommands() const override { return {kGet}; }
    void onAnswer(int command, const char *text) override;

    void parseMaintainConfig(const char *text);
    QByteArray buildSaveText() const;

private slots:
    void onSaveBtnClicked();
    void onBtnSimpleRecoveryClicked();
    void onBtnFullRecoveryClicked();

private:
    bool confirm(const QString &question) const;

    QLabel *m_labelSystemManage = nullptr;
    QLabel *m_SplitLine1 = nullptr;
    QLabel *m_labelSetTimeReboot = nullptr;
    QComboBox *m_cbxSetTimeReboot = nullptr;
    QTimeEdit *m_timeEditHourMinute = nullptr;
    QLabel *m_labelHourMinute = nullptr;
    QPushButton *m_btnSave = nullptr;
    QLabel *m_SplitLine2 = nullptr;
    QPushButton *m_btnSimpleRecovery = nullptr;
    QLabel *m_labelSimpleRecovery = nullptr;
    QPushButton *m_btnFullRecovery = nullptr;
    QLabel *m_labelFullRecovery = nullptr;
};

#endif
