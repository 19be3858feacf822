#ifndef PAVOLEN_DEVICES_MODIFYALLIPDLG_H
#define PAVOLEN_DEVICES_MODIFYALLIPDLG_H

#include "devicedialogframe.h"
#include "dropshadowwidget.h"
#include "lansearchentry.h"

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>

struct FreeIpSearch;

class QLineEdit;
class ModifyAllIPDlg;

// Runs the batch re-addressing of its dialog.
class ModifyIPThread : public QThread
{
    Q_OBJECT
public:
    explicit ModifyIPThread(ModifyAllIPDlg *dialog);

protected:
    void run() override;

private:
    ModifyAllIPDlg *m_dialog;
};

// Gives several searched devices new addresses at once: from the start
// address upwards, addresses nobody answers on, one per device, with the
// typed netmask and gateway. A worker does the probing and the changes; the
// dialog shows the progress every second and closes when every device has
// been dealt with. However the dialog ends (OK, Cancel, close, Escape), the
// worker stops within a few milliseconds and the devices changed so far
// stay in the list.
class ModifyAllIPDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit ModifyAllIPDlg(QWidget *parent);
    ~ModifyAllIPDlg() override;

    void setDevices(const QList<LanSearchEntry> &devices);
    // The list with the new values of the devices that took them so far.
    void getDevices(QList<LanSearchEntry> &out) const;
    bool checkIp(const QString &text);
    // The worker body: runs on the ModifyIPThread.
    void modifyAllDevices();
    // Devices that refused their new address in the last run.
    int refusedCount() const { return m_refused.load(); }
    bool isRunning() const;
    // Whether a run was started (devices may have changed).
    bool hasRun() const { return m_thread != nullptr; }

    QLineEdit *m_StartIPAddrlineEdit = nullptr;
    QLineEdit *m_NetmasklineEdit = nullptr;
    QLineEdit *m_GatewaylineEdit = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_OKBtn = nullptr;
    QPushButton *m_CancelBtn = nullptr;
    QPushButton *m_btnClose = nullptr;

    // Every way out of the dialog stops the worker first.
    void reject() override;

signals:
    void signalModifyIPCompleted(int finishCnt, int totalCnt);

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void stopWorker();

    DeviceDialogFrame m_frame;
    mutable QMutex m_devicesMutex;   // guards m_devices: the worker replaces entries
    QList<LanSearchEntry> m_devices;
    int m_total = 0;                 // m_devices' size, fixed by setDevices
    // The bounds and the stop flag of the run: one search for all devices.
    std::unique_ptr<FreeIpSearch> m_search;
    ModifyIPThread *m_thread = nullptr;
    int m_timerId = 0;
    int m_seconds = 0;
    std::atomic<int> m_finished{0};
    std::atomic<int> m_refused{0};
    QString m_start;
    QString m_netmask;
    QString m_gateway;
};

#endif
