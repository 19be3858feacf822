#ifndef PAVOLEN_RECORDING_RECORDADDDEVICESDLG_H
#define PAVOLEN_RECORDING_RECORDADDDEVICESDLG_H

// "Add Record Device": lists every camera and every NVR or dual-lens channel
// that belongs to no strategy and appends the selected ones as entries to
// the page's copy of the shown strategy (at most 20 per strategy).

#include "dropshadowwidget.h"

#include <tessaro.h>

#include <QIcon>

struct DRV_DEV_INFO;
namespace Ui {
class recordAddDevicesDlg;
}

class recordAddDevicesDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    static constexpr int maxDevices = 20;

    recordAddDevicesDlg(RecordScheme *scheme, QWidget *parent = nullptr);
    ~recordAddDevicesDlg() override;

    // The listed records, row by row (tests).
    QList<DRV_DEV_INFO *> listedRecords() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_m_btnOK_clicked();
    void on_m_btnCancle_clicked();
    void on_m_btnClose_clicked();

private:
    void initTable();
    void fillDevices();
    void addRow(DRV_DEV_INFO *record);
    QIcon stateIcon(const DRV_DEV_INFO *record) const;

    Ui::recordAddDevicesDlg *ui;
    QIcon m_icnOnline, m_icnOffline, m_icnRecord, m_icnPlay, m_icnPlayRecord, m_icnErrPw;
    RecordScheme *m_pScheme;
    int m_iCountAtOpen = 0;
};

// Membership helpers shared by the dialog and the page.
namespace ScheduleMembers {
// The strategy every user has; it is never deleted.
constexpr char defaultStrategy[] = "Default Strategy";
// True when a record manager lists the record in any strategy.
bool inAnyScheme(const DRV_DEV_INFO *record, QStringList *names = nullptr);
// Appends the record as the scheme's next entry, with the stream of slot 0.
// False when the scheme holds 256 entries.
bool appendEntry(RecordScheme &scheme, const DRV_DEV_INFO *record);
// An NVR (kind 1 or 3) or dual-lens camera record.
bool hasChannels(const DRV_DEV_INFO *record);
// Kinds 5, 6 and 7 (video servers and decoders) never record.
bool neverRecorded(const DRV_DEV_INFO *record);
} // namespace ScheduleMembers

#endif
