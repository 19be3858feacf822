#ifndef PAVOLEN_NVRCONFIG_QSYSCNFTIMESETTING_H
#define PAVOLEN_NVRCONFIG_QSYSCNFTIMESETTING_H

// The Time page: the NVR's date format, system time, time zone and
// daylight-saving rule. Read with get 2505, written with set 2525. Changing
// the zone keeps the shown time the same instant.

#include "nvrconfigpage.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

class QSysCnfTimeSetting : public NvrConfigPage
{
    Q_OBJECT
public:
    static constexpr int kGet = 2505;
    static constexpr int kSet = 2525;
    static constexpr int kZoneCount = 34;

    QSysCnfTimeSetting(int pageId, CNVRConfig *window);

    void layoutUi() override;
    void requestData(DRV_DEV_INFO *device) override;
    QVector<int> answerCommands() const override { return {kGet}; }
    void onAnswer(int command, const char *text) override;
    void deviceBound(DRV_DEV_INFO *device) override;

    void setDateFormatV2(bool on);
    void parseTimeConfig(const char *text);
    QByteArray buildSaveText() const;
    // The UTC offset texts of the zone texts: the text between the first
    // "T" and ")" ("+00:00" for the first, which has none).
    static QStringList buildZoneOffsets(const QStringList &zones);
    // Seconds of an offset text ("+08:00", "-4:30"); false when it has no sign.
    static bool offsetSeconds(const QString &offset, int *seconds);

private slots:
    void DSTstateChanged(int state);
    void onTimeZoneChanged();
    void onSaveBtnClicked();

private:
    void parseWeekTime(const QByteArray &rule, QComboBox *month, QComboBox *order, QComboBox *week,
                       QTimeEdit *time);
    QString weekTimeText(QComboBox *month, QComboBox *order, QComboBox *week, QTimeEdit *time) const;

    int m_timeZoneIndex = 0;
    QStringList m_timeZoneOffsets;
    QLabel *m_Line1Title = nullptr;
    QLabel *m_labelLine1 = nullptr;
    QLabel *m_labelDateFormate = nullptr;
    QComboBox *m_cbxDateFormate = nullptr;
    QLabel *m_labelSystemTime = nullptr;
    QDateTimeEdit *m_dateTimeEditSystemTime = nullptr;
    QLabel *m_labelTimezoneSet = nullptr;
    QComboBox *m_cbxTimezoneSet = nullptr;
    QCheckBox *m_checkBoxDST = nullptr;
    QLabel *m_labelLine2 = nullptr;
    QLabel *m_labelStartTime = nullptr;
    QComboBox *m_StartTimeMonth = nullptr;
    QComboBox *m_StartTimeOrder = nullptr;
    QComboBox *m_StartTimeWeek = nullptr;
    QTimeEdit *m_StartTimeHourMinute = nullptr;
    QLabel *m_labelStartTimeHourMinute = nullptr;
    QLabel *m_labelEndTime = nullptr;
    QComboBox *m_EndTimeMonth = nullptr;
    QComboBox *m_EndTimeOrder = nullptr;
    QComboBox *m_EndTimeWeek = nullptr;
    QTimeEdit *m_EndTimeHourMinute = nullptr;
    QLabel *m_labelEndTimeHourMinute = nullptr;
    QLabel *m_labelClockAdjust = nullptr;
    QComboBox *m_cbxClockAdjust = nullptr;
    QLineEdit *m_lineEditAdjust = nullptr;
    QLabel *m_labeClockAdjustMinute = nullptr;
    QLabel *m_labelLine3 = nullptr;
    QPushButton *m_btnSave = nullptr;
};

#endif
