#ifndef PAVOLEN_REMOTECONFIG_REMOTECFG_WIDGET_H
#define PAVOLEN_REMOTECONFIG_REMOTECFG_WIDGET_H

#include "devicecapability.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

// The base of every page of the remote configuration dialog. The dialog
// drives a page through two virtual operations: getRemoteConfigCmd (send
// the page's requests) and setDeviceInfo (take the device's capability
// record). Everything else here is the shape every page repeats:
//  - load: keep the handle, log "<Class> getRemoteConfigCmd=", request on
//    the page's channel by get, system control, extended or hardware call;
//  - answer: refreshPage() builds the controls once, fills them, and clears
//    the changed flag;
//  - save: saveConfig() sends a set and shows the result box;
//  - keepDeviceInfo(): the copy rule of setDeviceInfo;
//  - a changed flag, set by editing a registered control.
class RemoteCfg_Widget : public QWidget
{
    Q_OBJECT
public:
    explicit RemoteCfg_Widget(QWidget *parent = nullptr);
    ~RemoteCfg_Widget() override;

    void setChannel(int channel) { m_channel = channel; }
    virtual void getRemoteConfigCmd(int64_t loginHandle);
    virtual int setDeviceInfo(DeviceCapability *capability);

    QString m_title;
    int m_channel = -1;

    int64_t loginHandle() const { return m_loginHandle; }
    // The page's own capability copy; null until setDeviceInfo kept one.
    const DeviceCapability *deviceInfo() const { return m_deviceCap.get(); }
    bool isChanged() const { return m_changed; }

    // Titles and texts of a save's result box.
    struct SaveTexts
    {
        const char *failureTitle;
        const char *failureText;
        const char *successTitle;
        const char *successText;
    };
    static const SaveTexts kDefaultSaveTexts;

protected:
    // Keeps the handle and writes "<Class> getRemoteConfigCmd=" to the debug log.
    void beginRequests(int64_t loginHandle);
    // Requests on the page's channel (or `channel` where given); the call's result.
    int64_t requestGet(int command, const char *text = nullptr);
    int64_t requestGetOn(int command, int channel, const char *text = nullptr);
    int requestSystemControl(int command, const char *text = nullptr);
    int requestConfigEx(int command, const char *text = nullptr);
    int requestHardware(int command, const char *text = nullptr);

    // The copy rule of setDeviceInfo: -1 for null; else the record copied
    // whole into the page's own copy, whose stream handles are cleared. 0.
    int keepDeviceInfo(const DeviceCapability *capability);

    // Builds the controls on the first call (buildPage), runs fill, and
    // leaves the page unchanged.
    void refreshPage(const std::function<void()> &fill);
    virtual void buildPage() {}
    bool isBuilt() const { return m_built; }

    // Sends a set on the page's channel (or `channel`) and shows its result
    // box (negative: failure). A success clears the changed flag.
    int64_t saveConfig(int command, const QByteArray &text, const SaveTexts &texts = kDefaultSaveTexts);
    int64_t saveConfigOn(int command, int channel, const QByteArray &text,
                         const SaveTexts &texts = kDefaultSaveTexts);
    // Shows the result box of a save that went another way (extended call).
    void showSaveResult(int64_t result, const SaveTexts &texts = kDefaultSaveTexts);

    // Editing this control (line edit, combo box, check or radio button,
    // spin box, slider) marks the page changed.
    void watchControl(QWidget *control);

    int64_t m_loginHandle = -1;
    std::unique_ptr<DeviceCapability> m_deviceCap;

private:
    void markChanged() { m_changed = true; }

    bool m_built = false;
    bool m_changed = false;
};

#endif
