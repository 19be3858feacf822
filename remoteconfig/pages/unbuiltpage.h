#ifndef PAVOLEN_REMOTECONFIG_UNBUILTPAGE_H
#define PAVOLEN_REMOTECONFIG_UNBUILTPAGE_H

#include "remotecfg_widget.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

class QLabel;

// What a configuration page that is not built yet still does, so the dialog,
// its answer dispatch and the device conversation work end to end: it sends
// the request whose answer shows it, says on screen that it is not built
// yet, keeps its capability copy, and counts its refresh and preview calls.
class UnbuiltPage : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    enum Call { Get, SystemControl, ConfigEx, Hardware };
    struct Request
    {
        Call call;
        int command;
        const char *text = nullptr;
        bool deviceChannel = false;   // -1 instead of the page's channel
    };

    UnbuiltPage(QWidget *parent, std::initializer_list<Request> requests);
    ~UnbuiltPage() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override;

    int refreshCount() const { return m_refreshes; }
    int lastRefreshCommand() const { return m_lastCommand; }
    QByteArray lastRefreshText() const { return m_lastText; }
    int previewStarts() const { return m_previewStarts; }
    int previewStops() const { return m_previewStops; }
    // Every preview start and stop of every page, "<Class>::stopPreview", in order.
    static QStringList &previewLog();

protected:
    void countRefresh(int command = 0, const char *text = nullptr);
    void countPreview(bool start);
    void sendRequest(const Request &request);

private:
    std::vector<Request> m_requests;
    QLabel *m_notice = nullptr;
    int m_refreshes = 0;
    int m_lastCommand = 0;
    QByteArray m_lastText;
    int m_previewStarts = 0;
    int m_previewStops = 0;
};

#endif
