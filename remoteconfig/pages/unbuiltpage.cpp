/*
 * Replays a fixed list of requests and tallies the calls made on the page. The list is set at
 * construction, and getRemoteConfigCmd sends it in order through sendRequest. Refreshes and
 * previews are counted per page, while the preview log is shared by all pages.
 */
#include "unbuiltpage.h"

#include <QLabel>
#include <QVBoxLayout>

// The list is copied but its texts remain pointers, so they must outlive the page, as string
// literals do.
UnbuiltPage::UnbuiltPage(QWidget *parent, std::initializer_list<Request> requests)
    : RemoteCfg_Widget(parent)
    , m_requests(requests)
{
    m_notice = new QLabel(tr("This page is not available in this version yet."), this);
    m_notice->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 25, 25, 0);
    layout->addWidget(m_notice);
    layout->setAlignment(Qt::AlignTop);
}

UnbuiltPage::~UnbuiltPage() = default;

void UnbuiltPage::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    for (const Request &request : m_requests)
        sendRequest(request);
}

void UnbuiltPage::sendRequest(const Request &request)
{
    switch (request.call) {
    case Get: requestGetOn(request.command, request.deviceChannel ? -1 : m_channel, request.text); break;
    case SystemControl: requestSystemControl(request.command, request.text); break;
    case ConfigEx: requestConfigEx(request.command, request.text); break;
    // Only this call replaces a null text with an empty string.
    case Hardware: requestHardware(request.command, request.text ? request.text : ""); break;
    }
}

int UnbuiltPage::setDeviceInfo(DeviceCapability *capability)
{
    return keepDeviceInfo(capability);
}

QStringList &UnbuiltPage::previewLog()
{
    static QStringList log;
    return log;
}

void UnbuiltPage::countRefresh(int command, const char *text)
{
    refreshPage(nullptr);
    ++m_refreshes;
    m_lastCommand = command;
    // Copies the text, so the caller's buffer may go; null gives an empty array.
    m_lastText = QByteArray(text);
}

void UnbuiltPage::countPreview(bool start)
{
    ++(start ? m_previewStarts : m_previewStops);
    previewLog().append(QString::fromLatin1(metaObject()->className())
                        + (start ? QStringLiteral("::startPreview") : QStringLiteral("::stopPreview")));
}
