/*
 * Gives the configuration pages one way to load, fill and save. A load begins with beginRequests,
 * which stores the log-in handle that the later requests and saves pass on. An answer goes through
 * refreshPage, which builds the controls once, fills them and clears the changed flag; edits of
 * watched controls set that flag again and a successful save clears it. Get, set and system
 * control calls go through RemoteConfigHelper, while the extended and hardware calls go straight
 * to the device library.
 */
#include "remotecfg_widget.h"

#include "pagewidgets.h"
#include "remoteconfighelper.h"

#include <dravik.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>

const RemoteCfg_Widget::SaveTexts RemoteCfg_Widget::kDefaultSaveTexts = {
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Error"), QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration failure"),
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Successe"), QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration successe")};

RemoteCfg_Widget::RemoteCfg_Widget(QWidget *parent)
    : QWidget(parent)
{
}

RemoteCfg_Widget::~RemoteCfg_Widget() = default;

void RemoteCfg_Widget::getRemoteConfigCmd(int64_t)
{
}

int RemoteCfg_Widget::setDeviceInfo(DeviceCapability *)
{
    // Nothing is kept here; a page that needs the record overrides this and can use
    // keepDeviceInfo.
    return 0;
}

void RemoteCfg_Widget::beginRequests(int64_t loginHandle)
{
    // Must come before the first request: until then the handle is -1 and requests are refused.
    m_loginHandle = loginHandle;
    // metaObject() is virtual, so the log names the derived page class.
    qDebug().noquote() << metaObject()->className() + QStringLiteral(" getRemoteConfigCmd=");
}

int64_t RemoteCfg_Widget::requestGet(int command, const char *text)
{
    return requestGetOn(command, m_channel, text);
}

int64_t RemoteCfg_Widget::requestGetOn(int command, int channel, const char *text)
{
    return RemoteConfigHelper::instance().getQXLocDVRConfig(m_loginHandle, unsigned(command), text, channel);
}

int RemoteCfg_Widget::requestSystemControl(int command, const char *text)
{
    return RemoteConfigHelper::instance().getNetDVRSystemControl(m_loginHandle, unsigned(command), 0, text,
                                                                 m_channel);
}

int RemoteCfg_Widget::requestConfigEx(int command, const char *text)
{
    // The helper is bypassed here, so the negative handle is refused on the spot.
    if (m_loginHandle < 0)
        return -1;
    return QX_Loc_DVRConfigEx(m_loginHandle, command, 0, text, m_channel);
}

int RemoteCfg_Widget::requestHardware(int command, const char *text)
{
    if (m_loginHandle < 0)
        return -1;
    return QX_Loc_HardwareConfig(m_loginHandle, command, 0, text);
}

int RemoteCfg_Widget::keepDeviceInfo(const DeviceCapability *capability)
{
    if (!capability)
        return -1;
    // The copy is allocated once and then overwritten, so later calls keep the same object.
    if (!m_deviceCap)
        m_deviceCap = std::make_unique<DeviceCapability>();
    *m_deviceCap = *capability;
    for (CapStreamSlot &slot : m_deviceCap->streamSlots)
        slot.streamHandle = 0;
    return 0;
}

void RemoteCfg_Widget::refreshPage(const std::function<void()> &fill)
{
    if (!m_built) {
        // Set before buildPage so that a refresh started while building cannot build twice.
        m_built = true;
        buildPage();
    }
    if (fill)
        fill();
    // Cleared after fill, so changes that fill itself causes do not count as edits.
    m_changed = false;
}

int64_t RemoteCfg_Widget::saveConfig(int command, const QByteArray &text, const SaveTexts &texts)
{
    return saveConfigOn(command, m_channel, text, texts);
}

int64_t RemoteCfg_Widget::saveConfigOn(int command, int channel, const QByteArray &text, const SaveTexts &texts)
{
    const int64_t result =
        RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, unsigned(command), text.constData(), channel);
    showSaveResult(result, texts);
    return result;
}

void RemoteCfg_Widget::showSaveResult(int64_t result, const SaveTexts &texts)
{
    // Zero and positive results count as success; after -1 the changed flag stays as it was.
    const bool failed = result < 0;
    if (!failed)
        m_changed = false;
    // The lookup uses this class's translation context even for a derived page, so custom texts
    // must be marked for RemoteCfg_Widget.
    showNotice(this, tr(failed ? texts.failureTitle : texts.successTitle),
               tr(failed ? texts.failureText : texts.successText));
}

void RemoteCfg_Widget::watchControl(QWidget *control)
{
    // For line edits and combo boxes these signals report user action only: setText or
    // setCurrentIndex in a fill does not emit them. A control of another kind is left unwatched.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        connect(edit, &QLineEdit::textEdited, this, &RemoteCfg_Widget::markChanged);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &RemoteCfg_Widget::markChanged);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        connect(button, &QAbstractButton::clicked, this, &RemoteCfg_Widget::markChanged);
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        connect(spin, &QAbstractSpinBox::editingFinished, this, &RemoteCfg_Widget::markChanged);
    else if (auto *slider = qobject_cast<QAbstractSlider *>(control))
        connect(slider, &QAbstractSlider::sliderMoved, this, &RemoteCfg_Widget::markChanged);
}
