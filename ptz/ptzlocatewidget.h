#ifndef PAVOLEN_PTZ_PTZLOCATEWIDGET_H
#define PAVOLEN_PTZ_PTZLOCATEWIDGET_H

// The 3D-locate page of the PTZ panel: whether dragging a rectangle on the
// live picture positions the camera, and the track time the camera takes
// for it, chosen from the range the camera reports.

#include "ptzreplies.h"
#include "ptztabsupport.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QNvrWebMessageBox;
class QPushButton;

class PTZLocateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PTZLocateWidget(QWidget *parent);

    void setDevice(DRV_DEV_INFO *device) { m_device.set(device); }
    void setLocateCfg(const PTZ_LOCATE_CFG *cfg);

public slots:
    void onBtnSaveclicked();

public:
    QLabel *m_lbLocateStatus = nullptr;
    QComboBox *m_cbbLocateStatus = nullptr;
    QLabel *m_lbTrackTime = nullptr;
    QComboBox *m_cbbTrackTime = nullptr;
    QPushButton *m_btnSave = nullptr;

private:
    PtzDeviceRef m_device;
    QNvrWebMessageBox *m_messageBox = nullptr;
};

#endif // PAVOLEN_PTZ_PTZLOCATEWIDGET_H
