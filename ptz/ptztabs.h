#ifndef PAVOLEN_PTZ_PTZTABS_H
#define PAVOLEN_PTZ_PTZTABS_H

// The four pages of the PTZ panel: presets, orbit routes, cruise routes and
// 3D locate. Each takes the selected device and the panel's data for it and
// shows what it was given; their commands, editors and dialogs are not in
// this build.

#include "ptzreplies.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
struct DRV_DEV_INFO;

class PTZTabPage : public QWidget
{
    Q_OBJECT
public:
    explicit PTZTabPage(QWidget *parent);
    void setDevice(DRV_DEV_INFO *device) { m_device = device; }
    DRV_DEV_INFO *device() const { return m_device; }

protected:
    QListWidget *m_list = nullptr;

private:
    DRV_DEV_INFO *m_device = nullptr;
};

class PTZPresetWidget : public PTZTabPage
{
    Q_OBJECT
public:
    explicit PTZPresetWidget(QWidget *parent);
    void updatePresetList(const VEC_PTZPRESET &presets);
    void showWatchGuard(int preset);
    int watchGuard() const { return m_watchGuard; }
    QStringList presetNames() const;

    QPushButton *m_btnPresetWatch = nullptr;

private:
    int m_watchGuard = 0;
};

class PTZOrbitWidget : public PTZTabPage
{
    Q_OBJECT
public:
    explicit PTZOrbitWidget(QWidget *parent);
    void updateRouteList(int routeCount);
    int routeCount() const { return m_routeCount; }

private:
    int m_routeCount = 0;
};

class PTZCruiseWidget : public PTZTabPage
{
    Q_OBJECT
public:
    explicit PTZCruiseWidget(QWidget *parent);
    void updateRouteList(const PTZ_ORBIT_LIMITS &limits);
    PTZ_ORBIT_LIMITS limits() const { return m_limits; }

private:
    PTZ_ORBIT_LIMITS m_limits;
};

class PTZLocateWidget : public PTZTabPage
{
    Q_OBJECT
public:
    explicit PTZLocateWidget(QWidget *parent);
    void setLocateCfg(const PTZ_LOCATE_CFG &cfg);
    PTZ_LOCATE_CFG locateCfg() const { return m_cfg; }

private:
    PTZ_LOCATE_CFG m_cfg;
};

#endif // PAVOLEN_PTZ_PTZTABS_H
