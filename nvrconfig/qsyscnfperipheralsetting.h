#ifndef PAVOLEN_NVRCONFIG_QSYSCNFPERIPHERALSETTING_H
#define PAVOLEN_NVRCONFIG_QSYSCNFPERIPHERALSETTING_H

#include "nvrconfigpage.h"

#include <QMap>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

// One disk of the NVR's disk list.
struct NvrDiskRecord
{
    int32_t devIndex = 0;
    int32_t verifyMark = 0;
    char devName[64] = {};
    int32_t mounted = 0;
    int32_t total = 0;      // MB
    int32_t used = 0;       // MB
    int32_t status = 0;
};

// The "Disk Browse" page of the NVR configuration window: the NVR's disks
// with capacity, used space and state, formatting of the ticked disks with
// a status poll every 2 s while one is being formatted, and the storage
// policy for a full disk.
//
// The NVR wants 50 ms between the disk list and the policy read, and
// between two disks' format requests. The pauses run on timers, never
// holding the GUI thread; what is due after a pause goes only to the same
// log-in of the NVR the window still shows.
class QSysCnfPeripheralSetting : public NvrConfigPage
{
    Q_OBJECT
public:
    QSysCnfPeripheralSetting(int pageId, CNVRConfig *window);
    ~QSysCnfPeripheralSetting() override;

    void requestData(DRV_DEV_INFO *device) override;
    QVector<int> answerCommands() const override;
    void onAnswer(int command, const char *text) override;

    void parseDiskList(const char *xml);        // answer 3500
    void parseStrategyConfig(const char *xml);  // answer 3502
    void layoutUi() override;

    bool isPolling() const { return m_statusTimerRunning; }
    // A format run is under way (its requests go out one pause apart).
    bool isFormatting() const { return m_formatDevice != nullptr; }
    // "HDD" and the disk's number, as the Device column shows it.
    static QString diskLabel(const QString &devName);
    // Megabytes as the size columns show them ("1023MB", "2.0GB").
    static QString sizeText(const QString &megabytes);

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void onFormatBtnClicked();
    void onComboBoxChangeHardDiskFull(int index);
    void OnGetDiskStatusTimer();
    void onPolicyPauseEnd();
    void sendNextFormat();

private:
    void startStatusTimer();
    void stopStatusTimer();
    // The window still shows `nvr` under the log-in `handle`.
    bool stillLoggedIn(const DRV_DEV_INFO *nvr, int64_t handle) const;
    void finishFormat(bool failed);
    // The rows whose disk is ticked, top to bottom.
    QList<int> tickedRows() const;

    bool m_updatingPolicy = false;
    QTimer *m_statusTimer = nullptr;
    bool m_statusTimerRunning = false;
    QMap<int, NvrDiskRecord> m_diskRecords;

    // The policy read due after the disk list, for this NVR and log-in.
    QTimer *m_policyPause = nullptr;
    DRV_DEV_INFO *m_policyDevice = nullptr;
    int64_t m_policyHandle = 0;
    // The format run: the requests still to send, one per pause.
    QTimer *m_formatPause = nullptr;
    QList<QByteArray> m_formatQueue;
    DRV_DEV_INFO *m_formatDevice = nullptr;
    int64_t m_formatHandle = 0;
    bool m_formatFailed = false;

    QTableWidget *m_TableWidget = nullptr;
    QLabel *m_labelHardDiskFull = nullptr;
    QComboBox *m_cbxHardDiskFull = nullptr;
    QPushButton *m_btnFormat = nullptr;
};

#endif
