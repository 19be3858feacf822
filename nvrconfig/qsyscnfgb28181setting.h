#ifndef PAVOLEN_NVRCONFIG_QSYSCNFGB28181SETTING_H
#define PAVOLEN_NVRCONFIG_QSYSCNFGB28181SETTING_H

#include "gb28181sipid.h"
#include "nvrconfigpage.h"

#include <QVector>

class GB28181EditVideoChnDlg;
class GB28181EditVideoInputDlg;
class QCheckBox;
class QDomElement;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct DRV_DEV_INFO;

// The "GB28181" page of the NVR configuration window: the NVR's access to a
// GB/T 28181 platform (SIP transport, ports, server, user, timing) with the
// SIP device ID of every video channel and alarm input and which of them
// are reported. Read with 2015, written with 2035 on "Apply".
class QSysCnfGB28181Setting : public NvrConfigPage
{
    Q_OBJECT
public:
    QSysCnfGB28181Setting(int pageId, CNVRConfig *window);
    ~QSysCnfGB28181Setting() override;

    // Window hooks: clearPage and the request before the page is shown,
    // bindDevice after; the capability and the NVR's multiple-IP mode.
    void requestData(DRV_DEV_INFO *device) override;
    void pageShown(DRV_DEV_INFO *device, int channel) override;
    void deviceBound(DRV_DEV_INFO *device) override;
    void multipleIpModeChanged(bool multipleIp) override { setLanMode(multipleIp); }
    QVector<int> answerCommands() const override;
    void onAnswer(int command, const char *text) override;

    void setMultipleIp(bool on) { m_multipleIp = on; }
    void setLanMode(bool on) { m_lanMode = on; }
    void clearPage();
    void bindDevice(DRV_DEV_INFO *device);
    void parseGB28181Config(const char *xml);
    void layoutUi() override;

    // A new SIP ID for one entry: 0 stored, 1 another entry has it, 2 the
    // row or number does not match the table.
    int updateChannelSipId(int row, int channel, const QString &sipId);
    int updateAlarmInputSipId(int row, int channel, const QString &sipId);

    GB28181EditVideoChnDlg *videoChannelDialog() const { return m_videoChnDlg; }
    GB28181EditVideoInputDlg *alarmInputDialog() const { return m_videoInputDlg; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSaveBtnClicked();
    void onChkBoxEnableClicked();
    void onVideoChnSipIDEditClicked();
    void onVideoInputSipIDEditClicked();

private:
    void switchTable(int which);
    void setInputEnabled(bool on);
    void fillTable(QTableWidget *table, QVector<GB28181_SIPID_INFO> &list, int count, const QString &report,
                   const QString &pattern, const QDomElement &element, bool alarms);
    int updateSipId(QTableWidget *table, QVector<GB28181_SIPID_INFO> &list, int count, int row, int channel,
                    const QString &sipId);
    void openSipIdDialog(QTableWidget *table, const QVector<GB28181_SIPID_INFO> &list, int count, bool alarms);
    static QByteArray reportText(QTableWidget *table);

    GB28181EditVideoChnDlg *m_videoChnDlg = nullptr;
    GB28181EditVideoInputDlg *m_videoInputDlg = nullptr;
    int m_chnCount = 0;
    int m_alarmInputCount = 0;
    bool m_multipleIp = false;
    bool m_lanMode = false;
    int m_curTable = -1;
    QVector<GB28181_SIPID_INFO> m_chnSipIds;
    QVector<GB28181_SIPID_INFO> m_alarmInputSipIds;
    bool m_alarmInputSupported = false;

    QLabel *m_labelEnable = nullptr;
    QCheckBox *m_EnableChkBox = nullptr;
    QLabel *m_labelNetWork = nullptr;
    QComboBox *m_cbxLanMode = nullptr;
    QLabel *m_labelProtoCol = nullptr;
    QComboBox *m_cbxProtoCol = nullptr;
    QLabel *m_labelStreamType = nullptr;
    QComboBox *m_cbxStreamType = nullptr;
    QLabel *m_labelLocalSipPort = nullptr;
    QLineEdit *m_lineEditSipPort = nullptr;
    QLabel *m_labelSipSvrID = nullptr;
    QLineEdit *m_lineEditSipSvrID = nullptr;
    QLabel *m_labelSipSvrDomain = nullptr;
    QLineEdit *m_lineEditSipSvrDomain = nullptr;
    QLabel *m_labelSipSvrIP = nullptr;
    QLineEdit *m_lineEditSipSvrIP = nullptr;
    QLabel *m_labelSipSvrPort = nullptr;
    QLineEdit *m_lineEditSipSvrPort = nullptr;
    QLabel *m_labelSipAuthID = nullptr;
    QLineEdit *m_lineEditAuthID = nullptr;
    QLabel *m_labelSipAuthPass = nullptr;
    QLineEdit *m_lineEditAuthPass = nullptr;
    QLabel *m_labelRegExpDate = nullptr;
    QLineEdit *m_lineEditRegExpDate = nullptr;
    QLabel *m_labelHeartbeatCycle = nullptr;
    QLineEdit *m_lineEditHbCycle = nullptr;
    QLabel *m_labelMaxTimes = nullptr;
    QLineEdit *m_lineEditHbTimes = nullptr;
    QLabel *m_labelVideoChannel = nullptr;
    QLabel *m_labelAlarmInput = nullptr;
    QTableWidget *m_TableWidgetChn = nullptr;
    QTableWidget *m_TableWidgetInput = nullptr;
    QLabel *m_SplitLine = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_btnSave = nullptr;
};

#endif
