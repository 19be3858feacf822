#include "cdevicemanagement.h"

#include <QLabel>

CDeviceManagement::CDeviceManagement(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CDeviceManagement"));
    m_notice = new QLabel(tr("The device management is not available yet"), this);
    m_notice->setAlignment(Qt::AlignCenter);
}

CDeviceManagement::~CDeviceManagement() = default;

void CDeviceManagement::adjustLayout()
{
    m_notice->setGeometry(rect());
}

void CDeviceManagement::reloadDeviceTable()
{
}

void CDeviceManagement::updateDeviceStatus(DRV_DEV_INFO *)
{
}

void CDeviceManagement::notifyBatchDeviceStatus(DeviceEventMsg *)
{
}

void CDeviceManagement::onConfigResponse(DeviceResponseMsg *)
{
}

void CDeviceManagement::updateDeviceVersion(DRV_DEV_INFO *)
{
}

void CDeviceManagement::setDeviceId(const QByteArray &, const QByteArray &)
{
}
