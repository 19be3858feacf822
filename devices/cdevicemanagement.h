#ifndef PAVOLEN_DEVICES_CDEVICEMANAGEMENT_H
#define PAVOLEN_DEVICES_CDEVICEMANAGEMENT_H

#include <QByteArray>
#include <QWidget>

class DeviceManageWidget;
struct DRV_DEV_INFO;
struct DeviceEventMsg;
struct DeviceResponseMsg;

// The main window's device page: hosts the DeviceManageWidget and hands the
// main window's calls on to it.
class CDeviceManagement : public QWidget
{
    Q_OBJECT
public:
    explicit CDeviceManagement(QWidget *parent = nullptr);
    ~CDeviceManagement() override;

    void adjustLayout();
    void reloadDeviceTable();
    int updateDeviceStatus(DRV_DEV_INFO *record);
    void notifyBatchDeviceStatus(DeviceEventMsg *message);
    int onConfigResponse(DeviceResponseMsg *response);
    void removeDevices(const DRV_DEV_INFO *records, int count);
    void updateDeviceVersion(DRV_DEV_INFO *record);
    void setDeviceId(const QByteArray &serialNumber, const QByteArray &address);
    // After the main window's LAN address repair: the records' network blocks
    // go to the page's search list.
    void updateSearchEntries(const DRV_DEV_INFO *records, int count);

    DeviceManageWidget *widget() const { return m_widget; }

private:
    DeviceManageWidget *m_widget = nullptr;
};

#endif
