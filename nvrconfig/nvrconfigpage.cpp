/*
 * Supplies the behaviour that configuration pages share. The event virtuals do nothing here, so a
 * page overrides just those it needs. Requests go to the device bound to the window at the time of
 * the call. A save can pass through deviceToSave, setConfig and showResult, which check the
 * device, send the text and report the outcome.
 */
#include "nvrconfigpage.h"

#include "cnvrconfig.h"
#include "devinfo.h"
#include "logger.h"
#include "qnvrwebmessagebox.h"
#include "qsysconfiglabel.h"
#include "remoteconfighelper.h"

#include <dravik.h>

#include <QLabel>

NvrConfigPage::NvrConfigPage(int pageId, CNVRConfig *window)
    : QWidget(window), m_pageId(pageId), m_window(window)
{
}

NvrConfigPage::~NvrConfigPage() = default;

void NvrConfigPage::requestData(DRV_DEV_INFO *)
{
}

void NvrConfigPage::pageShown(DRV_DEV_INFO *, int)
{
}

QVector<int> NvrConfigPage::answerCommands() const
{
    // An empty list means the page asks for no answers.
    return {};
}

void NvrConfigPage::onAnswer(int, const char *)
{
}

void NvrConfigPage::deviceBound(DRV_DEV_INFO *)
{
}

void NvrConfigPage::multipleIpModeChanged(bool)
{
}

DRV_DEV_INFO *NvrConfigPage::device() const
{
    return m_window ? m_window->device() : nullptr;
}

DRV_DEV_INFO *NvrConfigPage::loggedInDevice() const
{
    DRV_DEV_INFO *d = device();
    if (d && d->loginHandle > 0)
        return d;
    showHint(tr("Please Login Device First!"));
    return nullptr;
}

// The login check runs first and shows its own hint, so a logged-out user sees that one alone. A
// null pageDevice skips the comparison, but an answer is still required.
DRV_DEV_INFO *NvrConfigPage::deviceToSave(const DRV_DEV_INFO *pageDevice) const
{
    DRV_DEV_INFO *d = loggedInDevice();
    if (d && (!m_answered || (pageDevice && pageDevice != d))) {
        showHint(tr("The settings have not been read from the device yet"));
        return nullptr;
    }
    return d;
}

void NvrConfigPage::showHint(const QString &text) const
{
    if (!m_window)
        return;
    QNvrWebMessageBox *box = m_window->messageBox();
    box->setTitle(tr("Hint"));
    box->setText(text);
    box->show();
    // Above the window, also when the box was open already.
    box->raise();
}

void NvrConfigPage::showResult(int64_t result) const
{
    // Zero counts as success; only negative results fail.
    showHint(result < 0 ? tr("Config Fail") : tr("Config Success"));
}

void NvrConfigPage::getConfig(int command) const
{
    DRV_DEV_INFO *d = device();
    if (!d)
        return;
    int32_t out = 0;
    // Neither the call's result nor out is passed on; a page reads its settings in onAnswer.
    QX_Loc_GetDVRConfig(d->loginHandle, command, 0, "", 0, &out, -1);
}

void NvrConfigPage::systemControl(int command, const char *text) const
{
    if (DRV_DEV_INFO *d = device())
        QX_Loc_DVRSystemControl(d->loginHandle, command, 0, text, -1);
}

int64_t NvrConfigPage::setConfig(int command, const QByteArray &text) const
{
    DRV_DEV_INFO *d = device();
    // Without a bound device the result is -1, which showResult turns into "Config Fail".
    if (!d)
        return -1;
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(d->loginHandle, unsigned(command),
                                                                          text.constData(), -1);
    // The text can carry passwords: only the command and the result go out.
    if (result < 0)
        writeLog(0, "NVR %s: set %d refused (%lld)", fieldText(d->devId).constData(), command,
                 static_cast<long long>(result));
    return result;
}

void styleSeparator(QWidget *line)
{
    // Text in a label would show on the grey line, so it is cleared; other widgets are just
    // filled.
    if (auto *label = qobject_cast<QLabel *>(line))
        label->clear();
    fillBackground(line, QColor(180, 180, 180));
}
