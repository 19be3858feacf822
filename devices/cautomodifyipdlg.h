#ifndef PAVOLEN_DEVICES_CAUTOMODIFYIPDLG_H
#define PAVOLEN_DEVICES_CAUTOMODIFYIPDLG_H

#include "dropshadowwidget.h"

#include "lansearchentry.h"

#include <QList>

#include <memory>
#include <thread>

class QLabel;
class QPushButton;
class QTimer;
struct DRV_DEV_INFO;

// Moves found devices one by one onto free addresses of the computer's
// subnets, with the progress in seconds and devices. The search for free
// addresses is bounded (FreeIpSearch) and shows how far it got; when it
// finds fewer addresses than devices, the dialog says why and waits for the
// operator. The close button and Cancel end it at once. The worker thread works
// on copies; what a device took is written into the creator's records in
// the GUI thread, at each progress tick and at the end. The dialog joins
// its worker before it ends, so the creator may read and free the records
// as soon as exec() returns.
class CAutoModifyIPDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit CAutoModifyIPDlg(QWidget *parent = nullptr);
    ~CAutoModifyIPDlg() override;

    void setTitleText(const QString &text);
    // Stores the work and starts the worker (once per dialog).
    void setDevices(const QList<LanSearchEntry> &entries, DRV_DEV_INFO *records, int count);

    int finished() const;
    int total() const { return m_total; }

    QLabel *m_titleLb = nullptr;
    QPushButton *m_btnClose = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QLabel *m_lblModifyInfo = nullptr;
    QLabel *m_lblFinshInfo = nullptr;

    struct State;

public slots:
    void OnModifyIPTimer();
    void onbtnCloseclicked();
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void modifyWorker(std::shared_ptr<State> state);
    void stopWorker();
    void applyOutcomes();
    // The progress line: the search while it runs, then the seconds, then
    // why devices were left without an address.
    QString progressText();

    QList<LanSearchEntry> m_entries;
    int m_recordCount = 0;
    int m_ticks = 0;
    int m_total = 0;
    QTimer *m_timer = nullptr;
    DRV_DEV_INFO *m_records = nullptr;
    std::shared_ptr<State> m_state;
    std::thread m_worker;
};

#endif
