/*
 * Builds one of two form layouts from the device's capability record, fills it from the hardware
 * strings in RemoteConfigStore and turns the controls back into one request. The first refresh
 * with device information picks the layout and creates the controls; before that they are null,
 * which is why saving is tied to uiBuilt. A control's attribute is sent only if the control is
 * enabled and not hidden, so the state set during a refresh carries through to saveText.
 */
#include "hw_audio_board_input_widget.h"

#include "answerdocument.h"
#include "mediapagekit.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <dravik.h>

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kReadHardware = 1201;
constexpr int kWriteHardware = 1200;
// Number the device uses for the last entry of kBoardTypes. onRefreshUI turns 255 into list index
// 6, and saveText turns index 6 back into 255.
constexpr int kNoLightBoard = 255;

// The order matters: the position of an entry is the number read and sent for it, except for the
// last one. New types go before the last entry, which both directions find as count minus one.
const char *const kBoardTypes[] = {
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "Passive infrared light board"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "DQS Warm Light Board"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "DQS white light board"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "DQS Infrared Light Board"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "DQS infrared warm light board"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "DQS infrared white light board"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "No light board")};
// Indexed by the mode number, 0 to 4. The box may hold just some of them, so each item carries its
// mode as data.
const char *const kIotModes[] = {
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "Normal infraredlight and pwm whitelight"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "Normal infraredlight"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "PWM white light board"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "PWM Infrared Light Board"),
    QT_TRANSLATE_NOOP("HW_Audio_Board_Input_Widget", "PWM infrared and white light board")};

int number(const std::string &text)
{
    return answerdocument::leadingNumber(QString::fromStdString(text));
}

// Sets a list's index; one outside the list leaves no selection.
void selectIndex(QComboBox *box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

} // namespace

HW_Audio_Board_Input_Widget::HW_Audio_Board_Input_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

void HW_Audio_Board_Input_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestHardware(kReadHardware, "");
}

void HW_Audio_Board_Input_Widget::initUI()
{
    m_audioInput = new QComboBox(this);
    m_switch = new QComboBox(this);
    m_type = new QComboBox(this);
    m_brightness = new QLineEdit(this);
    const bool ipc = m_ipcLayout == 1;
    if (ipc) {
        m_audioInput->addItems({tr("Mic"), tr("Line-In"), tr("Dual Mic")});
        m_switch->addItems({tr("Low level"), tr("High level")});
        for (const char *type : kBoardTypes)
            m_type->addItem(tr(type));
        m_brightness->setValidator(new QIntValidator(0, 100, m_brightness));
    } else {
        const QString modes = QString::fromStdString(RemoteConfigStore::instance().m_SupportLightMode_hardwarec);
        // A mode list of 0,2,7 yields two items, with data 0 and 2; 7 lies outside kIotModes and
        // is passed over.
        for (const QString &part : modes.split(QLatin1Char(','))) {
            const int mode = answerdocument::leadingNumber(part);
            if (mode >= 0 && mode <= 4)
                m_type->addItem(tr(kIotModes[mode]), mode);
        }
    }
    m_saveBtn = mediapage::skinButton(tr("Save"), this);
    connect(m_saveBtn, &QPushButton::clicked, this, &HW_Audio_Board_Input_Widget::onSaveBtnClicked);
    QGridLayout *grid = mediapage::formPage(this, tr("Audio Board Input"), QSize(550, 260), m_saveBtn);
    grid->setContentsMargins(20, 0, 100, 0);
    mediapage::formRow(grid, 1, tr("Light board type"), m_type);
    if (ipc) {
        mediapage::formRow(grid, 2, tr("Audio input type"), m_audioInput);
        mediapage::formRow(grid, 3, tr("Light board opening control"), m_switch);
        mediapage::formRow(grid, 4, tr("Light board brightness"), m_brightness);
    } else {
        // The IoT form has one row, yet these controls exist so that later loops need no null
        // tests. Hiding them also keeps saveText from sending them.
        for (QWidget *w : {static_cast<QWidget *>(m_audioInput), static_cast<QWidget *>(m_switch),
                           static_cast<QWidget *>(m_brightness)})
            w->hide();
    }
    for (QWidget *w : {static_cast<QWidget *>(m_audioInput), static_cast<QWidget *>(m_switch),
                       static_cast<QWidget *>(m_type), static_cast<QWidget *>(m_brightness)})
        watchControl(w);
}

