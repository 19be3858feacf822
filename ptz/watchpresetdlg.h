#ifndef PAVOLEN_PTZ_WATCHPRESETDLG_H
#define PAVOLEN_PTZ_WATCHPRESETDLG_H

// The watch position of a PTZ camera: the preset it returns to when idle.
// Lists the presets of the preset tab, marks the current watch position
// (read from the camera) and gets, calls, sets and deletes it.

#include "ptzreplies.h"
#include "ptztabsupport.h"

#include <QDialog>

class QListView;
class QPushButton;
class QStandardItem;
class QStandardItemModel;

class WatchPresetDlg : public QDialog
{
    Q_OBJECT
public:
    explicit WatchPresetDlg(QWidget *parent);

    // Takes the device and the presets and asks the camera for its watch
    // position; a null device keeps everything as it was.
    void loadPresets(DRV_DEV_INFO *device, const VEC_PTZPRESET &list);
    // The camera's watch position: marks the first row of that preset.
    void showWatchGuard(int presetNumber);

    QStandardItemModel *model() const { return m_model; }
    QStandardItem *markedItem() const { return m_marked; }

public slots:
    void on_GetBtnClicked();
    void on_CallBtnClicked();
    void on_SetBtnClicked();
    void on_DeleteBtnClicked();

public:
    QListView *m_listview = nullptr;
    QPushButton *m_btnGet = nullptr;
    QPushButton *m_btnCall = nullptr;
    QPushButton *m_btnSet = nullptr;
    QPushButton *m_btnDelete = nullptr;

private:
    void markWatchItem(QStandardItem *item);
    void clearWatchMark();
    // Sends to the device; a failure shows the hint. True when sent.
    bool sendOrHint(DRV_DEV_INFO *device, const QByteArray &text);

    QStandardItemModel *m_model = nullptr;
    PtzDeviceRef m_device;
    VEC_PTZPRESET m_presets;
    QStandardItem *m_marked = nullptr;
    int m_lastResult = -1;
};

#endif // PAVOLEN_PTZ_WATCHPRESETDLG_H
