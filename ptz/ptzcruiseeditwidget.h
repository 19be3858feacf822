#ifndef PAVOLEN_PTZ_PTZCRUISEEDITWIDGET_H
#define PAVOLEN_PTZ_PTZCRUISEEDITWIDGET_H

// The cruise route editor: the points (preset and stay time) of one cruise
// or tracking cruise route, with Add and Delete. It works on copies of the
// panel's orbit list and asks the camera for a fresh one after each change.

#include "dropshadowwidget.h"
#include "ptzreplies.h"
#include "ptztabsupport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QNvrWebMessageBox;
class QPushButton;
class QStandardItemModel;
class QTableView;

class PTZCruiseEditWidget : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit PTZCruiseEditWidget(QWidget *parent);
    ~PTZCruiseEditWidget() override;

    void setDevice(DRV_DEV_INFO *device) { m_device.set(device); }
    void setOrbitLimits(const PTZ_ORBIT_LIMITS &limits) { m_limits = limits; }
    void setPresets(const VEC_PTZPRESET &presets) { m_presets = presets; }
    void setCruisePoints(const VEC_CRUISE_POINT &points) { m_cruisePoints = points; }
    void setTrackPoints(const VEC_CRUISE_POINT &points) { m_trackPoints = points; }
    void initEditor();

    // The tracking stay times offered: track_time_min to track_time_max by
    // the step; only track_time_min (when not above the maximum) without a
    // positive step. Bounded in length.
    static QList<int> trackStayTimes(const PTZ_ORBIT_LIMITS &limits);

    const VEC_CRUISE_POINT &cruisePoints() const { return m_cruisePoints; }
    const VEC_CRUISE_POINT &trackPoints() const { return m_trackPoints; }
    QStandardItemModel *tableModel() const { return m_tableModel; }

public slots:
    void on_m_btnClose_clicked();
    void cruiseRouteChange(int iIndex);
    void on_m_btnAdd_clicked();
    void on_m_btnDelete_clicked();

public:
    QLabel *m_lblTitle = nullptr;
    QPushButton *m_btnClose = nullptr;
    QComboBox *m_cbblCruiseRoute = nullptr;
    QLabel *m_lblCruisePreset = nullptr;
    QTableView *m_tbvCruisePreset = nullptr;
    QLabel *m_lblAddPreset = nullptr;
    QComboBox *m_cbbAddPreset = nullptr;
    QLabel *m_lblStayTime = nullptr;
    QLineEdit *m_leStayTime = nullptr;
    QComboBox *m_cbbStayTime = nullptr;
    QPushButton *m_btnAdd = nullptr;
    QPushButton *m_btnDelete = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    void hint(const QString &text);
    QString stayTimeLabel(int min, int max) const;
    int normalCount() const { return PtzTabs::boundedCount(m_limits.normal_line_max); }
    // Asks the camera for its orbit list again.
    void refresh(DRV_DEV_INFO *device);

    QNvrWebMessageBox *m_messageBox = nullptr;
    QStandardItemModel *m_tableModel = nullptr;
    PtzDeviceRef m_device;
    PTZ_ORBIT_LIMITS m_limits;
    VEC_PTZPRESET m_presets;
    VEC_CRUISE_POINT m_cruisePoints;
    VEC_CRUISE_POINT m_trackPoints;
};

#endif // PAVOLEN_PTZ_PTZCRUISEEDITWIDGET_H
