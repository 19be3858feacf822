#ifndef PAVOLEN_REMOTECONFIG_NETWORK_SY_LOG_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_SY_LOG_WIDGET_H

#include "remotecfg_widget.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Log Setup": which kinds of entries the camera logs, for how long, where,
// what happens when the store is full and how it is backed up (get 204,
// set 224).
class SY_Log_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit SY_Log_Widget(QWidget *parent);
    ~SY_Log_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;

public slots:
    void onRefreshUI(const char *text, int command);

private slots:
    void onDefaultParameterBtnClicked();
    void onSaveBtnClicked();
    void onClickedComboBoxAutoBackup(int index);
    void onCheckBoxAllInfoClicked(bool bclicked);

private:
    void initUI();
    void setAllLogTypesChecked(bool checked);

    bool m_uiBuilt = false;
    QCheckBox *m_kinds[7] = {};
    QCheckBox *m_checkAll = nullptr;
    QLineEdit *m_editDays = nullptr;
    QComboBox *m_comboMedia = nullptr;
    QComboBox *m_comboPolicy = nullptr;
    QComboBox *m_comboBackup = nullptr;
    QComboBox *m_comboBackupWay = nullptr;
};

#endif