// Without a capability record the layout cannot be chosen, so nothing is built or filled.
void HW_Audio_Board_Input_Widget::onRefreshUI()
{
    if (!deviceInfo())
        return;
    refreshPage([this] {
        m_ipcLayout = deviceInfo()->HWCFG_INFO_IOT ? 0 : 1;
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        if (m_ipcLayout == 0) {
            m_type->setCurrentIndex(m_type->findData(number(s.m_LightMode_hardwarec)));
        } else {
            selectIndex(m_audioInput, number(s.m_AudioInputType_hardwarec));
            selectIndex(m_switch, number(s.m_LightSwitch_hardwarec));
            const int mode = number(s.m_LightMode_hardwarec);
            selectIndex(m_type, mode == kNoLightBoard ? m_type->count() - 1 : mode);
            m_brightness->setText(QString::fromStdString(s.m_LightVal_hardwarec));
        }
        const std::pair<QWidget *, const std::string *> stored[] = {{m_audioInput, &s.m_AudioInputType_hardwarec},
                                                                    {m_switch, &s.m_LightSwitch_hardwarec},
                                                                    {m_type, &s.m_LightMode_hardwarec},
                                                                    {m_brightness, &s.m_LightVal_hardwarec}};
        // An empty string here leaves the control disabled, and saveText then omits the attribute
        // instead of sending a made-up value.
        for (const auto &control : stored) {
            if (control.second->empty())
                control.first->setEnabled(false);
        }
    });
}

QByteArray HW_Audio_Board_Input_Widget::saveText() const
{
    // isHidden is true for a control hidden by itself, not for one that is out of sight merely
    // because the page is, so the request does not depend on the page being on screen.
    const auto used = [this](const QWidget *w) { return w->isEnabled() && !w->isHidden(); };
    QByteArray text = m_ipcLayout == 1 ? "<HardwareConfig" : "<IOT_HardwareConfig";
    const auto add = [&text](const char *name, const QString &value) {
        text += "\r\n" + QByteArray(name) + "=\"" + value.toLatin1() + '"';
    };
    if (used(m_audioInput))
        add("AudioInMode", QString::number(m_audioInput->currentIndex()));
    if (used(m_switch))
        add("LightSwitch", QString::number(m_switch->currentIndex()));
    if (used(m_type)) {
        int mode;
        // Reverse of the mapping in onRefreshUI: index 6 becomes 255 and index 2 stays 2, while
        // the IoT form sends the item's data.
        if (m_ipcLayout == 1)
            mode = m_type->currentIndex() == m_type->count() - 1 ? kNoLightBoard : m_type->currentIndex();
        else
            mode = m_type->currentIndex() >= 0 ? m_type->currentData().toInt() : 0;
        add("LightMode", QString::number(mode));
    }
    if (used(m_brightness))
        add("LightVal", m_brightness->text());
    return text + "\r\n/>";
}

// The controls exist only after a refresh, and saveText reads them without null tests. A negative
// handle ends the save without a message.
void HW_Audio_Board_Input_Widget::onSaveBtnClicked()
{
    if (!uiBuilt)
        return;
    qDebug("rtk saveHartware onSaveBtnClicked 0000");
    if (m_loginHandle < 0)
        return;
    const QByteArray request = saveText();
    showSaveResult(QX_Loc_HardwareConfig(m_loginHandle, kWriteHardware, 0, request.constData()));
}
