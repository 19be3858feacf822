/*
 * A thin page around one DeviceManageWidget, which is created in the constructor and owned as a
 * child widget. Calls are passed straight on after a null test; the table, the models and the
 * device logic live in the inner widget. The methods that return int give 0 whatever the inner
 * widget did.
 */
#include "cdevicemanagement.h"

#include "devicemanagewidget.h"
#include "pavolenevent.h"

CDeviceManagement::CDeviceManagement(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CDeviceManagement"));
    resize(400, 300);
    setWindowTitle(tr("CDeviceManagement"));
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(236, 236, 236));
    setPalette(pal);
    // Without this the palette's window colour would not be painted behind the child.
    setAutoFillBackground(true);
    m_widget = new DeviceManageWidget(this);
}

CDeviceManagement::~CDeviceManagement() = default;

// No layout manages the inner widget, so it follows this page's size only when this is called.
void CDeviceManagement::adjustLayout()
{
    if (!m_widget)
        return;
    m_widget->setGeometry(0, 0, width(), height());
    m_widget->adjustLayout();
    m_widget->show();
}

void CDeviceManagement::reloadDeviceTable()
{
    if (m_widget)
        m_widget->reloadDeviceTable();
}

int CDeviceManagement::updateDeviceStatus(DRV_DEV_INFO *record)
{
    if (m_widget)
        m_widget->updateDeviceStatus(record);
    return 0;
}

void CDeviceManagement::notifyBatchDeviceStatus(DeviceEventMsg *message)
{
    // The message is split here; the inner widget sees only handle and type.
    if (m_widget && message)
        m_widget->notifyBatchDeviceStatus(message->handle, message->type);
}

int CDeviceManagement::onConfigResponse(DeviceResponseMsg *response)
{
    if (m_widget)
        m_widget->onConfigResponse(response);
    return 0;
}

void CDeviceManagement::removeDevices(const DRV_DEV_INFO *records, int count)
{
    if (m_widget && records)
        m_widget->removeDevices(records, count);
}

void CDeviceManagement::updateDeviceVersion(DRV_DEV_INFO *record)
{
    if (m_widget)
        m_widget->updateDeviceVersion(record);
}

void CDeviceManagement::setDeviceId(const QByteArray &serialNumber, const QByteArray &address)
{
    // constData() of a null QByteArray is an empty string, so the inner widget receives no null
    // pointer from here.
    if (m_widget)
        m_widget->setDeviceId(serialNumber.constData(), address.constData());
}

void CDeviceManagement::updateSearchEntries(const DRV_DEV_INFO *records, int count)
{
    if (m_widget)
        m_widget->updateSearchEntries(records, count);
}
