#include "remoteconfigsetting.h"

#include <QLabel>
#include <QVBoxLayout>

RemoteConfigSetting::RemoteConfigSetting(QWidget *parent, int64_t loginHandle, int channel)
    : QDialog(parent)
    , m_loginHandle(loginHandle)
    , m_channel(channel)
{
    setObjectName(QStringLiteral("RemoteConfigSetting"));
    setWindowTitle(tr("Remote Config"));
    m_notice = new QLabel(tr("The configuration pages of this device are not available yet"), this);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
}

RemoteConfigSetting::~RemoteConfigSetting() = default;

void RemoteConfigSetting::setDevice(int64_t loginHandle, int channel)
{
    m_loginHandle = loginHandle;
    m_channel = channel;
}

void RemoteConfigSetting::onConfigResponse(const QByteArray &, int code)
{
    ++m_answers;
    m_lastCode = code;
}
