#ifndef PAVOLEN_REMOTECONFIG_NETWORK_SY_TIMEMAINTAIN_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_SY_TIMEMAINTAIN_WIDGET_H

#include "remotecfg_widget.h"

class QComboBox;
class QTimeEdit;

// "Regular Maintain": whether, on which weekday (or every day) and at which
// time the camera runs its scheduled maintenance (get 206, set 228).
class SY_TimeMaintain_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit SY_TimeMaintain_Widget(QWidget *parent);
    ~SY_TimeMaintain_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;

    // "7:5:0" -> "07:05:00"; a text with fewer than two colons stays as it is.
    static QString normalizeTime(const QString &text);

public slots:
    void onRefreshUI(const char *text, int command);
    void onSaveBtnClicked();
    void onClickedComboBoxChangeAuth(int nIndex);

private:
    void initUI();

    bool m_uiBuilt = false;
    QComboBox *m_comboEnable = nullptr;
    QComboBox *m_comboDay = nullptr;
    QTimeEdit *m_time = nullptr;
};

#endif
