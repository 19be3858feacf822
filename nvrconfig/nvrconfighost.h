#ifndef PAVOLEN_NVRCONFIG_NVRCONFIGHOST_H
#define PAVOLEN_NVRCONFIG_NVRCONFIGHOST_H

#include <QString>

class QNvrWebMessageBox;
class QWidget;
struct DRV_DEV_INFO;

// What a page of the NVR configuration window reads of the window: the
// bound NVR and the one message box every page reports its results in. The
// window implements it; pages reach it through their parent window.
class NvrConfigHost
{
public:
    virtual ~NvrConfigHost() = default;
    // The bound NVR record (owned by the device registry), or null.
    virtual DRV_DEV_INFO *configDevice() const = 0;
    virtual QNvrWebMessageBox *configMessageBox() const = 0;
};

// The window's bound device; null without a window or device.
DRV_DEV_INFO *nvrHostDevice(QWidget *window);
// Shows `text` under the title "Hint" in the window's message box, without
// waiting (false when the window has no box).
bool showNvrHint(QWidget *window, const QString &title, const QString &text);

#endif
