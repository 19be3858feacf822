#ifndef PAVOLEN_NVRCONFIG_NVRCONFIGPAGE_H
#define PAVOLEN_NVRCONFIG_NVRCONFIGPAGE_H

// The base of every page of the NVR configuration window. The window builds
// each page once with its navigation id and keeps it; the page reaches the
// bound device, the channel and the window's message box through the window
// at the moment it parses or saves, so it always works on the device bound
// last.
//
// What a page tells the window through the virtuals below:
//  - requestData: the requests sent when the page is shown (the window
//    calls it only while a device is bound, before the page is shown);
//  - pageShown: hooks that run after the page is shown (bound or not);
//  - answerCommands / onAnswer: the answers the page reads; the window hands
//    it every answer of those commands, shown or not;
//  - deviceBound / multipleIpModeChanged: the window's binding and the
//    NVR's multiple-IP mode, for the pages that follow them.

#include <QWidget>

#include <cstdint>

class CNVRConfig;
struct DRV_DEV_INFO;

class NvrConfigPage : public QWidget
{
    Q_OBJECT
public:
    NvrConfigPage(int pageId, CNVRConfig *window);
    ~NvrConfigPage() override;

    int pageId() const { return m_pageId; }
    CNVRConfig *window() const { return m_window; }

    virtual void layoutUi() = 0;
    virtual void requestData(DRV_DEV_INFO *device);
    virtual void pageShown(DRV_DEV_INFO *device, int channel);
    virtual QVector<int> answerCommands() const;
    virtual void onAnswer(int command, const char *text);
    virtual void deviceBound(DRV_DEV_INFO *device);
    virtual void multipleIpModeChanged(bool multipleIp);
    // The window binds another NVR: what the page shows is not that NVR's.
    virtual void forgetAnswers() { m_answered = false; }
    bool hasAnswer() const { return m_answered; }

protected:
    // The bound device record (null when none).
    DRV_DEV_INFO *device() const;
    // The bound device when it is logged in (handle above 0); otherwise
    // shows "Please Login Device First!" and returns null.
    DRV_DEV_INFO *loggedInDevice() const;
    // loggedInDevice(), and only once the page shows that device's own
    // settings (an answer arrived since it was bound, and a page that keeps
    // its own binding, `pageDevice`, is bound to it); otherwise a hint and
    // null, so a save never writes another NVR's values.
    DRV_DEV_INFO *deviceToSave(const DRV_DEV_INFO *pageDevice = nullptr) const;
    void markAnswered() { m_answered = true; }
    // The window's message box, title "Hint", not modal.
    void showHint(const QString &text) const;
    // "Config Fail" for a negative result, else "Config Success".
    void showResult(int64_t result) const;

    // Requests that pages send.
    void getConfig(int command) const;
    void systemControl(int command, const char *text = "") const;
    int64_t setConfig(int command, const QByteArray &text) const;

private:
    int m_pageId;
    CNVRConfig *m_window;
    bool m_answered = false;
};

// A bold heading and a grey one-pixel separator, as every page draws them.
void styleSeparator(QWidget *line);

#endif
