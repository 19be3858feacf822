#ifndef PAVOLEN_PTZ_PTZORBITWIDGET_H
#define PAVOLEN_PTZ_PTZORBITWIDGET_H

// The orbit page of the PTZ panel: the camera's orbit routes (movements it
// records and replays), run or stopped, and the editor that records a route
// and switches humanoid tracking for routes that allow it.

#include "dropshadowwidget.h"
#include "ptzreplies.h"
#include "ptztabsupport.h"

#include <QWidget>

class MainviewPTZWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QNvrWebMessageBox;
class QPushButton;
class QStandardItemModel;

class PTZOrbitEditWidget : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit PTZOrbitEditWidget(QWidget *parent);

    void setDevice(DRV_DEV_INFO *device) { m_device.set(device); }
    void setRouteCount(int count) { m_routeCount = count; }
    void setLocusList(const VEC_LOCUS_LINE &lines) { m_lines = lines; }
    void initEditor();

    bool isRecording() const { return m_recording; }
    const VEC_LOCUS_LINE &locusLines() const { return m_lines; }

public slots:
    void orbitRouteChange(int iIndex);
    void onTrackStatusChange(int iStatus);
    void on_m_btnRecord_clicked();
    void on_m_btnClose_clicked();

public:
    QComboBox *m_cbbOrbitRoute = nullptr;
    QCheckBox *m_ckbTrack = nullptr;
    QPushButton *m_btnRecord = nullptr;
    QLabel *m_lblTitle = nullptr;
    QPushButton *m_btnClose = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void hint(const QString &text);
    // Shows the tracking box for the route with that number when its record
    // allows tracking; the box's state follows the record.
    void showTrackingOf(int routeNumber);
    void setTrackChecked(bool checked, bool quiet);

    bool m_recording = false;
    QNvrWebMessageBox *m_messageBox = nullptr;
    PtzDeviceRef m_device;
    int m_routeCount = 0;
    VEC_LOCUS_LINE m_lines;
};

class PTZOrbitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PTZOrbitWidget(QWidget *parent);

    void setDevice(DRV_DEV_INFO *device) { m_device.set(device); }
    void updateRouteList(int count);

    QStandardItemModel *routeModel() const { return m_model; }
    PTZOrbitEditWidget *editor() const { return m_editor; }

public slots:
    void on_m_btnOrbitRun_clicked();
    void on_m_btnOrbitStop_clicked();
    void on_m_btnOrbitEdit_clicked();

public:
    QPushButton *m_btnOrbitRun = nullptr;
    QPushButton *m_btnOrbitStop = nullptr;
    QPushButton *m_btnOrbitEdit = nullptr;
    QListView *m_listView = nullptr;

private:
    MainviewPTZWidget *m_panel = nullptr;
    PTZOrbitEditWidget *m_editor = nullptr;
    int m_routeCount = 0;
    PtzDeviceRef m_device;
    QNvrWebMessageBox *m_messageBox = nullptr;
    QStandardItemModel *m_model = nullptr;
};

#endif // PAVOLEN_PTZ_PTZORBITWIDGET_H
