#ifndef PAVOLEN_REMOTECONFIG_NETWORK_SY_CLOCKTIME_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_SY_CLOCKTIME_WIDGET_H

#include "remotecfg_widget.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QTimer;

// "Time Setup": the camera's time mode, time zone, NTP server, daylight-
// saving rule and, in manual mode, its clock. Reads the answer 202 itself;
// saves with system control 1005 (clock and zone) followed by set 222.
class SY_ClockTime_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    SY_ClockTime_Widget(QWidget *parent, DeviceCapability *capability);
    ~SY_ClockTime_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;

    // The texts a save sends: system control 1005 and set 222.
    QByteArray setClockText() const;
    QByteArray timeConfigText() const;
    // The DST rule texts of the start and end controls ("M03W2D0T02:00:00").
    QString getDstStartTime() const;
    QString getDstEndTime() const;

public slots:
    void onRefreshUI(const char *text, int command);
    // The device's answer to the clock set (1005): the time configuration
    // goes out only after the clock was set.
    void onClockSetAnswer(int result);

private slots:
    void onClickedComboBoxRefreshMode(int index);
    void onClickedComboBoxDSTEnable(int index);
    void onSaveBtnClicked();
    void onCheckBoxClicked(bool bClicked);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct DstRule
    {
        QComboBox *month = nullptr;
        QComboBox *week = nullptr;
        QComboBox *weekday = nullptr;
        QTimeEdit *time = nullptr;
    };

    void initUI();
    bool halfHour() const;
    void setDstStartTime(const QString &text);
    void setDstEndTime(const QString &text);
    static void setDstRule(const DstRule &rule, const QString &text);
    static QString dstRuleText(const DstRule &rule);
    QString modeValue() const;

    void endClockSet(const QString &failure);

    bool m_uiBuilt = false;
    int m_clockTimer = 0;
    // The save waiting for the clock set's answer: its 222 text, and the
    // timer that gives up after the device library's request time-out.
    QByteArray m_pendingTimeConfig;
    bool m_clockSetPending = false;
    QTimer *m_clockSetTimer = nullptr;
    QComboBox *m_comboMode = nullptr;
    QComboBox *m_comboZone = nullptr;
    QLabel *m_ntpLabels[3] = {};
    QLineEdit *m_editNtpServer = nullptr;
    QLineEdit *m_editNtpPort = nullptr;
    QLineEdit *m_editNtpInterval = nullptr;
    QLabel *m_labelTime = nullptr;
    QDateTimeEdit *m_dateTime = nullptr;
    QCheckBox *m_checkLocalTime = nullptr;
    QComboBox *m_comboDst = nullptr;
    DstRule m_dstStart;
    DstRule m_dstEnd;
    QComboBox *m_comboOffset = nullptr;
};

#endif
