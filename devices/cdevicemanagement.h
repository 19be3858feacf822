#ifndef PAVOLEN_DEVICES_CDEVICEMANAGEMENT_H
#define PAVOLEN_DEVICES_CDEVICEMANAGEMENT_H

#include <QWidget>

class QLabel;
struct DRV_DEV_INFO;
struct DeviceEventMsg;
struct DeviceResponseMsg;

// The device-management page of the main window. This build has the page's
// interface only; its device table and dialogs are not in yet, and the page
// says so.
class CDeviceManagement : public QWidget
{
    Q_OBJECT
public:
    explicit CDeviceManagement(QWidget *parent = nullptr);
    ~CDeviceManagement() override;

    void adjustLayout();
    void reloadDeviceTable();
    void updateDeviceStatus(DRV_DEV_INFO *record);
    void notifyBatchDeviceStatus(DeviceEventMsg *message);
    void onConfigResponse(DeviceResponseMsg *response);
    // The device table's version column and the true id of an added device
    // (the table joins with the page's device list).
    void updateDeviceVersion(DRV_DEV_INFO *record);
    void setDeviceId(const QByteArray &serialNumber, const QByteArray &address);

    QLabel *notice() const { return m_notice; }

private:
    QLabel *m_notice = nullptr;
};

#endif
