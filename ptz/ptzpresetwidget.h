#ifndef PAVOLEN_PTZ_PTZPRESETWIDGET_H
#define PAVOLEN_PTZ_PTZPRESETWIDGET_H

// The preset page of the PTZ panel: the presets the panel last received for
// the selected camera, called or deleted by name, and the dialogs that store
// a preset, call or delete one by number and manage the watch position.

#include "ptzreplies.h"
#include "ptztabsupport.h"

#include <QWidget>

class AddPresetDlg;
class DelPresetDlg;
class QListView;
class QNvrWebMessageBox;
class QPushButton;
class QStandardItemModel;
class RunPresetDlg;
class WatchPresetDlg;

class PTZPresetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PTZPresetWidget(QWidget *parent);
    ~PTZPresetWidget() override;

    void setDevice(DRV_DEV_INFO *device) { m_device.set(device); }
    DRV_DEV_INFO *device() { return m_device.get(); }
    void updatePresetList(const VEC_PTZPRESET &list);
    void showWatchGuard(int presetNumber);

    // The list's model; the add dialog reads and extends it.
    QStandardItemModel *presetModel() const { return m_model; }
    AddPresetDlg *addDialog() const { return m_addDlg; }
    RunPresetDlg *runDialog() const { return m_runDlg; }
    DelPresetDlg *delDialog() const { return m_delDlg; }
    WatchPresetDlg *watchDialog() const { return m_watchDlg; }

public slots:
    void on_m_btnPresetRun_clicked();
    void on_m_btnPresetEdit_clicked();
    void on_m_btnPresetDelte_clicked();
    void on_m_btnPresetWatch_clicked();

public:
    QPushButton *m_btnPresetWatch = nullptr;
    QPushButton *m_btnPresetRun = nullptr;
    QPushButton *m_btnPresetEdit = nullptr;
    QPushButton *m_btnPresetDelte = nullptr;
    QListView *m_listView = nullptr;

private:
    // The name of the selected row; false when nothing is selected (the
    // name is then empty) and an empty name when the row has none.
    bool selectedName(QString *name, int *row) const;
    // Without a selection: the number dialog under a platform log-in with an
    // empty list, else the hint.
    void noSelection(QWidget *numberDialog);

    AddPresetDlg *m_addDlg = nullptr;
    RunPresetDlg *m_runDlg = nullptr;
    DelPresetDlg *m_delDlg = nullptr;
    WatchPresetDlg *m_watchDlg = nullptr;
    PtzDeviceRef m_device;
    QNvrWebMessageBox *m_messageBox = nullptr;
    QStandardItemModel *m_model = nullptr;
    VEC_PTZPRESET m_presets;
};

#endif // PAVOLEN_PTZ_PTZPRESETWIDGET_H
