#ifndef PAVOLEN_PTZ_PTZCRUISEWIDGET_H
#define PAVOLEN_PTZ_PTZCRUISEWIDGET_H

// The cruise page of the PTZ panel: the camera's cruise routes (orbit type
// 1) and tracking cruise routes (type 2), run or stopped, and the editor
// that adds and removes a route's points.

#include "ptzreplies.h"
#include "ptztabsupport.h"

#include <QWidget>

class MainviewPTZWidget;
class PTZCruiseEditWidget;
class QListView;
class QNvrWebMessageBox;
class QPushButton;
class QStandardItemModel;

namespace PtzCruise {
// The route of a row (or route-list index) i with n cruise routes: cruise
// route i + 1 (type 1) below n, else tracking cruise route i - n + 1 (type 2).
struct Route
{
    int number = 0;
    int type = 0;
};
Route routeOf(int index, int normalCount);
// The route names: Cruise route:1..n, then Tracking cruise:1..m (the
// counts bounded to what a list can show).
QStringList routeNames(int normalCount, int trackCount);
} // namespace PtzCruise

class PTZCruiseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PTZCruiseWidget(QWidget *parent);
    ~PTZCruiseWidget() override;

    void setDevice(DRV_DEV_INFO *device) { m_device.set(device); }
    void updateRouteList(const PTZ_ORBIT_LIMITS &limits);

    QStandardItemModel *routeModel() const { return m_model; }
    PTZCruiseEditWidget *editor() const { return m_editor; }

public slots:
    void on_m_btnCruiseRun_clicked();
    void on_m_btnCruiseEdit_clicked();
    void on_m_btnCruiseStop_clicked();

public:
    QPushButton *m_btnCruiseRun = nullptr;
    QPushButton *m_btnCruiseStop = nullptr;
    QPushButton *m_btnCruiseEdit = nullptr;
    QListView *m_listView = nullptr;

private:
    MainviewPTZWidget *m_panel = nullptr;
    PTZCruiseEditWidget *m_editor = nullptr;
    int m_normalCount = 0;
    int m_trackCount = 0;
    PtzDeviceRef m_device;
    QNvrWebMessageBox *m_messageBox = nullptr;
    QStandardItemModel *m_model = nullptr;
};

#endif // PAVOLEN_PTZ_PTZCRUISEWIDGET_H
